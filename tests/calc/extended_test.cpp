// The extended value type: the three faults, found from operands and results
// at every optimisation level, and the constants given by their bits.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>

#include "calc/extended.h"
#include "calc/powers.h"
#include "calc/sheet.h"

namespace vantimo {
namespace soft80 {
// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of Bits;
// elsewhere a failed EXPECT_EQ on bits would print raw bytes. The stream goes back to decimal at
// the end because the same stream carries the rest of the failure message.
void PrintTo(const Bits& bits, std::ostream* out)
{
    *out << std::hex << "{0x" << bits.mantissa << ", 0x" << bits.signExponent << "}" << std::dec;
}
}  // namespace soft80

namespace {

// Turns a thrown fault into a value that EXPECT_EQ can compare. An empty result means the
// operation finished without throwing; an exception of another type is not caught here and fails
// the test.
std::optional<Fault> FaultOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const ArithmeticFault& fault) {
        return fault.fault();
    }
    return std::nullopt;
}

// Volatile keeps the compiler from folding the operands away.
Extended Opaque(soft80::Bits bits)
{
    volatile std::uint64_t mantissa = bits.mantissa;
    volatile std::uint16_t signExponent = bits.signExponent;
    return Extended::FromBits({mantissa, signExponent});
}

// The exponent field is one below 0x7FFF, which marks infinity and NaN, and the mantissa is all
// ones, so doubling this value must overflow.
const soft80::Bits kLargestBits = {0xFFFFFFFFFFFFFFFFULL, 0x7FFE};
const soft80::Bits kSmallestNormalBits = {0x8000000000000000ULL, 0x0001};

TEST(ExtendedTest, OperationsFaultAsTheFpuWould)
{
    // The format stores the integer bit explicitly, so one is the top mantissa bit with the
    // exponent bias 0x3FFF. The empty braces give positive zero.
    const Extended zero = Opaque({}), one = Opaque({0x8000000000000000ULL, 0x3FFF});
    const Extended big = Opaque(kLargestBits), inf = Opaque(Extended::Infinity().ToBits());
    const Extended tiny = Opaque(kSmallestNormalBits);
    struct Case {
        const char* name;
        // The lambdas capture the operands above by reference, so nothing is computed until
        // FaultOf calls them. The cast to void discards the result, yet the fault must still be
        // raised.
        std::function<void()> operation;
        // Empty where the operation must stay silent. Overflow is expected only when finite
        // operands give an infinite result: big / 0.5F doubles the largest value and faults, inf *
        // 2 does not, and big * 1 is the largest value itself and passes.
        std::optional<Fault> fault;
    };
    // clang-format off
    const Case cases[] = {
        {"finite_over_zero",     [&] { (void)(one / zero); },  Fault::DivisionByZero},
        {"zero_over_zero",       [&] { (void)(zero / zero); }, Fault::InvalidOperation},
        {"infinity_over_zero",   [&] { (void)(inf / zero); },  std::nullopt},
        {"infinity_over_inf",    [&] { (void)(inf / inf); },   Fault::InvalidOperation},
        {"zero_times_infinity",  [&] { (void)(zero * inf); },  Fault::InvalidOperation},
        {"infinity_less_itself", [&] { (void)(inf - inf); },   Fault::InvalidOperation},
        {"infinity_plus_minus",  [&] { (void)(inf + -inf); },  Fault::InvalidOperation},
        {"extended_overflow",    [&] { (void)(big * 2); },     Fault::Overflow},
        {"sum_overflow",         [&] { (void)(big + big); },   Fault::Overflow},
        {"difference_overflow",  [&] { (void)(-big - big); },  Fault::Overflow},
        {"quotient_overflow",    [&] { (void)(big / 0.5F); },  Fault::Overflow},
        {"infinity_stays",       [&] { (void)(inf * 2); },     std::nullopt},
        {"infinity_plus_finite", [&] { (void)(inf + big); },   std::nullopt},
        {"finite_plus_infinity", [&] { (void)(one + inf); },   std::nullopt},
        {"underflow_is_silent",  [&] { (void)(tiny / big); },  std::nullopt},
        {"largest_is_no_fault",  [&] { (void)(big * 1); },     std::nullopt},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FaultOf(c.operation), c.fault);
    }
}

TEST(ExtendedTest, StoreOverflowIsDecidedByTheRounding)
{
    // FLT_MAX is 2^128 - 2^104, so the next step up would be 2^128. Half that step is 2^103, and
    // the sums below fit in 64 mantissa bits, so the only rounding happens in ToSingle.
    const Extended largest = FLT_MAX;
    const Extended toNext = Opaque({0x8000000000000000ULL, 0x3FFF + 103});  // halfway from FLT_MAX to 2^128
    const Extended hair = Opaque({0x8000000000000000ULL, 0x3FFF + 90});
    // A hair above the largest single still rounds down to it.
    EXPECT_EQ((largest + hair).ToSingle(), FLT_MAX);
    // The exact midpoint rounds to even, which is the infinity.
    EXPECT_EQ(FaultOf([&] { (void)(largest + toNext).ToSingle(); }), Fault::Overflow);
    // Negating the finished sum checks that the overflow test looks at the magnitude and not just
    // at the positive end.
    EXPECT_EQ(FaultOf([&] { (void)(-(largest + toNext)).ToSingle(); }), Fault::Overflow);
    // An infinity that is already there, and underflow, pass quietly.
    EXPECT_EQ((-Extended::Infinity()).ToSingle(), -std::numeric_limits<float>::infinity());
    // About 1e-51, an ordinary number in the extended range but far below half the smallest single
    // denormal, so the store gives zero.
    EXPECT_EQ((Extended(1) / Extended(10) / 1e30F / 1e20F).ToSingle(), 0.0F);
    // FLT_TRUE_MIN is 2^-149, so its half is an exact tie between zero and that denormal, and the
    // even choice is zero.
    EXPECT_EQ((Extended(FLT_TRUE_MIN) / 2).ToSingle(), 0.0F);
    EXPECT_GT((Extended(FLT_TRUE_MIN) * 1.5F).ToSingle(), 0.0F);
}

// Only what converts exactly: an unsigned 64-bit value may lie past the
// signed range, and a double would be rounded twice.
static_assert(!std::is_constructible_v<Extended, std::uint64_t>);
// This is why fractional literals in these tests carry the F suffix: a plain 0.5 is a double and
// would not convert.
static_assert(!std::is_constructible_v<Extended, double>);

TEST(ExtendedTest, ConversionsAreExactAndBitsRoundTrip)
{
    // clang-format off
    struct Case {
        const char* name;
        Extended value;
        // The exponent field is 0x3FFF plus the power of two, with the sign in bit 15. Ten is 1.25
        // * 2^3, which gives 0x4002 and a mantissa of 1.25 * 2^63, or 0xA000000000000000.
        soft80::Bits bits;
    };
    const Case cases[] = {
        {"zero",           Extended(),                   {0, 0}},
        {"negative_zero",  -Extended(),                  {0, 0x8000}},
        {"ten",            Extended(10),                 {0xA000000000000000ULL, 0x4002}},
        {"minus_one",      Extended(-1),                 {0x8000000000000000ULL, 0xBFFF}},
        {"int64_lowest",   Extended(std::numeric_limits<std::int64_t>::min()), {0x8000000000000000ULL, 0xC03E}},
        {"int64_largest",  Extended(std::numeric_limits<std::int64_t>::max()), {0xFFFFFFFFFFFFFFFEULL, 0x403D}},
        {"uint32_largest", Extended(std::numeric_limits<std::uint32_t>::max()), {0xFFFFFFFF00000000ULL, 0x401E}},
        {"int16_lowest",   Extended(std::numeric_limits<std::int16_t>::min()), {0x8000000000000000ULL, 0xC00E}},
        {"uint16_largest", Extended(std::numeric_limits<std::uint16_t>::max()), {0xFFFF000000000000ULL, 0x400E}},
        {"single_4_8",     Extended(4.8F),               {0x99999A0000000000ULL, 0x4001}},
        {"single_denormal",Extended(FLT_TRUE_MIN),       {0x8000000000000000ULL, 0x3F6A}},
        {"single_largest", Extended(FLT_MAX),            {0xFFFFFF0000000000ULL, 0x407E}},
        {"infinity",       Extended::Infinity(),         {0x8000000000000000ULL, 0x7FFF}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as bits because == treats the two zeros as equal and would miss a lost sign.
        EXPECT_EQ(c.value.ToBits(), c.bits);
        EXPECT_EQ(Extended::FromBits(c.bits).ToBits(), c.bits);
    }
    EXPECT_EQ(Extended(0.1F).ToSingle(), 0.1F);
    EXPECT_EQ(Extended(-3.5F).RoundToInt64(), -4);  // ties to even
    EXPECT_EQ(Extended(2.5F).RoundToInt64(), 2);
    // Truncation would give -2 here, so this tells rounding to nearest apart from a plain cast.
    EXPECT_EQ(Extended(-2.75F).RoundToInt64(), -3);
    // The result, 2^63 - 1025, needs all 63 bits. Near 2^63 doubles are 1024 apart, so any detour
    // through double would change it.
    EXPECT_EQ((Extended(std::numeric_limits<std::int64_t>::max()) - 1024).RoundToInt64(),
              std::numeric_limits<std::int64_t>::max() - 1024);
    EXPECT_EQ(Extended(2.5F).RoundToIntegral(), 2);
    EXPECT_EQ(Extended(1000).Ilogb(), 9);
    EXPECT_EQ(Extended(1).Ilogb(), 0);  // an odd biased exponent
    EXPECT_EQ(Extended(-0.75F).Ilogb(), -1);
    // Exponent field 0 has the same scale as field 1, 2^-16382, and the lowest mantissa bit lies
    // 63 places further down: -16382 - 63 = -16445.
    EXPECT_EQ(Opaque({1, 0}).Ilogb(), -16445);  // the smallest denormal
    EXPECT_EQ(Opaque(kSmallestNormalBits).Ilogb(), -16382);
}

TEST(ExtendedTest, ComparisonsOfNanAndSignedZeros)
{
    // A full exponent field with a mantissa bit set below the top one is a NaN; with the top bit
    // alone it would be infinity.
    const Extended nan = Opaque({0xC000000000000000ULL, 0xFFFF});  // the x87's default NaN
    EXPECT_TRUE(nan.IsNan());
    EXPECT_FALSE(nan == nan);
    // All four must be false, so <= cannot be written as the negation of >.
    EXPECT_FALSE(nan < 1 || nan > 1 || nan <= 1 || nan >= 1);
    EXPECT_TRUE(-Extended() == Extended());
    EXPECT_FALSE(-Extended() < Extended());
    EXPECT_TRUE(-Extended() <= Extended() && Extended() >= -Extended());
    EXPECT_TRUE(Extended(1) <= 1 && Extended(1) >= 1 && !(Extended(1) < 1) && !(Extended(1) > 1));
    // The sign of a zero shows only here and in the bits, since the comparisons above cannot see
    // it.
    EXPECT_TRUE((-Extended()).SignBit());
    EXPECT_TRUE(Extended(-1).SignBit());
    EXPECT_FALSE(Extended().SignBit());
    EXPECT_FALSE(Extended(1).SignBit());  // an odd exponent field
    EXPECT_FALSE(Extended::Infinity().SignBit());
    EXPECT_TRUE(Extended::Infinity().IsInf());
    EXPECT_FALSE(Extended::Infinity().IsFinite());
}

#if __LDBL_MANT_DIG__ == 64
// Where long double is the x87 format, each stored constant must be the
// compiler's correctly rounded reading of the decimal it stands for.
soft80::Bits BitsOf(long double x)
{
    soft80::Bits bits;
    // The x87 format is little-endian, with the mantissa in bytes 0 to 7 and the sign and exponent
    // in bytes 8 and 9. The remaining bytes of a long double are padding with no defined value, so
    // they are not copied.
    std::memcpy(&bits.mantissa, &x, sizeof bits.mantissa);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&x) + 8, sizeof bits.signExponent);
    return bits;
}

// The tables step by 1, 32 and 512 in the decimal exponent, so one entry from each can be
// combined: 1000 = 512 + 15 * 32 + 8. The L suffix matters, since without it the literals would be
// rounded to double first and the larger ones would not fit.
TEST(ExtendedTest, StoredConstantsAreTheirDecimals)
{
    // clang-format off
    const long double small[32] = {1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L, 1e10L,
        1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L,
        1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
    const long double medium[16] = {1e0L, 1e32L, 1e64L, 1e96L, 1e128L, 1e160L, 1e192L, 1e224L, 1e256L,
        1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
    const long double large[10] = {1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L,
        1e4096L, 1e4608L};
    // None of these decimals is exact in binary, so the stored bits must match the rounded value
    // to the last place.
    const long double bounds[4] = {0.05L, 0.005L, 0.0005L, 0.00005L};
    // clang-format on
    for (int n = 0; n < 32; ++n)
        EXPECT_EQ(kSmallPowers[n].ToBits(), BitsOf(small[n])) << "1e" << n;
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ(kMediumPowers[n].ToBits(), BitsOf(medium[n])) << "1e" << 32 * n;
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(kLargePowers[n].ToBits(), BitsOf(large[n])) << "1e" << 512 * n;
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(kR1Bounds[n].ToBits(), BitsOf(bounds[n])) << "bound " << n;
}
#endif

}  // namespace
}  // namespace vantimo
