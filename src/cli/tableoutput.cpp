#include "cli/tableoutput.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include <QStringList>

#include "calc/calculation.h"
#include "common/reporttext.h"

namespace vantimo {
namespace {

using Row = std::array<QString, ResultSheet::kColumns>;

std::vector<Row> Cells(const ResultSheet& sheet)
{
    const SheetTexts texts = TextsOf(sheet);
    std::vector<Row> rows(texts.begin(), texts.end());
    for (QString& header : rows[0])
        header = header.trimmed();
    return rows;
}

QString AlignedText(const std::vector<Row>& rows)
{
    std::array<qsizetype, ResultSheet::kColumns> width{};
    for (const Row& row : rows)
        for (int column = 0; column < ResultSheet::kColumns; ++column)
            width[column] = std::max(width[column], row[column].size());
    QString text;
    for (const Row& row : rows) {
        QString line;
        for (int column = 0; column < ResultSheet::kColumns - 1; ++column)
            line += row[column].leftJustified(width[column] + 2);
        line += row.back();
        text += line + u'\n';
    }
    return text;
}

// Quoted when it holds the field separator, a quote or a line break.
QString CsvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString Csv(const std::vector<Row>& rows)
{
    QString text;
    for (const Row& row : rows) {
        QStringList fields;
        for (const QString& cell : row)
            fields << CsvField(cell);
        text += fields.join(u',') + u'\n';
    }
    return text;
}

QString JsonString(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        else
            out += c;
    }
    return out + u'"';
}

// The shortest text that reads back as the same double; JSON has no
// infinity, so a value without a finite text is null.
QString JsonNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("null");
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

QString SeparatorText(const DecimalSeparator& separator)
{
    return QString::fromUtf8(separator.view().data(), static_cast<qsizetype>(separator.view().size()));
}

// The value a cell's text shows, whatever its decimal sign: R1's fixed forms
// always use a comma, its general form the chosen separator.
double ShownValue(const QString& cell, const DecimalSeparator& separator)
{
    QString text = cell;
    text.replace(SeparatorText(separator), QStringLiteral("."));
    text.replace(u',', u'.');
    const QByteArray latin = text.toLatin1();
    double value = NAN;
    const auto [end, error] = std::from_chars(latin.begin(), latin.end(), value);
    return error == std::errc() && end == latin.end() ? value : NAN;
}

QString JsonCells(const Row& row)
{
    QStringList cells;
    for (const QString& cell : row)
        cells << JsonString(cell);
    return u'[' + cells.join(QStringLiteral(", ")) + u']';
}

QString JsonVoltage(const QString& typed, float stored, const DecimalSeparator& separator)
{
    return QStringLiteral("{\"typed\": %1, \"stored\": %2, \"text\": %3}")
        .arg(JsonString(typed), JsonNumber(stored), JsonString(FromUtf8(GeneralText(stored, separator))));
}

QString Json(const Calculation& calc, const Request& request, const std::vector<Row>& rows)
{
    const ResultSheet& sheet = calc.sheet();
    const DecimalSeparator separator = sheet.Pair(1)->separator;
    QString text = QStringLiteral("{\n");
    text += QStringLiteral("  \"circuit\": \"%1\",\n").arg(request.resistive ? "resistive" : "feedback");
    text += QStringLiteral("  \"uin\": %1,\n").arg(JsonVoltage(request.uinText, calc.state.Uin, separator));
    text +=
        QStringLiteral("  \"uout\": %1,\n").arg(JsonVoltage(request.uoutText, calc.state.Uout, separator));
    text += QStringLiteral("  \"steps\": %1,\n").arg(request.steps);
    text += QStringLiteral("  \"ratioShift\": %1,\n").arg(calc.state.RatioShift);
    text += QStringLiteral("  \"decimalSeparator\": %1,\n").arg(JsonString(SeparatorText(separator)));
    text += QStringLiteral("  \"header\": %1,\n").arg(JsonCells(rows[0]));
    text += QStringLiteral("  \"rows\": [\n");
    for (int row = 1; row < ResultSheet::kRows; ++row) {
        const PairRow& pair = *sheet.Pair(row);
        text += QStringLiteral("    {\"cells\": %1, \"r1\": %2, \"r2\": %3, \"uout\": %4, \"error\": %5}%6\n")
                    .arg(JsonCells(rows[row]), JsonNumber(ShownValue(rows[row][0], separator)),
                         QString::number(pair.r2), JsonNumber(pair.uout), JsonNumber(pair.error),
                         row + 1 < ResultSheet::kRows ? QStringLiteral(",") : QString());
    }
    return text + QStringLiteral("  ]\n}\n");
}

}  // namespace

QByteArray FormatTable(const Calculation& calc, const Request& request, Format format)
{
    const std::vector<Row> rows = Cells(calc.sheet());
    switch (format) {
    case Format::Text: return AlignedText(rows).toUtf8();
    case Format::Csv: return Csv(rows).toUtf8();
    case Format::Json: return Json(calc, request, rows).toUtf8();
    }
    return {};
}

}  // namespace vantimo
