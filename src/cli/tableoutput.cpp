#include "cli/tableoutput.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include "calc/calculation.h"

#include "calc/celltext.h"
#include "cli/jsonoutput.h"
#include "common/reporttext.h"

namespace vantimo {
namespace {

std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The sheet's texts are UTF-8 already: every format is built as bytes in a
// std::string.
using Row = std::array<std::string_view, ResultSheet::kColumns>;

// A sheet's texts: the header as the grid shows it, in the language in use,
// and the pair rows' cells.
struct SheetTexts {
    explicit SheetTexts(const ResultSheet& sheet)
        : header(HeaderTexts(sheet)),
          pairs(static_cast<std::size_t>(sheet.RowCount() - 1))
    {
        for (int row = 1; row < sheet.RowCount(); ++row)
            pairs[static_cast<std::size_t>(row - 1)] = sheet.Row(row);
    }
    HeaderCells header;
    std::vector<ResultSheet::RowTexts> pairs;
};

// The sheet's rows, N + 1 for a series of N; the header texts lose their
// leading spaces. The views point into `texts`.
std::vector<Row> Cells(const SheetTexts& texts)
{
    std::vector<Row> rows(texts.pairs.size() + 1);
    for (int column = 0; column < ResultSheet::kColumns; ++column)
        rows[0][column] = HeaderText(View(texts.header[column]));
    for (std::size_t row = 1; row < rows.size(); ++row)
        for (int column = 0; column < ResultSheet::kColumns; ++column)
            rows[row][column] = texts.pairs[row - 1][column].view();
    return rows;
}

void Append(std::string& out, std::string_view bytes)
{
    out.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void AppendAligned(std::string& out, const std::vector<Row>& rows)
{
    std::array<std::size_t, ResultSheet::kColumns> width{};
    for (const Row& row : rows)
        for (int column = 0; column < ResultSheet::kColumns; ++column)
            width[column] = std::max(width[column], Utf8Characters(row[column]));
    for (const Row& row : rows) {
        for (int column = 0; column < ResultSheet::kColumns - 1; ++column) {
            Append(out, row[column]);
            out.append(width[column] + 2 - Utf8Characters(row[column]), ' ');
        }
        Append(out, row.back());
        out += '\n';
    }
}

// Quoted when it holds the field separator, a quote or a line break.
void AppendCsvField(std::string& out, std::string_view text)
{
    if (text.find_first_of(",\"\n\r") == std::string_view::npos) {
        Append(out, text);
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void AppendCsvRow(std::string& out, const Row& row)
{
    for (int column = 0; column < ResultSheet::kColumns; ++column) {
        if (column > 0)
            out += ',';
        AppendCsvField(out, row[column]);
    }
}

// The request's columns as typed, line, circuit, UIN, UOUT and presses, then
// the four cells, then the exit code and the messages.
void AppendBatchCsv(std::string& out, const BatchResult& result)
{
    std::string request = std::to_string(result.line);
    for (int field = 0; field < 4; ++field) {
        request += ',';
        AppendCsvField(request, View(result.fields.value(field).toUtf8()));
    }
    request += ',';
    std::string after = ',' + std::to_string(result.exitCode) + ',';
    AppendCsvField(after, View(result.messages.join(u'\n').toUtf8()));
    after += '\n';
    if (!result.table) {
        out += request + std::string(ResultSheet::kColumns - 1, ',') + after;
        return;
    }
    const SheetTexts texts(result.table->sheet());
    const std::vector<Row> rows = Cells(texts);
    for (std::size_t row = 1; row < rows.size(); ++row) {
        out += request;
        AppendCsvRow(out, rows[row]);
        out += after;
    }
}

void AppendBatchText(std::string& out, const BatchResult& result)
{
    out += QCoreApplication::translate("CommandLine", "riadok %1: %2")
               .arg(result.line)
               .arg(result.text)
               .toStdString()
           + '\n';
    for (const QString& message : result.messages)
        out += message.toStdString() + '\n';
    if (result.table)
        AppendAligned(out, Cells(SheetTexts(result.table->sheet())));
    out += '\n';
}

}  // namespace

HeaderCells HeaderTexts(const ResultSheet& sheet)
{
    const RowTexts shown = RowTextsOf(sheet, 0);
    HeaderCells header;
    for (int column = 0; column < ResultSheet::kColumns; ++column)
        header[column] = shown[column].toUtf8();
    return header;
}

std::string_view HeaderText(std::string_view header)
{
    header.remove_prefix(std::min(header.find_first_not_of(' '), header.size()));
    return header;
}

std::string FormatTable(const Calculation& calc, const Request& request, Format format)
{
    const SheetTexts texts(calc.sheet());
    const std::vector<Row> rows = Cells(texts);
    std::string out;
    switch (format) {
    case Format::Text: AppendAligned(out, rows); break;
    case Format::Csv:
        for (const Row& row : rows) {
            AppendCsvRow(out, row);
            out += '\n';
        }
        break;
    case Format::Json: AppendTableJson(out, calc, request); break;
    }
    return out;
}

std::string FormatBatchHead(Format format, const ResultSheet& sheet)
{
    if (format != Format::Csv)
        return {};
    // The sheet's header as the tables write it, after the request's columns;
    // the other columns are named as JSON's keys, in every language.
    std::string head = "line,circuit,uin,uout,steps,";
    const SheetTexts texts(sheet);
    AppendCsvRow(head, Cells(texts)[0]);
    return head + ",exitCode,messages\n";
}

void AppendBatchResult(std::string& out, const BatchResult& result, Format format)
{
    switch (format) {
    case Format::Text: AppendBatchText(out, result); break;
    case Format::Csv: AppendBatchCsv(out, result); break;
    case Format::Json: AppendBatchJson(out, result); break;
    }
}

}  // namespace vantimo
