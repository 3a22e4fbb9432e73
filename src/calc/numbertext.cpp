#include "calc/numbertext.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "calc/powers.h"

namespace vantimo {
namespace {

constexpr std::uint64_t kTen17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kTen18 = 1'000'000'000'000'000'000ULL;
constexpr std::uint64_t kTen15 = 1'000'000'000'000'000ULL;
constexpr std::uint64_t kTen12 = 1'000'000'000'000ULL;
constexpr std::int64_t kLog10Of2Times2To32 = 1'292'913'986;  // floor(log10(2) * 2^32)
constexpr Extended kTwoTo62 = Extended::FromBits({0x8000000000000000ULL, 16383 + 62});

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text)
        count += IsContinuationByte(c) ? 0 : 1;
    return count;
}

// A finite non-zero magnitude rounded to 18 significant digits by scaling:
// n x 10^(exponent - 18), 10^17 <= n < 10^18. Its 15 digits, half up on the
// 16th, are the first 15 of n + 500.
struct Rounded {
    bool negative = false;
    bool missed = false;  // the shortcut alone was asked for and does not apply
    int exponent = 0;
    std::uint64_t n = 0;
};

constexpr std::uint64_t kHalfUp = 500;

// 0.d1...d15 x 10^exponent: d1...d15 as the integer q, 10^14 <= q < 10^15;
// a carry out of the first digit leaves 1.
struct Fifteen {
    int exponent;
    std::uint64_t q;
};

Fifteen FifteenOf(const Rounded& rounded)
{
    const std::uint64_t q = (rounded.n + kHalfUp) / 1000;
    if (q == kTen15)
        return {rounded.exponent + 1, q / 10};
    return {rounded.exponent, q};
}

// Digits are kept as the bytes of a word, the first in its lowest byte, as
// memory holds them on the processors the program is built for.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint64_t kZeroBytes = 0x3030303030303030ULL;  // "00000000"

// Three decimal digits as the low three bytes of a word, for each value
// below 1000.
constexpr auto kDigitTriples = [] {
    std::array<std::uint32_t, 1000> triples{};
    for (unsigned i = 0; i < 1000; ++i)
        triples[i] = (0x30 | i / 100) | (0x30 | i / 10 % 10) << 8 | (0x30 | i % 10) << 16;
    return triples;
}();

// The six digits of value < 10^6, with its leading zeros: two triples from
// the table, which do not wait for one another.
std::uint64_t SixDigits(std::uint32_t value)
{
    const std::uint32_t high = value / 1000;
    return kDigitTriples[high] | std::uint64_t{kDigitTriples[value - high * 1000]} << 24;
}

// How many of the first `count` (1..8) digits of the word run up to the last
// one that is not '0'; 0 for eight '0's. The first digit is not '0' where
// count < 8.
std::size_t Significant(std::uint64_t digits, std::size_t count)
{
    const std::uint64_t values = (digits ^ kZeroBytes) << (8 * (8 - count));  // the rest shifted out
    return count - static_cast<std::size_t>(std::countl_zero(values) / 8);
}

// The digits of 10^14 <= q < 10^15 at out (16 bytes, a '0' last) and how many
// there are without the trailing zeros.
std::size_t PutDigits(char* out, std::uint64_t q)
{
    const std::uint64_t head = EightDigits(static_cast<std::uint32_t>(q / 10'000'000));
    const std::uint64_t tail = EightDigits(static_cast<std::uint32_t>(q % 10'000'000 * 10));
    std::memcpy(out, &head, sizeof head);
    std::memcpy(out + 8, &tail, sizeof tail);
    const std::size_t more = Significant(tail, 8);
    return more != 0 ? 8 + more : Significant(head, 8);
}

// A normal extended value without its sign: mantissa x 2^(exponent - 63),
// bit 63 of the mantissa set.
struct Normal {
    std::uint64_t mantissa;
    int exponent;
};

__extension__ typedef unsigned __int128 U128;

constexpr std::uint64_t kHalf = 0x8000000000000000ULL;

constexpr Normal NormalOf(Extended factor)
{
    const soft80::Bits bits = factor.ToBits();
    return {bits.mantissa, (bits.signExponent & 0x7FFF) - 16383};
}

// The factors of ScaleByPowerOfTen taken apart.
template<std::size_t N>
constexpr std::array<Normal, N> NormalsOf(const Extended (&factors)[N])
{
    std::array<Normal, N> normals{};
    for (std::size_t i = 0; i < N; ++i)
        normals[i] = NormalOf(factors[i]);
    return normals;
}
constexpr auto kSmallFactors = NormalsOf(kSmallPowers);
constexpr auto kMediumFactors = NormalsOf(kMediumPowers);

// x * factor as the extended multiply gives it where the product is normal:
// the exact 128-bit product of the mantissas rounded once to 64 bits, ties to
// even.
[[gnu::always_inline]] inline Normal Multiply(Normal x, Normal factor)
{
    const U128 product = static_cast<U128>(x.mantissa) * factor.mantissa;
    auto high = static_cast<std::uint64_t>(product >> 64);
    auto low = static_cast<std::uint64_t>(product);
    const auto shift = static_cast<unsigned>(~high >> 63);  // 1 where bit 126 leads
    high = high << shift | (low >> 63 & shift);
    low <<= shift;
    int exponent = x.exponent + factor.exponent + 1 - static_cast<int>(shift);
    high += low > kHalf - (high & 1) ? 1 : 0;  // above half, or half and odd
    if (high == 0) {  // the carry made 2^64
        high = kHalf;
        ++exponent;
    }
    return {high, exponent};
}

// value / 2^shift (shift 1..63) rounded to the nearest integer, ties to even.
std::uint64_t RoundedShift(std::uint64_t value, unsigned shift)
{
    const std::uint64_t whole = value >> shift;
    const std::uint64_t rest = value & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return whole + (rest > half - (whole & 1) ? 1 : 0);
}

// What RoundToInt64 gives for 1 <= x < 2^62.
std::uint64_t NearestInteger(Normal x)
{
    return RoundedShift(x.mantissa, static_cast<unsigned>(63 - x.exponent));
}

// The magnitude scaled by a power of ten and rounded to an integer.
struct Scaled {
    enum Outcome { Integer, TooLarge, Unhandled };  // TooLarge: 2^62 or more, beyond RoundToInt64
    Outcome outcome;
    std::uint64_t n;
};

// ScaleByPowerOfTen and RoundToInt64 themselves.
class ExtendedScaling {
public:
    explicit ExtendedScaling(Extended magnitude) : magnitude_(magnitude) {}
    Scaled operator()(int power) const
    {
        const Extended scaled = ScaleByPowerOfTen(magnitude_, power);
        if (!(scaled < kTwoTo62))
            return {Scaled::TooLarge, 0};
        return {Scaled::Integer, static_cast<std::uint64_t>(scaled.RoundToInt64())};
    }

private:
    Extended magnitude_;
};

// The same roundings in integer arithmetic for a normal magnitude, where
// ScaleByPowerOfTen multiplies (power 0..511): a few cycles where the x87
// or the software format costs a hundred.
class IntegerScaling {
public:
    explicit IntegerScaling(Normal magnitude) : magnitude_(magnitude) {}
    [[gnu::always_inline]] Scaled operator()(int power) const
    {
        if (static_cast<unsigned>(power) >= 512)
            return {Scaled::Unhandled, 0};
        Normal x = Multiply(magnitude_, kSmallFactors[static_cast<unsigned>(power) % 32]);
        if (power >= 32)  // at(): a power past the table faults instead of reading on
            x = Multiply(x, kMediumFactors.at(static_cast<unsigned>(power) / 32));
        if (x.exponent >= 62)
            return {Scaled::TooLarge, 0};
        if (x.exponent < 0)
            return {Scaled::Unhandled, 0};
        return {Scaled::Integer, NearestInteger(x)};
    }

private:
    Normal magnitude_;
};

// 5^p for p = 0..17, each below 2^40.
constexpr auto kFivePowers = [] {
    std::array<std::uint64_t, 18> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 5;
    }
    return powers;
}();

// The same for a single's magnitude, significand x 2^scale with
// significand < 2^24: up to 10^17 its product with the power has at most 64
// bits, so the extended multiply is exact and the one rounding left is to the
// nearest integer. Larger powers take the integer scaling of its normal form.
class SingleScaling {
public:
    SingleScaling(std::uint64_t significand, int scale, Normal normal)
        : significand_(significand),
          scale_(scale),
          normal_(normal)
    {
    }
    [[gnu::always_inline]] Scaled operator()(int power) const
    {
        if (static_cast<unsigned>(power) >= kFivePowers.size())
            return IntegerScaling(normal_)(power);
        const std::uint64_t product = significand_ * kFivePowers[static_cast<unsigned>(power)];
        const int shift = scale_ + power;  // the scaled value is product x 2^shift
        const int top = 63 - std::countl_zero(product) + shift;
        if (top >= 62)
            return {Scaled::TooLarge, 0};
        if (top < 0)
            return {Scaled::Unhandled, 0};
        if (shift >= 0)
            return {Scaled::Integer, product << shift};
        return {Scaled::Integer, RoundedShift(product, static_cast<unsigned>(-shift))};  // 1..63, as top >= 0
    }

private:
    std::uint64_t significand_;
    int scale_;
    Normal normal_;
};

// The magnitude, whose binary exponent is binaryExponent, rounded to 18
// digits by extended-precision scaling, ties to even. False where the scaling
// could not take a power.
template<class Scaling>
[[gnu::always_inline]] inline bool RoundMagnitude(const Scaling& scale, int binaryExponent, Rounded& rounded)
{
    // floor(log10(2^e)) + 1: the scaled value then lies in [10^17, 2 * 10^18),
    // so at most one step up follows.
    int exponent = static_cast<int>((static_cast<std::int64_t>(binaryExponent) * kLog10Of2Times2To32) >> 32)
                   + 1;
    std::uint64_t n = kTen17;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Scaled scaled = scale(18 - exponent);
        if (scaled.outcome == Scaled::Unhandled)
            return false;
        if (scaled.outcome == Scaled::TooLarge) {
            ++exponent;  // not reached: the estimate is never that far off
            continue;
        }
        n = scaled.n;
        if (n >= kTen18)
            ++exponent;
        else if (n < kTen17)
            --exponent;
        else
            break;
    }
    rounded.exponent = exponent;
    rounded.n = n;
    return true;
}

[[gnu::noinline]] void RoundByScaling(Extended magnitude, int binaryExponent, Rounded& rounded)
{
    RoundMagnitude(ExtendedScaling(magnitude), binaryExponent, rounded);
}

// How Round reaches the 18 digits: the shortcut where it applies and the
// scaling elsewhere, or one of them alone (for the tests that compare them).
enum class Way { Shortcut, ShortcutOnly, Scaling };

// A finite non-zero value: the shortcut where `way` allows it and the value
// is a normal one, the scaling of its magnitude (made only then) elsewhere.
template<class Shortcut, class Magnitude>
[[gnu::always_inline]] inline DecimalDigits::Kind RoundFinite(bool normal, const Shortcut& shortcut,
                                                              int binaryExponent, Way way,
                                                              Magnitude magnitude, Rounded& rounded)
{
    if (way != Way::Scaling && normal && RoundMagnitude(shortcut, binaryExponent, rounded))
        return DecimalDigits::Kind::Finite;
    if (way == Way::ShortcutOnly)
        rounded.missed = true;
    else
        RoundByScaling(magnitude(), binaryExponent, rounded);
    return DecimalDigits::Kind::Finite;
}

// Zero, Infinite, NotANumber, or Finite with `rounded` filled, or missed set.
// (Not an optional: built in memory and read back wider, it waits for the
// stores.)
DecimalDigits::Kind Round(Extended value, Way way, Rounded& rounded)
{
    if (value.IsNan())
        return DecimalDigits::Kind::NotANumber;
    if (value == 0)
        return DecimalDigits::Kind::Zero;
    rounded.negative = value < 0;
    if (value.IsInf())
        return DecimalDigits::Kind::Infinite;
    const soft80::Bits bits = value.ToBits();
    const int biased = bits.signExponent & 0x7FFF;
    // Subnormal (and unnormal) extended values take the extended way.
    const bool normal = biased != 0 && (bits.mantissa & kHalf) != 0;
    return RoundFinite(
        normal, IntegerScaling({bits.mantissa, biased - 16383}), value.Ilogb(), way,
        [&] { return value.Abs(); }, rounded);
}

// The same for a single, whose binary exponent its own bits give; every
// single is a normal extended value.
[[gnu::always_inline]] inline DecimalDigits::Kind Round(float value, Way way, Rounded& rounded)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const auto biased = static_cast<int>((bits >> 23) & 0xFF);
    const std::uint32_t mantissa = bits & 0x7FFFFF;
    rounded.negative = (bits >> 31) != 0;
    if (biased == 0xFF)
        return mantissa != 0 ? DecimalDigits::Kind::NotANumber : DecimalDigits::Kind::Infinite;
    if (biased == 0 && mantissa == 0)
        return DecimalDigits::Kind::Zero;
    const int binaryExponent = biased != 0 ? biased - 127 : (31 - std::countl_zero(mantissa)) - 149;
    const std::uint64_t significand = biased != 0 ? mantissa | 0x800000U : mantissa;
    const Normal normal{significand << std::countl_zero(significand), binaryExponent};
    const SingleScaling shortcut(significand, biased != 0 ? biased - 150 : -149, normal);
    return RoundFinite(
        true, shortcut, binaryExponent, way, [&] { return Extended(value < 0 ? -value : value); }, rounded);
}

bool Fixed(int exponent) { return exponent >= -3 && exponent <= 15; }

// The longest general text has 26 bytes: a sign, 15 digits, a separator of
// up to 4 bytes and an exponent of up to 6 characters ("E-4951"); a fixed
// one has 15 digits and up to 14 zeros or 3 leading zeros instead.
void PutZeros(CellText& text, std::size_t count)
{
    text.Append(std::string_view("00000000000000", 14).substr(0, count));
}

void PutExponent(CellText& text, int exponent)
{
    char digits[8] = {'E'};
    text.Append({digits, static_cast<std::size_t>(std::to_chars(digits + 1, std::end(digits), exponent).ptr
                                                  - digits)});
}

void PutScientificMantissa(CellText& text, std::string_view digits, std::string_view separator)
{
    text.Append(digits.substr(0, 1));
    if (digits.size() > 1)
        text.Append(separator).Append(digits.substr(1));
}

void PutGeneral(CellText& text, bool negative, std::string_view digits, int exponent,
                std::string_view separator, Notation notation)
{
    if (negative)
        text.Append("-");
    if (notation == Notation::Scientific || !Fixed(exponent)) {
        PutScientificMantissa(text, digits, separator);
        PutExponent(text, exponent - 1);
        return;
    }
    if (exponent <= 0) {
        text.Append("0").Append(separator);
        PutZeros(text, static_cast<std::size_t>(-exponent));
        text.Append(digits);
        return;
    }
    const auto whole = static_cast<std::size_t>(exponent);
    if (digits.size() <= whole) {
        text.Append(digits);
        PutZeros(text, whole - digits.size());
        return;
    }
    text.Append(digits.substr(0, whole)).Append(separator).Append(digits.substr(whole));
}

}  // namespace

// In lanes that do not wait for one another: two of four digits, four of
// two, eight of one. Each division is a multiply that is exact for the
// lane's range.
std::uint64_t EightDigits(std::uint32_t value)
{
    const std::uint64_t fours = value / 10'000 | std::uint64_t{value % 10'000} << 32;
    const std::uint64_t hundreds = (fours * 5243 >> 19) & 0x0000007F0000007FULL;  // lane / 100
    const std::uint64_t twos = hundreds | (fours - hundreds * 100) << 16;
    const std::uint64_t tens = (twos * 103 >> 10) & 0x000F000F000F000FULL;  // lane / 10
    return (tens | (twos - tens * 10) << 8) | kZeroBytes;
}

CellText& CellText::Append(std::string_view more)
{
    if (more.size() > kCapacity - size_)
        throw std::length_error("a cell text of more than 31 bytes");
    std::memcpy(bytes_ + size_, more.data(), more.size());
    size_ = static_cast<std::uint8_t>(size_ + more.size());
    return *this;
}

DecimalSeparator DecimalSeparator::FromSetting(std::string_view utf8)
{
    DecimalSeparator separator;
    // A digit would make the texts unreadable (and the short texts drop
    // zeros up to the separator).
    if (utf8.empty() || utf8.size() > sizeof separator.bytes_ || CharacterCount(utf8) != 1
        || IsContinuationByte(utf8[0]) || (utf8[0] >= '0' && utf8[0] <= '9'))
        return separator;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        separator.bytes_[i] = utf8[i];
    separator.size_ = static_cast<std::uint8_t>(utf8.size());
    return separator;
}

namespace {

template<class Value>
std::optional<DecimalDigits> DecomposeWith(Value value, Way way)
{
    DecimalDigits d;
    Rounded rounded;
    d.kind = Round(value, way, rounded);
    if (rounded.missed)
        return std::nullopt;
    if (d.kind == DecimalDigits::Kind::Zero || d.kind == DecimalDigits::Kind::NotANumber)
        return d;
    d.negative = rounded.negative;
    if (d.kind == DecimalDigits::Kind::Finite) {
        const Fifteen fifteen = FifteenOf(rounded);
        char digits[16];
        d.digits.assign(digits, PutDigits(digits, fifteen.q));
        d.exponent = fifteen.exponent;
    }
    return d;
}

}  // namespace

DecimalDigits Decompose(Extended value) { return *DecomposeWith(value, Way::Shortcut); }

DecimalDigits DecomposeByScaling(Extended value) { return *DecomposeWith(value, Way::Scaling); }

namespace {

template<class Value>
std::optional<ScaledDigits> ScaleWith(Value value, Way way)
{
    Rounded rounded;
    const DecimalDigits::Kind kind = Round(value, way, rounded);
    if (rounded.missed)
        return std::nullopt;
    if (kind != DecimalDigits::Kind::Finite)
        return ScaledDigits{};
    return ScaledDigits{rounded.n, rounded.exponent};
}

}  // namespace

ScaledDigits ScaleByScaling(Extended value) { return *ScaleWith(value, Way::Scaling); }

std::optional<ScaledDigits> ScaleByShortcut(Extended value) { return ScaleWith(value, Way::ShortcutOnly); }

std::optional<ScaledDigits> ScaleByShortcut(float value) { return ScaleWith(value, Way::ShortcutOnly); }

CellText GeneralText(Extended value, const DecimalSeparator& separator, Notation notation)
{
    Rounded rounded;
    switch (Round(value, Way::Shortcut, rounded)) {
    case DecimalDigits::Kind::Zero: return CellText("0");
    case DecimalDigits::Kind::Infinite: return CellText("INF");
    case DecimalDigits::Kind::NotANumber: return CellText("NAN");
    case DecimalDigits::Kind::Finite: break;
    }
    const Fifteen fifteen = FifteenOf(rounded);
    char digits[16];
    const std::size_t count = PutDigits(digits, fifteen.q);
    CellText text;
    PutGeneral(text, rounded.negative, {digits, count}, fifteen.exponent, separator.view(), notation);
    return text;
}

CellText GeneralText(const DecimalDigits& d, const DecimalSeparator& separator, Notation notation)
{
    switch (d.kind) {
    case DecimalDigits::Kind::Zero: return CellText("0");
    case DecimalDigits::Kind::Infinite: return CellText("INF");
    case DecimalDigits::Kind::NotANumber: return CellText("NAN");
    case DecimalDigits::Kind::Finite: break;
    }
    CellText text;
    PutGeneral(text, d.negative, d.digits, d.exponent, separator.view(), notation);
    return text;
}

namespace {

// The six leading digits of a rounded value, and whether a digit after them
// is not zero.
struct LeadingDigits {
    std::uint64_t digits;
    bool more;
};

// Four bytes of the word from byte `from` at out.
void PutFour(char* out, std::uint64_t word, std::size_t from)
{
    const auto four = static_cast<std::uint32_t>(word >> (8 * from));
    std::memcpy(out, &four, sizeof four);
}

// The short text of the fixed form: the general text cut to six characters,
// the separator one of them.
CellText ShortFixedText(const LeadingDigits& leading, std::size_t sign, int exponent, std::string_view point)
{
    CellText text;
    char* out = text.data();
    out[0] = '-';
    std::size_t size = sign;
    const std::size_t digits = leading.more ? 7 : Significant(leading.digits, 6);
    // Every copy takes four bytes, and none reaches past the fifteen.
    if (exponent <= 0) {
        const auto zeros = static_cast<std::size_t>(-exponent);  // 0..3
        out[size] = '0';
        std::memcpy(out + size + 1, point.data(), 4);
        size += 1 + point.size();
        std::memset(out + size, '0', 3);  // over the separator's unused bytes
        size += zeros;
        PutFour(out + size, leading.digits, 0);
        size += std::min(digits, 4 - sign - zeros);
    } else {
        const auto whole = static_cast<std::size_t>(exponent);  // 1..6 - sign
        std::memcpy(out + size, &leading.digits, 8);  // up to d6: the '0's that pad are digits
        size += whole;
        if (digits > whole && sign + whole < 6) {
            std::memcpy(out + size, point.data(), 4);
            size += point.size();
            PutFour(out + size, leading.digits, whole);
            size += std::min(digits, 5 - sign) - whole;
        }
    }
    text.resize(size);
    return text;
}

// The scientific form: its mantissa cut to the eight characters less the
// exponent's, without the zeros at its end, the separator with the last of
// them. The exponent of a single has at most two digits.
CellText ShortScientificText(const LeadingDigits& leading, std::size_t sign, int exponent,
                             std::string_view point)
{
    const int power = exponent - 1;
    const auto magnitude = static_cast<std::uint32_t>(power < 0 ? -power : power);
    const std::uint32_t tens = magnitude / 10, ones = magnitude % 10;
    const std::size_t digitsAt = power < 0 ? 2 : 1;
    const std::uint32_t exponentDigits = tens != 0 ? (0x30 | tens) | (0x30 | ones) << 8 : 0x30 | ones;
    const std::uint32_t exponentText = 'E' | (power < 0 ? '-' << 8 : 0) | exponentDigits << (8 * digitsAt);
    const std::size_t exponentSize = digitsAt + (tens != 0 ? 2 : 1);
    const std::size_t shown = Significant(leading.digits, 7 - exponentSize - sign);

    CellText text;
    char* out = text.data();
    out[0] = '-';
    std::size_t size = sign;
    out[size] = static_cast<char>(leading.digits);
    size += 1;
    if (shown > 1) {
        std::memcpy(out + size, point.data(), 4);
        size += point.size();
        PutFour(out + size, leading.digits, 1);
        size += shown - 1;
    }
    std::memcpy(out + size, &exponentText, 4);
    size += exponentSize;
    text.resize(size);
    return text;
}

// 0 <= value < 10^6: its six digits with the leading zeros, the ones that
// count shifted down.
CellText SmallIntegerText(std::uint32_t value)
{
    const std::size_t size = 1 + std::size_t{value >= 10} + std::size_t{value >= 100}
                             + std::size_t{value >= 1000} + std::size_t{value >= 10'000}
                             + std::size_t{value >= 100'000};
    const std::uint64_t digits = SixDigits(value) >> (8 * (6 - size));
    CellText text;
    std::memcpy(text.data(), &digits, sizeof digits);
    text.resize(size);
    return text;
}

}  // namespace

CellText ShortText(float value, const DecimalSeparator& separator)
{
    Rounded rounded;
    switch (Round(value, Way::Shortcut, rounded)) {
    case DecimalDigits::Kind::Zero: return CellText("0");
    case DecimalDigits::Kind::Infinite: return CellText(rounded.negative ? "-INF" : "INF");
    case DecimalDigits::Kind::NotANumber: return CellText("NAN");
    case DecimalDigits::Kind::Finite: break;
    }
    // Either form ends within d1...d6, so the six and whether a digit after
    // them is not zero stand for all fifteen: of n + 500 (the half up on the
    // 16th digit), the six are the digits above 10^12 and the other nine of
    // the fifteen are those from 10^3 to 10^12.
    const std::uint64_t halfUp = rounded.n + kHalfUp;
    auto six = static_cast<std::uint32_t>(halfUp / kTen12);
    const bool more = halfUp % kTen12 >= 1000;
    int exponent = rounded.exponent;
    if (six == 1'000'000) {  // the carry out of the first digit
        six = 100'000;
        ++exponent;
    }
    const LeadingDigits leading{SixDigits(six), more};
    const std::size_t sign = rounded.negative ? 1 : 0;
    if (Fixed(exponent) && static_cast<int>(sign) + exponent <= 6)  // the integer part fits
        return ShortFixedText(leading, sign, exponent, separator.view());
    return ShortScientificText(leading, sign, exponent, separator.view());
}

CellText IntegerText(long long value)
{
    if (value >= 0 && value < 1'000'000)
        return SmallIntegerText(static_cast<std::uint32_t>(value));
    CellText text;  // 20 characters at most
    text.resize(static_cast<std::size_t>(
        std::to_chars(text.data(), text.data() + CellText::kCapacity, value).ptr - text.data()));
    return text;
}

}  // namespace vantimo
