// Arithmetic: one operation per call, fixed by the link that calls it: doAdd, doSubtract
// (first minus second), doMultiply, doDivide, or doCalc whose link index is the operation
// code (0 add, 1 subtract, 2 multiply, 3 divide; any other index does nothing).
//
// Both operands are read by the input rule, first op1 then op2, so with both links unjoined
// and zero defaults op1 takes the incoming value and op2 what the event carries after it.
// The result, computed in double precision, fires on onResult as a real, or with resultInt as
// the nearest integer (halves to even). A zero divisor fires onError (no value) instead, and
// the kept result stays as it was.
#ifndef KESTRUNE_ELEMENTS_ARITHMETIC_H
#define KESTRUNE_ELEMENTS_ARITHMETIC_H

#include "elements/links.h"

namespace kestrune::elements {

class THIMath : public Element {
public:
    const char* kind() const override { return "THIMath"; }
    enum class Operation { Add = 0, Subtract = 1, Multiply = 2, Divide = 3 };

    DataLink op1;
    DataLink op2;
    TData op1Default = TData(0.0);
    TData op2Default = TData(0.0);
    bool resultInt = false;

    EventLink onResult;
    EventLink onError;

    void doCalc(TData& value, std::uint16_t operationCode);
    void doAdd(TData& value, std::uint16_t index);
    void doSubtract(TData& value, std::uint16_t index);
    void doMultiply(TData& value, std::uint16_t index);
    void doDivide(TData& value, std::uint16_t index);

    // The last result in the result's kind; 0 before the first calculation.
    void getResult(TData& out, std::uint16_t index);

private:
    void calculate(Operation operation, TData& value);
    TData resultValue() const;

    double result_ = 0.0;
};

}  // namespace kestrune::elements

#endif
