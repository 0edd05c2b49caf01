/*
 * Performs one arithmetic operation per call, keeps the result for later reading and fires it
 * onward; the do methods differ only in the operation they pass to calculate().
 */
#include "elements/arithmetic.h"

namespace kestrune::elements {

void THIMath::doCalc(TData& value, std::uint16_t operationCode) {
    // Without this check an unknown code would match no case below and fire the previous result
    // again.
    if (operationCode > std::uint16_t(Operation::Divide)) return;
    calculate(static_cast<Operation>(operationCode), value);
}

void THIMath::doAdd(TData& value, std::uint16_t) { calculate(Operation::Add, value); }
void THIMath::doSubtract(TData& value, std::uint16_t) { calculate(Operation::Subtract, value); }
void THIMath::doMultiply(TData& value, std::uint16_t) { calculate(Operation::Multiply, value); }
void THIMath::doDivide(TData& value, std::uint16_t) { calculate(Operation::Divide, value); }

void THIMath::getResult(TData& out, std::uint16_t) { out = resultValue(); }

TData THIMath::resultValue() const {
    // Rounding touches only what is handed out: 2.5 reads as 2 and 3.5 as 4, while result_ keeps
    // the fraction.
    return resultInt ? TData(roundHalfEven(result_)) : TData(result_);
}

void THIMath::calculate(Operation operation, TData& value) {
    const double a = readInput(op1, value, op1Default).toReal();
    const double b = readInput(op2, value, op2Default).toReal();
    switch (operation) {
    case Operation::Add: result_ = a + b; break;
    case Operation::Subtract: result_ = a - b; break;
    case Operation::Multiply: result_ = a * b; break;
    case Operation::Divide:
        if (b == 0.0) {
            fire(onError, TData());
            return;
        }
        result_ = a / b;
        break;
    }
    // result_ is already updated here, so whatever onResult reaches can call getResult() and read
    // the new value.
    TData out = resultValue();
    fire(onResult, out);
}

}  // namespace kestrune::elements
