#include "calc/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

#include "calc/digitwords.h"
#include "calc/rounding.h"

namespace vantimo {
namespace {

using rounding::Rounded;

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
    Rounded rounded;
    switch (rounding::Round(value, rounded)) {
    case DecimalDigits::Kind::Zero: return CellText("0");
    case DecimalDigits::Kind::Infinite: return CellText("INF");
    case DecimalDigits::Kind::NotANumber: return CellText("NAN");
    case DecimalDigits::Kind::Finite: break;
    }
    const rounding::Fifteen fifteen = rounding::FifteenOf(rounded);
    char digits[16];
    const std::size_t count = FifteenDigits(digits, fifteen.q);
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
    auto six = static_cast<std::uint32_t>(halfUp / kTen12);
    const bool more = halfUp % kTen12 >= 1000;
    int exponent = rounded.exponent;
    if (six == 1'000'000) {  // the carry out of the first digit
        six = 100'000;
        ++exponent;
    }
    const LeadingDigits leading{SixDigits(six), more};
    const std::size_t sign = rounded.negative ? 1 : 0;
    if (FixedNotation(exponent) && static_cast<int>(sign) + exponent <= 6)  // the integer part fits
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

CellText ExponentText(int exponent)
{
    CellText text;
    PutExponent(text, exponent);
    return text;
}

}  // namespace vantimo
