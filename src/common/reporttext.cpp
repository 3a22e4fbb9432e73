/*
 * Turns the calculation's UTF-8 texts into QStrings for display. Messages and the header are
 * looked up by their exact Slovak wording and only then reshaped, while pair rows and error texts
 * are converted without translation. Lookups go through Translated, which needs no core
 * application and falls back to the Slovak source.
 */
#include "common/reporttext.h"

#include <string>

#include <QtGlobal>

#include "common/language.h"

namespace vantimo {
namespace {

// The calculation writes its messages and the grid's header in Slovak, as
// the source texts; they are translated here, where they are shown.
constexpr const char* kCalculationContext = "Calculation";
// The whole text is the lookup key, with its leading spaces and "\n\r"; one that differs from the
// calculation's is shown in Slovak.
[[maybe_unused]] constexpr const char* kCalculationTexts[] = {
    QT_TRANSLATE_NOOP("Calculation",
                      "Nesprávna hodnota vstupného napätia\n\r                  Zadajte znovu !"),
    QT_TRANSLATE_NOOP("Calculation",
                      "Nesprávna hodnota výstupného napätia\n\r                   Zadajte znovu !"),
    QT_TRANSLATE_NOOP("Calculation",
                      "Pri odporovom deliči musí byť \n\rvstupné napätie väčšie ako výstupné !"),
    QT_TRANSLATE_NOOP("Calculation",
                      "Pri spätnoväzbovom deliči musí byť \n\rreferenčné napätie menšie ako výstupné !"),
    QT_TRANSLATE_NOOP("Calculation", "Pre zadané napätia sa nedá nájsť\n\rvhodný pomer odporov !"),
    QT_TRANSLATE_NOOP("Calculation", "  R1"),
    QT_TRANSLATE_NOOP("Calculation", "  R2"),
    QT_TRANSLATE_NOOP("Calculation", "  Uout"),
    QT_TRANSLATE_NOOP("Calculation", " Chyba %"),
};

QString CalculationText(std::string_view utf8)
{
    // A view need not end in a null, which the lookup needs; the temporary copy lives until the
    // call returns.
    return Translated(kCalculationContext, std::string(utf8).c_str());
}

}  // namespace

QString FromUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

RowTexts RowTextsOf(const ResultSheet& sheet, int row)
{
    const ResultSheet::RowTexts cells = sheet.Row(row);
    RowTexts texts;
    for (int column = 0; column < ResultSheet::kColumns; ++column)
        texts[column] = row == 0 ? CalculationText(cells[column]) : FromUtf8(cells[column]);
    return texts;
}

// Changes every hyphen, an exponent's too, so it is meant for a number and not a sentence.
QString AccessibleNumberText(QString shown) { return shown.replace(u'-', QChar(0x2212)); }

QString MessageBoxText(std::string_view utf8)
{
    // Translated first, as the key still holds "\n\r".
    return CalculationText(utf8).replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
}

QString ErrorBoxText(std::string_view utf8)
{
    QString text = FromUtf8(utf8);
    // Compares character codes: a letter or digit at the end gets a full stop, while "." and "!"
    // do not. The empty check must come first, as back() needs a character.
    if (!text.isEmpty() && text.back() > u'.')
        text += u'.';
    return text;
}

QString NoDisplayText()
{
    return Translated("Display", QT_TRANSLATE_NOOP("Display",
                                                   "Vantimo potrebuje grafický displej; "
                                                   "príkazový riadok popíše Vantimo --help."));
}

QString DisplayNotOpenedText()
{
    return Translated("Display", QT_TRANSLATE_NOOP("Display",
                                                   "Vantimo: grafický displej sa nedá otvoriť; "
                                                   "príkazový riadok popíše Vantimo --help."));
}

}  // namespace vantimo
