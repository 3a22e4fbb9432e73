#include "cli/jsonoutput.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include <QByteArray>

namespace vantimo {
namespace {

// JSON is written at a cursor into room made for it beforehand.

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

void AppendJsonString(std::string& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    AppendJsonString(out, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// Room for any number below: a double's shortest text, such as
// "-2.2250738585072014e-308", takes at most 24 bytes.
constexpr std::size_t kJsonNumberRoom = 32;

// A stored single as the shortest text that reads back as the double it
// widens to; JSON has no infinity, so a value without a finite text is null.
char* PutJsonNumber(char* at, float value)
{
    if (!std::isfinite(value))
        return Put(at, "null");
    return std::to_chars(at, at + kJsonNumberRoom, static_cast<double>(value)).ptr;
}

void AppendJsonNumber(std::string& out, float value)
{
    char buffer[kJsonNumberRoom];
    out.append(std::string_view(buffer, static_cast<std::size_t>(PutJsonNumber(buffer, value) - buffer)));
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
    out.append(std::string_view(bytes, static_cast<std::size_t>(PutJsonCells(bytes, row) - bytes)));
}

// The power of ten that a decade factor stands for: the factor itself is the
// single-precision result of a chain of roundings, not the exact power.
int DecadePower(float decade) { return static_cast<int>(std::lround(std::log10(decade))); }

// R1 in ohms as the series holds it, the entry times the decade's power of
// ten, as the shortest text of the double nearest that decimal (read from
// the decimal, which rounds correctly); 0 where the decade has run out to
// zero, as the engine computes it then.
char* PutJsonR1(char* at, const PairRow& pair)
{
    if (!(pair.decade > 0) || !std::isfinite(pair.decade))
        return pair.decade == 0 ? Put(at, "0") : Put(at, "null");
    char decimal[16];  // "<entry>e<power>"
    char* end = std::to_chars(decimal, decimal + sizeof decimal, pair.r1Entry).ptr;
    *end++ = 'e';
    end = std::to_chars(end, decimal + sizeof decimal, DecadePower(pair.decade)).ptr;
    double nominal = 0;
    std::from_chars(decimal, end, nominal);
    return std::to_chars(at, at + kJsonNumberRoom, nominal).ptr;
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
    out.append(std::string_view(bytes, static_cast<std::size_t>(at - bytes)));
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
void AppendTableFields(std::string& out, const Calculation& calc, const Request& request,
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
    out += request.circuit == Circuit::Resistive ? "\"resistive\"" : "\"feedback\"";
    out += layout.fieldBreak;
    field("series");
    AppendJsonString(out, std::string_view(Describe(calc.series()).name));
    out += layout.fieldBreak;
    field("uin");
    AppendJsonVoltage(out, request.uinText, calc.StoredUin(), separator);
    out += layout.fieldBreak;
    field("uout");
    AppendJsonVoltage(out, request.uoutText, calc.StoredUout(), separator);
    out += layout.fieldBreak;
    field("steps");
    out += std::to_string(request.steps);
    out += layout.fieldBreak;
    field("ratioShift");
    out += std::to_string(calc.KeptShift());
    out += layout.fieldBreak;
    field("shownShift");
    out += std::to_string(calc.ShownShift());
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

}  // namespace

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
    AppendTableFields(out, *result.table, *result.request, kOneLine);
}

void AppendTableJson(std::string& out, const Calculation& calc, const Request& request)
{
    out += "{\n  ";
    AppendTableFields(out, calc, request, kPrinted);
}

}  // namespace vantimo
