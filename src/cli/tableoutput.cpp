#include "cli/tableoutput.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>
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

QString CsvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << CsvField(field);
    return quoted.join(u',') + u'\n';
}

QString Csv(const std::vector<Row>& rows)
{
    QString text;
    for (const Row& row : rows)
        text += CsvLine(QStringList(row.begin(), row.end()));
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

// The power of ten that a decade factor stands for: the factor itself is the
// single-precision result of a chain of roundings, not the exact power.
int DecadePower(float decade) { return static_cast<int>(std::lround(std::log10(decade))); }

// R1 in ohms as the series holds it, the entry times the decade's power of
// ten, as the double nearest that decimal; 0 where the decade has run out to
// zero, as the engine computes it then.
double NominalR1(const PairRow& pair)
{
    if (!(pair.decade > 0) || !std::isfinite(pair.decade))
        return pair.decade == 0 ? 0.0 : NAN;
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%de%d", pair.r1Entry, DecadePower(pair.decade));
    double value = NAN;
    std::from_chars(text, text + length, value);
    return value;
}

// The shift of the table on the sheet, read from its first row: R2 is the
// series' first entry there, so R1 lies as many places on as the shift, 24
// to a decade. After a search that stops by return it is not RatioShift.
int ShownShift(const Calculation& calc)
{
    const PairRow& first = *calc.sheet().Pair(1);
    const auto& series = calc.state.E24;
    const auto place = std::find(series.begin(), series.end(), first.r1Entry) - series.begin();
    return static_cast<int>(place) + static_cast<int>(series.size()) * DecadePower(first.decade);
}

QString JsonCells(const Row& row)
{
    QStringList cells;
    for (const QString& cell : row)
        cells << JsonString(cell);
    return u'[' + cells.join(QStringLiteral(", ")) + u']';
}

QString JsonTexts(const QStringList& texts)
{
    QStringList strings;
    for (const QString& text : texts)
        strings << JsonString(text);
    return u'[' + strings.join(QStringLiteral(", ")) + u']';
}

QString JsonVoltage(const QString& typed, float stored, const DecimalSeparator& separator)
{
    return QStringLiteral("{\"typed\": %1, \"stored\": %2, \"text\": %3}")
        .arg(JsonString(typed), JsonNumber(stored), JsonString(FromUtf8(GeneralText(stored, separator))));
}

using JsonFields = std::vector<std::pair<QString, QString>>;  // name and value, in order

// A table's object: its fields, then its rows, one object each.
struct JsonTable {
    JsonFields fields;
    QStringList rows;
};

JsonTable TableJson(const Calculation& calc, const Request& request, const std::vector<Row>& rows)
{
    const ResultSheet& sheet = calc.sheet();
    const DecimalSeparator separator = sheet.Pair(1)->separator;
    JsonTable table;
    table.fields = {
        {QStringLiteral("circuit"), request.resistive ? QStringLiteral("\"resistive\"")
                                                      : QStringLiteral("\"feedback\"")},
        {QStringLiteral("uin"), JsonVoltage(request.uinText, calc.state.Uin, separator)},
        {QStringLiteral("uout"), JsonVoltage(request.uoutText, calc.state.Uout, separator)},
        {QStringLiteral("steps"), QString::number(request.steps)},
        {QStringLiteral("ratioShift"), QString::number(calc.state.RatioShift)},
        {QStringLiteral("shownShift"), QString::number(ShownShift(calc))},
        {QStringLiteral("decimalSeparator"), JsonString(SeparatorText(separator))},
        {QStringLiteral("header"), JsonCells(rows[0])},
    };
    for (int row = 1; row < ResultSheet::kRows; ++row) {
        const PairRow& pair = *sheet.Pair(row);
        table.rows << QStringLiteral("{\"cells\": %1, \"r1\": %2, \"r2\": %3, \"uout\": %4, \"error\": %5}")
                          .arg(JsonCells(rows[row]), JsonNumber(NominalR1(pair)), QString::number(pair.r2),
                               JsonNumber(pair.uout), JsonNumber(pair.error));
    }
    return table;
}

// Indented, a field and a row to a line, as one table is printed.
QString PrintedJson(const JsonTable& table)
{
    QString text = QStringLiteral("{\n");
    for (const auto& [name, value] : table.fields)
        text += QStringLiteral("  \"%1\": %2,\n").arg(name, value);
    return text + QStringLiteral("  \"rows\": [\n    ") + table.rows.join(QStringLiteral(",\n    "))
           + QStringLiteral("\n  ]\n}\n");
}

// One object on one line, for JSON Lines.
QString JsonLine(const JsonFields& fields, const QStringList& rows)
{
    QStringList parts;
    for (const auto& [name, value] : fields)
        parts << QStringLiteral("\"%1\": %2").arg(name, value);
    if (!rows.isEmpty())
        parts << QStringLiteral("\"rows\": [") + rows.join(QStringLiteral(", ")) + u']';
    return u'{' + parts.join(QStringLiteral(", ")) + QStringLiteral("}\n");
}

QString BatchJson(const BatchResult& result)
{
    JsonFields fields{
        {QStringLiteral("line"), QString::number(result.line)},
        {QStringLiteral("request"), JsonString(result.text)},
        {QStringLiteral("exitCode"), QString::number(result.exitCode)},
        {QStringLiteral("messages"), JsonTexts(result.messages)},
    };
    if (!result.table)
        return JsonLine(fields, {});
    const JsonTable table = TableJson(*result.table, *result.request, Cells(result.table->sheet()));
    fields.insert(fields.end(), table.fields.begin(), table.fields.end());
    return JsonLine(fields, table.rows);
}

// The request's columns as typed: line, circuit, UIN, UOUT, presses.
QStringList RequestColumns(const BatchResult& result)
{
    QStringList columns{QString::number(result.line)};
    for (int field = 0; field < 4; ++field)
        columns << result.fields.value(field);
    return columns;
}

QString BatchCsv(const BatchResult& result)
{
    const QStringList request = RequestColumns(result);
    const QStringList after{QString::number(result.exitCode), result.messages.join(u'\n')};
    if (!result.table)
        return CsvLine(request + QStringList(ResultSheet::kColumns, QString()) + after);
    QString text;
    const std::vector<Row> rows = Cells(result.table->sheet());
    for (std::size_t row = 1; row < rows.size(); ++row)
        text += CsvLine(request + QStringList(rows[row].begin(), rows[row].end()) + after);
    return text;
}

QString BatchText(const BatchResult& result)
{
    QString text = QStringLiteral("riadok %1: %2\n").arg(result.line).arg(result.text);
    for (const QString& message : result.messages)
        text += message + u'\n';
    if (result.table)
        text += AlignedText(Cells(result.table->sheet()));
    return text + u'\n';
}

}  // namespace

QByteArray FormatTable(const Calculation& calc, const Request& request, Format format)
{
    const std::vector<Row> rows = Cells(calc.sheet());
    switch (format) {
    case Format::Text: return AlignedText(rows).toUtf8();
    case Format::Csv: return Csv(rows).toUtf8();
    case Format::Json: return PrintedJson(TableJson(calc, request, rows)).toUtf8();
    }
    return {};
}

QByteArray FormatBatchHead(Format format)
{
    if (format != Format::Csv)
        return {};
    // The sheet's header as the tables write it, after the request's columns.
    return CsvLine({QStringLiteral("line"), QStringLiteral("circuit"), QStringLiteral("uin"), QStringLiteral("uout"),
                    QStringLiteral("steps"), QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("Uout"),
                    QStringLiteral("Chyba %"), QStringLiteral("exitCode"), QStringLiteral("messages")})
        .toUtf8();
}

QByteArray FormatBatchResult(const BatchResult& result, Format format)
{
    switch (format) {
    case Format::Text: return BatchText(result).toUtf8();
    case Format::Csv: return BatchCsv(result).toUtf8();
    case Format::Json: return BatchJson(result).toUtf8();
    }
    return {};
}

}  // namespace vantimo
