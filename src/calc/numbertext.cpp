#include "calc/numbertext.h"

#include <charconv>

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

// The magnitude brought to 18 significant digits, x ~ n * 10^(exponent - 18).
std::uint64_t EighteenDigits(Extended magnitude, int& exponent)
{
    // floor(log10(2^e)) + 1 for the binary exponent e: the scaled value then
    // lies in [10^17, 2 * 10^18), so at most one step up follows.
    exponent = static_cast<int>((static_cast<std::int64_t>(magnitude.Ilogb()) * kLog10Of2Times2To32) >> 32) + 1;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Extended scaled = ScaleByPowerOfTen(magnitude, 18 - exponent);
        if (!(scaled < kTwoTo62)) {
            ++exponent;  // not reached: the estimate is never that far off
            continue;
        }
        // Ties to even, as the default rounding mode rounds.
        const auto n = static_cast<std::uint64_t>(scaled.ToInt64());
        if (n >= kTen18)
            ++exponent;
        else if (n < kTen17)
            --exponent;
        else
            return n;
    }
    return kTen17;  // not reached for finite non-zero values
}

void AppendScientific(std::string& text, const DecimalDigits& d, std::string_view separator)
{
    text += d.digits[0];
    if (d.digits.size() > 1) {
        text += separator;
        text.append(d.digits, 1);
    }
}

std::string ExponentText(int exponent)
{
    char buffer[16] = {'E'};
    const auto end = std::to_chars(buffer + 1, buffer + sizeof buffer, exponent).ptr;
    return std::string(buffer, end);
}

}  // namespace

DecimalSeparator DecimalSeparator::FromSetting(std::string_view utf8)
{
    DecimalSeparator separator;
    if (utf8.empty() || utf8.size() > sizeof separator.bytes_ || CharacterCount(utf8) != 1 ||
        IsContinuationByte(utf8[0]))
        return separator;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        separator.bytes_[i] = utf8[i];
    separator.size_ = static_cast<std::uint8_t>(utf8.size());
    return separator;
}

DecimalDigits Decompose(Extended value)
{
    DecimalDigits d;
    if (value.IsNan()) {
        d.kind = DecimalDigits::Kind::NotANumber;
        return d;
    }
    if (value == 0)
        return d;
    d.negative = value.SignBit();
    if (value.IsInf()) {
        d.kind = DecimalDigits::Kind::Infinite;
        return d;
    }
    d.kind = DecimalDigits::Kind::Finite;
    const std::uint64_t n = EighteenDigits(value.Abs(), d.exponent);
    // Half up on the 16th digit; a carry out of the first digit leaves 1.
    std::uint64_t q = n / 1000 + (n % 1000 >= 500 ? 1 : 0);
    if (q == kTen15) {
        q /= 10;
        ++d.exponent;
    }
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, q).ptr;
    d.digits.assign(buffer, end);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

std::string GeneralText(Extended value, const DecimalSeparator& separator)
{
    return GeneralText(Decompose(value), separator);
}

std::string GeneralText(const DecimalDigits& d, const DecimalSeparator& separator)
{
    switch (d.kind) {
    case DecimalDigits::Kind::Zero: return "0";
    case DecimalDigits::Kind::Infinite: return "INF";
    case DecimalDigits::Kind::NotANumber: return "NAN";
    case DecimalDigits::Kind::Finite: break;
    }
    std::string text = d.negative ? "-" : "";
    if (!d.fixed()) {
        AppendScientific(text, d, separator.view());
        return text + ExponentText(d.exponent - 1);
    }
    if (d.exponent <= 0) {
        text += '0';
        text += separator.view();
        text.append(static_cast<std::size_t>(-d.exponent), '0');
        return text + d.digits;
    }
    const auto whole = static_cast<std::size_t>(d.exponent);
    if (d.digits.size() <= whole)
        return text + d.digits + std::string(whole - d.digits.size(), '0');
    text.append(d.digits, 0, whole);
    text += separator.view();
    return text.append(d.digits, whole);
}

std::string ShortText(float value, const DecimalSeparator& separator)
{
    const DecimalDigits d = Decompose(value);
    if (d.kind == DecimalDigits::Kind::Infinite)
        return d.negative ? "-INF" : "INF";
    if (d.kind == DecimalDigits::Kind::NotANumber)
        return "NAN";
    const int integerWidth = (d.negative ? 1 : 0) + (d.exponent > 0 ? d.exponent : 1);
    if (d.kind == DecimalDigits::Kind::Zero || (d.fixed() && integerWidth <= 6))
        return std::string(CharacterPrefix(GeneralText(d, separator), 6));

    const std::string exponent = ExponentText(d.exponent - 1);
    std::string mantissa = d.negative ? "-" : "";
    AppendScientific(mantissa, d, separator.view());
    // d1 is never 0, so dropping zeros stops at the separator or before it.
    std::string cut(CharacterPrefix(mantissa, 8 - exponent.size()));
    cut.erase(cut.find_last_not_of('0') + 1);
    if (cut.ends_with(separator.view()))
        cut.resize(cut.size() - separator.view().size());
    return cut + exponent;
}

std::string IntegerText(long long value)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace vantimo
