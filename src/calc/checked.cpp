#include "calc/checked.h"

#include <cmath>

namespace vantimo {

const char* FaultText(Fault fault)
{
    switch (fault) {
    case Fault::DivisionByZero: return "Floating point division by zero";
    case Fault::InvalidOperation: return "Invalid floating point operation";
    case Fault::Overflow: return "Floating point overflow";
    }
    return "";
}

namespace checked {
namespace {

// A NaN from non-NaN operands is an invalid operation; an infinity from finite
// operands is an overflow. The operands are never NaN in this program, since
// the operation that would make one faults first.
long double Checked(long double result, long double a, long double b)
{
    if (std::isnan(result))
        throw ArithmeticFault(Fault::InvalidOperation);
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
        throw ArithmeticFault(Fault::Overflow);
    return result;
}

}  // namespace

long double Add(long double a, long double b) { return Checked(a + b, a, b); }
long double Sub(long double a, long double b) { return Checked(a - b, a, b); }
long double Mul(long double a, long double b) { return Checked(a * b, a, b); }

long double Div(long double a, long double b)
{
    if (b == 0) {
        if (a == 0)
            throw ArithmeticFault(Fault::InvalidOperation);
        if (std::isfinite(a))
            throw ArithmeticFault(Fault::DivisionByZero);
    }
    return Checked(a / b, a, b);
}

float Store(long double x)
{
    const float stored = static_cast<float>(x);
    if (std::isinf(stored) && std::isfinite(x))
        throw ArithmeticFault(Fault::Overflow);
    return stored;
}

}  // namespace checked
}  // namespace vantimo
