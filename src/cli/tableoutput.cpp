#include "cli/tableoutput.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/celltext.h"
#include "cli/jsonnumber.h"

namespace vantimo {
namespace {

// The sheet's texts are UTF-8 already, and a batch writes thousands of
// tables: every format is built as bytes in a std::string, which appends
// small pieces cheaply, with no text object per cell.
using Row = std::array<std::string_view, ResultSheet::kColumns>;

// A header cell without the spaces that place it in the grid.
std::string_view HeaderText(std::string_view header)
{
    header.remove_prefix(std::min(header.find_first_not_of(' '), header.size()));
    return header;
}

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

// JSON is written at a cursor into room made for it beforehand: a batch
// writes some hundred strings and numbers for every request, and appending
// them to a string piece by piece cost more than the computation.

// A literal's bytes, without its terminating zero.
template<std::size_t N>
char* Put(char* at, const char (&literal)[N])
{
    constexpr std::size_t kLength = N - 1;
    std::memcpy(at, literal, kLength);
    return at + kLength;
}

// The room a JSON string takes at most: its quotes, and six bytes ("\u001f")
// for each byte of the text.
constexpr std::size_t JsonStringRoom(std::size_t bytes) { return 2 + 6 * bytes; }

// The bytes a JSON string escapes: the quote, the backslash and the control characters.
constexpr std::array<bool, 256> kEscaped = [] {
    std::array<bool, 256> escaped{};
    for (int byte = 0; byte < 0x20; ++byte)
        escaped[byte] = true;
    escaped['"'] = escaped['\\'] = true;
    return escaped;
}();

char* PutJsonString(char* at, std::string_view utf8)
{
    *at++ = '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (!kEscaped[byte]) {
            *at++ = c;
        } else if (byte >= 0x20) {
            *at++ = '\\';
            *at++ = c;
        } else {
            at = Put(at, "\\u00");
            *at++ = "0123456789abcdef"[byte >> 4];
            *at++ = "0123456789abcdef"[byte & 0xF];
        }
    }
    *at++ = '"';
    return at;
}

void AppendJsonString(std::string& out, std::string_view utf8)
{
    const std::size_t used = out.size();
    out.resize(used + JsonStringRoom(utf8.size()));
    out.resize(static_cast<std::size_t>(PutJsonString(out.data() + used, utf8) - out.data()));
}

void AppendJsonString(std::string& out, const QString& text) { AppendJsonString(out, View(text.toUtf8())); }

// Room for any number below.
constexpr std::size_t kJsonNumberRoom = kSingleTextCapacity;

// A stored single as the shortest text that reads back as the double it
// widens to; JSON has no infinity, so a value without a finite text is null.
char* PutJsonNumber(char* at, float value)
{
    if (!std::isfinite(value))
        return Put(at, "null");
    return WriteSingleAsDouble(at, value);
}

void AppendJsonNumber(std::string& out, float value)
{
    char buffer[kJsonNumberRoom];
    Append(out, std::string_view(buffer, static_cast<std::size_t>(PutJsonNumber(buffer, value) - buffer)));
}

constexpr std::size_t kJsonCellsRoom = 2 + ResultSheet::kColumns * (JsonStringRoom(CellText::kCapacity) + 2);

template<typename Cells>
char* PutJsonCells(char* at, const Cells& row)
{
    *at++ = '[';
    for (int column = 0; column < ResultSheet::kColumns; ++column) {
        if (column > 0)
            at = Put(at, ", ");
        at = PutJsonString(at, row[column]);
    }
    *at++ = ']';
    return at;
}

template<typename Cells>
void AppendJsonCells(std::string& out, const Cells& row)
{
    char bytes[kJsonCellsRoom];
    Append(out, std::string_view(bytes, static_cast<std::size_t>(PutJsonCells(bytes, row) - bytes)));
}

// The power of ten that a decade factor stands for: the factor itself is the
// single-precision result of a chain of roundings, not the exact power.
int DecadePower(float decade) { return static_cast<int>(std::lround(std::log10(decade))); }

// R1 in ohms as the series holds it, the entry times the decade's power of
// ten, as the shortest text of the double nearest that decimal; 0 where the
// decade has run out to zero, as the engine computes it then.
char* PutJsonR1(char* at, const PairRow& pair)
{
    if (!(pair.decade > 0) || !std::isfinite(pair.decade))
        return pair.decade == 0 ? Put(at, "0") : Put(at, "null");
    return WriteSeriesValue(at, pair.r1Entry, DecadePower(pair.decade));
}

// The shift of the table on the sheet. A press fills at RatioShift; the
// search's last pass, when all its deviations lay on one side, moved
// RatioShift on after its fill (a stop by return), one step against the
// circuit's direction. (The table itself cannot tell it once the decade has
// run out to zero: every lower shift gives the same rows.)
int ShownShift(const Calculation& calc, const Request& request)
{
    const CalculationState& state = calc.state;
    if (request.steps != 0)
        return state.RatioShift;
    const int direction = 2 * state.DividerKind - 3;
    if (state.MaxError < 0)
        return state.RatioShift - direction;
    if (state.MinError > 0)
        return state.RatioShift + direction;
    return state.RatioShift;
}

constexpr std::size_t kJsonPairRoom = 64 + kJsonCellsRoom + 3 * kJsonNumberRoom + 8;

// A pair row's object, its texts and the engine's numbers.
void AppendJsonPair(std::string& out, const ResultSheet::RowTexts& cells, const PairRow& pair)
{
    char bytes[kJsonPairRoom];
    char* at = Put(bytes, "{\"cells\": ");
    at = PutJsonCells(at, cells);
    at = Put(at, ", \"r1\": ");
    at = PutJsonR1(at, pair);
    at = Put(at, ", \"r2\": ");
    at = std::to_chars(at, at + 8, pair.r2).ptr;
    at = Put(at, ", \"uout\": ");
    at = PutJsonNumber(at, pair.uout);
    at = Put(at, ", \"error\": ");
    at = PutJsonNumber(at, pair.error);
    *at++ = '}';
    Append(out, std::string_view(bytes, static_cast<std::size_t>(at - bytes)));
}

void AppendJsonVoltage(std::string& out, const QString& typed, float stored,
                       const DecimalSeparator& separator)
{
    out += "{\"typed\": ";
    AppendJsonString(out, typed);
    out += ", \"stored\": ";
    AppendJsonNumber(out, stored);
    out += ", \"text\": ";
    AppendJsonString(out, GeneralText(stored, separator).view());
    out += '}';
}

// Where the two JSON forms differ: a whole table printed a field and a row
// to a line, or a batch's object on one line.
struct JsonLayout {
    std::string_view fieldBreak;
    std::string_view rowsOpen;
    std::string_view rowBreak;
    std::string_view close;
};
constexpr JsonLayout kPrinted{",\n  ", "\"rows\": [\n    ", ",\n    ", "\n  ]\n}\n"};
constexpr JsonLayout kOneLine{", ", "\"rows\": [", ", ", "]}\n"};

// The table's fields, its rows last, and the end of the object; `out`
// holds the object's opening and any fields before them.
void AppendTableJson(std::string& out, const Calculation& calc, const Request& request,
                     const JsonLayout& layout)
{
    const ResultSheet& sheet = calc.sheet();
    const DecimalSeparator separator = sheet.Pair(1)->separator;
    const auto field = [&](const char* name) {
        out += '"';
        out += name;
        out += "\": ";
    };
    field("circuit");
    out += request.resistive ? "\"resistive\"" : "\"feedback\"";
    out += layout.fieldBreak;
    field("series");
    AppendJsonString(out, std::string_view(Describe(calc.series()).name));
    out += layout.fieldBreak;
    field("uin");
    AppendJsonVoltage(out, request.uinText, calc.state.Uin, separator);
    out += layout.fieldBreak;
    field("uout");
    AppendJsonVoltage(out, request.uoutText, calc.state.Uout, separator);
    out += layout.fieldBreak;
    field("steps");
    out += std::to_string(request.steps);
    out += layout.fieldBreak;
    field("ratioShift");
    out += std::to_string(calc.state.RatioShift);
    out += layout.fieldBreak;
    field("shownShift");
    out += std::to_string(ShownShift(calc, request));
    out += layout.fieldBreak;
    field("decimalSeparator");
    AppendJsonString(out, separator.view());
    out += layout.fieldBreak;
    field("header");
    const ResultSheet::RowTexts header = sheet.Row(0);
    std::array<std::string_view, ResultSheet::kColumns> headerTexts;
    std::transform(header.begin(), header.end(), headerTexts.begin(), HeaderText);
    AppendJsonCells(out, headerTexts);
    out += layout.fieldBreak;
    out += layout.rowsOpen;
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (row > 1)
            out += layout.rowBreak;
        AppendJsonPair(out, sheet.Row(row), *sheet.Pair(row));
    }
    out += layout.close;
}

void AppendBatchJson(std::string& out, const BatchResult& result)
{
    out += "{\"line\": ";
    out += std::to_string(result.line);
    out += ", \"request\": ";
    AppendJsonString(out, result.text);
    out += ", \"exitCode\": ";
    out += std::to_string(result.exitCode);
    out += ", \"messages\": [";
    for (qsizetype message = 0; message < result.messages.size(); ++message) {
        if (message > 0)
            out += ", ";
        AppendJsonString(out, result.messages[message]);
    }
    out += ']';
    if (!result.table) {
        out += "}\n";
        return;
    }
    out += kOneLine.fieldBreak;
    AppendTableJson(out, *result.table, *result.request, kOneLine);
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
    case Format::Json:
        out += "{\n  ";
        AppendTableJson(out, calc, request, kPrinted);
        break;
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
