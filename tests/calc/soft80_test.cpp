// The software 80-bit format against the x87, operation by operation.
//
// On x86-64 every operation runs on both, over the edge values paired with
// each other and over seeded random operands that crowd the edges (zeros,
// subnormals, the largest finite values, the single range's bounds, rounding
// ties, far-apart exponents, NaN payloads), and each difference is reported
// with its operands. Elsewhere there is no x87 to ask: the same operands run
// through the software format and the results are checked against digests of
// the x87's results, captured on x86-64, and against a table of single results.
// A case that once differed stays in that table for good.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "soft80_ops.h"

namespace vantimo::soft80 {
namespace {

using namespace compare;

constexpr std::uint16_t kNeg = 0x8000;
constexpr std::uint64_t kTop = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t kOnes = ~0ULL;
constexpr std::uint16_t kOne = 0x3FFF;  // exponent field of [1, 2)

// clang-format off
const Bits kEdges[] = {
    {0, 0},                          {0, kNeg},                           // zeros
    {1, 0},                          {1, kNeg},                           // smallest subnormal
    {kOnes >> 1, 0},                 {kOnes >> 1, kNeg},                  // largest subnormal
    {kTop >> 1, 0},                  {0x4000'0000'0000'0001ULL, 0},       // a half of the smallest normal
    {kTop, 1},                       {kTop, 1 | kNeg},                    // smallest normal
    {kTop | 1, 1},                   {kOnes, 1},
    {kOnes, 0x7FFE},                 {kOnes, 0x7FFE | kNeg},              // largest finite
    {kTop, 0x7FFE},                  {kOnes - 1, 0x7FFE},
    {kTop, kOne},                    {kTop, kOne | kNeg},                 // one
    {kTop | 1, kOne},                {kOnes, kOne - 1},                   // next to one
    {kTop, kOne - 1},                {0xC000'0000'0000'0000ULL, kOne},    // 1/2, 3/2
    {0xC000'0000'0000'0000ULL, kOne - 1}, {0xA000'0000'0000'0000ULL, kOne + 1},  // 3/4, 5/2
    {kTop | 1, kOne - 1},            {kTop, kOne + 62},  {kTop, kOne + 63},  // 2^62, 2^63
    {kOnes - 1, kOne + 62},          {kOnes, kOne + 63},                  // 2^63 - 1, 2^64 - 1
    {kTop, (kOne + 63) | kNeg},      {kTop | 1, (kOne + 63) | kNeg},       // -2^63 and one below
    {0xFFFF'FF00'0000'0000ULL, kOne + 127},                               // the largest single
    {0xFFFF'FF7F'FFFF'FFFFULL, kOne + 127},                               // just below its rounding bound
    {0xFFFF'FF80'0000'0000ULL, kOne + 127},                               // the bound: a tie to 2^128
    {kTop, kOne + 128},              {kTop, (kOne + 128) | kNeg},          // 2^128
    {kTop, kOne - 126},              {0xFFFF'FF80'0000'0000ULL, kOne - 127},  // smallest normal single, and the tie below it
    {kTop, kOne - 149},              {kTop, kOne - 150},                  // smallest subnormal single, half of it
    {kTop | 1, kOne - 150},          {0xC000'0000'0000'0000ULL, kOne - 150},
    {0x8000'0080'0000'0000ULL, kOne}, {0x8000'0180'0000'0000ULL, kOne},   // single ties to even, down and up
    {kTop, 0x7FFF},                  {kTop, 0x7FFF | kNeg},               // infinities
    {0xC000'0000'0000'0000ULL, 0xFFFF},                                   // the default NaN
    {0xC000'0000'0000'0001ULL, 0x7FFF}, {0xC123'4567'89AB'CDEFULL, 0xFFFF},  // quiet NaNs
    {0x8000'0000'0000'0001ULL, 0x7FFF}, {0xBFFF'FFFF'FFFF'FFFFULL, 0xFFFF},  // signalling NaNs
    {0x4000'0000'0000'0000ULL, kOne}, {0, 0x7FFF},                        // unnormal, pseudo-infinity
    {0x4000'0000'0000'0001ULL, 0x7FFF},                                   // pseudo-NaN
};
// clang-format on

// Operand patterns that sit on rounding decisions: long runs of ones and
// zeros (as floating-point test generators use), halves and near-halves.
std::uint64_t RandomMantissa(std::mt19937_64& rng)
{
    const std::uint64_t r = rng();
    switch (rng() % 8) {
    case 0:
    case 1: return r;
    case 2: {  // a run of ones over zeros, or the reverse
        const unsigned from = static_cast<unsigned>(rng() % 64), length = static_cast<unsigned>(rng() % 64);
        const std::uint64_t run = (length == 0 ? 0 : (kOnes >> (64 - length))) << from;
        return (rng() & 1) ? run : ~run;
    }
    case 3: return kTop | (1ULL << (rng() % 64));
    case 4: return kOnes ^ (1ULL << (rng() % 64));
    case 5: return (r & ~(kOnes >> (rng() % 64))) | (1ULL << (rng() % 64));  // a random top, a lone low bit
    case 6: return (r & 0xFFFF'FF00'0000'0000ULL) | ((rng() % 3) + 0x7F'FFFF'FFFFULL);  // near a single tie
    default: return r >> (rng() % 64) << (rng() % 64);
    }
}

std::uint16_t RandomExponent(std::mt19937_64& rng)
{
    const int span = static_cast<int>(rng() % 8);
    const int wobble = static_cast<int>(rng() % 9) - 4;
    int e;
    switch (span) {
    case 0: e = static_cast<int>(rng() % 0x8000); break;  // anywhere, the reserved ones included
    case 1: e = static_cast<int>(rng() % 6); break;  // subnormal and smallest normal
    case 2: e = 0x7FFE - static_cast<int>(rng() % 6); break;  // largest finite
    case 3: e = kOne + 127 + wobble; break;  // largest single
    case 4: e = kOne - 126 - static_cast<int>(rng() % 28); break;  // single subnormals
    default: e = kOne + static_cast<int>(rng() % 140) - 70; break;
    }
    return static_cast<std::uint16_t>(e & 0x7FFF);
}

Bits RandomOperand(std::mt19937_64& rng)
{
    if (rng() % 16 == 0)
        return kEdges[rng() % std::size(kEdges)];
    const std::uint16_t e = RandomExponent(rng);
    std::uint64_t m = RandomMantissa(rng);
    // Apart from zeros and subnormals, mostly the encodings the x87 accepts.
    if (e != 0 && rng() % 64 != 0)
        m |= kTop;
    if (e == 0x7FFF && rng() % 2 == 0)
        m = kTop;
    return {m, static_cast<std::uint16_t>(e | ((rng() & 1) ? kNeg : 0))};
}

// A second operand that meets the first where results are hard: near-equal
// (cancellation), exponents 60 to 70 apart, or such that the product or
// quotient lands at the bottom or the top of the range.
Bits PartnerOf(Bits a, Op op, std::mt19937_64& rng)
{
    const int ea = a.signExponent & 0x7FFF;
    const int wobble = static_cast<int>(rng() % 7) - 3;
    Bits b = RandomOperand(rng);
    int eb = b.signExponent & 0x7FFF;
    switch (rng() % 6) {
    case 0: return b;
    case 1:  // near-equal magnitudes
        b.mantissa = a.mantissa + (rng() % 5) - 2;
        eb = ea + wobble / 2;
        break;
    case 2: eb = ea + ((rng() & 1) ? 1 : -1) * (60 + static_cast<int>(rng() % 11)); break;
    case 3:
        if (op == Op::Div)
            eb = ea + 16383 + wobble + static_cast<int>(rng() % 64);  // quotient near the subnormals
        else
            eb = 16382 - ea + wobble - static_cast<int>(rng() % 64);  // product near the subnormals
        break;
    case 4:
        if (op == Op::Div)
            eb = ea - 16383 + 0x7FFE + wobble;  // quotient near overflow
        else
            eb = 0x7FFE + 16382 - ea + wobble;  // product near overflow
        break;
    default: eb = ea + wobble; break;
    }
    if (eb < 1 || eb > 0x7FFE)
        return b;
    return {b.mantissa | kTop, static_cast<std::uint16_t>(eb | (b.signExponent & kNeg))};
}

Bits RandomInt64Operand(std::mt19937_64& rng)
{
    std::uint64_t v = rng() >> (rng() % 64);
    if (rng() % 8 == 0)
        v = (rng() % 2) ? kTop : kTop - 1 - (rng() % 3);
    return {(rng() & 1) ? 0 - v : v, 0};
}

Bits RandomFloatOperand(std::mt19937_64& rng)
{
    std::uint32_t u = static_cast<std::uint32_t>(rng());
    switch (rng() % 4) {
    case 0: u &= 0x807F'FFFFU; break;  // subnormal or zero
    case 1: u |= 0x7F80'0000U; break;  // infinity or NaN
    case 2: u = (u & 0x807F'FFFFU) | (0x7F00'0000U); break;  // near the top
    default: break;
    }
    return {u, 0};
}

// Operands near integers and halves for the rounding to an integral value.
Bits RandomNearIntegral(std::mt19937_64& rng)
{
    Bits a = RandomOperand(rng);
    if (rng() % 2 == 0) {
        const int e = kOne - 1 + static_cast<int>(rng() % 66);
        const int fraction = kOne + 63 - e;  // fraction bits in the mantissa
        std::uint64_t m = rng() | kTop;
        if (fraction > 0 && fraction < 64 && rng() % 2 == 0)
            m = (m >> fraction << fraction) | (1ULL << (fraction - 1));  // exactly one half above an integer
        a = {m, static_cast<std::uint16_t>(e | (a.signExponent & kNeg))};
    }
    return a;
}

struct OperandPair {
    Bits a, b;
};

OperandPair RandomPair(Op op, std::mt19937_64& rng)
{
    switch (op) {
    case Op::FromInt64: return {RandomInt64Operand(rng), {}};
    case Op::FromFloat: return {RandomFloatOperand(rng), {}};
    case Op::RoundToIntegral:
    case Op::ToInt64: return {RandomNearIntegral(rng), {}};
    default: break;
    }
    const Bits a = RandomOperand(rng);
    return {a, TakesTwo(op) ? PartnerOf(a, op, rng) : Bits{}};
}

constexpr int kRandomPerOperation = 1 << 20;

std::uint64_t Mix(std::uint64_t digest, Result r)
{
    for (const std::uint64_t v : {r.value, static_cast<std::uint64_t>(r.high)}) {
        digest ^= v + 0x9E37'79B9'7F4A'7C15ULL + (digest << 6) + (digest >> 2);
        digest *= 0xFF51'AFD7'ED55'8CCDULL;
    }
    return digest;
}

struct OperationCase {
    Op op;
    std::uint64_t x87Digest;  // of the x87's results for the seeded operands below
};

std::string CaseName(const testing::TestParamInfo<OperationCase>& info)
{
    return kOpNames[static_cast<int>(info.param.op)];
}

class Soft80AgainstX87 : public testing::TestWithParam<OperationCase> {};

// The seeded operands, their digests on both sides, and on x86-64 each result
// against the x87's.
TEST_P(Soft80AgainstX87, RandomOperandsGiveTheX87Results)
{
    const Op op = GetParam().op;
    std::mt19937_64 rng(0x5EED'0000U + static_cast<unsigned>(op));
    std::uint64_t softDigest = 0;
#ifdef VANTIMO_HAVE_X87
    std::uint64_t x87Digest = 0;
    int differences = 0;
#endif
    for (int i = 0; i < kRandomPerOperation; ++i) {
        const auto [a, b] = RandomPair(op, rng);
        const Result soft = Software(op, a, b);
        softDigest = Mix(softDigest, soft);
#ifdef VANTIMO_HAVE_X87
        const Result x87 = X87(op, a, b);
        x87Digest = Mix(x87Digest, x87);
        if (!(soft == x87) && ++differences <= 20)
            ADD_FAILURE() << Operands(op, a, b) << ": x87 " << Hex(x87) << ", software " << Hex(soft);
#endif
    }
#ifdef VANTIMO_HAVE_X87
    EXPECT_EQ(differences, 0) << "of " << kRandomPerOperation;
    EXPECT_EQ(x87Digest, GetParam().x87Digest) << std::hex << "the x87 digest is now 0x" << x87Digest;
#endif
    EXPECT_EQ(softDigest, GetParam().x87Digest) << std::hex << "software digest 0x" << softDigest;
}

#ifdef VANTIMO_HAVE_X87
TEST_P(Soft80AgainstX87, EdgeValuesInEveryPairingGiveTheX87Results)
{
    const Op op = GetParam().op;
    const auto compare = [&](Bits a, Bits b) {
        const Result soft = Software(op, a, b);
        const Result x87 = X87(op, a, b);
        if (!(soft == x87))
            ADD_FAILURE() << Operands(op, a, b) << ": x87 " << Hex(x87) << ", software " << Hex(soft);
    };
    if (op == Op::FromInt64 || op == Op::FromFloat) {
        // Integers at the ends of the range, and single zeros, subnormals, bounds, infinities and NaNs.
        // clang-format off
        const std::uint64_t values[] = {
            0,           1,           kOnes,       kTop,        kTop - 1,    kTop + 1,
            0x7F80'0000, 0xFF80'0000, 0x7F80'0001, 0x7FC0'0001, 0xFFFF'FFFF, 0x8000'0000,
            0x8000'0001, 0x007F'FFFF, 0x0080'0000, 0x7F7F'FFFF, 0xFFFF'FFFF'FF00'0000ULL,
        };
        // clang-format on
        for (const std::uint64_t v : values)
            compare({v, 0}, {});
        return;
    }
    for (const Bits a : kEdges)
        for (const Bits b : kEdges)
            compare(a, b);
}
#endif

// Abs and Negate change the sign bit alone, NaN payloads and the encodings
// the x87 does not accept included, as fabs and fchs do.
TEST(Soft80SignTest, AbsAndNegateChangeOnlyTheSign)
{
    for (const Bits a : kEdges) {
        SCOPED_TRACE(Hex(a));
        const Bits positive = {a.mantissa, static_cast<std::uint16_t>(a.signExponent & 0x7FFF)};
        EXPECT_EQ(Hex(Abs(a)), Hex(positive));
        EXPECT_EQ(Hex(Abs(Negate(a))), Hex(positive));
        EXPECT_EQ(Hex(Negate(a)), Hex(Bits{a.mantissa, static_cast<std::uint16_t>(a.signExponent ^ kNeg)}));
#ifdef VANTIMO_HAVE_X87
        EXPECT_EQ(Hex(Of(Abs(a))), Hex(Of(__builtin_fabsl(Hardware(a)))));
        EXPECT_EQ(Hex(Of(Negate(a))), Hex(Of(-Hardware(a))));
#endif
    }
}

// Single results of the x87, captured on x86-64: the cases that decide the
// format, and every case that once differed.
struct KnownResult {
    const char* name;
    Op op;
    Bits a, b;
    Result x87;
};

// clang-format off
const KnownResult kKnownResults[] = {
    {"add_tie_stays_even",               Op::Add, {kTop, kOne},          {kTop, kOne - 64},          {0x8000'0000'0000'0000ULL, 0x3FFF}},
    {"add_tie_rounds_to_even_up",        Op::Add, {kTop | 1, kOne},      {kTop, kOne - 64},          {0x8000'0000'0000'0002ULL, 0x3FFF}},
    {"add_just_over_tie_rounds_up",      Op::Add, {kTop, kOne},          {kTop | 1, kOne - 64},      {0x8000'0000'0000'0001ULL, 0x3FFF}},
    {"add_65_apart_keeps_sticky",        Op::Add, {0xB427'AE79'69C0'EF27ULL, kOne + 37}, {0xDAF0'815E'1223'E12FULL, (kOne - 28) | kNeg}, {0xB427'AE79'69C0'EF27ULL, 0x4024}},
    {"sub_65_apart_sticky_decides_tie", Op::Sub, {kTop, kOne},   {kTop | 1, kOne - 65},      {0xFFFF'FFFF'FFFF'FFFFULL, 0x3FFE}},
    {"add_130_apart_keeps_sticky",       Op::Add, {kTop, kOne},          {kOnes, (kOne - 130) | kNeg}, {0x8000'0000'0000'0000ULL, 0x3FFF}},
    {"add_carry_to_next_exponent",       Op::Add, {kOnes, kOne},         {kOnes, kOne},              {0xFFFF'FFFF'FFFF'FFFFULL, 0x4000}},
    {"add_overflow_to_infinity",         Op::Add, {kOnes, 0x7FFE},       {kOnes, 0x7FFE},            {0x8000'0000'0000'0000ULL, 0x7FFF}},
    {"add_opposite_zeros_positive",      Op::Add, {0, kNeg},             {0, 0},                     {0, 0}},
    {"add_negative_zeros_negative",      Op::Add, {0, kNeg},             {0, kNeg},                  {0x0000'0000'0000'0000ULL, 0x8000}},
    {"add_subnormals_to_normal",         Op::Add, {kOnes >> 1, 0},       {1, 0},                     {0x8000'0000'0000'0000ULL, 0x0001}},
    {"sub_equal_gives_positive_zero",    Op::Sub, {kTop, kOne | kNeg},   {kTop, kOne | kNeg},        {0, 0}},
    {"sub_cancels_into_subnormal",       Op::Sub, {kTop | 1, 1},         {kTop, 1},                  {0x0000'0000'0000'0001ULL, 0x0000}},
    {"sub_infinities_default_nan",       Op::Sub, {kTop, 0x7FFF},        {kTop, 0x7FFF},             {0xC000'0000'0000'0000ULL, 0xFFFF}},
    {"sub_nan_keeps_its_sign",           Op::Sub, {kTop, kOne},          {0xC000'0000'0000'0001ULL, 0x7FFF}, {0xC000'0000'0000'0001ULL, 0x7FFF}},
    {"mul_into_subnormal_rounds",        Op::Mul, {0xFFFF'FFFF'FFFF'FFFFULL, 1}, {0xC000'0000'0000'0001ULL, kOne - 2}, {0x6000'0000'0000'0000ULL, 0x0000}},
    {"mul_subnormal_tie_to_even",        Op::Mul, {3, 0},                {kTop, kOne - 1},           {0x0000'0000'0000'0002ULL, 0x0000}},
    {"mul_rounds_up_to_smallest_normal", Op::Mul, {kOnes, 1},            {kTop, kOne - 1},           {0x8000'0000'0000'0000ULL, 0x0001}},
    {"mul_far_below_gives_signed_zero",  Op::Mul, {kTop, 1},             {kTop, (kOne - 100) | kNeg}, {0x0000'0000'0000'0000ULL, 0x8000}},
    {"mul_overflow_to_infinity",         Op::Mul, {kOnes, 0x7FFE},       {kTop, (kOne + 1) | kNeg},  {0x8000'0000'0000'0000ULL, 0xFFFF}},
    {"mul_zero_infinity_default_nan",    Op::Mul, {0, 0},                {kTop, 0x7FFF | kNeg},      {0xC000'0000'0000'0000ULL, 0xFFFF}},
    {"mul_two_nans_larger_wins",         Op::Mul, {0xC000'0000'0000'0001ULL, 0x7FFF}, {0xC000'0000'0000'0002ULL, 0xFFFF}, {0xC000'0000'0000'0002ULL, 0xFFFF}},
    {"mul_equal_nans_positive_wins",     Op::Mul, {0xC000'0000'0000'0003ULL, 0xFFFF}, {0xC000'0000'0000'0003ULL, 0x7FFF}, {0xC000'0000'0000'0003ULL, 0x7FFF}},
    {"mul_signalling_nan_quieted",       Op::Mul, {0x8000'0000'0000'0005ULL, 0x7FFF}, {kTop, kOne},  {0xC000'0000'0000'0005ULL, 0x7FFF}},
    {"mul_unnormal_default_nan",         Op::Mul, {0x4000'0000'0000'0000ULL, kOne}, {0xC000'0000'0000'0001ULL, 0x7FFF}, {0xC000'0000'0000'0000ULL, 0xFFFF}},
    {"div_zero_by_zero_default_nan",     Op::Div, {0, 0},                {0, kNeg},                  {0xC000'0000'0000'0000ULL, 0xFFFF}},
    {"div_by_negative_zero_infinity",    Op::Div, {kTop, kOne},          {0, kNeg},                  {0x8000'0000'0000'0000ULL, 0xFFFF}},
    {"div_into_subnormal_rounds",        Op::Div, {0xAAAA'AAAA'AAAA'AAABULL, 1}, {0xC000'0000'0000'0000ULL, kOne + 5}, {0x038E'38E3'8E38'E38EULL, 0x0000}},
    {"div_one_third",                    Op::Div, {kTop, kOne},          {0xC000'0000'0000'0000ULL, kOne + 1}, {0xAAAA'AAAA'AAAA'AAABULL, 0x3FFD}},
    {"div_overflow_to_infinity",         Op::Div, {kOnes, 0x7FFE},       {kTop, kOne - 1},           {0x8000'0000'0000'0000ULL, 0x7FFF}},
    {"div_subnormal_by_subnormal",       Op::Div, {3, 0},                {kOnes >> 1, 0},            {0xC000'0000'0000'0002ULL, 0x3FC1}},
    {"less_pseudo_denormal_above",       Op::Less, {0xD42E'6800'0000'0000ULL, 0}, {0xD42E'67FF'FFFF'FFFFULL, 1}, {0, 0}},
    {"less_negative_pseudo_denormal",    Op::Less, {0x818E'5AB8'D95F'3800ULL, kNeg}, {0x8000'0000'0000'0200ULL, 1 | kNeg}, {0x0000'0000'0000'0001ULL, 0x0000}},
    {"less_equal_pseudo_denormal",       Op::LessEqual, {0x84FB'0E8E'A3EB'F61CULL, 1}, {0x84FB'0E8E'A3EB'F61EULL, 0}, {0x0000'0000'0000'0001ULL, 0x0000}},
    {"equal_pseudo_denormal_and_normal", Op::Equal, {0xE926'3E46'8DD1'7EC5ULL, 0}, {0xE926'3E46'8DD1'7EC5ULL, 1}, {0x0000'0000'0000'0001ULL, 0x0000}},
    {"equal_zeros_of_both_signs",        Op::Equal, {0, 0},              {0, kNeg},                  {0x0000'0000'0000'0001ULL, 0x0000}},
    {"equal_nan_is_unordered",           Op::Equal, {0xC000'0000'0000'0000ULL, 0xFFFF}, {0xC000'0000'0000'0000ULL, 0xFFFF}, {0, 0}},
    {"from_int64_most_negative",         Op::FromInt64, {kTop, 0},       {},                         {0x8000'0000'0000'0000ULL, 0xC03E}},
    {"from_int64_largest",               Op::FromInt64, {kTop - 1, 0},   {},                         {0xFFFF'FFFF'FFFF'FFFEULL, 0x403D}},
    {"from_float_subnormal",             Op::FromFloat, {0x8000'0001, 0}, {},                        {0x8000'0000'0000'0000ULL, 0xBF6A}},
    {"from_float_signalling_quieted",    Op::FromFloat, {0x7F80'0001, 0}, {},                        {0xC000'0100'0000'0000ULL, 0x7FFF}},
    {"to_float_largest_tie_to_infinity", Op::ToFloat, {0xFFFF'FF80'0000'0000ULL, kOne + 127}, {},    {0x0000'0000'7F80'0000ULL, 0x0000}},
    {"to_float_below_tie_stays_largest", Op::ToFloat, {0xFFFF'FF7F'FFFF'FFFFULL, kOne + 127}, {},    {0x0000'0000'7F7F'FFFFULL, 0x0000}},
    {"to_float_half_smallest_to_zero",   Op::ToFloat, {kTop, (kOne - 150) | kNeg}, {},               {0x0000'0000'8000'0000ULL, 0x0000}},
    {"to_float_over_half_smallest",      Op::ToFloat, {kTop | 1, kOne - 150}, {},                    {0x0000'0000'0000'0001ULL, 0x0000}},
    {"to_float_subnormal_tie_up",        Op::ToFloat, {0xC000'0000'0000'0000ULL, kOne - 149}, {},    {0x0000'0000'0000'0002ULL, 0x0000}},
    {"to_float_rounds_to_normal",        Op::ToFloat, {kOnes, kOne - 127}, {},                       {0x0000'0000'0080'0000ULL, 0x0000}},
    {"to_float_nan_payload_top",         Op::ToFloat, {0xC000'0FFF'FFFF'FFFFULL, 0x7FFF}, {},        {0x0000'0000'7FC0'000FULL, 0x0000}},
    {"rint_half_to_zero",                Op::RoundToIntegral, {kTop, kOne - 1}, {},                  {0, 0}},
    {"rint_negative_half_to_minus_zero", Op::RoundToIntegral, {kTop, (kOne - 1) | kNeg}, {},         {0x0000'0000'0000'0000ULL, 0x8000}},
    {"rint_five_halves_to_two",          Op::RoundToIntegral, {0xA000'0000'0000'0000ULL, kOne + 1}, {}, {0x8000'0000'0000'0000ULL, 0x4000}},
    {"rint_seven_halves_to_four",        Op::RoundToIntegral, {0xE000'0000'0000'0000ULL, kOne + 1}, {}, {0x8000'0000'0000'0000ULL, 0x4001}},
    {"rint_carry_to_next_power",         Op::RoundToIntegral, {kOnes, kOne + 62}, {},                {0x8000'0000'0000'0000ULL, 0x403E}},
    {"rint_subnormal_to_signed_zero",    Op::RoundToIntegral, {1, kNeg}, {},                         {0x0000'0000'0000'0000ULL, 0x8000}},
    {"to_int64_most_negative",           Op::ToInt64, {kTop, (kOne + 63) | kNeg}, {},                {0x8000'0000'0000'0000ULL, 0x0000}},
    {"to_int64_out_of_range",            Op::ToInt64, {kTop, kOne + 63}, {},                         {0x8000'0000'0000'0000ULL, 0x0000}},
    {"to_int64_largest",                 Op::ToInt64, {kOnes - 1, kOne + 62}, {},                    {0x7FFF'FFFF'FFFF'FFFFULL, 0x0000}},
    {"to_int64_nan",                     Op::ToInt64, {0xC000'0000'0000'0000ULL, 0xFFFF}, {},        {0x8000'0000'0000'0000ULL, 0x0000}},
    {"ilogb_smallest_subnormal",         Op::Ilogb, {1, 0},              {},                         {0xFFFF'FFFF'FFFF'BFC3ULL, 0x0000}},
    {"ilogb_largest_finite",             Op::Ilogb, {kOnes, 0x7FFE | kNeg}, {},                      {0x0000'0000'0000'3FFFULL, 0x0000}},
};
// clang-format on

// The compiler evaluates these itself and rejects any shift past the width of
// its operand, which a processor may carry out silently: operands 65, 100 and
// 200 places apart, and products below the normal range.
static_assert(Sub({kTop, kOne}, {kTop | 1, kOne - 65}) == Bits{kOnes, kOne - 1});
static_assert(Sub({kTop, kOne}, {kOnes, kOne - 100}) == Bits{kTop, kOne});
static_assert(Add({kTop, kOne}, {kOnes, (kOne - 200) | kNeg}) == Bits{kTop, kOne});
static_assert(Mul({kOnes, 1}, {0xC000'0000'0000'0001ULL, kOne - 2}) == Bits{0x6000'0000'0000'0000ULL, 0});
static_assert(Mul({kTop, 1}, {kTop, kOne - 200}) == Bits{0, 0});
static_assert(std::bit_cast<std::uint32_t>(ToFloat({kTop | 1, kOne - 150})) == 1);

TEST(Soft80KnownResultsTest, SoftwareGivesWhatTheX87Gave)
{
    for (const KnownResult& k : kKnownResults) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Hex(Software(k.op, k.a, k.b)), Hex(k.x87)) << Operands(k.op, k.a, k.b);
#ifdef VANTIMO_HAVE_X87
        EXPECT_EQ(Hex(X87(k.op, k.a, k.b)), Hex(k.x87)) << "the x87 itself, " << Operands(k.op, k.a, k.b);
#endif
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryOperation, Soft80AgainstX87, testing::Values(
    OperationCase{Op::Add,             0xda1fa8f2761957aeULL},
    OperationCase{Op::Sub,             0xc68ef5019025861fULL},
    OperationCase{Op::Mul,             0x2f51511a23241fe0ULL},
    OperationCase{Op::Div,             0xa6d6fdfbf1025e19ULL},
    OperationCase{Op::Less,            0x726eb765b99e252ULL},
    OperationCase{Op::LessEqual,       0x6b95a8dc4a05bfa0ULL},
    OperationCase{Op::Equal,           0x42f888b9609e4615ULL},
    OperationCase{Op::FromInt64,       0x1a539179b9b029ceULL},
    OperationCase{Op::FromFloat,       0x7296bbfda81f95d4ULL},
    OperationCase{Op::ToFloat,         0xb5cac7a972bb652eULL},
    OperationCase{Op::RoundToIntegral, 0x7c638ba36469f265ULL},
    OperationCase{Op::ToInt64,         0x757f6fec31d0c37cULL},
    OperationCase{Op::Ilogb,           0x2cbd8a469f93c65cULL}), CaseName);
// clang-format on

}  // namespace
}  // namespace vantimo::soft80
