#include "cli/jsonnumber.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "calc/digitwords.h"
#include "calc/uint128.h"

namespace vantimo {
namespace {

// A widened single is v = c * 2^q with c in [2^52, 2^53) and q from -201 (the
// least subnormal single) to 75 (the largest single).
constexpr int kMinQ = -201, kMaxQ = 75;

// floor(log10(2^q)), floor(log10(3/4 * 2^q)) and floor(log2(10^e)) as
// multiply-and-shift; proved below for every exponent they meet.
constexpr int FloorLog10Pow2(int q) { return (q * 1262611) >> 22; }
constexpr int FloorLog10ThreeQuartersPow2(int q) { return (q * 1262611 - 524031) >> 22; }
constexpr int FloorLog2Pow10(int e) { return (e * 1741647) >> 19; }

// The powers of ten v is scaled by, 10^e for e = -k.
constexpr int kMinE = -FloorLog10Pow2(kMaxQ), kMaxE = -FloorLog10ThreeQuartersPow2(kMinQ);

// Unsigned 256-bit numbers, for building and proving the table at compile time.
struct Wide {
    std::array<std::uint64_t, 4> word{};  // least significant first
};

constexpr Wide Small(std::uint64_t value)
{
    Wide x;
    x.word[0] = value;
    return x;
}

constexpr Wide Times(Wide x, std::uint64_t factor)
{
    U128 carry = 0;
    for (std::uint64_t& w : x.word) {
        const U128 product = U128{w} * factor + carry;
        w = static_cast<std::uint64_t>(product);
        carry = product >> 64;
    }
    return x;
}

constexpr Wide DividedByTen(Wide x)
{
    U128 remainder = 0;
    for (int i = 3; i >= 0; --i) {
        const U128 part = remainder << 64 | x.word[i];
        x.word[i] = static_cast<std::uint64_t>(part / 10);
        remainder = part % 10;
    }
    return x;
}

constexpr Wide PowerOfTen(int n)
{
    Wide x = Small(1);
    for (int i = 0; i < n; ++i)
        x = Times(x, 10);
    return x;
}

constexpr Wide ShiftedLeft(Wide x, int bits)
{
    for (int i = 0; i < bits; ++i)
        x = Times(x, 2);
    return x;
}

constexpr Wide ShiftedRight(Wide x, int bits)
{
    for (int i = 0; i < bits; ++i)
        for (int w = 0; w < 4; ++w)
            x.word[w] = x.word[w] >> 1 | (w < 3 ? x.word[w + 1] << 63 : 0);
    return x;
}

constexpr int BitLength(const Wide& x)
{
    for (int i = 3; i >= 0; --i)
        if (x.word[i] != 0)
            return 64 * i + static_cast<int>(std::bit_width(x.word[i]));
    return 0;
}

constexpr bool AtMost(const Wide& a, const Wide& b)
{
    for (int i = 3; i >= 0; --i)
        if (a.word[i] != b.word[i])
            return a.word[i] < b.word[i];
    return true;
}

// 10^k <= m * 2^q, exactly, for exponents of either sign.
constexpr bool PowerOfTenAtMost(int k, std::uint64_t m, int q)
{
    const Wide left = ShiftedLeft(PowerOfTen(k > 0 ? k : 0), q < 0 ? -q : 0);
    const Wide right = Times(ShiftedLeft(PowerOfTen(k < 0 ? -k : 0), q > 0 ? q : 0), m);
    return AtMost(left, right);
}

constexpr int ExactFloorLog2Pow10(int e)
{
    const int length = BitLength(PowerOfTen(e < 0 ? -e : e));
    return e >= 0 ? length - 1 : -length;  // 10^|e| is no power of two for e != 0
}

constexpr bool LogarithmsHold()
{
    for (int q = kMinQ; q <= kMaxQ; ++q) {
        const int k = FloorLog10Pow2(q), k34 = FloorLog10ThreeQuartersPow2(q);
        if (!PowerOfTenAtMost(k, 1, q) || PowerOfTenAtMost(k + 1, 1, q))
            return false;
        if (!PowerOfTenAtMost(k34, 3, q - 2) || PowerOfTenAtMost(k34 + 1, 3, q - 2))
            return false;
    }
    for (int e = kMinE; e <= kMaxE; ++e)
        if (FloorLog2Pow10(e) != ExactFloorLog2Pow10(e))
            return false;
    return true;
}
static_assert(LogarithmsHold());

constexpr U128 Low128(const Wide& x) { return U128{x.word[1]} << 64 | x.word[0]; }

// floor(10^e * 2^(127 - floor(log2(10^e)))) + 1: 10^e to 128 bits, rounded up.
constexpr U128 ScaledPowerOfTen(int e)
{
    const int beta = ExactFloorLog2Pow10(e);
    if (e >= 0) {
        const Wide power = PowerOfTen(e);
        return Low128(beta <= 127 ? ShiftedLeft(power, 127 - beta) : ShiftedRight(power, beta - 127)) + 1;
    }
    Wide quotient = ShiftedLeft(Small(1), 127 - beta);
    for (int i = 0; i < -e; ++i)
        quotient = DividedByTen(quotient);  // floor of floors: the floor of the whole quotient
    return Low128(quotient) + 1;
}

constexpr std::array<U128, kMaxE - kMinE + 1> kPowersOfTen = [] {
    std::array<U128, kMaxE - kMinE + 1> table{};
    for (int e = kMinE; e <= kMaxE; ++e)
        table[e - kMinE] = ScaledPowerOfTen(e);
    return table;
}();
// Each entry is exactly floor(10^e * 2^(127 - beta)) + 1, proved from the
// definition: (g - 1) * 2^(beta - 127) <= 10^e < g * 2^(beta - 127), with both
// sides made whole numbers.
constexpr Wide Plus(const Wide& a, const Wide& b)
{
    Wide sum;
    U128 carry = 0;
    for (int w = 0; w < 4; ++w) {
        const U128 part = U128{a.word[w]} + b.word[w] + carry;
        sum.word[w] = static_cast<std::uint64_t>(part);
        carry = part >> 64;
    }
    return sum;
}

constexpr Wide Times(const Wide& x, U128 factor)
{
    const Wide low = Times(x, static_cast<std::uint64_t>(factor));
    const Wide high = Times(x, static_cast<std::uint64_t>(factor >> 64));
    return Plus(low, ShiftedLeft(high, 64));
}

constexpr bool Less(const Wide& a, const Wide& b) { return !AtMost(b, a); }

constexpr bool PowersOfTenHold()
{
    for (int e = kMinE; e <= kMaxE; ++e) {
        // g - 1 <= 10^e * 2^(127 - beta) < g, as (g - 1) * scale <= whole < g * scale.
        const U128 g = kPowersOfTen[e - kMinE];
        const int beta = ExactFloorLog2Pow10(e);
        const Wide power = PowerOfTen(e < 0 ? -e : e);
        Wide whole = power, scale = Small(1);
        if (e < 0) {
            whole = ShiftedLeft(Small(1), 127 - beta);
            scale = power;
        } else if (beta <= 127) {
            whole = ShiftedLeft(power, 127 - beta);
        } else {
            scale = ShiftedLeft(Small(1), beta - 127);
        }
        if (!AtMost(Times(scale, g - 1), whole) || !Less(whole, Times(scale, g)))
            return false;
    }
    return true;
}
static_assert(PowersOfTenHold());

// The top 64 bits of g * cp / 2^128, made odd when bits below them are set:
// rounding to odd keeps whether the exact product was a whole number.
std::uint64_t RoundToOdd(U128 g, std::uint64_t cp)
{
    const U128 low = U128{static_cast<std::uint64_t>(g)} * cp;
    const U128 high = U128{static_cast<std::uint64_t>(g >> 64)} * cp;
    const U128 sum = high + (low >> 64);
    return static_cast<std::uint64_t>(sum >> 64) | (static_cast<std::uint64_t>(sum) > 1 ? 1 : 0);
}

struct Decimal {
    std::uint64_t digits;
    int exponent;  // the value is digits * 10^exponent
};

// The shortest decimal within the double's rounding interval, the nearest
// to the value among as short ones (Giulietti's Schubfach). A widened
// single's c ends in 29 zero bits, so it is even and the interval holds
// its ends.
Decimal ShortestDecimal(std::uint64_t c, int q)
{
    const bool lowerCloser = c == std::uint64_t{1} << 52;  // the double below lies half as far
    const int k = lowerCloser ? FloorLog10ThreeQuartersPow2(q) : FloorLog10Pow2(q);
    const int h = q + FloorLog2Pow10(-k) + 1;  // 1 to 4
    const U128 g = kPowersOfTen[-k - kMinE];
    const std::uint64_t cb = c << 2;
    const std::uint64_t lower = RoundToOdd(g, (cb - 2 + (lowerCloser ? 1 : 0)) << h);
    const std::uint64_t vb = RoundToOdd(g, cb << h);
    const std::uint64_t upper = RoundToOdd(g, (cb + 2) << h);
    // Four times the value scaled by 10^-k: s its whole part, of 16 or 17
    // digits (c * 2^q * 10^-k lies from 2^52 to 10 * 2^53). A multiple of
    // ten alone in the interval is the shorter decimal.
    const std::uint64_t s = vb >> 2;
    const std::uint64_t sp = s / 10;
    const bool tenDownInside = lower <= 40 * sp, tenUpInside = 40 * sp + 40 <= upper;
    if (tenDownInside != tenUpInside)
        return {sp + (tenUpInside ? 1 : 0), k + 1};
    const bool downInside = lower <= 4 * s, upInside = 4 * s + 4 <= upper;
    if (downInside != upInside)
        return {s + (upInside ? 1 : 0), k};
    const std::uint64_t mid = 4 * s + 2;
    const bool roundUp = vb > mid || (vb == mid && (s & 1) != 0);
    return {s + (roundUp ? 1 : 0), k};
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Two digits of a value below 100 at `out`.
void WriteTwoDigits(char* out, unsigned value) { std::memcpy(out, kDigitPairs + 2 * value, 2); }

// Eight digits of a value below 10^8 at `out`, leading zeros kept.
void WriteEightDigits(char* out, std::uint32_t value)
{
    const std::uint64_t digits = EightDigits(value);
    std::memcpy(out, &digits, sizeof digits);
}

// Up to eight digits, `count` of them, of a value below 10^count at `out`.
void WriteFewDigits(char* out, std::uint32_t value, int count)
{
    if (count == 8) {
        WriteEightDigits(out, value);
        return;
    }
    for (; count >= 2; count -= 2) {
        WriteTwoDigits(out + count - 2, value % 100);
        value /= 100;
    }
    if (count == 1)
        *out = static_cast<char>('0' + value);
}

// The `count` digits of a value below 10^count at `out`, up to 24 of them:
// the last eight and eight before them whole, the rest in front.
void WriteDigits(char* out, std::uint64_t value, int count)
{
    if (count <= 8) {
        WriteFewDigits(out, static_cast<std::uint32_t>(value), count);
        return;
    }
    const std::uint64_t high = value / 100000000;
    WriteEightDigits(out + count - 8, static_cast<std::uint32_t>(value - high * 100000000));
    if (count <= 16) {
        WriteFewDigits(out, static_cast<std::uint32_t>(high), count - 8);
        return;
    }
    const std::uint64_t top = high / 100000000;
    WriteEightDigits(out + count - 16, static_cast<std::uint32_t>(high - top * 100000000));
    WriteFewDigits(out, static_cast<std::uint32_t>(top), count - 16);
}

constexpr std::array<std::uint64_t, 20> kPowersOfTenBelow = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// How many decimal digits a number from 1 up has: from its bit length, and
// one more where it reaches the next power of ten.
int DigitCount(std::uint64_t value)
{
    // 1233 / 4096 lies just above log10(2).
    const int estimate = (static_cast<int>(std::bit_width(value)) * 1233) >> 12;
    return estimate + (value >= kPowersOfTenBelow[estimate] ? 1 : 0);
}

// The decimal digits of a whole number, written to end at `end`; returns their start.
char* WriteWholeBefore(char* end, U128 value)
{
    do {
        *--end = static_cast<char>('0' + static_cast<unsigned>(value % 10));
        value /= 10;
    } while (value != 0);
    return end;
}

// As printf writes the value's shortest digits with %f or %e, whichever is
// shorter, %f when as long; %f writes a whole number's exact digits, which
// beyond 2^53 go on past the shortest ones: `exactWhole` is the value there,
// 0 below. The digits go straight to their place: the point, when one comes
// between them, is put in after.
char* WriteShortest(char* out, Decimal decimal, U128 exactWhole)
{
    while (decimal.digits % 10 == 0) {
        decimal.digits /= 10;
        ++decimal.exponent;
    }
    const int length = DigitCount(decimal.digits);
    const int scientificExponent = decimal.exponent + length - 1;
    // Singles and R1's values have exponents of two digits: from -45 to 40.
    const int scientificLength = length + (length > 1 ? 1 : 0) + 4;
    const int wholeDigits = length + decimal.exponent;
    const int fixedLength = decimal.exponent >= 0 ? wholeDigits
                            : wholeDigits > 0     ? length + 1
                                                  : 2 - decimal.exponent;
    if (fixedLength > scientificLength) {
        WriteDigits(out + 1, decimal.digits, length);
        out[0] = out[1];
        if (length > 1) {
            out[1] = '.';
            out += length + 1;
        } else {
            out += 1;
        }
        *out++ = 'e';
        *out++ = scientificExponent < 0 ? '-' : '+';
        WriteTwoDigits(out, static_cast<unsigned>(scientificExponent < 0 ? -scientificExponent
                                                                         : scientificExponent));
        return out + 2;
    }
    if (decimal.exponent > 0 && exactWhole == 0) {  // a whole number that the shortest digits hold exactly
        WriteDigits(out, decimal.digits, length);
        std::memset(out + length, '0', static_cast<std::size_t>(decimal.exponent));
        return out + wholeDigits;
    }
    if (decimal.exponent > 0) {  // a whole number past its shortest digits: all of its own
        char whole[40];
        const char* first = WriteWholeBefore(whole + sizeof whole, exactWhole);
        std::memcpy(out, first, static_cast<std::size_t>(whole + sizeof whole - first));
        return out + (whole + sizeof whole - first);
    }
    if (wholeDigits <= 0) {
        *out++ = '0';
        *out++ = '.';
        for (int zero = 0; zero < -wholeDigits; ++zero)
            *out++ = '0';
        WriteDigits(out, decimal.digits, length);
        return out + length;
    }
    if (wholeDigits == length) {
        WriteDigits(out, decimal.digits, length);
        return out + length;
    }
    WriteDigits(out + 1, decimal.digits, length);
    out[0] = out[1];
    for (int digit = 1; digit < wholeDigits; ++digit)  // mostly none: a value below 10
        out[digit] = out[digit + 1];
    out[wholeDigits] = '.';
    return out + length + 1;
}

}  // namespace

char* WriteSeriesValue(char* out, unsigned entry, int power)
{
    // Written in %f, a whole value is below 10^8: its digits are its own.
    return WriteShortest(out, {entry, power}, 0);
}

char* WriteSingleAsDouble(char* out, float value)
{
    const double widened = value;
    const auto bits = std::bit_cast<std::uint64_t>(widened);
    if (bits >> 63 != 0)
        *out++ = '-';
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    if (biased == 0) {  // zero: no single is a subnormal double
        *out++ = '0';
        return out;
    }
    const Decimal decimal = ShortestDecimal(fraction | std::uint64_t{1} << 52, biased - 1075);
    const double magnitude = widened < 0 ? -widened : widened;
    return WriteShortest(out, decimal, magnitude >= 0x1p53 ? static_cast<U128>(magnitude) : 0);
}

}  // namespace vantimo
