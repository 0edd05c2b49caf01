// TData: the value carried by every link.
//
// Empty, 32-bit signed integer, double or single-byte string, with an optional chained next
// value behind it. Conversions:
//   toInt:  integer stays; real rounds to nearest, halves to even (30.5 -> 30, 31.5 -> 32,
//           -2.5 -> -2), saturating at the 32-bit range, NaN giving 0; string reads an
//           optionally signed run of decimal digits up to the first other character (none
//           gives 0; no leading blanks are skipped), saturating likewise; empty 0.
//   toReal: numbers stay; string parsed as the decimal number at its start, [sign] digits
//           [. digits] [e [sign] digits] (none gives 0; "inf", "nan" and hexadecimal are not
//           numbers); empty 0.
//   toText: integer as plain decimal; real in the shortest form that reads back to the same
//           double ("19660.5", "65535", "0.1", "-3", "0.0000001"), never with an exponent for
//           magnitudes below 1e15 and in the shortest form with one from there on ("1e+15");
//           -0.0 as "0", NaN and infinities as "nan", "inf", "-inf"; empty as the empty text.
//
// A string of up to kInlineText bytes is held inside the value, so copying it (a fan-out gives
// each output its own copy) takes no heap allocation; a longer one is held in a std::string.
#ifndef KESTRUNE_ELEMENTS_DATA_H
#define KESTRUNE_ELEMENTS_DATA_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kestrune::elements {

class TData {
public:
    enum class Kind { Empty, Int, Real, String };

    TData() {}   // user-provided: the inline text bytes stay unwritten until a text is set
    TData(std::int32_t v) : kind_(Kind::Int), int_(v) {}
    TData(double v) : kind_(Kind::Real), real_(v) {}
    TData(std::string&& v) : kind_(Kind::String) { setText(std::move(v)); }
    TData(const std::string& v) : kind_(Kind::String) { setText(std::string_view(v)); }
    TData(const char* v) : kind_(Kind::String) { setText(std::string_view(v)); }
    explicit TData(std::string_view v) : kind_(Kind::String) { setText(v); }

    TData(const TData& other);
    TData& operator=(const TData& other);
    TData(TData&&) noexcept;
    TData& operator=(TData&&) noexcept;
    ~TData();

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isInt() const { return kind_ == Kind::Int; }
    bool isReal() const { return kind_ == Kind::Real; }
    bool isString() const { return kind_ == Kind::String; }

    std::int32_t toInt() const;
    double toReal() const;
    std::string toText() const&;
    // The same text; a string value gives its text up instead of copying it.
    std::string toText() &&;
    // The text a string value holds, without a copy (empty for the other kinds); valid while
    // the value lives unchanged.
    std::string_view text() const { return inlined_ ? std::string_view(inline_, inlineSize_) : std::string_view(long_); }

    // Zero or empty: integer 0, real 0.0, empty string, or empty.
    bool isZeroOrEmpty() const;

    // The chained next value (nullptr when there is none).
    const TData* next() const { return next_.get(); }
    void setNext(TData value);

    // Takes the first value out: returns it without its chain and leaves the rest (empty when
    // there is no chain) in *this.
    TData takeFirst();

    // Same kind and same payload (chains not compared).
    friend bool operator==(const TData& a, const TData& b);

    static constexpr std::size_t kInlineText = 63;

private:
    void setText(std::string&& v);
    void setText(std::string_view v);
    // Kind, numbers and the text held inside from `other`; its long text and chain not.
    void assignInline(const TData& other);

    Kind kind_ = Kind::Empty;
    std::int32_t int_ = 0;
    double real_ = 0.0;
    bool inlined_ = true;   // the text is inline_[0, inlineSize_), otherwise long_
    std::uint8_t inlineSize_ = 0;
    char inline_[kInlineText];   // only the first inlineSize_ bytes are ever read
    std::string long_;
    std::unique_ptr<TData> next_;
};

// The text of `value` without a copy where it can: a string's own bytes, otherwise its text
// made in `scratch`.
std::string_view textOf(const TData& value, std::string& scratch);

// Rounds to the nearest integer, halves to the even neighbour, saturating at the int32 range.
std::int32_t roundHalfEven(double v);

// Reads an optionally signed run of decimal digits at the start of `text` (none gives 0).
std::int32_t leadingInteger(std::string_view text);

// The decimal number at the start of `text` (none gives 0).
double leadingReal(std::string_view text);

}  // namespace kestrune::elements

#endif
