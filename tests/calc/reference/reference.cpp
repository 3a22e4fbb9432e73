/*
 * Models extended and single precision arithmetic with whole numbers of unlimited size: an
 * operation forms its exact result and rounds it once, and Store rounds again to single. Number
 * reading, number texts and the resistor divider table are built on these operations, so their
 * rounding follows the order of the steps. Model::Compute reads two voltages and refills the table
 * with shifted ratios until the errors reach both sides of zero; Sheet::Text then writes the
 * cells. Arithmetic faults are thrown as Fault and caught in FillTable, Compute and StoredSetting.
 * With the E24 series LoadE24 must have filled the state before a fill, and StepRatio does nothing
 * until a fill within Compute has succeeded.
 */
#include "calc/reference/reference.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace vantimo::reference {

namespace mp = boost::multiprecision;

namespace {

// A binary format: `precision` significant bits, normal values from
// 2^minExponent, finite values below 2^(maxExponent + 1).
struct Format {
    // Counts the leading bit, also where the stored format only implies it, as the single does.
    int precision;
    // Below this exponent the spacing of values stops shrinking. The last bit is then worth
    // 2^(minExponent - precision + 1): 2^-16445 for extended and 2^-149 for single.
    long minExponent;
    long maxExponent;
};
constexpr Format kExtended{64, -16382, 16383};
constexpr Format kSingle{24, -126, 127};

// The sign of a zero is kept because the bit conversions show it; Compare treats both zeros as
// equal.
Value Zero(bool negative)
{
    Value v;
    v.negative = negative;
    return v;
}

// The pair is not normalized: 4 x 2^0 and 1 x 2^2 are the same number, so values must be compared
// through Compare and not field by field. The mantissa must not be negative; the sign stands
// apart.
Value Dyadic(bool negative, Integer mantissa, long exponent)
{
    Value v;
    v.negative = negative;
    v.mantissa = std::move(mantissa);
    v.exponent = exponent;
    return v;
}

// The argument must be positive, since zero has no highest bit.
long Msb(const Integer& m) { return static_cast<long>(mp::msb(m)); }

// The 128-bit type is a compiler extension; __extension__ keeps pedantic builds from warning about
// it.
__extension__ typedef unsigned __int128 Wide;

// x must not be zero, because __builtin_clzll is undefined there. For 2^64 the high half is 1 with
// 63 leading zeros, which gives 127 - 63 = 64.
long WideMsb(Wide x)
{
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 127 - __builtin_clzll(high) : 63 - __builtin_clzll(static_cast<std::uint64_t>(x));
}

// RoundQuotient in 128-bit whole numbers, where they suffice (nearly always):
// the same steps, only without allocation. False where they do not.
bool RoundSmall(bool negative, const Integer& num, const Integer& den, long exponent, Format f, Value& out)
{
    // A divisor of at most 64 bits keeps the shifts in the comparison below and the doubled
    // remainder within 128 bits.
    if (Msb(num) > 127 || Msb(den) > 63)
        return false;
    const Wide a = static_cast<Wide>(num);
    const Wide b = static_cast<Wide>(den);
    // The distance of the top bits is floor(log2(a / b)) or one more, and the comparison settles
    // which. For 4 / 7 both top bits are bit 2, so e starts at 0; as 4 < 7 it drops to -1, and
    // 0.57 does lie in [1/2, 1).
    long e = WideMsb(a) - WideMsb(b);
    if (e >= 0 ? a < (b << e) : (a << -e) < b)
        --e;
    e += exponent;
    // The exponent of the last bit that the result may have. The clamp to minExponent gives
    // subnormals fewer bits. For 1 / 3 in extended, e is -2 and q is -65, so the quotient is taken
    // from 1 shifted left by 65.
    const long q = std::max(e, f.minExponent) - (f.precision - 1);
    const long shift = exponent - q;
    Wide n;
    if (b == 1) {
        // No set bit lies below q, so the value is already of the format and keeps its own
        // mantissa and exponent. The min keeps the shift count below the width of the type; longer
        // shifts are left to the general path.
        if (shift >= 0 || (a & ((Wide{1} << std::min<long>(-shift, 127)) - 1)) == 0) {
            if (-shift > 127)
                return false;
            out = e > f.maxExponent ? Value::Infinity(negative) : Dyadic(negative, num, exponent);
            return true;
        }
        // At least 1 here, because shift >= 0 has already returned, so drop - 1 is a valid shift
        // count.
        const long drop = -shift;
        if (drop > 127)
            return false;
        // n holds the kept bits, half the first dropped bit and below whether a lower one is set.
        // Binary 1011 without its last two bits is 10 with both flags set and becomes 11; 1010 is
        // an exact tie on an even 10 and stays.
        n = a >> drop;
        const bool half = ((a >> (drop - 1)) & 1) != 0;
        const bool below = (a & ((Wide{1} << (drop - 1)) - 1)) != 0;
        if (half && (below || (n & 1) != 0))
            ++n;
    } else {
        // A negative shift would have to scale the divisor instead, and a wider product would lose
        // its top bits.
        if (shift < 0 || WideMsb(a) + shift > 127)
            return false;
        const Wide scaled = a << shift;
        n = scaled / b;
        // Comparing twice the remainder with the divisor decides the rounding without a fraction.
        const Wide twice = (scaled % b) << 1;
        if (twice > b || (twice == b && (n & 1) != 0))
            ++n;
    }
    // The range is tested on the rounded n and not on e, because rounding up can carry into a new
    // bit: 24 ones become 2^24, and the exponent grows by one.
    if (n == 0)
        out = Zero(negative);
    else if (WideMsb(n) + q > f.maxExponent)
        out = Value::Infinity(negative);
    else
        out = Dyadic(negative, Integer(n), q);
    return true;
}

// Rounds num / den x 2^exponent (num, den > 0) to the format: to nearest,
// ties to even, subnormals below the normal range, infinity above it.
Value RoundQuotient(bool negative, const Integer& num, const Integer& den, long exponent, Format f)
{
    // The steps below must give the same results as RoundSmall, since the size of the operands
    // alone decides which of the two runs.
    if (Value quick; RoundSmall(negative, num, den, exponent, f, quick))
        return quick;
    // floor(log2(num / den)) + exponent
    long e = Msb(num) - Msb(den);
    // Shifts whichever side keeps the comparison in whole numbers.
    if (e >= 0 ? num < (den << e) : (num << -e) < den)
        --e;
    e += exponent;
    const long q = std::max(e, f.minExponent) - (f.precision - 1);
    // n, r: num x 2^(exponent - q) = n x den + r
    Integer n, r;
    const long shift = exponent - q;
    // lsb counts the trailing zero bits. With at least -shift of them nothing is lost by the
    // format.
    if (den == 1 && (shift >= 0 || mp::lsb(num) >= static_cast<unsigned long>(-shift))) {
        // Already of the format: only the range can fail.
        if (e > f.maxExponent)
            return Value::Infinity(negative);
        return Dyadic(negative, num, exponent);
    }
    if (den == 1) {
        n = num >> -shift;
        const bool half = shift < 0 && mp::bit_test(num, static_cast<unsigned>(-shift - 1));
        // A set bit lower than the half bit means the dropped part is more than a half, so the tie
        // rule does not apply.
        const bool below = shift < 0 && mp::lsb(num) < static_cast<unsigned long>(-shift - 1);
        if (half && (below || mp::bit_test(n, 0)))
            ++n;
    } else {
        // Both sides have to stay whole, so a negative shift scales the divisor up instead of
        // cutting bits off num.
        if (shift >= 0)
            mp::divide_qr(Integer(num << shift), den, n, r);
        else
            mp::divide_qr(num, Integer(den << -shift), n, r);
        const Integer twice = r << 1;
        // Must be the divisor used in the division above. The reference keeps the temporary alive
        // to the end of the block.
        const Integer& divisor = shift >= 0 ? den : Integer(den << -shift);
        if (twice > divisor || (twice == divisor && mp::bit_test(n, 0)))
            ++n;
    }
    // Reached when the value is at most half of the smallest subnormal; the sign survives.
    if (n == 0)
        return Zero(negative);
    if (Msb(n) + q > f.maxExponent)
        return Value::Infinity(negative);
    return Dyadic(negative, std::move(n), q);
}

Value Round(const Value& x, Format f)
{
    // RoundQuotient needs a positive numerator, so zero must leave here.
    if (x.infinite || x.mantissa == 0)
        return x;
    return RoundQuotient(x.negative, x.mantissa, Integer(1), x.exponent, f);
}

// |value| x 2^shift, which must be a whole number.
Integer ScaledInteger(const Value& v, long shift)
{
    const long e = v.exponent + shift;
    if (e >= 0)
        return v.mantissa << e;
    // Shifting out a set bit would change the value without notice. This throws instead when a
    // value was not rounded to the format before its bits are asked for. The mantissa must not be
    // zero, which both callers rule out first.
    if (mp::lsb(v.mantissa) < static_cast<unsigned long>(-e))
        throw std::logic_error("value is not of the format");
    return v.mantissa >> -e;
}

// floor(log2(|v|)), v finite and nonzero.
long BinaryExponent(const Value& v) { return Msb(v.mantissa) + v.exponent; }

// Turns an overflow of finite operands into a fault. A result too small for the format becomes
// zero or subnormal without one.
Value Checked(const Value& exact, bool operandsFinite)
{
    Value rounded = RoundExtended(exact);
    if (operandsFinite && rounded.infinite)
        throw Fault{FaultKind::Overflow};
    return rounded;
}

Value Negated(Value v)
{
    v.negative = !v.negative;
    return v;
}

Value Magnitude(Value v)
{
    v.negative = false;
    return v;
}

// The magnitudes of a and b as integers over one exponent.
void Aligned(const Value& a, const Value& b, Integer& ma, Integer& mb, long& exponent)
{
    // Taking the smaller exponent means both shifts go left and lose nothing: 3 x 2^2 and 1 x 2^0
    // become 12 and 1 over 2^0.
    exponent = std::min(a.exponent, b.exponent);
    ma = a.mantissa << (a.exponent - exponent);
    mb = b.mantissa << (b.exponent - exponent);
}

// Both values must be finite. Zeros are settled first because BinaryExponent is undefined for
// them, and differing binary exponents decide without building the shifted integers.
int CompareMagnitudes(const Value& a, const Value& b)
{
    if (a.mantissa == 0 || b.mantissa == 0)
        return a.mantissa == 0 ? (b.mantissa == 0 ? 0 : -1) : 1;
    if (BinaryExponent(a) != BinaryExponent(b))
        return BinaryExponent(a) < BinaryExponent(b) ? -1 : 1;
    Integer ma, mb;
    long e;
    Aligned(a, b, ma, mb, e);
    return ma < mb ? -1 : ma > mb ? 1 : 0;
}

// ---- number texts ----

struct Digits {
    bool negative = false;
    std::string digits;  // 15 at most, no trailing zeros
    // For example 470 has the digits "47" and exponent 3, and 0.0001 has "1" and exponent -3.
    int exponent = 0;  // the value is 0.d1d2... x 10^exponent
};

// Exact whole powers up to 10^18, in contrast to the rounded ones of PowerOfTen. A larger n throws
// from at().
const Integer& TenTo(unsigned n)
{
    static const std::array<Integer, 19> powers = [] {
        std::array<Integer, 19> p;
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i)
            p[i] = p[i - 1] * 10;
        return p;
    }();
    return powers.at(n);
}

// For num >= 0 and den > 0. 7 / 2 gives n = 3 with a tie and goes to the even 4, while 5 / 2 stays
// at 2.
Integer NearestIntegerTiesEven(const Integer& num, const Integer& den)
{
    Integer n, r;
    mp::divide_qr(num, den, n, r);
    const Integer twice = r << 1;
    if (twice > den || (twice == den && mp::bit_test(n, 0)))
        ++n;
    return n;
}

// Rounds the magnitude; the sign is ignored, so callers carry it themselves.
Integer NearestIntegerTiesEven(const Value& v)
{
    if (v.exponent >= 0)
        return v.mantissa << v.exponent;
    const unsigned drop = static_cast<unsigned>(-v.exponent);
    Integer n = v.mantissa >> drop;
    // Bit drop - 1 is worth one half. A lower set bit makes it more than a half; otherwise only an
    // odd n moves up.
    if (mp::bit_test(v.mantissa, drop - 1) && (mp::lsb(v.mantissa) < drop - 1 || mp::bit_test(n, 0)))
        ++n;
    return n;
}

// An 18-digit integer n (value = n x 10^(exponent - 18)) rounded half up to 15.
Digits FifteenDigits(bool negative, const Integer& eighteen, int exponent)
{
    // The division by 1000 drops the last three digits, and a remainder from 500 on rounds up,
    // even when it is exactly a half.
    Integer fifteen = eighteen / 1000;
    if (eighteen % 1000 >= 500)
        ++fifteen;
    // A carry through nines gives sixteen digits: 999999999999999500 becomes 10^15. It is written
    // as 10^14 with the exponent one higher, so the number of digits stays fifteen.
    if (fifteen == TenTo(15)) {
        fifteen = TenTo(14);
        ++exponent;
    }
    Digits d{negative, fifteen.str(), exponent};
    // The first digit is never zero, as the input has exactly 18 digits, so at least one digit
    // remains.
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

// Estimate of floor(log10(m)), off by one at most.
int DecimalExponentEstimate(long binaryExponent)
{
    // The factor is log10(2). The binary exponent ignores the bits below the top one, so the
    // estimate can be one too low: 10 has binary exponent 3, and 0.903 gives 0 instead of 1.
    return static_cast<int>(std::floor(static_cast<double>(binaryExponent) * 0.30102999566398120));
}

// m x 10^k with the three factors, each step rounded to extended.
Value ScaledByPowerOfTen(Value m, int k)
{
    // The power is split into a part below 32, a multiple of 32 below 512 and a multiple of 512:
    // 1000 = 8 + 480 + 512. The smallest part goes first. As each step rounds, another order or
    // split could change the last bits.
    const int n = std::abs(k);
    auto apply = [&](int power) { m = k > 0 ? Mul(m, PowerOfTen(power)) : Div(m, PowerOfTen(power)); };
    if (n % 32 != 0)
        apply(n % 32);
    if ((n / 32) % 16 != 0)
        apply(32 * ((n / 32) % 16));
    if (n >= 512)
        apply(512 * (n / 512));
    return m;
}

// Finds the digits with rounded arithmetic, by scaling until the nearest whole number has 18
// digits. For 470 the estimate is 2, so k is 15, and 470 x 10^15 has 18 digits; the exponent
// passed on is 18 - 15 = 3.
Digits ModelDigits(const Value& v)
{
    const Value m = Magnitude(v);
    int k = 17 - DecimalExponentEstimate(BinaryExponent(m));
    int direction = 0;
    for (;;) {
        const Integer n = NearestIntegerTiesEven(ScaledByPowerOfTen(m, k));
        const int move = n < TenTo(17) ? 1 : n >= TenTo(18) ? -1 : 0;
        if (move == 0)
            return FifteenDigits(v.negative, n, 18 - k);
        // Being first too short and then too long would make the loop swing between two powers for
        // ever.
        if (direction == -move)
            throw std::logic_error("no power of ten gives 18 digits");
        direction = move;
        k += move;
    }
}

// Finds the digits from the exact fraction, so only the final roundings to 18 and 15 digits apply.
// ModelDigits may differ because its scaling rounds on the way.
Digits ExactDigits(const Value& v)
{
    // |v| = num / den, in whole numbers
    Integer num = v.mantissa, den = 1;
    if (v.exponent >= 0)
        num <<= v.exponent;
    else
        den <<= -v.exponent;
    // e = floor(log10 |v|): 10^e <= num / den < 10^(e + 1)
    int e = DecimalExponentEstimate(BinaryExponent(v));
    // A negative power multiplies the denominator, so both parts stay whole numbers.
    auto scaled = [&](int p, Integer& a, Integer& b) {  // a / b = |v| x 10^p
        a = num;
        b = den;
        (p >= 0 ? a : b) *= mp::pow(Integer(10), static_cast<unsigned>(std::abs(p)));
    };
    Integer a, b;
    // Corrects the estimate until a / b lies in [1, 10).
    for (;;) {
        scaled(-e, a, b);
        if (a < b)
            --e;
        else if (a >= b * 10)
            ++e;
        else
            break;
    }
    scaled(17 - e, a, b);
    Integer n = NearestIntegerTiesEven(a, b);
    // Rounding can carry to 19 digits, which FifteenDigits does not expect.
    if (n == TenTo(18)) {
        n = TenTo(17);
        ++e;
    }
    // e counts from the first digit, while Digits puts the point before that digit, hence the one
    // more.
    return FifteenDigits(v.negative, n, e + 1);
}

std::string Compose(const Digits& d, std::string_view separator)
{
    std::string text = d.negative ? "-" : "";
    const int e = d.exponent;
    // Fixed notation runs from 0.0001, exponent -3, to fifteen integer digits. 10^15 has exponent
    // 16 and is written 1E15.
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            text += "0";
            text += separator;
            text += std::string(static_cast<std::size_t>(-e), '0') + d.digits;
        } else {
            std::string digits = d.digits;
            // Digits come without trailing zeros, so an integer gets them back: "47" with exponent
            // 3 becomes "470".
            if (digits.size() < static_cast<std::size_t>(e))
                digits.resize(static_cast<std::size_t>(e), '0');
            text += digits.substr(0, static_cast<std::size_t>(e));
            if (digits.size() > static_cast<std::size_t>(e)) {
                text += separator;
                text += digits.substr(static_cast<std::size_t>(e));
            }
        }
        return text;
    }
    text += d.digits[0];
    if (d.digits.size() > 1) {
        text += separator;
        text += d.digits.substr(1);
    }
    text += "E";
    // The mantissa shows one digit before the separator, so the printed exponent is one less than
    // the stored one.
    if (e - 1 < 0)
        text += "-";
    text += std::to_string(std::abs(e - 1));
    return text;
}

// The first `count` characters of UTF-8 text.
std::string Characters(const std::string& text, std::size_t count)
{
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted. The loop stops at
        // the first byte of the character after the last one wanted, so none is split.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == count)
            break;
    }
    return text.substr(0, i);
}

// The fixed form of the decade 10^-places: the E24 forms for two-digit
// series, the exact decimal text with all three digits for the others.
std::string FixedR1Form(const std::string& dd, int digits, int places)
{
    // With two digits, 47 at one place gives 4,7, at two places 0,47 and at three 0,047. places
    // must be at least 1.
    if (digits == 2) {
        if (places == 1)
            return dd.substr(0, 1) + "," + dd.substr(1);
        return "0," + std::string(static_cast<std::size_t>(places - 2), '0') + dd;
    }
    // With three digits, 475 gives 47,5, then 4,75, 0,475 and 0,0475 for one to four places.
    const auto p = static_cast<std::size_t>(places);
    if (p < dd.size())
        return dd.substr(0, dd.size() - p) + "," + dd.substr(dd.size() - p);
    return "0," + std::string(p - dd.size(), '0') + dd;
}

std::string R1Text(const Row& row, std::string_view separator)
{
    const std::string dd = IntegerText(row.r1Entry);
    const Value& decade = row.decade;
    // The decade is a single reached by repeated scaling, so 0.1 is not exact in it. Open
    // intervals around the powers recognize it where a test for equality could fail.
    auto between = [&](const Value& low, const Value& high) {
        return Compare(low, decade) < 0 && Compare(decade, high) < 0;
    };
    static const Value half = Dyadic(false, 1, -1);
    static const Value b1 = RoundExtended(Rational(5, 100));
    static const Value b2 = RoundExtended(Rational(5, 1000));
    static const Value b3 = RoundExtended(Rational(5, 10000));
    static const Value b4 = RoundExtended(Rational(5, 100000));
    if (between(b1, half))
        return FixedR1Form(dd, row.digits, 1);
    if (between(b2, b1))
        return FixedR1Form(dd, row.digits, 2);
    if (between(b3, b2))
        return FixedR1Form(dd, row.digits, 3);
    if (between(b4, b3))
        return FixedR1Form(dd, row.digits, 4);
    // Decades outside the four intervals, 1 and 10 among them, are multiplied out: 47 and decade
    // 10 read 470.
    return GeneralText(Mul(Value::Of(row.r1Entry), decade), separator);
}

// Copied by Compute into row 0 of the sheet; the order must match the columns in Sheet::Text.
const char* const kHeader[4] = {"  R1", "  R2", "  Uout", " Chyba %"};
const std::string kInputMessage = "Nesprávna hodnota vstupného napätia\n\r" + std::string(18, ' ')
                                  + "Zadajte znovu !";
const std::string kOutputMessage = "Nesprávna hodnota výstupného napätia\n\r" + std::string(19, ' ')
                                   + "Zadajte znovu !";
const char* const kResistiveMessage =
    "Pri odporovom deliči musí byť \n\rvstupné napätie väčšie ako výstupné !";
const char* const kFeedbackMessage =
    "Pri spätnoväzbovom deliči musí byť \n\rreferenčné napätie menšie ako výstupné !";
const char* const kNoRatioMessage = "Pre zadané napätia sa nedá nájsť\n\rvhodný pomer odporov !";

}  // namespace

Value Value::Of(long long integer)
{
    return Dyadic(integer < 0, Integer(integer < 0 ? -integer : integer), 0);
}

Value Value::Infinity(bool negative)
{
    Value v;
    v.infinite = true;
    v.negative = negative;
    return v;
}

// For finite values only, since the infinity flag is not looked at. A negative exponent becomes a
// power of two in the denominator, so nothing is rounded.
Rational Value::Exact() const
{
    const Rational m = exponent >= 0 ? Rational(Integer(mantissa << exponent))
                                     : Rational(mantissa, Integer(Integer(1) << -exponent));
    return negative ? Rational(-m) : m;
}

Value FromExtendedBits(ExtendedBits bits)
{
    const bool negative = (bits.signExponent & 0x8000) != 0;
    const long exponent = bits.signExponent & 0x7FFF;
    // An exponent field of all ones is read as infinity whatever the mantissa holds; Value has no
    // separate NaN here.
    if (exponent == 0x7FFF)
        return Value::Infinity(negative);
    // The mantissa includes its leading bit and counts units of 2^-63. For 1.0 the field is 16383
    // and the mantissa 2^63, which gives 2^63 x 2^-63. A zero field has the scale of field 1, as
    // subnormals require.
    return Dyadic(negative, Integer(bits.mantissa), (exponent == 0 ? 1 : exponent) - 16383 - 63);
}

ExtendedBits ToExtendedBits(const Value& value)
{
    const std::uint16_t sign = value.negative ? 0x8000 : 0;
    if (value.infinite)
        return {static_cast<std::uint16_t>(sign | 0x7FFF), 0x8000'0000'0000'0000ULL};
    if (value.mantissa == 0)
        return {sign, 0};
    const long binary = BinaryExponent(value);
    // The clamp leaves a subnormal with its leading bit below bit 63, and the exponent field is
    // then zero.
    const long e = std::max(binary, kExtended.minExponent);
    const Integer mantissa = ScaledInteger(value, 63 - e);
    const long biased = binary < kExtended.minExponent ? 0 : e + 16383;
    // Together with the check in ScaledInteger this refuses a value with too many bits or too
    // large an exponent, instead of packing a different number.
    if (Msb(mantissa) > 63 || biased >= 0x7FFF)
        throw std::logic_error("value is not of the extended format");
    return {static_cast<std::uint16_t>(sign | biased), static_cast<std::uint64_t>(mantissa)};
}

Value FromSingleBits(std::uint32_t bits)
{
    const bool negative = (bits & 0x8000'0000U) != 0;
    const long exponent = (bits >> 23) & 0xFF;
    std::uint32_t fraction = bits & 0x7F'FFFFU;
    if (exponent == 0xFF)
        return Value::Infinity(negative);
    // Normal singles leave out the leading bit; subnormals have none, so it is added only for a
    // nonzero exponent field.
    if (exponent != 0)
        fraction |= 0x80'0000U;
    return Dyadic(negative, Integer(fraction), (exponent == 0 ? 1 : exponent) - 127 - 23);
}

std::uint32_t ToSingleBits(const Value& value)
{
    const std::uint32_t sign = value.negative ? 0x8000'0000U : 0;
    if (value.infinite)
        return sign | 0x7F80'0000U;
    if (value.mantissa == 0)
        return sign;
    const long binary = BinaryExponent(value);
    const long e = std::max(binary, kSingle.minExponent);
    const Integer mantissa = ScaledInteger(value, 23 - e);
    if (Msb(mantissa) > 23 || binary > kSingle.maxExponent)
        throw std::logic_error("value is not of the single format");
    const std::uint32_t biased = binary < kSingle.minExponent ? 0 : static_cast<std::uint32_t>(e + 127);
    // The mask drops the leading bit, which a nonzero exponent field implies. For 1.5 the mantissa
    // 0xC00000 leaves 0x400000, and with the field 127 the result is 0x3FC00000.
    return sign | (biased << 23) | (static_cast<std::uint32_t>(mantissa) & 0x7F'FFFFU);
}

const char* FaultText(FaultKind kind)
{
    switch (kind) {
    case FaultKind::DivisionByZero: return "Floating point division by zero";
    case FaultKind::InvalidOperation: return "Invalid floating point operation";
    case FaultKind::Overflow: return "Floating point overflow";
    }
    return "";
}

Value RoundExtended(const Value& exact) { return Round(exact, kExtended); }

Value RoundExtended(const Rational& exact)
{
    // Zero is taken out first because RoundQuotient needs a positive numerator. An overflow gives
    // infinity here and throws no Fault.
    if (exact == 0)
        return Zero(false);
    return RoundQuotient(exact < 0, mp::abs(mp::numerator(exact)), mp::denominator(exact), 0, kExtended);
}

Value RoundSingle(const Value& exact) { return Round(exact, kSingle); }

Value Add(const Value& a, const Value& b)
{
    // Infinities of opposite sign have no sum and fault; otherwise the infinite operand decides.
    if (a.infinite || b.infinite) {
        if (a.infinite && b.infinite && a.negative != b.negative)
            throw Fault{FaultKind::InvalidOperation};
        return Value::Infinity(a.infinite ? a.negative : b.negative);
    }
    // Only two negative zeros add up to a negative zero. A single zero operand needs no special
    // case below.
    if (a.mantissa == 0 && b.mantissa == 0)
        return Zero(a.negative && b.negative);
    Integer ma, mb;
    long e;
    Aligned(a, b, ma, mb, e);
    if (a.negative == b.negative)
        return Checked(Dyadic(a.negative, ma + mb, e), true);
    // Exact cancellation gives a positive zero whichever operand was negative.
    if (ma == mb)
        return Zero(false);
    return ma > mb ? Checked(Dyadic(a.negative, ma - mb, e), true)
                   : Checked(Dyadic(b.negative, mb - ma, e), true);
}

Value Sub(const Value& a, const Value& b) { return Add(a, Negated(b)); }

Value Mul(const Value& a, const Value& b)
{
    const bool negative = a.negative != b.negative;
    if (a.infinite || b.infinite) {
        // Zero times infinity is the one product that has no value.
        if (a.IsZero() || b.IsZero())
            throw Fault{FaultKind::InvalidOperation};
        return Value::Infinity(negative);
    }
    if (a.mantissa == 0 || b.mantissa == 0)
        return Zero(negative);
    return Checked(Dyadic(negative, a.mantissa * b.mantissa, a.exponent + b.exponent), true);
}

Value Div(const Value& a, const Value& b)
{
    const bool negative = a.negative != b.negative;
    if (a.infinite && b.infinite)
        throw Fault{FaultKind::InvalidOperation};
    // Tested before the zero divisor, so infinity divided by zero is infinity and not a fault.
    if (a.infinite)
        return Value::Infinity(negative);
    if (b.infinite)
        return Zero(negative);
    if (b.mantissa == 0) {
        // Zero by zero is an invalid operation, while another finite number by zero is a division
        // by zero.
        if (a.mantissa == 0)
            throw Fault{FaultKind::InvalidOperation};
        throw Fault{FaultKind::DivisionByZero};
    }
    if (a.mantissa == 0)
        return Zero(negative);
    // The exact quotient, rounded once.
    const Value q = RoundQuotient(negative, a.mantissa, b.mantissa, a.exponent - b.exponent, kExtended);
    if (q.infinite)
        throw Fault{FaultKind::Overflow};
    return q;
}

// The second rounding, from 64 to 24 bits. An infinite input passes through, but a finite one that
// no longer fits faults.
Value Store(const Value& extended)
{
    Value stored = RoundSingle(extended);
    if (!extended.infinite && stored.infinite)
        throw Fault{FaultKind::Overflow};
    return stored;
}

int Compare(const Value& a, const Value& b)
{
    // Orders the classes from negative infinity to positive infinity. Values of different rank
    // need no look at their magnitude, and zeros of either sign share rank 0.
    auto rank = [](const Value& v) {
        return v.infinite ? (v.negative ? -2 : 2) : v.mantissa == 0 ? 0 : v.negative ? -1 : 1;
    };
    if (rank(a) != rank(b))
        return rank(a) < rank(b) ? -1 : 1;
    if (a.infinite || a.mantissa == 0)
        return 0;
    const int magnitudes = CompareMagnitudes(a, b);
    return a.negative ? -magnitudes : magnitudes;
}

// n must not be negative. The power is computed exactly and rounded once, so an entry carries no
// error from smaller powers.
Value PowerOfTen(int n)
{
    // Every factor that a power below 5120 needs, and the small powers.
    static const std::vector<std::pair<int, Value>> table = [] {
        std::vector<std::pair<int, Value>> t;
        std::vector<int> powers;
        // The three loops supply the parts ScaledByPowerOfTen asks for: 0 to 31, 32 to 480 and 512
        // to 4608. Other powers are computed on each call.
        for (int i = 0; i < 32; ++i)
            powers.push_back(i);
        for (int i = 1; i < 16; ++i)
            powers.push_back(32 * i);
        for (int i = 1; i < 10; ++i)
            powers.push_back(512 * i);
        for (int p : powers)
            t.emplace_back(p, RoundExtended(Rational(mp::pow(Integer(10), static_cast<unsigned>(p)))));
        return t;
    }();
    for (const auto& [p, v] : table)
        if (p == n)
            return v;
    return RoundExtended(Rational(mp::pow(Integer(10), static_cast<unsigned>(n))));
}

// Infinity and zero lose their sign here, unlike infinity in ShortText.
std::string GeneralText(const Value& extended, std::string_view separator)
{
    if (extended.infinite)
        return "INF";
    if (extended.mantissa == 0)
        return "0";
    return Compose(ModelDigits(extended), separator);
}

std::string ExactExpansionText(const Value& extended, std::string_view separator)
{
    if (extended.infinite)
        return "INF";
    if (extended.mantissa == 0)
        return "0";
    return Compose(ExactDigits(extended), separator);
}

std::string ShortText(const Value& single, std::string_view separator)
{
    if (single.infinite)
        return single.negative ? "-INF" : "INF";
    if (single.mantissa == 0)
        return "0";
    const Digits d = ModelDigits(single);
    // The width before the separator, counting the sign and at least the one zero of a value below
    // 1. 123456.7 needs six and stays fixed, while -123456 needs seven and goes scientific.
    const int integerWidth = (d.negative ? 1 : 0) + std::max(d.exponent, 1);
    if (d.exponent >= -3 && d.exponent <= 15 && integerWidth <= 6)
        return Characters(Compose(d, separator), 6);
    const std::string exponent = "E" + std::string(d.exponent - 1 < 0 ? "-" : "")
                                 + std::to_string(std::abs(d.exponent - 1));
    std::string mantissa = d.negative ? "-" : "";
    mantissa += d.digits[0];
    if (d.digits.size() > 1) {
        mantissa += separator;
        mantissa += d.digits.substr(1);
    }
    // Mantissa and exponent share eight characters. For -123456 the exponent E5 leaves six, so
    // -1,23456 is cut to -1,234.
    std::string cut = Characters(mantissa, 8 - exponent.size());
    const std::size_t point = cut.find(separator);
    if (point != std::string::npos) {
        // The cut may expose zeros, as in 1,2500 for 1250001.25. They are removed only behind the
        // separator, and a separator left bare goes too.
        while (cut.size() > point + separator.size() && cut.back() == '0')
            cut.pop_back();
        if (cut.size() == point + separator.size())
            cut.resize(point);
    }
    return cut + exponent;
}

std::string IntegerText(long long value) { return std::to_string(value); }

// Only the first comma changes, so 1,2,3 becomes 1.2,3 and Convert still refuses it.
std::string FirstCommaAsPoint(std::string_view text)
{
    std::string copy(text);
    if (const std::size_t comma = copy.find(','); comma != std::string::npos)
        copy[comma] = '.';
    return copy;
}

Conversion Convert(std::string_view text)
{
    std::size_t i = 0;
    auto digit = [&] { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    // Digits are gathered as one whole number and the point is only counted. Each digit rounds to
    // extended, so numbers beyond 64 bits depend on this order of steps.
    Value gathered = Value::Of(0);
    auto gather = [&] {
        gathered = Add(Mul(gathered, Value::Of(10)), Value::Of(text[i] - '0'));
        ++i;
    };
    // Taken before the first digit, so it carries zero; the later refusals carry the digits read
    // so far.
    const Conversion refused{false, gathered};
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == text.size())
        return refused;
    // For 2.5 the gathered number is 25 with one fraction digit, so p is -1 and the result is 25 /
    // 10 in one rounding.
    long long fractionDigits = 0;
    while (digit())
        gather();
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (digit()) {
            gather();
            ++fractionDigits;
        }
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        if (!digit())
            return {false, gathered};
        // The cap stops a long exponent from overflowing while leaving it far beyond the limits
        // tested below.
        while (digit())
            exponent = std::min(exponent * 10 + (text[i++] - '0'), 1'000'000'000'000LL);
        if (negativeExponent)
            exponent = -exponent;
    }
    // Whatever is left over refuses the text, trailing spaces included, although leading ones are
    // skipped.
    if (i != text.size())
        return {false, gathered};
    const long long p = exponent - fractionDigits;
    Value value;
    // The limits keep p within the factors of PowerOfTen and within int. 1E6000 becomes infinity
    // here, while 1E5000 passes and faults in the scaling.
    if (p >= 5120)
        value = Value::Infinity(false);
    else if (p <= -5120)
        value = Value::Of(0);
    else
        value = ScaledByPowerOfTen(gathered, static_cast<int>(p));
    // The sign comes last, so it also reaches zero and infinity.
    return {true, negative ? Negated(value) : value};
}

std::string Sheet::Text(int column, int row) const
{
    if (row == 0)
        return header.at(column);
    // Data rows count from 1 because row 0 is the header. A row that has not been filled reads as
    // empty.
    const std::optional<Row>& r = rows.at(static_cast<std::size_t>(row - 1));
    if (!r)
        return "";
    switch (column) {
    case 0: return R1Text(*r, r->separator);
    case 1: return IntegerText(r->r2);
    case 2: return ShortText(r->uout, r->separator);
    default: return ShortText(r->error, r->separator);
    }
}

// ---- the circuit's parts ----

namespace {

const char* const kDecadeRefusal = "Dekáda R2 musí byť 1, 10, 100, 1k, 10k, 100k alebo 1M Ω !";
// ReadCurrent also compares against this text to tell a syntax error from a value out of range.
const char* const kCurrentSyntaxRefusal = "Nesprávna hodnota prúdu !";
const char* const kCurrentRangeRefusal = "Hodnota prúdu je príliš veľká !";
const char* const kCurrentWithoutDecadeRefusal = "Prúd sa dá zadať len spolu s dekádou R2 !";
const char* const kToleranceSyntaxRefusal = "Nesprávna hodnota tolerancie !";
const char* const kToleranceRangeRefusal = "Tolerancia musí byť aspoň 0 % a menej ako 100 % !";

// A number of the voltages' syntax, stored as a single: nothing where it is
// refused, `tooLarge` where it is infinite or does not fit.
SettingRead StoredSetting(const std::string& prepared, const char* syntaxRefusal, const char* tooLarge)
{
    // A fault from reading or from storing as single ends at the same refusal as an infinite
    // value.
    try {
        const Conversion c = Convert(prepared);
        if (!c.accepted)
            return {std::nullopt, syntaxRefusal};
        if (!c.value.infinite)
            return {Store(c.value), ""};
    } catch (const Fault&) {
    }
    return {std::nullopt, tooLarge};
}

// Kind 1 gives uin x r2 / (r1 + r2) less the current times both resistors in parallel; the other
// kind gives uin x (r1 + r2) / r2 plus the current times r1. With r1 = r2 = 1000, uin 10 and
// current 0.001, kind 1 gives 5 - 0.5 = 4.5. Each step rounds to extended, so the grouping
// matters.
Value OutputWithCurrent(std::int32_t kind, const Value& r1, const Value& r2, const Value& uin,
                        const Value& current)
{
    if (kind == 1) {
        const Value top = Mul(r2, uin);
        const Value sum = Add(r1, r2);
        const Value unloaded = Div(top, sum);
        const Value parallel = Div(Mul(r1, r2), sum);
        return Sub(unloaded, Mul(current, parallel));
    }
    const Value top = Mul(Add(r1, r2), uin);
    const Value unloaded = Div(top, r2);
    return Add(unloaded, Mul(current, r1));
}

// x (100 + percent) / 100
Value AtPercent(const Value& x, const Value& percent)
{
    return Div(Mul(x, Add(Value::Of(100), percent)), Value::Of(100));
}

}  // namespace

DecadeRead ReadR2Decade(std::string_view text)
{
    // Every spelling of every decade.
    for (int exponent = 0; exponent <= 6; ++exponent) {
        // Exponent 3 matches 1000 and 1k, and 6 matches 1000000, 1000k and 1M. The comparison is
        // exact, so spaces or another letter case are refused.
        std::vector<std::string> spellings = {"1" + std::string(static_cast<std::size_t>(exponent), '0')};
        if (exponent >= 3)
            spellings.push_back("1" + std::string(static_cast<std::size_t>(exponent - 3), '0') + "k");
        if (exponent == 6)
            spellings.push_back("1M");
        for (const std::string& spelling : spellings)
            if (text == spelling)
                return {exponent, ""};
    }
    return {std::nullopt, kDecadeRefusal};
}

SettingRead ReadCurrent(std::string_view text)
{
    // The micro prefix exists as the micro sign U+00B5 and as the Greek letter U+03BC, and both
    // are accepted beside u.
    static const std::pair<std::string, int> prefixes[] = {{"p", 12},     {"n", 9},      {"u", 6},
                                                           {"\u00B5", 6}, {"\u03BC", 6}, {"m", 3}};
    std::string number(text);
    int exponent = 0;
    for (const auto& [prefix, e] : prefixes)
        if (number.size() >= prefix.size()
            && number.compare(number.size() - prefix.size(), prefix.size(), prefix) == 0) {
            number.resize(number.size() - prefix.size());
            exponent = e;
            break;
        }
    const std::string prepared = FirstCommaAsPoint(number);
    // A prefix is the number's exponent: it cannot have another.
    if (exponent != 0 && (prepared.find('e') != std::string::npos || prepared.find('E') != std::string::npos))
        return {std::nullopt, kCurrentSyntaxRefusal};
    // The number has to be valid without its prefix as well. Otherwise m alone would become e-3,
    // which Convert accepts as zero. A range refusal is not final here, since the prefix may bring
    // the number back into range.
    const SettingRead plain = StoredSetting(prepared, kCurrentSyntaxRefusal, kCurrentRangeRefusal);
    if (exponent == 0 || plain.refusal == kCurrentSyntaxRefusal)
        return plain;
    // The prefix is attached as text, so 2,5m is converted as 2.5e-3 with one scaling instead of
    // being rounded twice.
    return StoredSetting(prepared + "e-" + std::to_string(exponent), kCurrentSyntaxRefusal,
                         kCurrentRangeRefusal);
}

SettingRead ReadTolerancePercent(std::string_view text)
{
    SettingRead read = StoredSetting(FirstCommaAsPoint(text), kToleranceSyntaxRefusal,
                                     kToleranceRangeRefusal);
    // A negative zero counts as zero and passes; 100 itself is refused.
    if (read.value
        && ((read.value->negative && !read.value->IsZero()) || Compare(*read.value, Value::Of(100)) >= 0))
        return {std::nullopt, kToleranceRangeRefusal};
    return read;
}

// Applies the limits of the readers to settings however they were made, and returns an empty text
// when they hold. The first rule broken decides the message.
std::string CheckSettings(const CircuitSettings& settings)
{
    if (settings.decadeExponent && (*settings.decadeExponent < 0 || *settings.decadeExponent > 6))
        return kDecadeRefusal;
    if (settings.current && settings.current->infinite)
        return kCurrentRangeRefusal;
    if (settings.current && !settings.decadeExponent)
        return kCurrentWithoutDecadeRefusal;
    if (settings.tolerance
        && ((settings.tolerance->negative && !settings.tolerance->IsZero())
            || Compare(*settings.tolerance, Value::Of(100)) >= 0))
        return kToleranceRangeRefusal;
    return "";
}

CircuitRow ComputeCircuitRow(const Row& row, std::int32_t dividerKind, const Value& uin, const Value& uout,
                             const CircuitSettings& settings)
{
    // 10^|power|, with power the decade less the place of the first digit.
    const int power = settings.decadeExponent ? *settings.decadeExponent - (row.digits - 1) : 0;
    long long ten = 1;
    for (int i = 0; i < std::abs(power); ++i)
        ten *= 10;
    // Divides by a whole power for negative powers, because 0.1 has no exact binary form and would
    // add an error.
    const auto scaled = [&](const Value& x) {
        return power >= 0 ? Mul(x, Value::Of(ten)) : Div(x, Value::Of(ten));
    };
    CircuitRow c;
    c.current = settings.current.value_or(Value::Of(0));
    c.tolerance = settings.tolerance.value_or(Value::Of(0));
    // Stored as a single before r1 is formed from it, so r1Ohms carries this rounding.
    c.r1Decade = Store(scaled(row.decade));
    c.r1Ohms = Mul(Value::Of(row.r1Entry), c.r1Decade);
    c.r2Ohms = scaled(Value::Of(row.r2));
    c.uout = Store(OutputWithCurrent(dividerKind, c.r1Ohms, c.r2Ohms, uin, c.current));
    // Uses the stored single output, just as Fill does. An output of 5.05 against 5 wanted gives
    // an error of about 1 percent.
    c.error = Store(Sub(Mul(Div(c.uout, uout), Value::Of(100)), Value::Of(100)));
    // For kind 1 this is the current through r1, load included: with 10 V, two resistors of 1000
    // and a load of 0.001 it is 11 / 2000 = 0.0055. For the other kind uin lies across r2 alone.
    if (dividerKind == 1)
        c.dividerCurrent = Store(Div(Add(uin, Mul(c.current, c.r2Ohms)), Add(c.r1Ohms, c.r2Ohms)));
    else
        c.dividerCurrent = Store(Div(uin, c.r2Ohms));
    return c;
}

// Evaluates eight corners, with both resistors and the input at their lower or upper limit. For
// positive resistances the output moves one way in each of the three, so the extremes lie at
// corners. The circuit's tolerance applies to uin and resistorPercent to the resistors.
Spread CornerSpread(const CircuitRow& circuit, std::int32_t dividerKind, const Value& uin,
                    const Value& resistorPercent)
{
    const Value resistor[2] = {Negated(resistorPercent), resistorPercent};
    const Value source[2] = {Negated(circuit.tolerance), circuit.tolerance};
    std::optional<Spread> spread;
    for (const Value& s : source)
        for (const Value& p1 : resistor)
            for (const Value& p2 : resistor) {
                const Value u = Store(OutputWithCurrent(dividerKind, AtPercent(circuit.r1Ohms, p1),
                                                        AtPercent(circuit.r2Ohms, p2), AtPercent(uin, s),
                                                        circuit.current));
                // The first corner sets both ends, so no artificial start value can end up in the
                // result.
                if (!spread)
                    spread = Spread{u, u};
                if (Compare(u, spread->low) < 0)
                    spread->low = u;
                if (Compare(u, spread->high) > 0)
                    spread->high = u;
            }
    return *spread;
}

namespace {

// Starts at the first entry, so strides 8, 4 and 2 over E24 give E3 as 10, 22, 47, then E6 and
// E12.
SeriesTable EveryOther(const SeriesTable& finer, std::string name, int stride)
{
    SeriesTable coarser{std::move(name), finer.digits, {}};
    for (std::size_t i = 0; i < finer.mantissas.size(); i += static_cast<std::size_t>(stride))
        coarser.mantissas.push_back(finer.mantissas[i]);
    return coarser;
}

// Built once and kept to the end of the program. SeriesNamed hands out references into it, and
// SetSeries relies on their addresses staying the same.
const std::vector<SeriesTable>& AllSeries()
{
    static const std::vector<SeriesTable> all = [] {
        const SeriesTable e24{"E24", 2, {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                         33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91}};
        const SeriesTable e192{"E192",
                               3,
                               {100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118,
                                120, 121, 123, 124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142,
                                143, 145, 147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167, 169,
                                172, 174, 176, 178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
                                205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243,
                                246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
                                294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348,
                                352, 357, 361, 365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417,
                                422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481, 487, 493, 499,
                                505, 511, 517, 523, 530, 536, 542, 549, 556, 562, 569, 576, 583, 590, 597,
                                604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690, 698, 706, 715,
                                723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
                                866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988}};
        return std::vector<SeriesTable>{EveryOther(e24, "E3", 8),
                                        EveryOther(e24, "E6", 4),
                                        EveryOther(e24, "E12", 2),
                                        e24,
                                        EveryOther(e192, "E48", 4),
                                        EveryOther(e192, "E96", 2),
                                        e192};
    }();
    return all;
}

}  // namespace

const SeriesTable& SeriesNamed(std::string_view name)
{
    for (const SeriesTable& table : AllSeries())
        if (table.name == name)
            return table;
    throw std::invalid_argument("no series " + std::string(name));
}

void Model::LoadE24()
{
    const SeriesTable& e24 = SeriesNamed("E24");
    // Fill reads the E24 mantissas from this copy in the state, while the other series come
    // straight from their tables.
    std::copy(e24.mantissas.begin(), e24.mantissas.end(), state.E24.begin());
}

void Model::SetSeries(std::string_view name)
{
    const SeriesTable& next = SeriesNamed(name);
    // Choosing the current series again keeps the rows. Another one empties them and sets their
    // number, which must equal the size of the series for Fill.
    if (&next == series_)
        return;
    series_ = &next;
    sheet.rows.assign(static_cast<std::size_t>(next.size()), std::nullopt);
}

void Model::SetCircuit(const CircuitSettings& settings)
{
    circuit = settings;
    // Only the removal of the settings acts at once; new ones show after the next fill.
    if (!settings.Any())
        for (std::optional<Row>& row : sheet.rows)
            if (row)
                row->circuit.reset();
}

void Model::Fill(FillRecord& record)
{
    State& s = state;
    const int n = series_->size();
    const bool e24 = series_->name == "E24";
    const auto mantissa = [&](int index) -> std::uint16_t {
        return e24 ? s.E24.at(static_cast<std::size_t>(index))
                   : series_->mantissas.at(static_cast<std::size_t>(index));
    };
    const Value ten = Value::Of(10);
    record.written.assign(static_cast<std::size_t>(n), std::nullopt);
    // Stays 0 while the decade is set up, then names the row in progress, so after a fault it
    // tells where the fill stopped.
    record.faultRow = 0;
    // Splits the shift into an index within the series and a power of ten. With 24 entries a shift
    // of 25 gives index 1 and decade 10, and -1 gives index 23 and decade 0.1. The decade is
    // rounded to single at each step.
    s.NormShift = s.RatioShift;
    s.Decade = Value::Of(1);
    while (s.NormShift >= n) {
        s.NormShift -= n;
        s.Decade = Store(Mul(s.Decade, ten));
    }
    while (s.NormShift < 0) {
        s.NormShift += n;
        s.Decade = Store(Div(s.Decade, ten));
    }
    int r1Index = s.NormShift;
    for (int row = 0; row < n; ++row) {
        record.faultRow = row + 1;
        const Value r2 = Value::Of(mantissa(row));
        const Value r1 = Mul(Value::Of(mantissa(r1Index)), s.Decade);
        Value uoutCalc;
        // The formulas of OutputWithCurrent without a load. The output is stored as a single
        // before the error is taken from it.
        if (s.DividerKind == 1) {
            const Value top = Mul(r2, s.Uin);
            const Value sum = Add(r1, r2);
            uoutCalc = Store(Div(top, sum));
        } else {
            const Value sum = Add(r1, r2);
            const Value top = Mul(sum, s.Uin);
            uoutCalc = Store(Div(top, r2));
        }
        const Value ratio = Div(uoutCalc, s.Uout);
        const Value percent = Mul(ratio, Value::Of(100));
        const Value errorPct = Store(Sub(percent, Value::Of(100)));
        Row written{mantissa(row), mantissa(r1Index), s.Decade,        uoutCalc,
                    errorPct,      separator,         series_->digits, {}};
        // With settings the circuit's deviation decides the extremes.
        Value deciding = errorPct;
        if (circuit.Any()) {
            written.circuit = ComputeCircuitRow(written, s.DividerKind, s.Uin, s.Uout, circuit);
            deciding = written.circuit->error;
        }
        // Rows are replaced one at a time, so after a fault the rows above are new and those from
        // here on keep their former content.
        sheet.rows.at(static_cast<std::size_t>(row)) = written;
        record.written[static_cast<std::size_t>(row)] = written;
        // Compute presets the extremes to -100 and 100 before its fills, so that the rows can
        // replace them.
        if (Compare(deciding, s.MaxError) > 0)
            s.MaxError = deciding;
        if (Compare(deciding, s.MinError) < 0)
            s.MinError = deciding;
        // Past the last entry r1 continues with the first one of the next decade. This happens
        // once per fill, so the decade ends ten times higher than it began.
        if (++r1Index == n) {
            r1Index = 0;
            s.Decade = Store(Mul(s.Decade, ten));
        }
    }
}

FillRecord Model::FillTable()
{
    FillRecord record;
    record.before = state;
    // Catching here lets the record show the state as the fault left it, partly changed.
    try {
        Fill(record);
    } catch (const Fault& f) {
        record.fault = f.kind;
    }
    record.after = state;
    return record;
}

Outcome Model::Compute(std::string_view uinText, std::string_view uoutText, bool resistive)
{
    Outcome out;
    auto say = [&](std::string text, bool focusUin) {
        out.message = std::move(text);
        out.messageFocusUin = focusUin;
        return out;
    };
    try {
        const Conversion uin = Convert(FirstCommaAsPoint(uinText));
        // The state takes the value before the refusal is checked, so a refused text still changes
        // Uin, and a value too large for a single faults first.
        state.Uin = Store(uin.value);
        if (!uin.accepted)
            return say(kInputMessage, true);
        const Conversion uout = Convert(FirstCommaAsPoint(uoutText));
        state.Uout = Store(uout.value);
        if (!uout.accepted)
            return say(kOutputMessage, false);
    } catch (const Fault& f) {
        out.fault = f.kind;
        return out;
    }
    // Both remembered shifts must start equal to the current one, as the test for a repeated shift
    // reads them from the first pass on.
    state.RatioShift = state.LastShift = state.EarlierShift = 1;
    state.Searching = 1;
    state.DividerKind = resistive ? 1 : 2;
    // Equal voltages pass both this test and the next one.
    if (state.DividerKind == 1 && !(Compare(state.Uin, state.Uout) >= 0))
        return say(kResistiveMessage, true);
    if (state.DividerKind == 2 && Compare(state.Uin, state.Uout) > 0)
        return say(kFeedbackMessage, true);
    for (int column = 0; column < 4; ++column)
        sheet.header[column] = kHeader[column];
    const Value zero = Value::Of(0);
    while (state.Searching != 0) {
        state.MaxError = Value::Of(-100);
        state.MinError = Value::Of(100);
        out.fills.push_back(FillTable());
        if (out.fills.back().fault) {
            out.fault = out.fills.back().fault;
            return out;
        }
        // Kept to see below whether the shift has moved down from the table just filled.
        const std::int32_t filled = state.RatioShift;
        // -1 for kind 1 and 1 for kind 2. When the whole table is too low, kind 1 needs a smaller
        // r1 and kind 2 a larger one; when it is too high, the opposite step is taken.
        const std::int32_t d = 2 * state.DividerKind - 3;
        if (Compare(state.MaxError, zero) < 0)
            state.RatioShift += d;
        if (Compare(state.MinError, zero) > 0)
            state.RatioShift -= d;
        // EarlierShift is the shift of two passes ago. Going 1, 2 and back to 1 means that the
        // error changes sign between neighbouring tables, so the search stops instead of swinging
        // between them.
        if (state.EarlierShift == state.RatioShift)
            state.Searching = 0;
        else if (Compare(state.MaxError, zero) >= 0 && Compare(state.MinError, zero) <= 0)
            state.Searching = 0;
        state.EarlierShift = state.LastShift;
        state.LastShift = state.RatioShift;
        // Set after the first fill without a fault, even if the search later ends with a message.
        steppingEnabled = out.enableStepping = out.focusGrid = true;
        // Below a Decade of zero every table is the same: the search would never end.
        if (state.Searching != 0 && state.Decade.IsZero() && state.RatioShift < filled) {
            state.Searching = 0;
            return say(kNoRatioMessage, true);
        }
    }
    return out;
}

Outcome Model::StepRatio(int step)
{
    Outcome out;
    if (!steppingEnabled)
        return out;
    // The shift has no limits here because Fill brings it into range. It stays changed even when
    // the fill faults.
    state.RatioShift += step;
    out.fills.push_back(FillTable());
    if (out.fills.back().fault)
        out.fault = out.fills.back().fault;
    else
        out.focusGrid = true;
    return out;
}

}  // namespace vantimo::reference
