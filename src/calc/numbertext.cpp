#include "calc/numbertext.h"

#include <bit>
#include <charconv>
#include <cstring>

#include "calc/powers.h"

namespace vantimo {
namespace {

constexpr std::uint64_t kTen17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kTen18 = 1'000'000'000'000'000'000ULL;
constexpr std::uint64_t kTen15 = 1'000'000'000'000'000ULL;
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

// The first `count` characters; a separator may take more than one byte.
std::string_view CharacterPrefix(std::string_view text, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t seen = 0; end < text.size(); ++end) {
        if (!IsContinuationByte(text[end]) && seen++ == count)
            break;
    }
    return text.substr(0, end);
}

// A finite non-zero value rounded to 15 significant digits:
// 0.d1d2...d(count) x 10^exponent, without trailing zeros.
struct Rounded {
    bool negative;
    int exponent;
    int count;
    char digits[15];
};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Four decimal digits of value < 10000 at out.
void PutFourDigits(char* out, std::uint32_t value)
{
    std::memcpy(out, kDigitPairs + 2 * (value / 100), 2);
    std::memcpy(out + 2, kDigitPairs + 2 * (value % 100), 2);
}

// The 15 digits of 10^14 <= q < 10^15, in groups that do not wait for one
// another.
void PutFifteenDigits(char* out, std::uint64_t q)
{
    const auto high = static_cast<std::uint32_t>(q / 100'000'000);  // 7 digits
    const auto low = static_cast<std::uint32_t>(q % 100'000'000);
    out[0] = static_cast<char>('0' + high / 1'000'000);
    std::memcpy(out + 1, kDigitPairs + 2 * (high / 10'000 % 100), 2);
    PutFourDigits(out + 3, high % 10'000);
    PutFourDigits(out + 7, low / 10'000);
    PutFourDigits(out + 11, low % 10'000);
}

// The magnitude, whose binary exponent is binaryExponent, rounded to 15
// digits: first to 18 by extended-precision scaling, ties to even, then half
// up on the 16th digit; a carry out of the first digit leaves 1.
void RoundMagnitude(Extended magnitude, int binaryExponent, Rounded& rounded)
{
    // floor(log10(2^e)) + 1: the scaled value then lies in [10^17, 2 * 10^18),
    // so at most one step up follows.
    int exponent = static_cast<int>((static_cast<std::int64_t>(binaryExponent) * kLog10Of2Times2To32) >> 32)
                   + 1;
    std::uint64_t n = kTen17;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Extended scaled = ScaleByPowerOfTen(magnitude, 18 - exponent);
        if (!(scaled < kTwoTo62)) {
            ++exponent;  // not reached: the estimate is never that far off
            continue;
        }
        n = static_cast<std::uint64_t>(scaled.RoundToInt64());
        if (n >= kTen18)
            ++exponent;
        else if (n < kTen17)
            --exponent;
        else
            break;
    }
    std::uint64_t q = n / 1000 + (n % 1000 >= 500 ? 1 : 0);
    if (q == kTen15) {
        q /= 10;
        ++exponent;
    }
    rounded.exponent = exponent;
    PutFifteenDigits(rounded.digits, q);
    rounded.count = 15;
    while (rounded.digits[rounded.count - 1] == '0')  // d1 is never 0
        --rounded.count;
}

// Zero, Infinite, NotANumber, or Finite with `rounded` filled.
DecimalDigits::Kind Round(Extended value, Rounded& rounded)
{
    if (value.IsNan())
        return DecimalDigits::Kind::NotANumber;
    if (value == 0)
        return DecimalDigits::Kind::Zero;
    rounded.negative = value < 0;
    if (value.IsInf())
        return DecimalDigits::Kind::Infinite;
    RoundMagnitude(value.Abs(), value.Ilogb(), rounded);
    return DecimalDigits::Kind::Finite;
}

// The same for a single, whose binary exponent its own bits give.
DecimalDigits::Kind Round(float value, Rounded& rounded)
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
    RoundMagnitude(Extended(value < 0 ? -value : value), binaryExponent, rounded);
    return DecimalDigits::Kind::Finite;
}

bool Fixed(int exponent) { return exponent >= -3 && exponent <= 15; }

// Room for the longest text: a sign, 15 digits, up to 14 more or 3 leading
// zeros, a separator of up to 4 bytes, or an exponent of up to 6 characters.
class TextBuffer {
public:
    void Put(char c) { bytes_[size_++] = c; }
    void Put(std::string_view text)
    {
        std::memcpy(bytes_ + size_, text.data(), text.size());
        size_ += text.size();
    }
    void PutZeros(std::size_t count)
    {
        std::memset(bytes_ + size_, '0', count);
        size_ += count;
    }
    void PutExponent(int exponent)
    {
        Put('E');
        size_ = static_cast<std::size_t>(std::to_chars(bytes_ + size_, bytes_ + sizeof bytes_, exponent).ptr
                                         - bytes_);
    }
    std::string_view view() const { return {bytes_, size_}; }

private:
    char bytes_[48];
    std::size_t size_ = 0;
};

void PutScientificMantissa(TextBuffer& text, std::string_view digits, std::string_view separator)
{
    text.Put(digits[0]);
    if (digits.size() > 1) {
        text.Put(separator);
        text.Put(digits.substr(1));
    }
}

void PutGeneral(TextBuffer& text, bool negative, std::string_view digits, int exponent,
                std::string_view separator, Notation notation)
{
    if (negative)
        text.Put('-');
    if (notation == Notation::Scientific || !Fixed(exponent)) {
        PutScientificMantissa(text, digits, separator);
        text.PutExponent(exponent - 1);
        return;
    }
    if (exponent <= 0) {
        text.Put('0');
        text.Put(separator);
        text.PutZeros(static_cast<std::size_t>(-exponent));
        text.Put(digits);
        return;
    }
    const auto whole = static_cast<std::size_t>(exponent);
    if (digits.size() <= whole) {
        text.Put(digits);
        text.PutZeros(whole - digits.size());
        return;
    }
    text.Put(digits.substr(0, whole));
    text.Put(separator);
    text.Put(digits.substr(whole));
}

}  // namespace

DecimalSeparator DecimalSeparator::FromSetting(std::string_view utf8)
{
    DecimalSeparator separator;
    if (utf8.empty() || utf8.size() > sizeof separator.bytes_ || CharacterCount(utf8) != 1
        || IsContinuationByte(utf8[0]))
        return separator;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        separator.bytes_[i] = utf8[i];
    separator.size_ = static_cast<std::uint8_t>(utf8.size());
    return separator;
}

DecimalDigits Decompose(Extended value)
{
    DecimalDigits d;
    Rounded rounded;
    d.kind = Round(value, rounded);
    if (d.kind == DecimalDigits::Kind::Zero || d.kind == DecimalDigits::Kind::NotANumber)
        return d;
    d.negative = rounded.negative;
    if (d.kind == DecimalDigits::Kind::Finite) {
        d.digits.assign(rounded.digits, static_cast<std::size_t>(rounded.count));
        d.exponent = rounded.exponent;
    }
    return d;
}

std::string GeneralText(Extended value, const DecimalSeparator& separator, Notation notation)
{
    Rounded rounded;
    switch (Round(value, rounded)) {
    case DecimalDigits::Kind::Zero: return "0";
    case DecimalDigits::Kind::Infinite: return "INF";
    case DecimalDigits::Kind::NotANumber: return "NAN";
    case DecimalDigits::Kind::Finite: break;
    }
    TextBuffer text;
    PutGeneral(text, rounded.negative, {rounded.digits, static_cast<std::size_t>(rounded.count)},
               rounded.exponent, separator.view(), notation);
    return std::string(text.view());
}

std::string GeneralText(const DecimalDigits& d, const DecimalSeparator& separator, Notation notation)
{
    switch (d.kind) {
    case DecimalDigits::Kind::Zero: return "0";
    case DecimalDigits::Kind::Infinite: return "INF";
    case DecimalDigits::Kind::NotANumber: return "NAN";
    case DecimalDigits::Kind::Finite: break;
    }
    TextBuffer text;
    PutGeneral(text, d.negative, d.digits, d.exponent, separator.view(), notation);
    return std::string(text.view());
}

std::string ShortText(float value, const DecimalSeparator& separator)
{
    Rounded rounded;
    switch (Round(value, rounded)) {
    case DecimalDigits::Kind::Zero: return "0";
    case DecimalDigits::Kind::Infinite: return rounded.negative ? "-INF" : "INF";
    case DecimalDigits::Kind::NotANumber: return "NAN";
    case DecimalDigits::Kind::Finite: break;
    }
    const std::string_view digits(rounded.digits, static_cast<std::size_t>(rounded.count));
    const int integerWidth = (rounded.negative ? 1 : 0) + (rounded.exponent > 0 ? rounded.exponent : 1);
    TextBuffer text;
    if (Fixed(rounded.exponent) && integerWidth <= 6) {
        PutGeneral(text, rounded.negative, digits, rounded.exponent, separator.view(), Notation::General);
        return std::string(CharacterPrefix(text.view(), 6));
    }

    TextBuffer exponent;
    exponent.PutExponent(rounded.exponent - 1);
    if (rounded.negative)
        text.Put('-');
    PutScientificMantissa(text, digits, separator.view());
    // d1 is never 0, so dropping zeros stops at the separator or before it.
    std::string cut(CharacterPrefix(text.view(), 8 - exponent.view().size()));
    cut.erase(cut.find_last_not_of('0') + 1);
    if (cut.ends_with(separator.view()))
        cut.resize(cut.size() - separator.view().size());
    return cut.append(exponent.view());
}

std::string IntegerText(long long value)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace vantimo
