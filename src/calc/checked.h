// Extended-precision arithmetic with the three faults made explicit.
//
// Every expression of the calculation is evaluated in the 80-bit x87 format
// (long double) and every stored value is a float. The faults are found by
// looking at operands and results, never by reading the FPU flags: GCC moves
// float conversions past fetestexcept, so a flag test can miss the fault it
// was written for.
#pragma once

#include <stdexcept>
#include <string>

namespace vantimo {

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "the calculation needs the 80-bit x87 extended format");

enum class Fault { DivisionByZero, InvalidOperation, Overflow };

// The text that the error box shows, without its final full stop.
const char* FaultText(Fault fault);

class ArithmeticFault : public std::runtime_error {
public:
    explicit ArithmeticFault(Fault fault) : std::runtime_error(FaultText(fault)), fault_(fault) {}
    Fault fault() const { return fault_; }

private:
    Fault fault_;
};

namespace checked {

long double Add(long double a, long double b);
long double Sub(long double a, long double b);
long double Mul(long double a, long double b);
long double Div(long double a, long double b);

// Rounds to single precision; a finite value that rounds to infinity is an
// overflow, while an infinity that is already there passes unchanged.
float Store(long double x);

}  // namespace checked
}  // namespace vantimo
