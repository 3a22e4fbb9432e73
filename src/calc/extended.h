// Extended-precision arithmetic with the three faults made explicit.
//
// Every expression of the calculation is evaluated in the 80-bit extended
// format (64-bit mantissa, round to nearest even) and every stored value is a
// float. Extended is that format as a value type. Its operations are inline
// and each tests its own operands and result, so a fault is found at the
// operation that makes it whatever the optimiser does; only the throw is out
// of line. The FPU flags are never read: GCC moves float conversions past
// fetestexcept, so a flag test can miss the fault it was written for.
//
// The representation and its primitive operations are the backend, chosen
// when building: the x87's own long double on x86-64, or a software version
// of the same format (VANTIMO_SOFT_EXTENDED) on every other processor, so
// that the digits do not depend on the processor.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "calc/soft80_bits.h"
#if VANTIMO_SOFT_EXTENDED
#include "calc/soft80.h"
#endif

namespace vantimo {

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

// Throws ArithmeticFault; kept out of line and cold so that the checks cost
// a compare and a branch that is never taken.
[[gnu::cold, noreturn]] void RaiseFault(Fault fault);

namespace extended_backend {

#if VANTIMO_SOFT_EXTENDED

using Rep = soft80::Bits;

constexpr Rep FromBits(soft80::Bits bits) { return bits; }
constexpr soft80::Bits ToBits(Rep x) { return x; }
inline Rep FromInt32(std::int32_t v) { return soft80::FromInt64(v); }
inline Rep FromInt64(std::int64_t v) { return soft80::FromInt64(v); }
inline Rep FromFloat(float f) { return soft80::FromFloat(f); }
inline float ToFloat(Rep x) { return soft80::ToFloat(x); }

inline Rep Add(Rep a, Rep b) { return soft80::Add(a, b); }
inline Rep Sub(Rep a, Rep b) { return soft80::Sub(a, b); }
inline Rep Mul(Rep a, Rep b) { return soft80::Mul(a, b); }
inline Rep Div(Rep a, Rep b) { return soft80::Div(a, b); }
inline Rep Negate(Rep x) { return soft80::Negate(x); }
inline Rep Abs(Rep x) { return soft80::Abs(x); }

inline bool Less(Rep a, Rep b) { return soft80::Less(a, b); }
inline bool LessEqual(Rep a, Rep b) { return soft80::LessEqual(a, b); }
inline bool Equal(Rep a, Rep b) { return soft80::Equal(a, b); }
inline bool IsFinite(Rep x) { return (x.signExponent & 0x7FFF) != 0x7FFF; }
inline bool IsNan(Rep x) { return soft80::IsNan(x); }
inline bool IsZero(Rep x) { return soft80::IsZero(x); }

inline int SignExponent(Rep x) { return x.signExponent; }
inline Rep RoundToIntegral(Rep x) { return soft80::RoundToIntegral(x); }
inline std::int64_t RoundToInt64(Rep x) { return soft80::ToInt64(x); }

#else

static_assert(__LDBL_MANT_DIG__ == 64 && sizeof(long double) == 16,
              "long double is not the x87 extended format here: configure with VANTIMO_SOFT_EXTENDED=ON");

using Rep = long double;

// Ten bytes of value, then padding.
struct Layout {
    std::uint64_t mantissa;
    std::uint16_t signExponent;
    unsigned char padding[6];
};

constexpr Rep FromBits(soft80::Bits bits)
{
    return std::bit_cast<Rep>(Layout{bits.mantissa, bits.signExponent, {}});
}
constexpr soft80::Bits ToBits(Rep x)
{
    const Layout layout = std::bit_cast<Layout>(x);
    return {layout.mantissa, layout.signExponent};
}
inline Rep FromInt32(std::int32_t v) { return static_cast<Rep>(v); }
inline Rep FromInt64(std::int64_t v) { return static_cast<Rep>(v); }
inline Rep FromFloat(float f) { return f; }
inline float ToFloat(Rep x) { return static_cast<float>(x); }

inline Rep Add(Rep a, Rep b) { return a + b; }
inline Rep Sub(Rep a, Rep b) { return a - b; }
inline Rep Mul(Rep a, Rep b) { return a * b; }
inline Rep Div(Rep a, Rep b) { return a / b; }
inline Rep Negate(Rep x) { return -x; }
inline Rep Abs(Rep x) { return __builtin_fabsl(x); }

inline bool Less(Rep a, Rep b) { return a < b; }
inline bool LessEqual(Rep a, Rep b) { return a <= b; }
inline bool Equal(Rep a, Rep b) { return a == b; }
// x - x is zero for a finite x and a NaN otherwise: a subtraction and a
// register compare, where a compare with the largest value would need fabs
// and an 80-bit load. Without -ffast-math the compiler may not fold it.
inline bool IsFinite(Rep x)
{
    const Rep difference = x - x;
    return difference == difference;
}
inline bool IsNan(Rep x) { return __builtin_isnan(x); }
inline bool IsZero(Rep x) { return x == 0; }

// Only the two bytes it needs: a wider load cannot take its data straight
// from the store of a fresh x87 value.
inline int SignExponent(Rep x)
{
    std::uint16_t signExponent;
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof signExponent);
    return signExponent;
}
// In the default rounding mode, nearest even, which the program never
// changes: no switch of the control word, unlike a truncating conversion,
// and no call, unlike llrintl. fistp rounds as the mode says.
inline Rep RoundToIntegral(Rep x) { return __builtin_rintl(x); }
inline std::int64_t RoundToInt64(Rep x)
{
    std::int64_t result;
    asm("fistpll %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

#endif

}  // namespace extended_backend

class Extended {
    using Rep = extended_backend::Rep;

public:
    constexpr Extended() = default;  // +0
    // Exact for every argument.
    // clang-format off
    template<std::integral I>
        requires(std::is_signed_v<I> || sizeof(I) < sizeof(std::int64_t))
    Extended(I v)
    // clang-format on
    {
        if constexpr (sizeof(I) < sizeof(std::int32_t)
                      || (std::is_signed_v<I> && sizeof(I) == sizeof(std::int32_t)))
            rep_ = extended_backend::FromInt32(v);
        else
            rep_ = extended_backend::FromInt64(v);
    }
    Extended(float f) : rep_(extended_backend::FromFloat(f)) {}
    Extended(double) = delete;  // a double would be rounded twice
#if !VANTIMO_SOFT_EXTENDED
    // On the x87 the native long double is the format itself.
    constexpr Extended(long double v) : rep_(v) {}
#endif

    static constexpr Extended FromBits(soft80::Bits bits) { return Wrap(extended_backend::FromBits(bits)); }
    constexpr soft80::Bits ToBits() const { return extended_backend::ToBits(rep_); }
    static constexpr Extended Infinity() { return FromBits({0x8000000000000000ULL, 0x7FFF}); }

    friend Extended operator+(Extended a, Extended b)
    {
        return Checked(extended_backend::Add(a.rep_, b.rep_), a, b);
    }
    friend Extended operator-(Extended a, Extended b)
    {
        return Checked(extended_backend::Sub(a.rep_, b.rep_), a, b);
    }
    friend Extended operator*(Extended a, Extended b)
    {
        return Checked(extended_backend::Mul(a.rep_, b.rep_), a, b);
    }
    friend Extended operator/(Extended a, Extended b)
    {
        if (extended_backend::IsZero(b.rep_)) [[unlikely]] {
            if (extended_backend::IsZero(a.rep_))
                RaiseFault(Fault::InvalidOperation);
            if (extended_backend::IsFinite(a.rep_))
                RaiseFault(Fault::DivisionByZero);
        }
        return Checked(extended_backend::Div(a.rep_, b.rep_), a, b);
    }
    friend Extended operator-(Extended a) { return Wrap(extended_backend::Negate(a.rep_)); }

    // IEEE comparisons: false when unordered, +0 equals -0. They never fault.
    friend bool operator<(Extended a, Extended b) { return extended_backend::Less(a.rep_, b.rep_); }
    friend bool operator<=(Extended a, Extended b) { return extended_backend::LessEqual(a.rep_, b.rep_); }
    friend bool operator>(Extended a, Extended b) { return extended_backend::Less(b.rep_, a.rep_); }
    friend bool operator>=(Extended a, Extended b) { return extended_backend::LessEqual(b.rep_, a.rep_); }
    friend bool operator==(Extended a, Extended b) { return extended_backend::Equal(a.rep_, b.rep_); }

    // Rounds to single precision; a finite value that rounds to infinity is an
    // overflow, while an infinity that is already there passes unchanged.
    float ToSingle() const
    {
        const float stored = extended_backend::ToFloat(rep_);
        if (!__builtin_isfinite(stored)) [[unlikely]] {
            if (extended_backend::IsFinite(rep_))
                RaiseFault(Fault::Overflow);
        }
        return stored;
    }

    bool IsNan() const { return extended_backend::IsNan(rep_); }
    bool IsFinite() const { return extended_backend::IsFinite(rep_); }
    bool IsInf() const { return !IsFinite() && !IsNan(); }
    bool IsZero() const { return extended_backend::IsZero(rep_); }
    bool SignBit() const { return (extended_backend::SignExponent(rep_) & 0x8000) != 0; }
    Extended Abs() const { return Wrap(extended_backend::Abs(rep_)); }

    // The binary exponent of a finite non-zero value, as ilogb gives it.
    int Ilogb() const
    {
        const int biased = extended_backend::SignExponent(rep_) & 0x7FFF;
        return biased != 0 ? biased - 16383 : -16382 - std::countl_zero(ToBits().mantissa);
    }
    // The nearest integral value, ties to even.
    Extended RoundToIntegral() const { return Wrap(extended_backend::RoundToIntegral(rep_)); }
    // The nearest integer, ties to even, of a value within the 64-bit range.
    std::int64_t RoundToInt64() const { return extended_backend::RoundToInt64(rep_); }

private:
    static constexpr Extended Wrap(Rep rep)
    {
        Extended x;
        x.rep_ = rep;
        return x;
    }

    // A NaN from non-NaN operands is an invalid operation; an infinity from
    // finite operands is an overflow. The operands are never NaN in this
    // program, since the operation that would make one faults first.
    static Extended Checked(Rep result, Extended a, Extended b)
    {
        if (!extended_backend::IsFinite(result)) [[unlikely]] {
            if (extended_backend::IsNan(result))
                RaiseFault(Fault::InvalidOperation);
            if (extended_backend::IsFinite(a.rep_) && extended_backend::IsFinite(b.rep_))
                RaiseFault(Fault::Overflow);
        }
        return Wrap(result);
    }

    Rep rep_{};
};

}  // namespace vantimo
