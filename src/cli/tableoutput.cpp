#include "cli/tableoutput.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include "calc/calculation.h"
#include "calc/celltext.h"
#include "calc/tolerance.h"
#include "cli/jsonoutput.h"
#include "common/circuittext.h"
#include "common/reporttext.h"

namespace vantimo {
namespace {

std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The sheet's texts are UTF-8 already: every format is built as bytes in a
// std::string. A row has the sheet's four cells, then the circuit's where
// its settings are given: four more, the divider's current and a band for
// each of at most three tolerances. Held in place, as a batch makes many,
// and no larger than its table needs.
template<std::size_t Most>
class RowOf {
public:
    void push_back(std::string_view cell) { cells_.at(size_++) = cell; }
    // Cells past the ones pushed are empty.
    void resize(std::size_t size) { size_ = std::min(size, Most); }
    std::size_t size() const { return size_; }
    std::string_view operator[](std::size_t column) const { return cells_[column]; }
    std::string_view back() const { return cells_[size_ - 1]; }

private:
    std::array<std::string_view, Most> cells_{};
    std::size_t size_ = 0;
};
constexpr std::size_t kGridCells = ResultSheet::kColumns;
constexpr std::size_t kMostCells = 2 * ResultSheet::kColumns + 1 + 3;

// "Prúd deličom: 12,5 mA" as a column's name and a cell: the text up to the
// first ": " and after it.
std::pair<QString, QString> NameAndCell(const QString& line)
{
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    return colon < 0 ? std::pair{QString(), line} : std::pair{line.left(colon), line.mid(colon + 2)};
}

// A row's circuit texts: the parts in ohms, Uout with the current and its
// deviation, the divider's current and the bands, each as a name and a cell.
std::vector<std::pair<QString, QString>> CircuitColumns(const PairRow& pair, const CircuitRow& circuit)
{
    std::vector<std::pair<QString, QString>> columns;
    const RowTexts cells = CircuitCellTexts(pair, circuit);
    const char* const names[] = {QT_TRANSLATE_NOOP("CommandLine", "R1 (Ω)"),
                                 QT_TRANSLATE_NOOP("CommandLine", "R2 (Ω)"),
                                 QT_TRANSLATE_NOOP("CommandLine", "Uout s prúdom"),
                                 QT_TRANSLATE_NOOP("CommandLine", "Chyba s prúdom %")};
    for (int column = 0; column < ResultSheet::kColumns; ++column)
        columns.emplace_back(QCoreApplication::translate("CommandLine", names[column]), cells[column]);
    columns.push_back(NameAndCell(DividerCurrentLine(pair, circuit)));
    // A band whose corner lies beyond the numbers has an empty line: its cells stay empty.
    for (const QString& band : CircuitBandLines(pair, circuit))
        columns.push_back(NameAndCell(band));
    return columns;
}

// A table's texts: the header as the grid shows it, in the language in use,
// and the pair rows' cells, each with the circuit's columns when
// `circuitColumns` (empty where a row has none of its numbers).
struct SheetTexts {
    SheetTexts(const Calculation& calc, bool circuitColumns)
        : header(HeaderTexts(calc.sheet())),
          pairs(static_cast<std::size_t>(calc.sheet().RowCount() - 1))
    {
        const ResultSheet& sheet = calc.sheet();
        for (int row = 1; row < sheet.RowCount(); ++row)
            pairs[static_cast<std::size_t>(row - 1)] = sheet.Row(row);
        if (!circuitColumns)
            return;
        circuit.resize(static_cast<std::size_t>(sheet.RowCount()));
        for (int row = 1; row < sheet.RowCount(); ++row) {
            const CircuitRow* numbers = calc.CircuitNumbers(row);
            if (!numbers)
                continue;
            const auto columns = CircuitColumns(*sheet.Pair(row), *numbers);
            if (circuit[0].empty())
                for (const auto& [name, cell] : columns)
                    circuit[0].push_back(name.toUtf8());
            for (const auto& [name, cell] : columns)
                circuit[static_cast<std::size_t>(row)].push_back(cell.toUtf8());
        }
    }
    HeaderCells header;
    std::vector<ResultSheet::RowTexts> pairs;
    std::vector<std::vector<QByteArray>> circuit;  // by row, 0 the names; empty without
};

// The rows, N + 1 for a series of N; the header texts lose their leading
// spaces. The views point into `texts`.
template<std::size_t Most>
std::vector<RowOf<Most>> Cells(const SheetTexts& texts)
{
    std::vector<RowOf<Most>> rows(texts.pairs.size() + 1);
    for (int column = 0; column < ResultSheet::kColumns; ++column)
        rows[0].push_back(HeaderText(View(texts.header[column])));
    for (std::size_t row = 1; row < rows.size(); ++row)
        for (int column = 0; column < ResultSheet::kColumns; ++column)
            rows[row].push_back(texts.pairs[row - 1][column].view());
    if (texts.circuit.empty())
        return rows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const QByteArray& cell : texts.circuit[row])
            rows[row].push_back(View(cell));
        rows[row].resize(ResultSheet::kColumns + texts.circuit[0].size());
    }
    return rows;
}

// `use` called with the table's rows, as large as its cells need.
template<class Use>
void WithRows(const SheetTexts& texts, bool circuitCells, Use use)
{
    if (circuitCells)
        use(Cells<kMostCells>(texts));
    else
        use(Cells<kGridCells>(texts));
}

void Append(std::string& out, std::string_view bytes)
{
    out.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

template<class Row>
void AppendAligned(std::string& out, const std::vector<Row>& rows)
{
    std::array<std::size_t, kMostCells> width{};
    for (const Row& row : rows)
        for (std::size_t column = 0; column < row.size(); ++column)
            width[column] = std::max(width[column], Utf8Characters(row[column]));
    for (const Row& row : rows) {
        for (std::size_t column = 0; column + 1 < row.size(); ++column) {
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

template<class Row>
void AppendCsvRow(std::string& out, const Row& row)
{
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (column > 0)
            out += ',';
        AppendCsvField(out, row[column]);
    }
}

// The request's columns as typed, line, circuit, UIN, UOUT and presses, then
// the cells (`cellColumns` of them: the circuit's after the four when the
// run gives a setting), then the exit code and the messages.
void AppendBatchCsv(std::string& out, const BatchResult& result, std::size_t cellColumns)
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
        out += request + std::string(cellColumns - 1, ',') + after;
        return;
    }
    const bool circuitCells = cellColumns > ResultSheet::kColumns;
    WithRows(SheetTexts(*result.table, circuitCells), circuitCells, [&](auto rows) {
        for (std::size_t row = 1; row < rows.size(); ++row) {
            rows[row].resize(cellColumns);
            out += request;
            AppendCsvRow(out, rows[row]);
            out += after;
        }
    });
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
    if (result.table) {
        const bool circuitCells = result.request->settings.Any();
        WithRows(SheetTexts(*result.table, circuitCells), circuitCells,
                 [&](const auto& rows) { AppendAligned(out, rows); });
    }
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
    std::string out;
    if (format == Format::Json) {
        AppendTableJson(out, calc, request);
        return out;
    }
    const bool circuitCells = request.settings.Any();
    WithRows(SheetTexts(calc, circuitCells), circuitCells, [&](const auto& rows) {
        if (format == Format::Text) {
            AppendAligned(out, rows);
            return;
        }
        for (const auto& row : rows) {
            AppendCsvRow(out, row);
            out += '\n';
        }
    });
    return out;
}

std::string FormatBatchHead(Format format, const Calculation& example, bool circuitColumns,
                            std::size_t& cellColumns)
{
    cellColumns = ResultSheet::kColumns;
    if (format != Format::Csv)
        return {};
    // The sheet's header as the tables write it, after the request's columns;
    // the other columns are named as JSON's keys, in every language.
    std::string head = "line,circuit,uin,uout,steps,";
    WithRows(SheetTexts(example, circuitColumns), circuitColumns, [&](const auto& rows) {
        cellColumns = rows[0].size();
        AppendCsvRow(head, rows[0]);
    });
    return head + ",exitCode,messages\n";
}

void AppendBatchResult(std::string& out, const BatchResult& result, Format format, std::size_t cellColumns)
{
    switch (format) {
    case Format::Text: AppendBatchText(out, result); break;
    case Format::Csv: AppendBatchCsv(out, result, cellColumns); break;
    case Format::Json: AppendBatchJson(out, result); break;
    }
}

}  // namespace vantimo
