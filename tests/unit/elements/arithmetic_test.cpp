// Arithmetic and the expression evaluator.
#include <gtest/gtest.h>

#include "elements/arithmetic.h"
#include "elements/math_parse.h"
#include "recorder.h"

namespace kestrune::elements {
namespace {

using testing::Call;
using testing::names;
using testing::Recorder;
using testing::Source;
using Op = THIMath::Operation;

class Arithmetic : public ::testing::Test {
protected:
    void SetUp() override {
        setDeliveryEnabled(true);
        math.onResult = result.link();
        math.onError = error.link();
    }
    // Declared before the recorders, which are constructed with a reference to it.
    std::vector<Call> log;
    Recorder result{log, "result"}, error{log, "error"};
    THIMath math;
};

TEST_F(Arithmetic, OperationByLinkIndexOrBySeparateOperation) {
    // Equality of TData includes its kind, so the expected values also check resultInt: 3 + 1.0
    // must be the integer 4 in one row and the real 4.0 in the next. Integer results round halves
    // to even, so 186.5 gives 186 and 187.5 gives 188. Texts count by their leading number: "2.5
    // dB" plus "x" is 2.5 + 0.
    const struct {
        Op op;
        bool resultInt;
        TData op1, op2;
        TData expected;
    } cases[] = {
        {Op::Add, true, TData(3), TData(1.0), TData(4)},
        {Op::Add, false, TData(3), TData(1.0), TData(4.0)},
        {Op::Subtract, true, TData(0), TData(1.0), TData(-1)},
        {Op::Subtract, false, TData(30), TData(10), TData(20.0)},
        {Op::Multiply, false, TData(30), TData(655.35), TData(30 * 655.35)},
        {Op::Multiply, true, TData(30), TData(655.35), TData(19660)},   // 19660.5 to even
        {Op::Multiply, true, TData(99), TData(655.35), TData(64880)},
        {Op::Divide, true, TData(186500), TData(1000.0), TData(186)},
        {Op::Divide, true, TData(187500), TData(1000.0), TData(188)},
        {Op::Divide, true, TData(500), TData(1000.0), TData(0)},
        {Op::Divide, true, TData(-61000), TData(1000.0), TData(-61)},
        {Op::Divide, false, TData(1), TData(4), TData(0.25)},
        {Op::Add, false, TData("2.5 dB"), TData("x"), TData(2.5)},
    };
    for (const auto& c : cases) {
        // These sources live for one round of the loop, so both operand links are set anew before
        // anything is calculated.
        Source a(c.op1), b(c.op2);
        math.op1 = a.link();
        math.op2 = b.link();
        math.resultInt = c.resultInt;

        log.clear();
        TData none;
        // The link index carries the operation code here; the switch below runs the same operation
        // through its own method, which must give the same result.
        math.doCalc(none, std::uint16_t(c.op));
        ASSERT_EQ(names(log), (std::vector<std::string>{"result"}));
        EXPECT_EQ(log[0].value, c.expected) << "op " << int(c.op) << " on " << c.op1.toText() << ", " << c.op2.toText();

        log.clear();
        switch (c.op) {
        case Op::Add: math.doAdd(none, 0); break;
        case Op::Subtract: math.doSubtract(none, 0); break;
        case Op::Multiply: math.doMultiply(none, 0); break;
        case Op::Divide: math.doDivide(none, 0); break;
        }
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].value, c.expected);
        // The getter has to return the value that was just fired, with the same kind.
        TData kept;
        math.getResult(kept, 0);
        EXPECT_EQ(kept, c.expected);
    }
}

TEST_F(Arithmetic, OperandsByTheInputRule) {
    // The time formatter's divider: no links, first default 0.0, second 1000.0.
    math.op2Default = TData(1000.0);
    // With an integer result the quotient is rounded inside the divider: 59500 / 1000.0 is 59.5
    // and arrives as 60, while 58.5 arrives as 58.
    math.resultInt = true;
    const struct {
        TData incoming;
        TData expected;
    } cases[] = {
        {TData(59500), TData(60)},
        {TData(58500), TData(58)},
        {TData("2500"), TData(2)},
        {TData("ms"), TData(0)},
        {TData(), TData(0)},
    };
    for (const auto& c : cases) {
        log.clear();
        // A copy goes into the calculation, so the case's own value stays whole for the failure
        // message.
        TData incoming = c.incoming;
        // Index 3 selects division. The first operand has no link and a zero default, so it comes
        // from the event; the second keeps its nonzero default.
        math.doCalc(incoming, 3);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].value, c.expected) << c.incoming.toText();
    }

    // Zero defaults: the first operand takes the event's value, the second what follows it.
    THIMath plain;
    // Nothing is linked and both defaults are zero, so the chain 10, 4 supplies both operands in
    // order: 10 - 4 gives 6.0, a real because resultInt was left alone.
    plain.onResult = result.link();
    log.clear();
    TData pair(10);
    pair.setNext(TData(4));
    plain.doSubtract(pair, 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].value, TData(6.0));
}

TEST_F(Arithmetic, DivisionByZeroFiresTheErrorAndKeepsTheResult) {
    // The first division, 5 / 2.0, leaves 2.5 behind as the result that the failing one must not
    // overwrite.
    Source a(TData(5));
    math.op1 = a.link();
    math.op2Default = TData(2.0);
    TData none;
    math.doDivide(none, 0);
    // A zero default sends the second operand to the event's value. That value is empty and reads
    // as 0, so the divisor is still zero.
    math.op2Default = TData(0.0);
    math.doDivide(none, 0);
    EXPECT_EQ(names(log), (std::vector<std::string>{"result", "error"}));
    TData kept;
    math.getResult(kept, 0);
    EXPECT_EQ(kept, TData(2.5));
}

TEST_F(Arithmetic, UnknownOperationCodeDoesNothing) {
    TData none;
    // 4 lies just past the code for division. Such a code fires neither the result nor the error,
    // and the stored result stays as it was.
    math.doCalc(none, 4);
    EXPECT_TRUE(log.empty());
    TData kept;
    math.getResult(kept, 0);
    EXPECT_EQ(kept, TData(0.0)) << "0 before the first calculation";
}

class Evaluator : public ::testing::Test {
protected:
    void SetUp() override {
        setDeliveryEnabled(true);
        parse.onResult = result.link();
        parse.onError = error.link();
    }
    // Evaluates with %1 taken from the event; returns the fired value (empty on error).
    TData eval(const std::string& expression, TData incoming = TData()) {
        parse.expression = expression;
        log.clear();
        parse.doCalc(incoming, 0);
        // Anything but a single result call gives an empty value, including a result fired twice.
        // An empty value equals no number, so the caller's comparison fails.
        if (log.size() != 1 || log[0].who != "result") return TData();
        return log[0].value;
    }
    std::vector<Call> log;
    Recorder result{log, "result"}, error{log, "error"};
    THIMathParse parse;
};

TEST_F(Evaluator, DivAndModRoundTheirOperandsAndTruncate) {
    parse.resultInt = true;
    // Operands are rounded to integers, halves to even, before the division: 119.5 mod 60 becomes
    // 120 mod 60, which is 0, and 9 div 2.5 becomes 9 div 2, which is 4. The remainder takes the
    // dividend's sign, so -61 mod 60 is -1 and 61 mod -60 is 1. The last row shows that an
    // expression without %1 ignores the event's value.
    const struct {
        const char* expression;
        TData argument;
        TData expected;
    } cases[] = {
        {"%1 div 60", TData(187), TData(3)},
        {"%1 mod 60", TData(187), TData(7)},
        {"%1 div 60", TData(3599), TData(59)},
        {"%1 mod 60", TData(3599), TData(59)},
        {"%1 div 60", TData(3600), TData(60)},
        {"%1 mod 60", TData(3600), TData(0)},
        {"%1 div 60", TData(36000), TData(600)},
        {"%1 div 60", TData(-61), TData(-1)},
        {"%1 mod 60", TData(-61), TData(-1)},
        {"%1 mod -60", TData(61), TData(1)},
        {"%1 div 60", TData(59.5), TData(1)},    // 59.5 rounds to the even 60
        {"%1 div 60", TData(60.5), TData(1)},    // 60.5 rounds to 60
        {"%1 mod 60", TData(119.5), TData(0)},   // 119.5 rounds to 120
        {"%1 div 2.5", TData(9), TData(4)},      // 2.5 rounds to 2
        {"%1 MOD 60", TData(61), TData(1)},
        {"%1 div 60", TData("125 s"), TData(2)},
        {"%1 div 60", TData(), TData(0)},
        {"1", TData(99), TData(1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(eval(c.expression, c.argument), c.expected) << c.expression << " with " << c.argument.toText();
    }
}

TEST_F(Evaluator, OperatorsPrecedenceAndParentheses) {
    // The expected values are doubles because resultInt stays off, so even 1 + 2 * 3 must come
    // back as the real 7.0. The chained rows pin left grouping: 12 / 4 / 3 is 1, while grouping
    // from the right would give 9.
    const struct {
        const char* expression;
        double expected;
    } cases[] = {
        {"1 + 2 * 3", 7},
        {"(1 + 2) * 3", 9},
        {"10 - 4 - 3", 3},
        {"12 / 4 / 3", 1},
        {"7 / 2", 3.5},
        {"2 * 7 div 4", 3},    // (2*7) div 4, left to right
        {"2 + 7 mod 4", 5},
        {"-3 + 1", -2},
        {"-(2 + 3)", -5},
        {"--4", 4},
        {"+4 - -1", 5},
        {"0.5 * 3", 1.5},
        {".25 + 1", 1.25},
        {"  ( ( 8 ) )  ", 8},
        {"%1 * %1 + %2", 11},   // %1 = 3, %2 = 2
    };
    for (const auto& c : cases) {
        // The chain 3, 2 supplies %1 and %2 in that order, so %1 * %1 + %2 is 3 * 3 + 2 = 11.
        TData args(3);
        args.setNext(TData(2));
        EXPECT_EQ(eval(c.expression, args), TData(c.expected)) << c.expression;
    }
}

TEST_F(Evaluator, BadExpressionsAndZeroDivisorsFireTheError) {
    // Some rows fail for less obvious reasons. Argument numbers start at 1, so "%0" is an error.
    // In "5 mod 0.4" the divisor is rounded to 0 first. "3 divmod 2" must not be read as div
    // followed by leftovers, and "1)" must not pass as 1 with the rest ignored.
    for (const char* expression : {"", "1 +", "(1", "1)", "%", "%0", "2 x 3", "divide", "1 div", "5 / 0",
                                   "5 div 0", "5 mod 0.4", "3 divmod 2", "1..2"}) {
        parse.expression = expression;
        log.clear();
        TData none;
        parse.doCalc(none, 0);
        // One error and no result: a partial value must not be fired before the failure is found.
        // The quotes make the empty expression visible in the message.
        EXPECT_EQ(names(log), (std::vector<std::string>{"error"})) << '"' << expression << '"';
    }
}

TEST_F(Evaluator, KeepsTheResultForItsGetter) {
    parse.resultInt = true;
    TData out;
    parse.getResult(out, 0);
    EXPECT_EQ(out, TData(0)) << "0 before the first calculation";

    // Rounding happens when the result is read, not when it is stored. The getter gives 2 for 2.5
    // while resultInt is on, and the full 2.5 once it is switched off, without a new calculation.
    eval("%1 / 2", TData(5));   // 2.5 kept as a real
    parse.getResult(out, 0);
    EXPECT_EQ(out, TData(2));
    parse.resultInt = false;
    parse.getResult(out, 0);
    EXPECT_EQ(out, TData(2.5));

    eval("1 / 0");
    parse.getResult(out, 0);
    EXPECT_EQ(out, TData(2.5)) << "a failed calculation keeps the previous result";
}

TEST_F(Evaluator, ArgumentLinkWinsOverTheIncomingValue) {
    Source second(TData(10));
    // The list needs room for two entries before the second can be linked. The first keeps no
    // link, so %1 still falls back to the event.
    parse.args.resize(2);
    parse.args[1] = second.link();
    // %1 from the event, %2 through its link.
    EXPECT_EQ(eval("%1 + %2", TData(5)), TData(15.0));
    // The link is read at each calculation and not when it is set, so the new value counts at
    // once: 1 - 5 is -4.
    second.value = TData(1);
    EXPECT_EQ(eval("%2 - %1", TData(5)), TData(-4.0));
}

}  // namespace
}  // namespace kestrune::elements
