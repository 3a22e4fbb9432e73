/*
 * Turns typed text into an extended value in one left-to-right pass. ConvertNumber walks a Reader
 * over the text, gathers the digits on both sides of the point as one whole number, and applies
 * point and exponent together as one power of ten at the end. Only a full stop counts as the
 * point, so a text with a comma has to go through WithFirstCommaAsPoint first.
 */
#include "calc/conversion.h"

#include <algorithm>
#include <cstdint>

#include "calc/powers.h"

namespace vantimo {
namespace {

// Exponents and digit counts saturate here: far beyond every power that still
// changes the result, and far from the 64-bit limit.
constexpr std::int64_t kSaturation = 1'000'000'000'000'000LL;

// digitValue and next do not test for the end, so call them only after digit() has returned true.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ == text_.size(); }
    bool digit() const { return !atEnd() && text_[pos_] >= '0' && text_[pos_] <= '9'; }
    int digitValue() const { return text_[pos_] - '0'; }
    bool take(char c)
    {
        if (atEnd() || text_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }
    bool takeEither(char a, char b) { return take(a) || take(b); }
    void next() { ++pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::int64_t Saturated(std::int64_t value) { return std::min(value, kSaturation); }

}  // namespace

std::string WithFirstCommaAsPoint(std::string_view text)
{
    std::string copy(text);
    if (const auto comma = copy.find(','); comma != std::string::npos)
        copy[comma] = '.';
    return copy;
}

Conversion ConvertNumber(std::string_view text)
{
    Reader in(text);
    while (in.take(' ')) {
    }
    const bool negative = in.take('-');
    if (!negative)
        in.take('+');
    Conversion refused;
    if (in.atEnd())
        return refused;

    // An alias into refused, so a later refusal returns the digits gathered so far: "12.3x" gives
    // 123.
    Extended& gathered = refused.value;
    std::int64_t fractionDigits = 0;
    const auto gatherDigits = [&](std::int64_t* count) {
        for (; in.digit(); in.next()) {
            gathered = gathered * 10 + in.digitValue();
            if (count)
                *count = Saturated(*count + 1);
        }
    };
    gatherDigits(nullptr);
    if (in.take('.'))
        gatherDigits(&fractionDigits);

    std::int64_t exponent = 0;
    if (in.takeEither('E', 'e')) {
        const bool negativeExponent = in.take('-');
        if (!negativeExponent)
            in.take('+');
        if (!in.digit())
            return refused;
        for (; in.digit(); in.next())
            exponent = Saturated(exponent * 10 + in.digitValue());
        if (negativeExponent)
            exponent = -exponent;
    }
    // Whatever is left over refuses the text, a trailing space included.
    if (!in.atEnd())
        return refused;

    // "1.25E3" gathers 125 and scales it by 10^(3 - 2) to 1250. The limit tests come before the
    // cast because a saturated power does not fit an int.
    const std::int64_t power = exponent - fractionDigits;
    Extended value;
    if (power >= kPowerLimit)
        value = Extended::Infinity();
    else if (power <= -kPowerLimit)
        value = 0;
    else
        value = ScaleByPowerOfTen(gathered, static_cast<int>(power));
    return {true, negative ? -value : value};
}

}  // namespace vantimo
