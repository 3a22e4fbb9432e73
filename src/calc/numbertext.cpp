#include "calc/numbertext.h"

#include <charconv>
#include <cmath>

#include "calc/powers.h"

namespace vantimo {
namespace {

constexpr std::uint64_t kTen17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kTen18 = 1'000'000'000'000'000'000ULL;
constexpr std::uint64_t kTen15 = 1'000'000'000'000'000ULL;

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
std::uint64_t EighteenDigits(long double magnitude, int& exponent)
{
    exponent = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const long double scaled = std::rint(ScaleByPowerOfTen(magnitude, 18 - exponent));
        if (scaled >= static_cast<long double>(kTen18))
            ++exponent;
        else if (scaled < static_cast<long double>(kTen17))
            --exponent;
        else
            return static_cast<std::uint64_t>(scaled);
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

std::string ExponentText(int exponent) { return "E" + IntegerText(exponent); }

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

DecimalDigits Decompose(long double value)
{
    DecimalDigits d;
    if (value == 0)
        return d;
    d.negative = std::signbit(value);
    if (std::isinf(value)) {
        d.kind = DecimalDigits::Kind::Infinite;
        return d;
    }
    d.kind = DecimalDigits::Kind::Finite;
    const std::uint64_t n = EighteenDigits(std::fabs(value), d.exponent);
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

std::string GeneralText(long double value, const DecimalSeparator& separator)
{
    return GeneralText(Decompose(value), separator);
}

std::string GeneralText(const DecimalDigits& d, const DecimalSeparator& separator)
{
    switch (d.kind) {
    case DecimalDigits::Kind::Zero: return "0";
    case DecimalDigits::Kind::Infinite: return "INF";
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
