/*
 * Implements a value that owns its text and a chain of further values, with its conversions. A
 * text lives either in the inline bytes or in long_, and inlined_ says which, so every copy and
 * move must keep the two in step. Copies duplicate the chain and moves take it over. Conversions
 * switch on the kind; strings go through the prefix parsers at the end, which report no errors and
 * give 0 when no number starts the text.
 */
#include "elements/data.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "elements/real_text.h"

namespace kestrune::elements {

// Copying next_ calls this constructor again for each link, so the whole chain is duplicated and
// nothing is shared.
TData::TData(const TData& other)
    : kind_(other.kind_), int_(other.int_), real_(other.real_), inlined_(other.inlined_),
      inlineSize_(other.inlineSize_), long_(other.long_),
      next_(other.next_ ? std::make_unique<TData>(*other.next_) : nullptr) {
    std::memcpy(inline_, other.inline_, inlineSize_);
}

// Out of line: one copy of the work instead of one at every use. Only the bytes of the text
// held inside are copied.
TData::TData(TData&& other) noexcept
    : kind_(other.kind_), int_(other.int_), real_(other.real_), inlined_(other.inlined_),
      inlineSize_(other.inlineSize_), next_(std::move(other.next_)) {
    std::memcpy(inline_, other.inline_, inlineSize_);
    // The source keeps its kind, numbers and inline text; only the long text and the chain leave
    // it. Code that goes on using a moved-from value must reset it, as takeFirst does.
    if (!inlined_) long_ = std::move(other.long_);
}

void TData::assignInline(const TData& other) {
    kind_ = other.kind_;
    int_ = other.int_;
    real_ = other.real_;
    inlined_ = other.inlined_;
    inlineSize_ = other.inlineSize_;
    std::memcpy(inline_, other.inline_, inlineSize_);
}

TData& TData::operator=(TData&& other) noexcept {
    if (this == &other) return *this;
    assignInline(other);
    if (inlined_) {
        long_.clear();
    } else {
        long_ = std::move(other.long_);
    }
    // Comes last because it frees the old chain, and `other` may be a link of that chain.
    next_ = std::move(other.next_);
    return *this;
}

TData::~TData() = default;

void TData::setText(std::string&& v) {
    // A long string hands over its buffer; a short one is copied inline by the other overload.
    if (v.size() > kInlineText) {
        long_ = std::move(v);
        inlined_ = false;
        return;
    }
    setText(std::string_view(v));
}

void TData::setText(std::string_view v) {
    // 63 bytes still fit inline; 64 go to long_.
    inlined_ = v.size() <= kInlineText;
    if (inlined_) {
        if (!v.empty()) std::memcpy(inline_, v.data(), v.size());   // an empty view may hold no address
        inlineSize_ = std::uint8_t(v.size());
        long_.clear();
    } else {
        long_.assign(v);
        inlineSize_ = 0;
    }
}

TData& TData::operator=(const TData& other) {
    if (this == &other) return *this;
    // The chain is copied first: `other` may be a value of this one's chain.
    std::unique_ptr<TData> next = other.next_ ? std::make_unique<TData>(*other.next_) : nullptr;
    assignInline(other);
    if (inlined_) {
        long_.clear();
    } else {
        long_ = other.long_;
    }
    next_ = std::move(next);
    return *this;
}

std::int32_t TData::toInt() const {
    switch (kind_) {
    case Kind::Int: return int_;
    case Kind::Real: return roundHalfEven(real_);
    case Kind::String: return leadingInteger(text());
    case Kind::Empty: break;
    }
    return 0;
}

double TData::toReal() const {
    switch (kind_) {
    case Kind::Int: return int_;
    case Kind::Real: return real_;
    case Kind::String: return leadingReal(text());
    case Kind::Empty: break;
    }
    return 0.0;
}

std::string TData::toText() const& {
    switch (kind_) {
    case Kind::Int: return std::to_string(int_);
    case Kind::Real: return shortestRealText(real_);
    case Kind::String: return std::string(text());
    case Kind::Empty: break;
    }
    return {};
}

std::string TData::toText() && {
    // Only a long text has a buffer to give away; an inline one is copied like any other value's
    // text.
    if (kind_ == Kind::String && !inlined_) return std::move(long_);
    return std::as_const(*this).toText();
}

bool TData::isZeroOrEmpty() const {
    switch (kind_) {
    case Kind::Int: return int_ == 0;
    // -0.0 counts as zero, NaN does not.
    case Kind::Real: return real_ == 0.0;
    // The text "0" is not empty, so it gives false.
    case Kind::String: return text().empty();
    case Kind::Empty: break;
    }
    return true;
}

void TData::setNext(TData value) {
    // Replaces any chain already there; `value` brings its own chain along.
    next_ = std::make_unique<TData>(std::move(value));
}

TData TData::takeFirst() {
    // The chain is detached before the move, so `first` leaves without it: from 1, 2, 3 it returns
    // 1 and *this becomes 2, 3.
    std::unique_ptr<TData> rest = std::move(next_);
    TData first(std::move(*this));
    if (rest) {
        *this = std::move(*rest);
    } else {
        // The move left kind, numbers and inline text in place, so they are cleared by hand.
        kind_ = Kind::Empty;
        int_ = 0;
        real_ = 0.0;
        inlined_ = true;
        inlineSize_ = 0;
        long_.clear();
    }
    return first;
}

bool operator==(const TData& a, const TData& b) {
    // No conversion between kinds: integer 1 and real 1.0 differ.
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
    case TData::Kind::Int: return a.int_ == b.int_;
    case TData::Kind::Real: return a.real_ == b.real_;
    case TData::Kind::String: return a.text() == b.text();
    case TData::Kind::Empty: break;
    }
    return true;
}

// The view points into `value` or `scratch`, so both must outlive it and stay unchanged while it
// is used.
std::string_view textOf(const TData& value, std::string& scratch) {
    if (value.isString()) return value.text();
    scratch = value.toText();
    return scratch;
}

std::int32_t roundHalfEven(double v) {
    // NaN fails every comparison below and would reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // The range is settled before the cast, since converting a double outside int32 is undefined.
    if (v <= lowest) return std::numeric_limits<std::int32_t>::min();
    if (v >= highest) return std::numeric_limits<std::int32_t>::max();
    // Not nearbyint: the result must not depend on the floating-point rounding mode in force.
    const double below = std::floor(v);
    // floor rounds down for negatives too, so the fraction is never negative. For -2.5, below is
    // -3 and the fraction 0.5; -3 is odd, so the result steps up to -2.
    const double fraction = v - below;
    double nearest = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) nearest = below + 1.0;
    return static_cast<std::int32_t>(nearest);
}

std::int32_t leadingInteger(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t magnitude = 0;
    // One more than the largest int32, so that "-2147483648" is read exactly.
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Clamping at each digit also keeps the 64-bit product from overflowing, however long the
        // run is. "9999999999" stops at 2147483648 and is cut to 2147483647 below.
        if (magnitude > limit) magnitude = limit;   // saturate instead of wrapping
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

double leadingReal(std::string_view text) {
    // Only the longest prefix of the form [sign] digits [. digits] [e [sign] digits] is a
    // number: "inf", "nan" and hexadecimal forms are not.
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    const char* const digits = p;
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    while (p < end && isDigit(*p)) ++p;
    bool any = p > digits;
    if (p < end && *p == '.') {
        const char* afterPoint = p + 1;
        const char* q = afterPoint;
        while (q < end && isDigit(*q)) ++q;
        // A digit on either side of the point is enough: "5." and ".5" are numbers, "." alone is
        // not.
        if (any || q > afterPoint) {
            any = true;
            p = q;
        }
    }
    if (!any) return 0.0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < end && (*q == '+' || *q == '-')) ++q;
        const char* exponentDigits = q;
        while (q < end && isDigit(*q)) ++q;
        // The exponent counts only if it has digits; otherwise p stays before the 'e', and "2e+"
        // reads as 2.
        if (q > exponentDigits) p = q;
    }
    // The sign is left out of the range passed on and applied afterwards.
    const double value = decimalToReal(digits, p);
    return negative ? -value : value;
}

}  // namespace kestrune::elements
