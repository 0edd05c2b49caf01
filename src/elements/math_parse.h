// Expression evaluator: evaluates `expression` over numbered arguments.
//
// The language: decimal numbers ("60", "2.5"), arguments "%1", "%2", ..., the binary
// operators + - * / div mod, unary + and -, and parentheses. * / div mod bind tighter than
// + and -; operators of one level group from the left; "div" and "mod" are words in any case.
// div and mod first round both operands to integers (halves to even); div truncates the
// quotient toward zero, mod gives the remainder with the sign of the dividend. Everything else
// is computed in double precision.
//
// doCalc reads the arguments %1 up to the highest one the expression names, in that order,
// each by the input rule with an empty default: through args[k-1] when joined, otherwise the
// next value the event carries. It then evaluates, keeps the result as a real and fires it
// (as an integer, halves to even, with resultInt). An expression that does not parse, or a
// zero divisor, fires onError (no value) and keeps the previous result.
// getResult gives the kept result the same way; 0 before the first calculation.
#ifndef KESTRUNE_ELEMENTS_MATH_PARSE_H
#define KESTRUNE_ELEMENTS_MATH_PARSE_H

#include <string>
#include <vector>

#include "elements/links.h"

namespace kestrune::elements {

class THIMathParse : public Element {
public:
    const char* kind() const override { return "THIMathParse"; }
    std::string expression;
    std::vector<DataLink> args;   // args[0] is argument %1
    bool resultInt = false;

    EventLink onResult;
    EventLink onError;

    void doCalc(TData& value, std::uint16_t index);
    void getResult(TData& out, std::uint16_t index);

    struct Step {
        enum class Kind { Number, Argument, Negate, Add, Subtract, Multiply, Divide, IntDiv, Mod };
        Kind kind;
        double number = 0.0;     // Number
        std::size_t argument = 0;  // Argument: 1-based
    };

private:
    void compile();
    TData resultValue() const;

    double result_ = 0.0;
    // The compiled form of `compiledFrom`, rebuilt when the expression changes.
    std::string compiledFrom_;
    bool compiled_ = false;
    bool valid_ = false;
    std::vector<Step> program_;
    std::size_t highestArgument_ = 0;
};

}  // namespace kestrune::elements

#endif
