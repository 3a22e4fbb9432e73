/*
 * Reads the optional circuit settings from text, checks them as a set and works out a table row's
 * resistors, output and divider current with them. The readers answer with a value or a refusal
 * and turn arithmetic faults into refusals, while ComputeCircuitRow and CornerSpread let faults
 * through to the caller. Both of these use OutputWithCurrent, so a row's output and its spread
 * follow one formula. Settings have to pass CheckSettings before a row is computed, because the
 * decade exponent ends up as a table index.
 */
#include "calc/circuitparts.h"

#include <array>
#include <limits>
#include <string>

#include "calc/conversion.h"

namespace vantimo {
namespace {

// 10^0 ... 10^7.
constexpr std::array kPowersOfTen = {1, 10, 100, 1000, 10'000, 100'000, 1'000'000, 10'000'000};

// x 10^power, power from -2 up to 5, in one rounding: x times 10^(power + 2)
// is exact for a single or a mantissa.
Extended TimesPowerOfTen(Extended x, int power)
{
    // For 47 and power 2 this is 47 * 10000 / 100 = 4700. The offset of 2 keeps the index from
    // going negative, and at() throws std::out_of_range for a power outside -2 ... 5.
    return x * kPowersOfTen.at(static_cast<std::size_t>(power + 2)) / 100;
}

struct Prefix {
    std::string_view text;
    int exponent;  // of ten, negated
};
// The micro sign and the Greek letter mu look alike but are different characters, and a text may
// hold either.
constexpr Prefix kCurrentPrefixes[] = {{"p", 12}, {"n", 9}, {"u", 6}, {"\u00B5", 6}, {"\u03BC", 6}, {"m", 3}};

// A number of the voltages' syntax; nothing where it is refused. Throws
// ArithmeticFault where it leaves the extended range.
std::optional<Extended> ReadNumber(std::string_view prepared)
{
    const Conversion conversion = ConvertNumber(prepared);
    if (!conversion.accepted)
        return std::nullopt;
    return conversion.value;
}

// A finite value stored as a single; nothing where it does not fit.
std::optional<float> StoredIfFinite(Extended value)
{
    if (!value.IsFinite())
        return std::nullopt;
    // A finite value can still be too large for a single, 1e39 for instance; the conversion then
    // throws, which counts as not fitting.
    try {
        return value.ToSingle();
    } catch (const ArithmeticFault&) {
        return std::nullopt;
    }
}

// 1 is the kind Calculation stores for the resistive divider; any other value takes the feedback
// formulas.
bool IsResistive(std::int32_t dividerKind) { return dividerKind == 1; }

// The circuit's output with the current, in the order of its formula.
Extended OutputWithCurrent(std::int32_t dividerKind, Extended r1, Extended r2, Extended source,
                           Extended current)
{
    // With 12 V, two resistors of 1000 and 1 mA drawn, the unloaded 6 V drops by 1 mA * 500 to 5.5
    // V. In the feedback circuit a 2.5 V reference with the same parts gives 5 V + 1 V = 6 V.
    // Regrouping the operations could change the last bits of the results.
    if (IsResistive(dividerKind)) {
        const Extended top = r2 * source;
        const Extended sum = r1 + r2;
        const Extended unloaded = top / sum;
        const Extended parallel = r1 * r2 / sum;
        return unloaded - current * parallel;
    }
    const Extended top = (r1 + r2) * source;
    const Extended unloaded = top / r2;
    return unloaded + current * r1;
}

// x at (100 + percent) / 100 of itself; percent negative for the low corner.
Extended AtPercent(Extended x, Extended percent) { return x * (Extended(100) + percent) / 100; }

}  // namespace

const char* SettingRefusalText(SettingRefusal refusal)
{
    switch (refusal) {
    case SettingRefusal::DecadeNotPowerOfTen:
        return "Dekáda R2 musí byť 1, 10, 100, 1k, 10k, 100k alebo 1M Ω !";
    case SettingRefusal::CurrentSyntax: return "Nesprávna hodnota prúdu !";
    case SettingRefusal::CurrentOutOfRange: return "Hodnota prúdu je príliš veľká !";
    case SettingRefusal::CurrentWithoutDecade: return "Prúd sa dá zadať len spolu s dekádou R2 !";
    case SettingRefusal::ToleranceSyntax: return "Nesprávna hodnota tolerancie !";
    case SettingRefusal::ToleranceOutOfRange: return "Tolerancia musí byť aspoň 0 % a menej ako 100 % !";
    }
    return "";
}

SettingRead<int> ReadR2Decade(std::string_view text)
{
    const SettingRead<int> refused{std::nullopt, SettingRefusal::DecadeNotPowerOfTen};
    int exponent = 0;
    if (text.ends_with('k'))
        exponent = 3;
    else if (text.ends_with('M'))
        exponent = 6;
    if (exponent != 0)
        text.remove_suffix(1);
    if (!text.starts_with('1'))
        return refused;
    text.remove_prefix(1);
    // What is left after the 1 may only be zeros, and no more than keep the sum within 6. "10k"
    // leaves one zero, 3 + 1 = 4, the same as "10000"; "1M" allows none.
    if (text.size() > static_cast<std::size_t>(kMostR2DecadeExponent - exponent)
        || text.find_first_not_of('0') != std::string_view::npos)
        return refused;
    return {exponent + static_cast<int>(text.size()), std::nullopt};
}

SettingRead<float> ReadCurrent(std::string_view text)
{
    const SettingRead<float> badSyntax{std::nullopt, SettingRefusal::CurrentSyntax};
    const SettingRead<float> tooLarge{std::nullopt, SettingRefusal::CurrentOutOfRange};
    int prefixExponent = 0;
    for (const Prefix& prefix : kCurrentPrefixes)
        if (text.ends_with(prefix.text)) {
            prefixExponent = prefix.exponent;
            text.remove_suffix(prefix.text.size());
            // At most one prefix is taken off; a second one stays in the text and has to get past
            // the number conversion.
            break;
        }
    const std::string prepared = WithFirstCommaAsPoint(text);
    // Without this test "1e3m" would be put together below as "1e3e-3".
    if (prefixExponent != 0 && prepared.find_first_of("eE") != std::string::npos)
        return badSyntax;
    try {
        // The bare number is read first, so that its syntax is judged before an exponent is
        // attached.
        std::optional<Extended> amperes = ReadNumber(prepared);
        if (!amperes)
            return badSyntax;
        // Read again as text instead of being scaled, so that "1,5u" gives the same bits as
        // "1,5e-6".
        if (prefixExponent != 0)
            amperes = ReadNumber(prepared + "e-" + std::to_string(prefixExponent));
        if (const std::optional<float> stored = StoredIfFinite(*amperes))
            return {stored, std::nullopt};
    } catch (const ArithmeticFault&) {
    }
    // Both a fault during reading and a value that does not fit a single end here.
    return tooLarge;
}

SettingRead<float> ReadTolerancePercent(std::string_view text)
{
    const SettingRead<float> outOfRange{std::nullopt, SettingRefusal::ToleranceOutOfRange};
    try {
        const std::optional<Extended> percent = ReadNumber(WithFirstCommaAsPoint(text));
        if (!percent)
            return {std::nullopt, SettingRefusal::ToleranceSyntax};
        const std::optional<float> stored = StoredIfFinite(*percent);
        // The rounded value is tested, so 99.9999999, which becomes 100 as a single, is refused.
        if (stored && *stored >= 0 && *stored < 100)
            return {stored, std::nullopt};
    } catch (const ArithmeticFault&) {
    }
    return outOfRange;
}

std::optional<SettingRefusal> CheckSettings(const CircuitSettings& settings)
{
    if (settings.r2DecadeExponent
        && (*settings.r2DecadeExponent < 0 || *settings.r2DecadeExponent > kMostR2DecadeExponent))
        return SettingRefusal::DecadeNotPowerOfTen;
    // Comes before the test for a missing decade, so an infinite current is reported as out of
    // range even when the decade is missing too.
    if (settings.current && !Extended(*settings.current).IsFinite())
        return SettingRefusal::CurrentOutOfRange;
    if (settings.current && !settings.r2DecadeExponent)
        return SettingRefusal::CurrentWithoutDecade;
    // Written as a negated range so that a NaN, which fails every comparison, is refused as well.
    if (const auto& t = settings.sourceTolerancePercent; t && !(*t >= 0 && *t < 100))
        return SettingRefusal::ToleranceOutOfRange;
    return std::nullopt;
}

CircuitRow ComputeCircuitRow(const PairRow& pair, const CircuitSettings& settings)
{
    // A mantissa's first digit counts units at R2's decade: 47 at 1 kΩ is
    // 4,7 kΩ, 475 is 4,75 kΩ. With no decade, the table's own numbers.
    const int power = settings.r2DecadeExponent
                          ? *settings.r2DecadeExponent - (Describe(pair.series).digits - 1)
                          : 0;
    CircuitRow row;
    row.current = settings.current.value_or(0);
    row.sourceTolerancePercent = settings.sourceTolerancePercent.value_or(0);
    row.r1Decade = TimesPowerOfTen(pair.decade, power).ToSingle();
    // Uses the decade already rounded to a single, so that R1 in ohms and the decade kept in the
    // row agree.
    row.r1Ohms = Extended(pair.r1Entry) * row.r1Decade;
    row.r2Ohms = TimesPowerOfTen(pair.r2, power);
    row.uout =
        OutputWithCurrent(pair.dividerKind, row.r1Ohms, row.r2Ohms, pair.wantedUin, row.current).ToSingle();
    // Taken from the stored output, not from the unrounded one: 5.1 V for a wanted 5 V gives 5.1 /
    // 5 * 100 - 100, about 2.
    row.error = (Extended(row.uout) / pair.wantedUout * 100 - 100).ToSingle();
    // R1 carries the load's current besides R2's, hence the added current * R2: (12 + 1 mA * 1000)
    // / 2000 = 6.5 mA. In the feedback circuit R2 lies across the reference, so the pin's current
    // does not enter.
    if (IsResistive(pair.dividerKind))
        row.dividerCurrent =
            ((pair.wantedUin + row.current * row.r2Ohms) / (row.r1Ohms + row.r2Ohms)).ToSingle();
    else
        row.dividerCurrent = (pair.wantedUin / row.r2Ohms).ToSingle();
    return row;
}

UoutSpread CornerSpread(const PairRow& pair, const CircuitRow& circuit, float resistorPercent)
{
    // Strict comparisons from beyond every value: where corners tie, the
    // first of them gives the end. A sign times a percentage is exact.
    UoutSpread spread{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (const int sourceSign : {-1, 1})
        for (const int r1Sign : {-1, 1})
            for (const int r2Sign : {-1, 1}) {
                // The tolerance and the current come from the row, not from the present settings,
                // so a later change of settings does not mix into its spread. With a tolerance of
                // 0 both source signs give the same voltage.
                const Extended uin = AtPercent(pair.wantedUin, sourceSign * circuit.sourceTolerancePercent);
                const Extended r1 = AtPercent(circuit.r1Ohms, r1Sign * resistorPercent);
                const Extended r2 = AtPercent(circuit.r2Ohms, r2Sign * resistorPercent);
                const float uout =
                    OutputWithCurrent(pair.dividerKind, r1, r2, uin, circuit.current).ToSingle();
                // Two separate tests, not an else: the first corner has to replace both
                // infinities, and it may itself be the lowest or the highest.
                if (uout < spread.low)
                    spread.low = uout;
                if (uout > spread.high)
                    spread.high = uout;
            }
    return spread;
}

}  // namespace vantimo
