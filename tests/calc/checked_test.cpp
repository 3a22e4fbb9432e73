// The three faults, found from operands and results at every optimisation level.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "calc/checked.h"

namespace vantimo {
namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();

std::optional<Fault> FaultOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const ArithmeticFault& fault) {
        return fault.fault();
    }
    return std::nullopt;
}

TEST(CheckedArithmeticTest, OperationsFaultAsTheFpuWould)
{
    // Volatile keeps the compiler from folding the operands away.
    volatile long double zero = 0, one = 1, big = LDBL_MAX, inf = kInf;
    struct Case {
        const char* name;
        std::function<void()> operation;
        std::optional<Fault> fault;
    };
    // clang-format off
    const Case cases[] = {
        {"finite_over_zero",     [&] { checked::Div(one, zero); },  Fault::DivisionByZero},
        {"zero_over_zero",       [&] { checked::Div(zero, zero); }, Fault::InvalidOperation},
        {"infinity_over_zero",   [&] { checked::Div(inf, zero); },  std::nullopt},
        {"infinity_over_inf",    [&] { checked::Div(inf, inf); },   Fault::InvalidOperation},
        {"zero_times_infinity",  [&] { checked::Mul(zero, inf); },  Fault::InvalidOperation},
        {"infinity_less_itself", [&] { checked::Sub(inf, inf); },   Fault::InvalidOperation},
        {"extended_overflow",    [&] { checked::Mul(big, 2); },     Fault::Overflow},
        {"sum_overflow",         [&] { checked::Add(big, big); },   Fault::Overflow},
        {"infinity_stays",       [&] { checked::Mul(inf, 2); },     std::nullopt},
        {"finite_plus_infinity", [&] { checked::Add(one, inf); },   std::nullopt},
        {"underflow_is_silent",  [&] { checked::Div(LDBL_MIN, big); }, std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FaultOf(c.operation), c.fault);
    }
}

TEST(CheckedArithmeticTest, StoreOverflowIsDecidedByTheRounding)
{
    const long double largest = FLT_MAX;
    const long double midpointToNext = largest + std::ldexp(1.0L, 103);  // halfway to 2^128
    // A hair above the largest single still rounds down to it.
    EXPECT_EQ(checked::Store(largest + std::ldexp(1.0L, 90)), FLT_MAX);
    // The exact midpoint rounds to even, which is the infinity.
    EXPECT_EQ(FaultOf([&] { checked::Store(midpointToNext); }), Fault::Overflow);
    EXPECT_EQ(FaultOf([&] { checked::Store(-1e39L); }), Fault::Overflow);
    // An infinity that is already there, and underflow, pass quietly.
    EXPECT_EQ(checked::Store(-kInf), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(checked::Store(1e-50L), 0.0F);
    EXPECT_GT(checked::Store(1e-40L), 0.0F);
}

}  // namespace
}  // namespace vantimo
