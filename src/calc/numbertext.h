// Number texts: the general text of a real number (15 significant digits,
// fixed or scientific notation) and the decimal text of an integer.
//
// Nothing here reads the C locale: the window calls setlocale, which would
// change what printf and strtod do. The decimal separator is handed in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/extended.h"

namespace vantimo {

// One character of text, kept as its UTF-8 bytes.
class DecimalSeparator {
public:
    DecimalSeparator() = default;  // "."
    // The setting when it is exactly one character and not a digit,
    // otherwise ".".
    static DecimalSeparator FromSetting(std::string_view utf8);
    std::string_view view() const { return {bytes_, size_}; }
    friend bool operator==(const DecimalSeparator&, const DecimalSeparator&) = default;

private:
    char bytes_[4] = {'.', 0, 0, 0};
    std::uint8_t size_ = 1;
};

// A text of up to 31 bytes, held in place: the window reads the sheet's 100
// cells after every press, and a string object for each would cost about as
// much as making its digits.
class CellText {
public:
    static constexpr std::size_t kCapacity = 31;

    CellText() = default;
    // std::length_error for a text longer than kCapacity.
    explicit CellText(std::string_view text) { Append(text); }

    // std::length_error where the text would grow past kCapacity.
    CellText& Append(std::string_view more);

    std::size_t size() const { return size_; }
    std::string_view view() const { return {bytes_, size_}; }
    operator std::string_view() const { return view(); }
    friend bool operator==(const CellText& text, std::string_view other) { return text.view() == other; }
    // Onto any output stream, for the tests' messages.
    template<class Stream>
    friend Stream& operator<<(Stream& out, const CellText& text)
    {
        return out << text.view();
    }

    // For the writers that store whole words: all kCapacity bytes, then how
    // many of them make the text.
    char* data() { return bytes_; }
    void resize(std::size_t size) { size_ = static_cast<std::uint8_t>(size); }

private:
    char bytes_[kCapacity];
    std::uint8_t size_ = 0;
};

// The eight decimal digits of value < 10^8 as the bytes of a word, the
// first in its lowest byte (as memory holds them here), leading zeros kept.
std::uint64_t EightDigits(std::uint32_t value);

// A value rounded to 15 significant digits: 0.d1d2d3... x 10^exponent.
struct DecimalDigits {
    enum class Kind { Zero, Infinite, NotANumber, Finite };
    Kind kind = Kind::Zero;
    bool negative = false;
    std::string digits;  // no trailing zeros; empty unless Finite
    int exponent = 0;

    // Fixed notation covers rounded magnitudes from 0.0001 to below 10^15.
    bool fixed() const { return exponent >= -3 && exponent <= 15; }
};

DecimalDigits Decompose(Extended value);
// The same digits by the extended-precision scaling alone, which defines
// them: the texts take a shortcut in integer arithmetic where it gives the
// same roundings, and the tests hold the two together.
DecimalDigits DecomposeByScaling(Extended value);
// The 18 digits before the half-up step to 15, digit for digit: by the
// scaling; by the shortcut alone (for a single, the short texts' own way to
// it), nothing where it does not apply: a value of 10^18 or more, below
// about 10^-494, or a subnormal extended value. All zero for a value without
// digits.
struct ScaledDigits {
    std::uint64_t n = 0;  // 10^17 <= n < 10^18: 0.n x 10^exponent
    int exponent = 0;
    friend bool operator==(const ScaledDigits&, const ScaledDigits&) = default;
};
ScaledDigits ScaleByScaling(Extended value);
std::optional<ScaledDigits> ScaleByShortcut(Extended value);
std::optional<ScaledDigits> ScaleByShortcut(float value);

// General: fixed where DecimalDigits::fixed() holds, else scientific.
// Scientific: the scientific form at every magnitude, for a narrow place
// where a long fixed text would lose its magnitude.
enum class Notation { General, Scientific };

// "0" for both zeros, "INF" for both infinities, "NAN" for every NaN,
// otherwise the 15-digit text.
CellText GeneralText(Extended value, const DecimalSeparator& separator,
                     Notation notation = Notation::General);
CellText GeneralText(const DecimalDigits& digits, const DecimalSeparator& separator,
                     Notation notation = Notation::General);

// The text of the output and deviation columns: at most six characters where
// the general text is fixed and its integer part fits, otherwise a cut
// scientific form of at most eight characters that keeps sign and exponent.
CellText ShortText(float value, const DecimalSeparator& separator);

CellText IntegerText(long long value);

}  // namespace vantimo
