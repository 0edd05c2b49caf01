#include "elements/real_text.h"

#include <bit>
#include <cstdint>

namespace kestrune::elements {
namespace {

constexpr int kMantissaBits = 52;
constexpr int kExponentBias = 1023;
constexpr std::uint64_t kFractionMask = (std::uint64_t(1) << kMantissaBits) - 1;

// Every double, and every boundary halfway between two neighbours, has at most 768
// significant decimal digits, so 800 hold them exactly; a longer text keeps a sticky flag for
// what lies beyond, which is all that rounding needs of it.
constexpr int kCapacity = 800;
// 9 * 2^60 plus a carry still fits in 64 bits.
constexpr int kMaxShift = 60;

// A non-negative decimal 0.d0 d1 ... d(count-1) times 10^point, digits as values 0 to 9, no
// trailing zero kept; zero has no digits.
struct Decimal {
    std::uint8_t digit[kCapacity];
    int count = 0;
    int point = 0;
    bool truncated = false;   // nonzero digits beyond the capacity were dropped

    void trim() {
        while (count > 0 && digit[count - 1] == 0) --count;
        if (count == 0) point = 0;
    }

    void assign(std::uint64_t v) {
        std::uint8_t reversed[20];
        int n = 0;
        for (; v != 0; v /= 10) reversed[n++] = std::uint8_t(v % 10);
        count = 0;
        while (n > 0) digit[count++] = reversed[--n];
        point = count;
        truncated = false;
        trim();
    }

    // Times 2^k, 0 < k <= kMaxShift: long multiplication from the last digit.
    void shiftLeftOnce(int k) {
        std::uint8_t product[kCapacity + 20];
        int w = kCapacity + 20;
        std::uint64_t n = 0;
        for (int r = count - 1; r >= 0; --r) {
            n += std::uint64_t(digit[r]) << k;
            product[--w] = std::uint8_t(n % 10);
            n /= 10;
        }
        for (; n != 0; n /= 10) product[--w] = std::uint8_t(n % 10);
        const int length = kCapacity + 20 - w;
        point += length - count;
        count = 0;
        for (int i = 0; i < length; ++i) {
            if (count < kCapacity) {
                digit[count++] = product[w + i];
            } else if (product[w + i] != 0) {
                truncated = true;
            }
        }
        trim();
    }

    // Divided by 2^k, 0 < k <= kMaxShift: long division from the first digit.
    void shiftRightOnce(int k) {
        int r = 0;
        std::uint64_t n = 0;
        // Read until the running remainder holds the first digit of the quotient.
        while ((n >> k) == 0) {
            if (r < count) {
                n = n * 10 + digit[r];
            } else if (n == 0) {
                count = 0;
                point = 0;
                return;
            } else {
                n *= 10;
            }
            ++r;
        }
        point -= r - 1;
        const std::uint64_t mask = (std::uint64_t(1) << k) - 1;
        int w = 0;
        for (; r < count; ++r) {
            digit[w++] = std::uint8_t(n >> k);
            n = (n & mask) * 10 + digit[r];
        }
        for (; n != 0; n = (n & mask) * 10) {
            const auto next = std::uint8_t(n >> k);
            if (w < kCapacity) {
                digit[w++] = next;
            } else if (next != 0) {
                truncated = true;
            }
        }
        count = w;
        trim();
    }

    // Times 2^k for any k.
    void shift(int k) {
        for (int left = k; left > 0; left -= kMaxShift) shiftLeftOnce(left < kMaxShift ? left : kMaxShift);
        for (int right = -k; right > 0; right -= kMaxShift) shiftRightOnce(right < kMaxShift ? right : kMaxShift);
    }

    // Whether keeping the first n digits should round up: past a half, or at an exact half
    // when the kept last digit is odd.
    bool roundsUpAt(int n) const {
        if (n < 0 || n >= count) return false;
        if (digit[n] == 5 && n + 1 == count) {
            if (truncated) return true;
            return n > 0 && digit[n - 1] % 2 == 1;
        }
        return digit[n] >= 5;
    }

    void roundDownAt(int n) {
        if (n < count) {
            count = n;
            trim();
        }
    }

    void roundUpAt(int n) {
        if (n >= count) return;
        int i = n - 1;
        while (i >= 0 && digit[i] == 9) --i;
        if (i < 0) {   // all nines: 0.99.. becomes 1.0, one place up
            digit[0] = 1;
            count = 1;
            ++point;
            return;
        }
        ++digit[i];
        count = i + 1;
    }

    void roundAt(int n) {
        if (roundsUpAt(n)) {
            roundUpAt(n);
        } else {
            roundDownAt(n);
        }
    }

    // The integer part rounded to nearest, halves to even; only for values below 2^60.
    std::uint64_t roundedInteger() const {
        std::uint64_t n = 0;
        int i = 0;
        for (; i < point && i < count; ++i) n = n * 10 + digit[i];
        for (; i < point; ++i) n *= 10;
        if (roundsUpAt(point)) ++n;
        return n;
    }
};

// v = mantissa * 2^exponent exactly, for finite v.
struct BinaryParts {
    std::uint64_t mantissa;
    int exponent;
    bool lowerGapIsHalf;   // a power of two above the smallest normal: the gap below is half
};

BinaryParts partsOf(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const int field = int((bits >> kMantissaBits) & 0x7ff);
    const std::uint64_t fraction = bits & kFractionMask;
    if (field == 0) return {fraction, 1 - kExponentBias - kMantissaBits, false};
    return {fraction | (std::uint64_t(1) << kMantissaBits), field - kExponentBias - kMantissaBits,
            fraction == 0 && field > 1};
}

// The shortest digits of a finite, nonzero |v|: every number strictly between the halfway
// points to its neighbours reads back as v, and so do the halfway points themselves when v's
// mantissa is even (a tie reads as the even one). Walk the digits of the lower boundary, of v
// and of the upper boundary in step from the first place any of them has; at the first place
// where v cut short stays above the lower boundary, or v cut short plus one unit stays below
// the upper one, that many digits are enough.
void shortestDigits(double v, Decimal& d) {
    const BinaryParts parts = partsOf(v);
    d.assign(parts.mantissa);
    d.shift(parts.exponent);
    Decimal upper;
    upper.assign(2 * parts.mantissa + 1);
    upper.shift(parts.exponent - 1);
    Decimal lower;
    if (parts.lowerGapIsHalf) {
        lower.assign(4 * parts.mantissa - 1);
        lower.shift(parts.exponent - 2);
    } else {
        lower.assign(2 * parts.mantissa - 1);
        lower.shift(parts.exponent - 1);
    }
    const bool inclusive = parts.mantissa % 2 == 0;

    // Places counted from upper's first digit; the others start at or after it. How far upper
    // cut short lies above v cut short, in units of the place: 0 while they agree, 1 while
    // upper leads by exactly one unit (a 9 under a 0 keeps it so), 2 for more.
    const int valueOffset = upper.point - d.point;
    const int lowerOffset = upper.point - lower.point;
    auto digitOf = [](const Decimal& x, int index) { return index >= 0 && index < x.count ? x.digit[index] : 0; };
    int upperLead = 0;
    for (int place = 0;; ++place) {
        const int mi = place - valueOffset;
        if (mi >= d.count) return;   // v itself is that short
        const int li = place - lowerOffset;
        const int l = digitOf(lower, li);
        const int m = digitOf(d, mi);
        const int u = digitOf(upper, place);
        if (upperLead == 0) {
            upperLead = m + 1 < u ? 2 : m != u ? 1 : 0;
        } else if (upperLead == 1 && (m != 9 || u != 0)) {
            upperLead = 2;
        }
        const bool downReadsBack = l != m || (inclusive && li + 1 == lower.count);
        const bool upReadsBack = upperLead > 0 && (inclusive || upperLead > 1 || place + 1 < upper.count);
        if (downReadsBack && upReadsBack) {
            d.roundAt(mi + 1);   // the nearer of the two, a half to the even digit
            return;
        }
        if (downReadsBack) {
            d.roundDownAt(mi + 1);
            return;
        }
        if (upReadsBack) {
            d.roundUpAt(mi + 1);
            return;
        }
    }
}

void appendDigits(std::string& out, const Decimal& d, int from, int to) {
    for (int i = from; i < to; ++i) out += char('0' + d.digit[i]);
}

}  // namespace

std::string shortestRealText(double v) {
    if (v != v) return "nan";
    if (v == 0.0) return "0";   // also -0.0: a minus sign before nothing reads as noise
    std::string out;
    if (std::bit_cast<std::uint64_t>(v) >> 63) {
        out += '-';
        v = -v;
    }
    if (v > 1.7976931348623157e308) return out + "inf";
    Decimal d;
    shortestDigits(v, d);
    if (v < 1e15) {
        // Fixed notation keeps times, levels and counts readable.
        if (d.point <= 0) {
            out += "0.";
            out.append(std::size_t(-d.point), '0');
            appendDigits(out, d, 0, d.count);
        } else if (d.point < d.count) {
            appendDigits(out, d, 0, d.point);
            out += '.';
            appendDigits(out, d, d.point, d.count);
        } else {
            appendDigits(out, d, 0, d.count);
            out.append(std::size_t(d.point - d.count), '0');
        }
        return out;
    }
    // Beyond that, one digit, the rest after the point, and an exponent of two digits or more.
    appendDigits(out, d, 0, 1);
    if (d.count > 1) {
        out += '.';
        appendDigits(out, d, 1, d.count);
    }
    int exponent = d.point - 1;
    out += exponent < 0 ? "e-" : "e+";
    if (exponent < 0) exponent = -exponent;
    if (exponent < 10) out += '0';
    out += std::to_string(exponent);
    return out;
}

double decimalToReal(const char* begin, const char* end) {
    Decimal d;
    const char* p = begin;
    bool afterPoint = false;
    for (; p < end && ((*p >= '0' && *p <= '9') || *p == '.'); ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        const auto value = std::uint8_t(*p - '0');
        if (d.count == 0 && value == 0) {
            if (afterPoint) --d.point;   // a leading zero only moves the point
            continue;
        }
        if (d.count < kCapacity) {
            d.digit[d.count++] = value;
        } else if (value != 0) {
            d.truncated = true;
        }
        if (!afterPoint) ++d.point;
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negative = false;
        if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
        // Saturates far beyond any double, so a huge exponent still means overflow or zero.
        int exponent = 0;
        for (; p < end && *p >= '0' && *p <= '9'; ++p) {
            if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
        }
        d.point += negative ? -exponent : exponent;
    }
    d.trim();
    const double infinity = std::bit_cast<double>(std::uint64_t(0x7ff) << kMantissaBits);
    if (d.count == 0 || d.point < -330) return 0.0;
    if (d.point > 310) return infinity;

    // Scale by powers of two into [1/2, 1), counting them; the value is then digits * 2^exponent,
    // which the mantissa's form [1, 2) writes with one power less.
    // Each step is as large as keeps the digits from passing the target range.
    static constexpr int kStep[] = {1, 3, 6, 9, 13, 16, 19, 23, 26};
    constexpr int kSteps = int(sizeof kStep / sizeof kStep[0]);
    int exponent = 0;
    while (d.point > 0) {
        const int n = d.point >= kSteps ? 27 : kStep[d.point];
        d.shift(-n);
        exponent += n;
    }
    while (d.point < 0 || (d.point == 0 && d.digit[0] < 5)) {
        const int n = -d.point >= kSteps ? 27 : kStep[-d.point];
        d.shift(n);
        exponent -= n;
    }
    --exponent;
    constexpr int kMinExponent = 1 - kExponentBias;
    if (exponent < kMinExponent) {   // subnormal: fewer mantissa bits
        d.shift(-(kMinExponent - exponent));
        exponent = kMinExponent;
    }
    if (exponent + kExponentBias >= 0x7ff) return infinity;
    d.shift(1 + kMantissaBits);   // the digits are still below 1: the leading bit too
    std::uint64_t mantissa = d.roundedInteger();
    if (mantissa == std::uint64_t(2) << kMantissaBits) {   // rounding carried into a new bit
        mantissa >>= 1;
        ++exponent;
        if (exponent + kExponentBias >= 0x7ff) return infinity;
    }
    int field = exponent + kExponentBias;
    if ((mantissa & (std::uint64_t(1) << kMantissaBits)) == 0) field = 0;
    return std::bit_cast<double>((mantissa & kFractionMask) | (std::uint64_t(field) << kMantissaBits));
}

}  // namespace kestrune::elements
