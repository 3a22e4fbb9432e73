/*
 * Converts the calculation's UTF-8 texts through FromUtf8, then reshapes them for the grid or the
 * boxes, and holds the two fixed display lines.
 */
#include "common/reporttext.h"

namespace vantimo {

QString FromUtf8(std::string_view utf8)
{
    // The size goes along because a string_view need not end in a zero byte.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

RowTexts RowTextsOf(const ResultSheet& sheet, int row)
{
    const ResultSheet::RowTexts cells = sheet.Row(row);
    RowTexts texts;
    for (int column = 0; column < ResultSheet::kColumns; ++column)
        texts[column] = FromUtf8(cells[column]);
    return texts;
}

QString MessageBoxText(std::string_view utf8)
{
    return FromUtf8(utf8).replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
}

QString ErrorBoxText(std::string_view utf8)
{
    QString text = FromUtf8(utf8);
    // Compares character codes: a final letter or digit lies above the full stop and gets one,
    // while a text ending in ".", "!" or ")" stays as it is.
    if (!text.isEmpty() && text.back() > u'.')
        text += u'.';
    return text;
}

QString NoDisplayText()
{
    return QStringLiteral("Vantimo potrebuje grafický displej; príkazový riadok popíše Vantimo --help.");
}

QString DisplayNotOpenedText()
{
    return QStringLiteral(
        "Vantimo: grafický displej sa nedá otvoriť; príkazový riadok popíše Vantimo --help.");
}

}  // namespace vantimo
