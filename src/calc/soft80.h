// The 80-bit extended format in software, bit for bit as the x87 computes it.
//
// The x87 layout: a 64-bit mantissa with an explicit integer bit (bit 63) and a
// 15-bit exponent with bias 16383. Every operation rounds to nearest, ties to
// even, at 64 bits, with every exception masked: an underflowing result becomes
// the correctly rounded subnormal, an overflow becomes infinity, an invalid
// operation gives the x87's default NaN (negative, quiet, payload zero). A NaN
// operand is passed on quieted; of two NaNs the one with the larger mantissa
// wins, the positive one on equal mantissas. Encodings the x87 does not accept
// as operands (an exponent with a clear integer bit: unnormals, pseudo-NaNs and
// pseudo-infinities) are invalid operands, as on the x87.
//
// Normal operands take a short path inline; zeros, subnormals, infinities,
// NaNs and results outside the normal range take an out-of-line one.
#pragma once

#include <bit>
#include <climits>
#include <cstdint>

#include "calc/soft80_bits.h"
#include "calc/uint128.h"

namespace vantimo::soft80 {

namespace detail {

constexpr std::uint64_t kIntegerBit = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t kQuietBit = 0x4000'0000'0000'0000ULL;
constexpr std::uint64_t kHalf = kIntegerBit;  // one half, as the bits below the last kept one
constexpr int kBias = 16383;
constexpr int kMaxExponent = 0x7FFF;
constexpr std::uint16_t kSign = 0x8000;

constexpr Bits kDefaultNan{0xC000'0000'0000'0000ULL, 0xFFFF};

constexpr int Exponent(Bits x) { return x.signExponent & kMaxExponent; }
constexpr bool Sign(Bits x) { return (x.signExponent & kSign) != 0; }
constexpr std::uint16_t SignField(bool negative) { return negative ? kSign : 0; }
constexpr Bits Make(bool negative, int exponent, std::uint64_t mantissa)
{
    return {mantissa, static_cast<std::uint16_t>(SignField(negative) | exponent)};
}
constexpr Bits Infinity(bool negative) { return Make(negative, kMaxExponent, kIntegerBit); }
constexpr Bits Zero(bool negative) { return Make(negative, 0, 0); }

constexpr bool IsZeroBits(Bits x) { return (x.signExponent & kMaxExponent) == 0 && x.mantissa == 0; }

// A normal number with its integer bit: the only kind the short paths take.
constexpr bool Ordinary(Bits x)
{
    return static_cast<unsigned>(Exponent(x) - 1) < kMaxExponent - 1 && (x.mantissa & kIntegerBit) != 0;
}

// Rounds sig.extra * 2^(exponent - kBias - 63), sig with its top bit set and
// extra the 64 bits below it (any bit further down or'ed into its lowest bit).
[[gnu::cold, gnu::noinline]] constexpr Bits RoundOutsideNormal(bool negative, int exponent, std::uint64_t sig,
                                                               std::uint64_t extra)
{
    if (exponent >= kMaxExponent)
        return Infinity(negative);
    // Subnormal: shift into the exponent field 0, then round once.
    const int shift = 1 - exponent;
    if (shift >= 128)  // far below half the smallest subnormal
        return Zero(negative);
    U128 v = (static_cast<U128>(sig) << 64) | extra;
    v = (v >> shift) | ((v << (128 - shift)) != 0 ? 1 : 0);
    sig = static_cast<std::uint64_t>(v >> 64);
    extra = static_cast<std::uint64_t>(v);
    sig += (extra | (sig & 1)) > kHalf ? 1 : 0;
    // A carry into bit 63 makes the smallest normal number, exponent field 1.
    return Make(negative, static_cast<int>(sig >> 63), sig);
}

constexpr Bits Round(bool negative, int exponent, std::uint64_t sig, std::uint64_t extra)
{
    if (static_cast<unsigned>(exponent - 1) >= kMaxExponent - 1) [[unlikely]]
        return RoundOutsideNormal(negative, exponent, sig, extra);
    const std::uint64_t rounded = sig + ((extra | (sig & 1)) > kHalf ? 1 : 0);
    if (rounded == 0) [[unlikely]]  // carried out of the mantissa; past the largest exponent, the infinity
        return Make(negative, exponent + 1, kIntegerBit);
    return Make(negative, exponent, rounded);
}

constexpr U128 High(std::uint64_t x) { return static_cast<U128>(x) << 64; }
constexpr std::uint64_t Hi(U128 x) { return static_cast<std::uint64_t>(x >> 64); }
constexpr std::uint64_t Lo(U128 x) { return static_cast<std::uint64_t>(x); }

// mb * 2^64 shifted right by d; bits that fall off the bottom leave a sticky
// bit in bit 0, which always lies far enough below the rounding point.
constexpr U128 Aligned(std::uint64_t mb, int d)
{
    if (d <= 64)
        return High(mb) >> d;
    if (d < 128)
        return (High(mb) >> d) | ((mb << (128 - d)) != 0 ? 1 : 0);
    return 1;
}

// |a| + |b| with ea >= eb, both mantissas with their top bit set.
constexpr Bits AddMagnitudes(bool negative, int ea, std::uint64_t ma, int eb, std::uint64_t mb)
{
    const U128 b = Aligned(mb, ea - eb);
    U128 sum = High(ma) + b;
    if (sum < b) {  // a carry out of bit 127
        sum = (sum >> 1) | (sum & 1) | (static_cast<U128>(1) << 127);
        ++ea;
    }
    return Round(negative, ea, Hi(sum), Lo(sum));
}

// |a| - |b| with |a| > |b|, both mantissas with their top bit set. When b has
// lost bits to the sticky one, the difference loses at most one leading bit,
// so the sticky bit stays more than 60 places below the rounding point.
constexpr Bits SubMagnitudes(bool negative, int ea, std::uint64_t ma, int eb, std::uint64_t mb)
{
    U128 diff = High(ma) - Aligned(mb, ea - eb);
    // The high half is zero only for exponents one apart (equal ones leave
    // ma - mb there), and then the difference is at least 2^63: 64 leading zeros.
    const int lead = std::countl_zero(Hi(diff));
    diff <<= lead;
    return Round(negative, ea - lead, Hi(diff), Lo(diff));
}

// a + b of nonzero finite operands with their mantissas' top bits set.
constexpr Bits AddNormalized(bool sa, int ea, std::uint64_t ma, bool sb, int eb, std::uint64_t mb)
{
    if (sa == sb)
        return ea >= eb ? AddMagnitudes(sa, ea, ma, eb, mb) : AddMagnitudes(sa, eb, mb, ea, ma);
    if (ea > eb || (ea == eb && ma > mb))
        return SubMagnitudes(sa, ea, ma, eb, mb);
    if (ea == eb && ma == mb)
        return Zero(false);
    return SubMagnitudes(sb, eb, mb, ea, ma);
}

constexpr Bits MulNormalized(bool negative, int ea, std::uint64_t ma, int eb, std::uint64_t mb)
{
    U128 p = static_cast<U128>(ma) * mb;
    const int low = Hi(p) >> 63 ? 0 : 1;  // the product of two [1, 2) lies in [1, 4)
    p <<= low;
    return Round(negative, ea + eb - (kBias - 1) - low, Hi(p), Lo(p));
}

// (hi * 2^64 + lo) / d with hi < d: the quotient fits in 64 bits.
constexpr std::uint64_t Divide(std::uint64_t hi, std::uint64_t lo, std::uint64_t d, std::uint64_t& remainder)
{
    const std::uint64_t q = static_cast<std::uint64_t>(((static_cast<U128>(hi) << 64) | lo) / d);
    remainder = lo - q * d;
    return q;
}

constexpr Bits DivNormalized(bool negative, int ea, std::uint64_t ma, int eb, std::uint64_t mb)
{
    // The quotient of the mantissas, brought into [2^63, 2^64).
    const int low = ma < mb ? 1 : 0;
    const U128 n = static_cast<U128>(ma) << (63 + low);
    std::uint64_t r = 0;
    const std::uint64_t q = Divide(Hi(n), Lo(n), mb, r);
    // Only the remainder's relation to one half matters, also for a subnormal
    // result: there every bit below the new last place is sticky. It is never
    // exactly one half: that would need a 65-bit odd quotient from 64-bit
    // mantissas.
    const std::uint64_t extra = r == 0 ? 0 : r < mb - r ? 1 : kHalf | 1;
    return Round(negative, ea - eb + kBias - low, q, extra);
}

// An operand taken apart for the out-of-line paths.
struct Operand {
    enum class Kind { Zero, Finite, Infinite, Nan, Unsupported } kind;
    bool negative;
    int exponent;  // Finite: of the normalized mantissa; may be below 1
    std::uint64_t mantissa;  // Finite: top bit set
};

constexpr Operand Classify(Bits x)
{
    const int e = Exponent(x);
    const bool negative = Sign(x);
    const std::uint64_t m = x.mantissa;
    if (e == kMaxExponent) {
        if ((m & kIntegerBit) == 0)
            return {Operand::Kind::Unsupported, negative, e, m};
        return {m == kIntegerBit ? Operand::Kind::Infinite : Operand::Kind::Nan, negative, e, m};
    }
    if (e == 0) {
        if (m == 0)
            return {Operand::Kind::Zero, negative, 0, 0};
        // A subnormal (or a pseudo-denormal, which the x87 reads with exponent 1).
        const int lead = std::countl_zero(m);
        return {Operand::Kind::Finite, negative, 1 - lead, m << lead};
    }
    if ((m & kIntegerBit) == 0)
        return {Operand::Kind::Unsupported, negative, e, m};
    return {Operand::Kind::Finite, negative, e, m};
}

constexpr bool IsNanOrUnsupported(const Operand& x)
{
    return x.kind == Operand::Kind::Nan || x.kind == Operand::Kind::Unsupported;
}

constexpr Bits Quiet(Bits x) { return {x.mantissa | kQuietBit, x.signExponent}; }

// The result of an operation with a NaN or an unsupported operand.
constexpr Bits NanResult(Bits a, const Operand& ca, Bits b, const Operand& cb)
{
    if (ca.kind == Operand::Kind::Unsupported || cb.kind == Operand::Kind::Unsupported)
        return kDefaultNan;
    if (ca.kind != Operand::Kind::Nan)
        return Quiet(b);
    if (cb.kind != Operand::Kind::Nan)
        return Quiet(a);
    if (a.mantissa != b.mantissa)
        return Quiet(a.mantissa > b.mantissa ? a : b);
    return Quiet(Sign(a) ? b : a);
}

constexpr Bits Canonical(const Operand& x) { return Round(x.negative, x.exponent, x.mantissa, 0); }

// Zeros are common (a zero voltage makes every product zero), so they come
// first and these paths are not marked cold.
[[gnu::noinline]] constexpr Bits AddSpecial(Bits a, Bits b)
{
    if (IsZeroBits(b) && (Ordinary(a) || IsZeroBits(a)))
        return IsZeroBits(a) ? Zero(Sign(a) && Sign(b)) : a;
    if (IsZeroBits(a) && Ordinary(b))
        return b;
    const Operand ca = Classify(a);
    const Operand cb = Classify(b);
    using K = Operand::Kind;
    if (IsNanOrUnsupported(ca) || IsNanOrUnsupported(cb))
        return NanResult(a, ca, b, cb);
    if (ca.kind == K::Infinite || cb.kind == K::Infinite) {
        if (ca.kind == K::Infinite && cb.kind == K::Infinite && ca.negative != cb.negative)
            return kDefaultNan;
        return Infinity(ca.kind == K::Infinite ? ca.negative : cb.negative);
    }
    if (cb.kind == K::Zero)  // two zeros took the first path
        return Canonical(ca);
    if (ca.kind == K::Zero)
        return Canonical(cb);
    return AddNormalized(ca.negative, ca.exponent, ca.mantissa, cb.negative, cb.exponent, cb.mantissa);
}

[[gnu::noinline]] constexpr Bits MulSpecial(Bits a, Bits b)
{
    if ((IsZeroBits(a) && (Ordinary(b) || IsZeroBits(b))) || (IsZeroBits(b) && Ordinary(a)))
        return Zero(Sign(a) != Sign(b));
    const Operand ca = Classify(a);
    const Operand cb = Classify(b);
    using K = Operand::Kind;
    if (IsNanOrUnsupported(ca) || IsNanOrUnsupported(cb))
        return NanResult(a, ca, b, cb);
    const bool negative = ca.negative != cb.negative;
    if (ca.kind == K::Infinite || cb.kind == K::Infinite) {
        if (ca.kind == K::Zero || cb.kind == K::Zero)
            return kDefaultNan;
        return Infinity(negative);
    }
    if (ca.kind == K::Zero || cb.kind == K::Zero)
        return Zero(negative);
    return MulNormalized(negative, ca.exponent, ca.mantissa, cb.exponent, cb.mantissa);
}

[[gnu::noinline]] constexpr Bits DivSpecial(Bits a, Bits b)
{
    if (IsZeroBits(a) && Ordinary(b))
        return Zero(Sign(a) != Sign(b));
    const Operand ca = Classify(a);
    const Operand cb = Classify(b);
    using K = Operand::Kind;
    if (IsNanOrUnsupported(ca) || IsNanOrUnsupported(cb))
        return NanResult(a, ca, b, cb);
    const bool negative = ca.negative != cb.negative;
    if (ca.kind == K::Infinite)
        return cb.kind == K::Infinite ? kDefaultNan : Infinity(negative);
    if (cb.kind == K::Infinite)
        return Zero(negative);
    if (cb.kind == K::Zero)
        return ca.kind == K::Zero ? kDefaultNan : Infinity(negative);
    if (ca.kind == K::Zero)
        return Zero(negative);
    return DivNormalized(negative, ca.exponent, ca.mantissa, cb.exponent, cb.mantissa);
}

// Orders magnitudes. A pseudo-denormal (exponent field 0 with the integer bit
// set) is read with exponent 1, as the x87 reads it.
constexpr U128 MagnitudeKey(Bits x)
{
    const int e = Exponent(x);
    return (static_cast<U128>(e == 0 ? 1 : e) << 64) | x.mantissa;
}

}  // namespace detail

constexpr bool IsNan(Bits x)
{
    // Unsupported encodings count too: the x87 compares them as unordered.
    const int e = detail::Exponent(x);
    if (e == detail::kMaxExponent)
        return x.mantissa != detail::kIntegerBit;
    return e != 0 && (x.mantissa & detail::kIntegerBit) == 0;
}
constexpr bool IsInf(Bits x) { return x == detail::Infinity(false) || x == detail::Infinity(true); }
constexpr bool IsZero(Bits x) { return detail::Exponent(x) == 0 && x.mantissa == 0; }
constexpr bool SignBit(Bits x) { return detail::Sign(x); }
constexpr Bits Negate(Bits x) { return {x.mantissa, static_cast<std::uint16_t>(x.signExponent ^ 0x8000)}; }
constexpr Bits Abs(Bits x) { return {x.mantissa, static_cast<std::uint16_t>(x.signExponent & 0x7FFF)}; }

constexpr Bits Add(Bits a, Bits b)
{
    if (detail::Ordinary(a) && detail::Ordinary(b)) [[likely]]
        return detail::AddNormalized(detail::Sign(a), detail::Exponent(a), a.mantissa, detail::Sign(b),
                                     detail::Exponent(b), b.mantissa);
    return detail::AddSpecial(a, b);
}

// A NaN subtrahend keeps its sign, as on the x87.
constexpr Bits Sub(Bits a, Bits b) { return Add(a, IsNan(b) ? b : Negate(b)); }

constexpr Bits Mul(Bits a, Bits b)
{
    if (detail::Ordinary(a) && detail::Ordinary(b)) [[likely]]
        return detail::MulNormalized(detail::Sign(a) != detail::Sign(b), detail::Exponent(a), a.mantissa,
                                     detail::Exponent(b), b.mantissa);
    return detail::MulSpecial(a, b);
}

constexpr Bits Div(Bits a, Bits b)
{
    if (detail::Ordinary(a) && detail::Ordinary(b)) [[likely]]
        return detail::DivNormalized(detail::Sign(a) != detail::Sign(b), detail::Exponent(a), a.mantissa,
                                     detail::Exponent(b), b.mantissa);
    return detail::DivSpecial(a, b);
}

// IEEE: false when unordered.
constexpr bool Less(Bits a, Bits b)
{
    if (IsNan(a) || IsNan(b) || (IsZero(a) && IsZero(b)))
        return false;
    const bool sa = SignBit(a);
    if (sa != SignBit(b))
        return sa;
    const auto ka = detail::MagnitudeKey(a);
    const auto kb = detail::MagnitudeKey(b);
    return sa ? ka > kb : ka < kb;
}

// +0 == -0
constexpr bool Equal(Bits a, Bits b)
{
    if (IsNan(a) || IsNan(b))
        return false;
    if (IsZero(a) && IsZero(b))
        return true;
    return SignBit(a) == SignBit(b) && detail::MagnitudeKey(a) == detail::MagnitudeKey(b);
}

constexpr bool LessEqual(Bits a, Bits b) { return Less(a, b) || Equal(a, b); }

// Exact.
constexpr Bits FromInt64(std::int64_t v)
{
    if (v == 0)
        return {};
    const bool negative = v < 0;
    const auto bits = static_cast<std::uint64_t>(v);
    const std::uint64_t magnitude = negative ? 0 - bits : bits;
    const int lead = std::countl_zero(magnitude);
    return detail::Make(negative, detail::kBias + 63 - lead, magnitude << lead);
}

// Exact; a signalling NaN comes back quiet, as the x87 loads it.
constexpr Bits FromFloat(float f)
{
    const auto u = std::bit_cast<std::uint32_t>(f);
    const std::uint16_t sign = detail::SignField((u >> 31) != 0);
    const int e = static_cast<int>((u >> 23) & 0xFF);
    const std::uint64_t fraction = static_cast<std::uint64_t>(u & 0x7F'FFFF) << 40;
    if (e == 0xFF) {
        if (fraction == 0)
            return detail::Infinity(sign != 0);
        return {detail::kIntegerBit | detail::kQuietBit | fraction,
                static_cast<std::uint16_t>(sign | detail::kMaxExponent)};
    }
    if (e == 0) {
        if (fraction == 0)
            return {0, sign};
        const int lead = std::countl_zero(fraction);
        return {fraction << lead, static_cast<std::uint16_t>(sign | (detail::kBias - 126 - lead))};
    }
    return {detail::kIntegerBit | fraction, static_cast<std::uint16_t>(sign | (e - 127 + detail::kBias))};
}

// Round to nearest even in single precision: subnormals, and infinity past
// the largest single. A NaN keeps the top of its payload and comes back quiet.
constexpr float ToFloat(Bits x)
{
    const std::uint32_t sign = SignBit(x) ? 0x8000'0000U : 0;
    const int e = detail::Exponent(x);
    const std::uint64_t m = x.mantissa;
    if (e == detail::kMaxExponent || (e != 0 && (m & detail::kIntegerBit) == 0)) {
        if (IsInf(x))
            return std::bit_cast<float>(sign | 0x7F80'0000U);
        // An unsupported encoding is an invalid operand: the default NaN.
        const bool supported = e == detail::kMaxExponent && (m & detail::kIntegerBit) != 0;
        const Bits nan = supported ? x : detail::kDefaultNan;
        return std::bit_cast<float>((SignBit(nan) ? 0x8000'0000U : 0) | 0x7FC0'0000U
                                    | static_cast<std::uint32_t>((nan.mantissa >> 40) & 0x3F'FFFF));
    }
    const int fe = e - detail::kBias + 127;  // for a subnormal x far below every single
    if (fe >= 0xFF)
        return std::bit_cast<float>(sign | 0x7F80'0000U);
    if (fe >= 1) [[likely]] {
        std::uint32_t sig = static_cast<std::uint32_t>(m >> 40);
        const std::uint64_t rest = m << 24;
        sig += (rest | (sig & 1)) > detail::kHalf ? 1 : 0;
        // A carry to 2^24 moves into the exponent field by itself, from the
        // largest exponent into the infinity.
        return std::bit_cast<float>(sign | ((static_cast<std::uint32_t>(fe) << 23) + sig - 0x80'0000U));
    }
    const int shift = 40 + 1 - fe;  // at least 41
    if (shift > 64)  // below half the smallest subnormal single (zero too)
        return std::bit_cast<float>(sign);
    const U128 v = detail::High(m) >> shift;  // exact: 64 bits below m
    std::uint64_t sig = detail::Hi(v);
    const std::uint64_t rest = detail::Lo(v);
    sig += (rest | (sig & 1)) > detail::kHalf ? 1 : 0;
    return std::bit_cast<float>(sign | static_cast<std::uint32_t>(sig));
}

// Ties to even (what rint does in the default mode).
constexpr Bits RoundToIntegral(Bits x)
{
    const detail::Operand c = detail::Classify(x);
    using K = detail::Operand::Kind;
    switch (c.kind) {
    case K::Zero:
    case K::Infinite: return x;
    case K::Nan: return detail::Quiet(x);
    case K::Unsupported: return detail::kDefaultNan;
    case K::Finite: break;
    }
    const int fractionBits = detail::kBias + 63 - c.exponent;
    if (fractionBits <= 0)
        return x;
    if (fractionBits > 64)  // below one half
        return detail::Zero(c.negative);
    if (fractionBits == 64)  // [1/2, 1): one half goes to the even 0
        return c.mantissa > detail::kHalf ? detail::Make(c.negative, detail::kBias, detail::kIntegerBit)
                                          : detail::Zero(c.negative);
    std::uint64_t whole = c.mantissa >> fractionBits;
    const std::uint64_t rest = c.mantissa << (64 - fractionBits);
    whole += (rest | (whole & 1)) > detail::kHalf ? 1 : 0;
    if (whole >> (64 - fractionBits))  // rounded up to the next power of two
        return detail::Make(c.negative, c.exponent + 1, detail::kIntegerBit);
    return detail::Make(c.negative, c.exponent, whole << fractionBits);
}

// Rounds ties to even as llrint does; NaN, infinities and values outside the
// 64-bit range give the x87's integer indefinite, INT64_MIN (the first two by
// their exponent field, the largest).
constexpr std::int64_t ToInt64(Bits x)
{
    const Bits r = RoundToIntegral(x);
    if (IsZero(r))
        return 0;
    const int e = detail::Exponent(r) - detail::kBias;
    if (e > 62)
        return INT64_MIN;  // also the value of -2^63 itself
    const auto magnitude = static_cast<std::int64_t>(r.mantissa >> (63 - e));
    return SignBit(r) ? -magnitude : magnitude;
}

// The unbiased binary exponent, as ilogb; zero and NaN give INT_MIN and
// infinities INT_MAX, as glibc does on x86-64.
constexpr int Ilogb(Bits x)
{
    const detail::Operand c = detail::Classify(x);
    using K = detail::Operand::Kind;
    switch (c.kind) {
    case K::Finite: return c.exponent - detail::kBias;
    case K::Infinite: return INT_MAX;
    case K::Zero:
    case K::Nan:
    case K::Unsupported: break;
    }
    return INT_MIN;
}

}  // namespace vantimo::soft80
