// Our own real-number text against the C++ library's exact conversions, which the program used
// before and which are still the reference: shortest round-trip digits, fixed below 1e15 and
// scientific from there on, and nearest-double reading, on large random samples and on the
// places where exact arithmetic is hardest (powers of ten and two, the subnormals, exact halves).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "elements/real_text.h"

namespace kestrune::elements {
namespace {

std::string libraryText(double v) {
    if (v == 0.0) return "0";
    char buffer[400];
    const auto format = std::fabs(v) < 1e15 ? std::chars_format::fixed : std::chars_format::general;
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, format);
    return std::string(buffer, result.ptr);
}

double libraryValue(const std::string& text) {
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) value = std::strtod(text.c_str(), nullptr);
    return value;
}

double ours(const std::string& text) { return decimalToReal(text.data(), text.data() + text.size()); }

std::uint64_t bitsOf(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Fails with the value's bits, so a failing case can be replayed.
void expectSameText(double v) {
    ASSERT_EQ(shortestRealText(v), libraryText(v)) << "bits 0x" << std::hex << bitsOf(v);
}

void expectSameValue(const std::string& text) {
    const double expected = libraryValue(text);
    const double actual = ours(text);
    ASSERT_EQ(bitsOf(actual), bitsOf(expected)) << "text \"" << text << "\"";
}

// Finite doubles drawn over the whole range: uniform bit patterns, so every exponent and the
// subnormals come up as often as the numbers a program meets.
std::vector<double> randomDoubles(std::size_t count, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::vector<double> values;
    while (values.size() < count) {
        const std::uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
    }
    return values;
}

// The numbers of this program: times, levels, products of small decimals.
std::vector<double> everydayDoubles(std::size_t count, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::vector<double> values;
    static const double scales[] = {1, 10, 100, 1000, 1e4, 1e6, 3, 7, 655.35};
    for (std::size_t i = 0; i < count; ++i) {
        const double whole = double(std::int64_t(random() % 2000001) - 1000000);
        const double scale = scales[random() % (sizeof scales / sizeof scales[0])];
        values.push_back(i % 2 ? whole / scale : whole * scale);
    }
    return values;
}

// Both neighbours of every power of ten and of two: where the digit count and the gap below
// change.
std::vector<double> boundaryDoubles() {
    std::vector<double> values;
    auto around = [&](double v) {
        const double neighbours[] = {v, std::nextafter(v, 0.0), std::nextafter(v, 2 * v), -v};
        for (double n : neighbours) {
            if (std::isfinite(n) && n != 0.0) values.push_back(n);
        }
    };
    for (int k = -323; k <= 308; ++k) around(libraryValue("1e" + std::to_string(k)));
    for (int k = -1074; k <= 1023; ++k) around(std::ldexp(1.0, k));
    around(1e15);
    around(std::numeric_limits<double>::max());
    around(std::numeric_limits<double>::min());
    around(std::numeric_limits<double>::denorm_min());
    around(9007199254740992.0);   // 2^53: the last place where every integer is a double
    return values;
}

TEST(RealText, FormatsLikeTheLibraryOnRandomDoubles) {
    for (double v : randomDoubles(200000, 17)) expectSameText(v);
}

TEST(RealText, FormatsLikeTheLibraryOnEverydayDoubles) {
    for (double v : everydayDoubles(200000, 18)) expectSameText(v);
}

TEST(RealText, FormatsLikeTheLibraryAtPowersOfTenAndTwo) {
    for (double v : boundaryDoubles()) expectSameText(v);
}

TEST(RealText, SpecialValues) {
    EXPECT_EQ(shortestRealText(0.0), "0");
    EXPECT_EQ(shortestRealText(-0.0), "0");
    EXPECT_EQ(shortestRealText(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(shortestRealText(-std::numeric_limits<double>::infinity()), "-inf");
    // Every NaN reads "nan", whatever its sign bit (x86 makes 0/0 a negative one).
    EXPECT_EQ(shortestRealText(std::numeric_limits<double>::quiet_NaN()), "nan");
    EXPECT_EQ(shortestRealText(-std::numeric_limits<double>::quiet_NaN()), "nan");
}

TEST(RealText, ReadsBackEveryTextItWrites) {
    for (const auto& sample : {randomDoubles(100000, 19), everydayDoubles(100000, 20), boundaryDoubles()}) {
        for (double v : sample) {
            std::string text = shortestRealText(std::fabs(v));
            ASSERT_EQ(bitsOf(ours(text)), bitsOf(std::fabs(v))) << text;
            // The same number with 17 significant digits, the form other programs write.
            char longer[64];
            std::snprintf(longer, sizeof longer, "%.16e", std::fabs(v));
            expectSameValue(longer);
        }
    }
}

// Decimal texts of every shape the reader takes: digits on either side of the point or on one,
// leading and trailing zeros, short and long digit runs, exponents far out of range.
TEST(RealText, ReadsLikeTheLibraryOnRandomTexts) {
    std::mt19937_64 random(21);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        const int before = int(random() % 22);
        const int after = int(random() % 22);
        for (int k = 0; k < before; ++k) text += char('0' + random() % 10);
        if (before == 0 || random() % 2) {
            text += '.';
            for (int k = 0; k < after; ++k) text += char('0' + random() % 10);
        }
        if (text == "." || text.empty()) text = "0";
        if (random() % 3 == 0) text.insert(0, std::string(random() % 30, '0'));
        if (random() % 2) {
            text += random() % 2 ? 'e' : 'E';
            const int sign = int(random() % 3);
            if (sign == 1) text += '+';
            if (sign == 2) text += '-';
            text += std::to_string(random() % (i % 10 == 0 ? 100000 : 400));
        }
        expectSameValue(text);
    }
}

// Exact halves between neighbouring doubles, written out in full (a long double holds them
// exactly): the tie goes to the even mantissa; one more digit far out, or one less, decides it.
TEST(RealText, ReadsExactHalvesWithAllTheirDigits) {
    std::mt19937_64 random(22);
    std::vector<double> values = boundaryDoubles();
    for (double v : randomDoubles(3000, 23)) values.push_back(v);
    for (double v : values) {
        v = std::fabs(v);
        const double next = std::nextafter(v, std::numeric_limits<double>::infinity());
        if (!std::isfinite(next)) continue;
        const long double half = (static_cast<long double>(v) + next) / 2;
        char exact[1200];
        std::snprintf(exact, sizeof exact, "%.1100Le", half);
        std::string text = exact;
        const auto e = text.find('e');
        std::string digits = text.substr(0, e);
        const std::string exponent = text.substr(e);
        while (digits.back() == '0') digits.pop_back();
        expectSameValue(digits + exponent);
        expectSameValue(digits + std::string(random() % 40, '0') + "1" + exponent);
        std::string below = digits;
        below.back() = char(below.back() - 1);   // the last digit of an exact half is a 5
        expectSameValue(below + "9999" + exponent);
    }
}

}  // namespace
}  // namespace kestrune::elements
