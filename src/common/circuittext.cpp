/*
 * Turns a pair row and its circuit numbers, or the settings themselves, into the strings shown for
 * them. In the sentences about a row, each number is formatted first, with the separator passed
 * in, then goes through Number, which changes its minus when the text is to be spoken, and only
 * then into the translated sentence, whose own characters stay as they are. CircuitDetailLines
 * gathers the single lines and drops the empty strings that stand for nothing to show. No state is
 * kept between calls: the language is the one in use at each call.
 */
#include "common/circuittext.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

#include <QCoreApplication>

#include "calc/numbertext.h"
#include "calc/tolerance.h"
#include "common/language.h"

namespace vantimo {
namespace {

constexpr const char* kContext = "CircuitText";

// The calculation writes its refusals in Slovak, as the source texts; they
// are translated here, where they are shown.
[[maybe_unused]] constexpr const char* kRefusalTexts[] = {
    QT_TRANSLATE_NOOP("Calculation", "Dekáda R2 musí byť 1, 10, 100, 1k, 10k, 100k alebo 1M Ω !"),
    QT_TRANSLATE_NOOP("Calculation", "Nesprávna hodnota prúdu !"),
    QT_TRANSLATE_NOOP("Calculation", "Hodnota prúdu je príliš veľká !"),
    QT_TRANSLATE_NOOP("Calculation", "Prúd sa dá zadať len spolu s dekádou R2 !"),
    QT_TRANSLATE_NOOP("Calculation", "Nesprávna hodnota tolerancie !"),
    QT_TRANSLATE_NOOP("Calculation", "Tolerancia musí byť aspoň 0 % a menej ako 100 % !"),
};

// The context must be the one named in the QT_TRANSLATE_NOOP around each source: the macro only
// marks the text and hands it back, and a lookup that finds nothing gives the Slovak source.
QString Tr(const char* source) { return QCoreApplication::translate(kContext, source); }

QString WithSeparator(std::string text, const DecimalSeparator& separator)
{
    // std::to_chars writes a point in every locale, and at most one; a whole number such as "50"
    // has none and passes unchanged.
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator.view());
    return QString::fromStdString(text);
}

// Spoken: as the grid gives its numbers to assistive technology.
QString Number(const QString& text, bool spoken) { return spoken ? AccessibleNumberText(text) : text; }

QString Number(std::string_view utf8, bool spoken) { return Number(FromUtf8(utf8), spoken); }

bool IsResistive(const PairRow& pair) { return pair.dividerKind == 1; }

// The exponent of ten that a value has once rounded to four significant
// digits (999,96 counts as 1000).
int RoundedExponent(double value)
{
    char buffer[32];
    // Precision 3 means three digits after the point, four in all: 999.96 becomes "1.000e+03", and
    // std::stoi reads "+03" as 3. The value must be finite, as "inf" and "nan" have no exponent to
    // read.
    const auto end =
        std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::scientific, 3).ptr;
    const std::string text(buffer, end);
    return std::stoi(text.substr(text.find('e') + 1));
}

struct Prefix {
    int exponent;
    const char* text;
};
// The steps of three leave no gap, so each exponent from -15 to 14 belongs to exactly one prefix.
constexpr Prefix kPrefixes[] = {{-15, "f"}, {-12, "p"}, {-9, "n"}, {-6, "\u00B5"}, {-3, "m"},
                                {0, ""},    {3, "k"},   {6, "M"},  {9, "G"},       {12, "T"}};

}  // namespace

RowTexts CircuitCellTexts(const PairRow& pair, const CircuitRow& circuit)
{
    // R2's decade as R1Text takes one: the entry's place at R2's decade.
    const float r2Decade = (circuit.r2Ohms / Extended(pair.r2)).ToSingle();
    // The quotient leaves only the decade: an r2 of 4.7 with r2Ohms of 4700 gives 1000.
    return {FromUtf8(R1Text(pair.r1Entry, circuit.r1Decade, pair.separator, pair.series)),
            FromUtf8(R1Text(pair.r2, r2Decade, pair.separator, pair.series)),
            FromUtf8(ShortText(circuit.uout, pair.separator)),
            FromUtf8(ShortText(circuit.error, pair.separator))};
}

QString CurrentText(double amperes, const DecimalSeparator& separator)
{
    const QString unit = QStringLiteral("A");
    // Negative zero compares equal too, so it does not come out as "-0 A".
    if (amperes == 0)
        return QStringLiteral("0 A");
    const int exponent = std::isfinite(amperes) ? RoundedExponent(amperes) : 0;
    // The rounded exponent picks the prefix: 0.00099996 A rounds to 1.000e-03, takes "m" and shows
    // as "1 mA", where its unrounded exponent would give "1000 µA". Infinity, NaN and values
    // outside the table leave the loop for BandVoltText.
    for (const Prefix& prefix : kPrefixes)
        if (std::isfinite(amperes) && exponent >= prefix.exponent && exponent < prefix.exponent + 3) {
            char buffer[32];
            const double scaled = amperes / std::pow(10.0, prefix.exponent);
            const auto end = std::to_chars(std::begin(buffer), std::end(buffer), scaled,
                                           std::chars_format::general, 4)
                                 .ptr;
            return WithSeparator(std::string(buffer, end), separator) + u' ' + QString::fromUtf8(prefix.text)
                   + unit;
        }
    return FromUtf8(BandVoltText(amperes, separator)) + u' ' + unit;
}

QString DividerCurrentLine(const PairRow& pair, const CircuitRow& circuit, bool spoken)
{
    return Tr(QT_TRANSLATE_NOOP("CircuitText", "Prúd deličom: %1"))
        .arg(Number(CurrentText(circuit.dividerCurrent, pair.separator), spoken));
}

QString CurrentLine(const PairRow& pair, const CircuitRow& circuit, bool spoken)
{
    if (circuit.current == 0)
        return {};
    const char* const sentence = IsResistive(pair)
                                     ? QT_TRANSLATE_NOOP("CircuitText", "Prúd záťaže: %1")
                                     : QT_TRANSLATE_NOOP("CircuitText", "Prúd vývodu regulátora: %1");
    return Tr(sentence).arg(Number(CurrentText(circuit.current, pair.separator), spoken));
}

QStringList CircuitBandLines(const PairRow& pair, const CircuitRow& circuit, bool spoken)
{
    const DecimalSeparator& separator = pair.separator;
    // The deviation is measured from the wanted Uout, not from the row's calculated one.
    const auto percentOf = [&](float uout) {
        return Number(BandPercentText(DeviationPercent(uout, pair.wantedUout), separator), spoken);
    };
    const bool withSource = circuit.sourceTolerancePercent != 0;
    const char* const sentence =
        !withSource ? QT_TRANSLATE_NOOP("CircuitText", "Odpory ±%1 %: Uout %2 … %3 V (%4 … %5 %)")
        : IsResistive(pair)
            ? QT_TRANSLATE_NOOP("CircuitText", "Odpory ±%1 %, zdroj ±%6 %: Uout %2 … %3 V (%4 … %5 %)")
            : QT_TRANSLATE_NOOP("CircuitText", "Odpory ±%1 %, referencia ±%6 %: Uout %2 … %3 V (%4 … %5 %)");
    QStringList lines;
    for (const double percent : BandPercents(pair.series)) {
        UoutSpread spread;
        // Caught band by band, so a tolerance that fails costs only its own line; the empty string
        // holds its place, and line i still belongs to entry i of BandPercents.
        try {
            spread = CornerSpread(pair, circuit, static_cast<float>(percent));
        } catch (const ArithmeticFault&) {
            lines << QString();  // a corner beyond the numbers: no band to show
            continue;
        }
        // The five-argument arg fills %1 to %5 in one pass and leaves %6. The single arg below
        // fills the lowest number left, which is then %6; only the sentences with a source
        // tolerance have one.
        QString line = Tr(sentence).arg(Number(TolerancePercentText(percent, separator), spoken),
                                        Number(BandVoltText(spread.low, separator), spoken),
                                        Number(BandVoltText(spread.high, separator), spoken),
                                        percentOf(spread.low), percentOf(spread.high));
        if (withSource)
            line = line.arg(Number(PercentText(circuit.sourceTolerancePercent, separator), spoken));
        lines << line;
    }
    return lines;
}

QStringList CircuitDetailLines(const PairRow& pair, const CircuitRow& circuit, bool spoken)
{
    QStringList lines{DividerCurrentLine(pair, circuit, spoken)};
    if (const QString current = CurrentLine(pair, circuit, spoken); !current.isEmpty())
        lines << current;
    // Without the empty placeholders a line's position no longer tells its tolerance.
    for (const QString& band : CircuitBandLines(pair, circuit, spoken))
        if (!band.isEmpty())
            lines << band;
    return lines;
}

QString R2DecadeText(int exponent)
{
    static const char* const kTexts[] = {"1 Ω", "10 Ω", "100 Ω", "1 kΩ", "10 kΩ", "100 kΩ", "1 MΩ"};
    return exponent >= 0 && exponent < static_cast<int>(std::size(kTexts))
               ? QString::fromUtf8(kTexts[exponent])
               : QString();
}

QString PercentText(float percent, const DecimalSeparator& separator)
{
    char buffer[32];
    // The value must stay a float here: 0.1f gives "0.1", but widened to double it would give
    // "0.10000000149011612".
    const auto end = std::to_chars(std::begin(buffer), std::end(buffer), percent).ptr;  // shortest
    return WithSeparator(std::string(buffer, end), separator);
}

QString CircuitSettingsSummary(const CircuitSettings& settings, const DecimalSeparator& separator)
{
    QStringList parts;
    // Each setting is tested for being given, not for its value: a current set to 0 still adds "I
    // 0 A", though CurrentLine is empty for it.
    if (settings.r2DecadeExponent)
        parts << Tr(QT_TRANSLATE_NOOP("CircuitText", "R2 %1")).arg(R2DecadeText(*settings.r2DecadeExponent));
    if (settings.current)
        parts << Tr(QT_TRANSLATE_NOOP("CircuitText", "I %1")).arg(CurrentText(*settings.current, separator));
    if (settings.sourceTolerancePercent)
        parts << Tr(QT_TRANSLATE_NOOP("CircuitText", "zdroj ±%1 %"))
                     .arg(PercentText(*settings.sourceTolerancePercent, separator));
    return parts.join(QStringLiteral(", "));
}

QString SettingRefusalMessage(SettingRefusal refusal)
{
    // Translated asks the translator directly, so this works without a core application, unlike
    // Tr. The refusal must match its entry in kRefusalTexts exactly to be found.
    return Translated("Calculation", SettingRefusalText(refusal));
}

}  // namespace vantimo
