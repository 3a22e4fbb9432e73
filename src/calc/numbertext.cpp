#include "calc/numbertext.h"

#include <charconv>
#include <cstdint>
#include <iterator>

#include "calc/rounding.h"

namespace vantimo {
namespace {

constexpr std::uint64_t kTen12 = 1'000'000'000'000ULL;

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
    if (notation == Notation::Scientific || !FixedNotation(exponent)) {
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

CellText GeneralText(Extended value, const DecimalSeparator& separator, Notation notation)
{
    rounding::Rounded rounded;
    switch (rounding::Round(value, rounded)) {
    case DecimalDigits::Kind::Zero: return CellText("0");
    case DecimalDigits::Kind::Infinite: return CellText("INF");
    case DecimalDigits::Kind::NotANumber: return CellText("NAN");
    case DecimalDigits::Kind::Finite: break;
    }
    char digits[15];
    const rounding::Fifteen fifteen = rounding::FifteenOf(rounded, digits);
    CellText text;
    PutGeneral(text, rounded.negative, fifteen.digits, fifteen.exponent, separator.view(), notation);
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

// The first `count` characters of a UTF-8 text.
std::string_view Characters(std::string_view utf8, std::size_t count)
{
    std::size_t size = 0;
    for (; size < utf8.size(); ++size)
        if ((static_cast<unsigned char>(utf8[size]) & 0xC0) != 0x80 && count-- == 0)
            break;
    return utf8.substr(0, size);
}

// The scientific form: its mantissa cut to the eight characters less the
// exponent's, without the zeros at its end, the separator with the last of
// them.
CellText ShortScientificText(std::string_view six, bool negative, int exponent, std::string_view separator)
{
    const CellText exponentText = ExponentText(exponent - 1);
    std::string_view digits = six.substr(0, 7 - exponentText.size() - (negative ? 1 : 0));
    digits = digits.substr(0, digits.find_last_not_of('0') + 1);
    CellText text;
    if (negative)
        text.Append("-");
    PutScientificMantissa(text, digits, separator);
    text.Append(exponentText);
    return text;
}

}  // namespace

CellText ShortText(float value, const DecimalSeparator& separator)
{
    rounding::Rounded rounded;
    switch (rounding::Round(Extended(value), rounded)) {
    case DecimalDigits::Kind::Zero: return CellText("0");
    case DecimalDigits::Kind::Infinite: return CellText(rounded.negative ? "-INF" : "INF");
    case DecimalDigits::Kind::NotANumber: return CellText("NAN");
    case DecimalDigits::Kind::Finite: break;
    }
    // Either form ends within d1...d6, so the six and whether a digit after
    // them is not zero stand for all fifteen: of n + 500 (the half up on the
    // 16th digit), the six are the digits above 10^12 and the other nine of
    // the fifteen are those from 10^3 to 10^12.
    const std::uint64_t halfUp = rounded.n + rounding::kHalfUp;
    std::uint64_t six = halfUp / kTen12;
    const bool more = halfUp % kTen12 >= 1000;
    int exponent = rounded.exponent;
    if (six == 1'000'000) {  // the carry out of the first digit
        six = 100'000;
        ++exponent;
    }
    char digits[6];
    std::to_chars(std::begin(digits), std::end(digits), six);
    const std::string_view leading(digits, sizeof digits);
    const int sign = rounded.negative ? 1 : 0;
    if (!FixedNotation(exponent) || sign + exponent > 6)  // the integer part does not fit
        return ShortScientificText(leading, rounded.negative, exponent, separator.view());
    // The general text cut to six characters, which show at most five
    // digits: with a digit after the six, all six stand for it.
    CellText text;
    PutGeneral(text, rounded.negative, more ? leading : leading.substr(0, leading.find_last_not_of('0') + 1),
               exponent, separator.view(), Notation::General);
    return CellText(Characters(text.view(), 6));
}

CellText IntegerText(long long value)
{
    char digits[20];  // "-9223372036854775808"
    return CellText({digits, static_cast<std::size_t>(
                                 std::to_chars(std::begin(digits), std::end(digits), value).ptr - digits)});
}

CellText ExponentText(int exponent)
{
    CellText text;
    PutExponent(text, exponent);
    return text;
}

}  // namespace vantimo
