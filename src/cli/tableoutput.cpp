#include "cli/tableoutput.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/celltext.h"
#include "cli/jsonoutput.h"

namespace vantimo {
namespace {

// The sheet's texts are UTF-8 already: every format is built as bytes in a
// std::string.
using Row = std::array<std::string_view, ResultSheet::kColumns>;

// The sheet's rows, N + 1 for a series of N; the header texts lose their
// leading spaces. The views point into `texts`.
std::vector<Row> Cells(const std::vector<ResultSheet::RowTexts>& texts)
{
    std::vector<Row> rows(texts.size());
    for (std::size_t row = 0; row < texts.size(); ++row)
        for (int column = 0; column < ResultSheet::kColumns; ++column)
            rows[row][column] = texts[row][column].view();
    for (std::string_view& header : rows[0])
        header = HeaderText(header);
    return rows;
}

std::vector<ResultSheet::RowTexts> SheetTexts(const ResultSheet& sheet)
{
    std::vector<ResultSheet::RowTexts> texts(sheet.RowCount());
    for (int row = 0; row < sheet.RowCount(); ++row)
        texts[row] = sheet.Row(row);
    return texts;
}

void Append(std::string& out, std::string_view bytes)
{
    out.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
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
    const auto texts = SheetTexts(result.table->sheet());
    const std::vector<Row> rows = Cells(texts);
    for (std::size_t row = 1; row < rows.size(); ++row) {
        out += request;
        AppendCsvRow(out, rows[row]);
        out += after;
    }
}

void AppendBatchText(std::string& out, const BatchResult& result)
{
    out += "riadok " + std::to_string(result.line) + ": " + result.text.toStdString() + '\n';
    for (const QString& message : result.messages)
        out += message.toStdString() + '\n';
    if (result.table) {
        const auto texts = SheetTexts(result.table->sheet());
        AppendAligned(out, Cells(texts));
    }
    out += '\n';
}

}  // namespace

std::string_view HeaderText(std::string_view header)
{
    header.remove_prefix(std::min(header.find_first_not_of(' '), header.size()));
    return header;
}

std::string FormatTable(const Calculation& calc, const Request& request, Format format)
{
    const auto texts = SheetTexts(calc.sheet());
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

std::string FormatBatchHead(Format format)
{
    // The sheet's header as the tables write it, after the request's columns.
    return format == Format::Csv ? "line,circuit,uin,uout,steps,R1,R2,Uout,Chyba %,exitCode,messages\n" : "";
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
