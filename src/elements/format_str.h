// Format string: builds a text from `mask` and `count` arguments and fires it on onResult.
//
// Walking the mask from its start: "%%" gives one "%"; a "%" followed by a run of digits
// naming k with 1 <= k <= count is replaced, digits included, by the text of argument k;
// any other character (also a "%" before a number outside 1..count, with its digits) is
// copied. Inserted text is never scanned again.
//
// Arguments are read once per call, before the text is built: %1 up to the highest one the
// mask names, in that order, each by the input rule with an empty default (args[k-1] when
// joined, otherwise the next value the event carries). Numbers appear as TData prints them.
#ifndef KESTRUNE_ELEMENTS_FORMAT_STR_H
#define KESTRUNE_ELEMENTS_FORMAT_STR_H

#include <cstddef>
#include <span>
#include <string>
#include <initializer_list>
#include <vector>

#include "elements/links.h"

namespace kestrune::elements {

class THIFormatStr : public Element {
public:
    const char* kind() const override { return "THIFormatStr"; }
    std::string mask;
    std::size_t count = 0;
    std::vector<DataLink> args;   // args[0] is argument %1; missing entries are unjoined
    // Joins every argument, %1 first.
    void arguments(std::initializer_list<DataLink> links);

    EventLink onResult;

    void doFormat(TData& value, std::uint16_t index);

    // The text for the given argument texts (argument k is arguments[k-1]).
    static std::string format(const std::string& mask, std::size_t count, std::span<const std::string> arguments);
    // The highest argument number the mask names within 1..count (0 for none).
    static std::size_t highestArgument(const std::string& mask, std::size_t count);
};

}  // namespace kestrune::elements

#endif
