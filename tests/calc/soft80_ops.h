// One routine per operation of the software 80-bit format, and on x86-64 the
// same operation on the x87, each giving its result in one comparable form.
// The differential test and the fuzz target compare through these.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "calc/soft80.h"

#if defined(__x86_64__)
#define VANTIMO_HAVE_X87 1
#endif

namespace vantimo::soft80::compare {

// clang-format off
enum class Op {
    Add, Sub, Mul, Div, Less, LessEqual, Equal,
    FromInt64, FromFloat, ToFloat, RoundToIntegral, ToInt64, Ilogb,
};
inline constexpr const char* kOpNames[] = {
    "Add", "Sub", "Mul", "Div", "Less", "LessEqual", "Equal",
    "FromInt64", "FromFloat", "ToFloat", "RoundToIntegral", "ToInt64", "Ilogb",
};
// clang-format on
inline constexpr int kOpCount = static_cast<int>(std::size(kOpNames));

inline bool TakesTwo(Op op) { return op <= Op::Equal; }

// Every result as one comparable value: extended results keep both fields,
// the others (bool, float bits, integers) sit in `value`.
struct Result {
    std::uint64_t value = 0;
    std::uint16_t high = 0;
    friend bool operator==(const Result&, const Result&) = default;
};

inline Result Of(Bits b) { return {b.mantissa, b.signExponent}; }
inline Result Of(bool v) { return {v ? 1U : 0U, 0}; }
inline Result Of(float f)
{
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return {u, 0};
}
inline Result Of(std::int64_t v) { return {static_cast<std::uint64_t>(v), 0}; }
inline Result Of(int v) { return Of(static_cast<std::int64_t>(v)); }

// The integer and single operands travel in the mantissa field.
inline float FloatOperand(Bits a)
{
    const auto u = static_cast<std::uint32_t>(a.mantissa);
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

inline Result Software(Op op, Bits a, Bits b)
{
    switch (op) {
    case Op::Add: return Of(Add(a, b));
    case Op::Sub: return Of(Sub(a, b));
    case Op::Mul: return Of(Mul(a, b));
    case Op::Div: return Of(Div(a, b));
    case Op::Less: return Of(Less(a, b));
    case Op::LessEqual: return Of(LessEqual(a, b));
    case Op::Equal: return Of(Equal(a, b));
    case Op::FromInt64: return Of(FromInt64(static_cast<std::int64_t>(a.mantissa)));
    case Op::FromFloat: return Of(FromFloat(FloatOperand(a)));
    case Op::ToFloat: return Of(ToFloat(a));
    case Op::RoundToIntegral: return Of(RoundToIntegral(a));
    case Op::ToInt64: return Of(ToInt64(a));
    case Op::Ilogb: return Of(Ilogb(a));
    }
    return {};
}

#ifdef VANTIMO_HAVE_X87
inline long double Hardware(Bits b)
{
    long double x = 0;
    std::memcpy(&x, &b.mantissa, sizeof b.mantissa);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &b.signExponent, sizeof b.signExponent);
    // Through memory, so that nothing is folded at compile time.
    volatile long double opaque = x;
    return opaque;
}

inline Result Of(long double x)
{
    Bits b;
    std::memcpy(&b.mantissa, &x, sizeof b.mantissa);
    std::memcpy(&b.signExponent, reinterpret_cast<const char*>(&x) + 8, sizeof b.signExponent);
    return Of(b);
}

inline Result X87(Op op, Bits a, Bits b)
{
    const long double x = Hardware(a);
    const long double y = Hardware(b);
    switch (op) {
    case Op::Add: return Of(x + y);
    case Op::Sub: return Of(x - y);
    case Op::Mul: return Of(x * y);
    case Op::Div: return Of(x / y);
    case Op::Less: return Of(x < y);
    case Op::LessEqual: return Of(x <= y);
    case Op::Equal: return Of(x == y);
    case Op::FromInt64: {
        volatile std::int64_t v = static_cast<std::int64_t>(a.mantissa);
        return Of(static_cast<long double>(v));
    }
    case Op::FromFloat: {
        volatile float f = FloatOperand(a);
        return Of(static_cast<long double>(f));
    }
    case Op::ToFloat: return Of(static_cast<float>(x));
    case Op::RoundToIntegral: return Of(std::rint(x));
    case Op::ToInt64: return Of(static_cast<std::int64_t>(std::llrint(x)));
    case Op::Ilogb: return Of(std::ilogb(x));
    }
    return {};
}
#endif

inline std::string Hex(Bits b)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", static_cast<unsigned>(b.signExponent),
                  static_cast<unsigned long long>(b.mantissa));
    return text;
}
inline std::string Hex(Result r) { return Hex(Bits{r.value, r.high}); }

inline std::string Operands(Op op, Bits a, Bits b)
{
    std::string text = std::string(kOpNames[static_cast<int>(op)]) + "(" + Hex(a);
    if (TakesTwo(op))
        text += ", " + Hex(b);
    return text + ")";
}

}  // namespace vantimo::soft80::compare
