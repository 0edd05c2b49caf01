/*
 * Compiles an arithmetic expression into postfix steps and runs them on a stack of doubles. Parser
 * has one method per precedence level, from expression down to primary, and appends each operator
 * after its operands, so 2+3*4 becomes 2 3 4 * +. doCalc recompiles only when the text has
 * changed, gathers the arguments, then runs the steps, which relies on a successful parse.
 * Failures leave result_ untouched for getResult.
 */
#include "elements/math_parse.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>

namespace kestrune::elements {

namespace {

using Step = THIMathParse::Step;

// Recursive descent straight into postfix steps.
class Parser {
public:
    Parser(const std::string& text, std::vector<Step>& out) : text_(text), out_(out) {}

    // Succeeds only if the whole text is used up: in "2 3" the expression ends after 2, and the
    // leftover 3 makes the parse fail.
    bool parse() {
        if (!expression()) return false;
        skipBlanks();
        return pos_ == text_.size();
    }
    std::size_t highestArgument() const { return highest_; }

private:
    void skipBlanks() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    bool peek(char c) {
        skipBlanks();
        return pos_ < text_.size() && text_[pos_] == c;
    }
    // Ignores case in the text, but w must be lower case. pos_ moves past the word only on
    // success, so term() can try the next word from the same place.
    bool word(const char* w) {
        skipBlanks();
        std::size_t n = 0;
        for (; w[n] != '\0'; ++n) {
            if (pos_ + n >= text_.size()) return false;
            if (std::tolower(static_cast<unsigned char>(text_[pos_ + n])) != w[n]) return false;
        }
        // The word must end here: "7 mod(2)" is accepted, while "7 mod2" is not.
        const std::size_t after = pos_ + n;
        if (after < text_.size()) {
            const unsigned char c = static_cast<unsigned char>(text_[after]);
            if (std::isalnum(c) || c == '_') return false;
        }
        pos_ = after;
        return true;
    }

    bool expression() {
        if (!term()) return false;
        for (;;) {
            // Emitting the operator as soon as its right term is done groups from the left: 10-4-3
            // becomes 10 4 - 3 -, which is 3.
            if (peek('+')) { ++pos_; if (!term()) return false; out_.push_back({Step::Kind::Add}); }
            else if (peek('-')) { ++pos_; if (!term()) return false; out_.push_back({Step::Kind::Subtract}); }
            else return true;
        }
    }
    bool term() {
        if (!unary()) return false;
        for (;;) {
            Step::Kind kind;
            if (peek('*')) { ++pos_; kind = Step::Kind::Multiply; }
            else if (peek('/')) { ++pos_; kind = Step::Kind::Divide; }
            else if (word("div")) kind = Step::Kind::IntDiv;
            else if (word("mod")) kind = Step::Kind::Mod;
            else return true;
            if (!unary()) return false;
            out_.push_back({kind});
        }
    }
    bool unary() {
        if (peek('-')) {
            ++pos_;
            if (!unary()) return false;
            out_.push_back({Step::Kind::Negate});
            return true;
        }
        if (peek('+')) {
            ++pos_;
            return unary();
        }
        return primary();
    }
    bool primary() {
        skipBlanks();
        if (pos_ >= text_.size()) return false;
        const char c = text_[pos_];
        if (c == '(') {
            ++pos_;
            if (!expression() || !peek(')')) return false;
            ++pos_;
            return true;
        }
        if (c == '%') {
            ++pos_;
            std::size_t k = 0;
            const std::size_t start = pos_;
            while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
                k = k * 10 + std::size_t(text_[pos_] - '0');
                // Checked at each digit, so k cannot overflow and doCalc's argument vector stays
                // within 65535 entries.
                if (k > 0xFFFF) return false;
                ++pos_;
            }
            if (pos_ == start || k == 0) return false;
            if (k > highest_) highest_ = k;
            Step step{Step::Kind::Argument};
            step.argument = k;
            out_.push_back(step);
            return true;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            const std::size_t start = pos_;
            while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
            if (pos_ < text_.size() && text_[pos_] == '.') {
                ++pos_;
                while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
            }
            const std::string digits = text_.substr(start, pos_ - start);
            // ".5" and "2." both pass; a lone point has no digits to convert.
            if (digits == ".") return false;
            Step step{Step::Kind::Number};
            step.number = leadingReal(digits);
            out_.push_back(step);
            return true;
        }
        return false;
    }

    const std::string& text_;
    std::vector<Step>& out_;
    std::size_t pos_ = 0;
    std::size_t highest_ = 0;
};

// Runs the postfix steps; nothing on a zero divisor.
std::optional<double> run(const std::vector<Step>& program, const std::vector<double>& arguments) {
    std::vector<double> stack;
    stack.reserve(program.size());
    for (const Step& step : program) {
        if (step.kind == Step::Kind::Number) {
            stack.push_back(step.number);
            continue;
        }
        if (step.kind == Step::Kind::Argument) {
            stack.push_back(arguments[step.argument - 1]);
            continue;
        }
        if (step.kind == Step::Kind::Negate) {
            stack.back() = -stack.back();
            continue;
        }
        // The right operand is on top. The left one stays in place and is overwritten through a,
        // so each binary step shortens the stack by one.
        const double b = stack.back();
        stack.pop_back();
        double& a = stack.back();
        switch (step.kind) {
        case Step::Kind::Add: a = a + b; break;
        case Step::Kind::Subtract: a = a - b; break;
        case Step::Kind::Multiply: a = a * b; break;
        case Step::Kind::Divide:
            if (b == 0.0) return std::nullopt;
            a = a / b;
            break;
        case Step::Kind::IntDiv:
        case Step::Kind::Mod: {
            // 64 bits: INT32_MIN div -1 must not overflow.
            const std::int64_t x = roundHalfEven(a);
            const std::int64_t y = roundHalfEven(b);
            // Tested after rounding, so 0.4 counts as zero here although / accepts it. With -7 and
            // 2, div gives -3 and mod gives -1.
            if (y == 0) return std::nullopt;
            // C++ division truncates toward zero and its remainder takes the dividend's sign.
            a = double(step.kind == Step::Kind::IntDiv ? x / y : x % y);
            break;
        }
        default: break;
        }
    }
    return stack.back();
}

}  // namespace

void THIMathParse::compile() {
    program_.clear();
    Parser parser(expression, program_);
    // A failed parse can leave steps behind in program_; valid_ keeps doCalc from running them.
    valid_ = parser.parse();
    highestArgument_ = valid_ ? parser.highestArgument() : 0;
    compiledFrom_ = expression;
    compiled_ = true;
}

TData THIMathParse::resultValue() const {
    // Rounds on the way out only: a kept 2.5 reads as 2 with resultInt on and as 2.5 once it is
    // off.
    return resultInt ? TData(roundHalfEven(result_)) : TData(result_);
}

void THIMathParse::doCalc(TData& value, std::uint16_t) {
    // compiled_ covers the first call, before compiledFrom_ records any text.
    if (!compiled_ || compiledFrom_ != expression) compile();
    if (!valid_) {
        fire(onError, TData());
        return;
    }
    std::vector<double> arguments(highestArgument_);
    const TData none;
    for (std::size_t k = 0; k < highestArgument_; ++k) {
        const DataLink link = k < args.size() ? args[k] : DataLink{};
        // Arguments the expression skips are read too: with no links joined, %1+%3 fed 5, 6, 7
        // uses up 6 for %2 and gives 12.
        arguments[k] = readInput(link, value, none).toReal();
    }
    const std::optional<double> result = run(program_, arguments);
    if (!result) {
        fire(onError, TData());
        return;
    }
    // Stored before firing, so a target that calls getResult during onResult sees the new value.
    // The event gets its own TData, which the target may use up.
    result_ = *result;
    TData out = resultValue();
    fire(onResult, out);
}

void THIMathParse::getResult(TData& out, std::uint16_t) {
    out = resultValue();
}

}  // namespace kestrune::elements
