#include "elements/if_else.h"

#include <string>

namespace kestrune::elements {

namespace {

template <class T>
bool compare(THIIf_else::Comparison comparison, const T& a, const T& b) {
    using C = THIIf_else::Comparison;
    // Written out per comparison so a NaN real is neither less, greater nor equal.
    switch (comparison) {
    case C::Equal: return a == b;
    case C::Less: return a < b;
    case C::Greater: return a > b;
    case C::LessOrEqual: return a <= b;
    case C::GreaterOrEqual: return a >= b;
    case C::NotEqual: return !(a == b);
    }
    return false;
}

}  // namespace

bool THIIf_else::holds(Comparison comparison, const TData& first, const TData& second) {
    TData::Kind kind = first.kind();
    if (kind == TData::Kind::Empty) kind = second.kind();
    switch (kind) {
    case TData::Kind::Int: return compare(comparison, first.toInt(), second.toInt());
    case TData::Kind::Real: return compare(comparison, first.toReal(), second.toReal());
    // std::string compares through char_traits<char>, which orders bytes as unsigned char.
    case TData::Kind::String: return compare(comparison, first.toText(), second.toText());
    case TData::Kind::Empty: break;
    }
    return compare(comparison, 0, 0);
}

void THIIf_else::doCompare(TData& value, std::uint16_t) {
    // What the event carries behind the first value is what op2 may take.
    TData rest = value.next() ? *value.next() : TData();
    const TData second = readInput(op2, rest, op2Default);
    // holds() looks at the first value only, never at its chain.
    fire(holds(comparison, value, second) ? onTrue : onFalse, value);
}

}  // namespace kestrune::elements
