// Comparator: compares the incoming value (first operand) with the second operand (op2 by the
// input rule: its link, otherwise a zero or empty default takes what the event carries after
// the first value, otherwise the default) and fires onTrue or onFalse with the incoming value
// unchanged.
//
// The first operand's kind decides: an integer compares with op2 as an integer, a real with
// op2 as a real, a string with op2's text byte for byte (unsigned bytes, case counts). An
// empty first operand counts as the zero of op2's kind (0, 0.0 or the empty text), so it
// equals an empty op2.
#ifndef KESTRUNE_ELEMENTS_IF_ELSE_H
#define KESTRUNE_ELEMENTS_IF_ELSE_H

#include "elements/links.h"

namespace kestrune::elements {

class THIIf_else : public Element {
public:
    const char* kind() const override { return "THIIf_else"; }
    enum class Comparison { Equal = 0, Less = 1, Greater = 2, LessOrEqual = 3, GreaterOrEqual = 4, NotEqual = 5 };

    Comparison comparison = Comparison::Equal;
    DataLink op2;
    TData op2Default;

    EventLink onTrue;
    EventLink onFalse;

    void doCompare(TData& value, std::uint16_t index);

    // The comparison itself, for the incoming first value and the second operand.
    static bool holds(Comparison comparison, const TData& first, const TData& second);
};

}  // namespace kestrune::elements

#endif
