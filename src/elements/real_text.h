// Exact conversions between doubles and decimal text, done with decimal digit arithmetic of
// our own instead of the library's tables, which would outweigh the rest of the program.
//
// Both directions are exact: text is read as the double nearest to the decimal number it
// spells (a half going to the even mantissa, overflow to infinity, underflow to zero), and a
// double is written with the fewest significant digits that read back to it (of several such,
// the nearest; an exact half between two goes to the even digit).
#ifndef KESTRUNE_ELEMENTS_REAL_TEXT_H
#define KESTRUNE_ELEMENTS_REAL_TEXT_H

#include <string>

namespace kestrune::elements {

// The shortest round-trip form of v: fixed notation below 1e15 in magnitude ("19660.5",
// "0.0000001", "65535"), scientific from there on ("1e+15", "2.5e+20"); "0" for either zero,
// "inf", "-inf", and "nan" for every NaN.
std::string shortestRealText(double v);

// The double nearest to the unsigned decimal number in [begin, end), which must have the form
// [digits] [. [digits]] [(e|E) [sign] digits] with at least one digit before the exponent (the
// caller scans it). Any number of digits is read exactly.
double decimalToReal(const char* begin, const char* end);

}  // namespace kestrune::elements

#endif
