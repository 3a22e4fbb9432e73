#include "cli/jsonoutput.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include <QByteArray>

#include "calc/tolerance.h"

namespace vantimo {
namespace {

void AppendJsonString(std::string& out, std::string_view utf8)
{
    out += '"';
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += "0123456789abcdef"[byte >> 4];
            out += "0123456789abcdef"[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendJsonString(std::string& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    AppendJsonString(out, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// An integer, or a double as its shortest text.
template<typename Number>
void AppendNumber(std::string& out, Number value)
{
    char buffer[32];  // a double's shortest text, such as "-2.2250738585072014e-308", takes 24
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// A stored single as the shortest text that reads back as the double it
// widens to; JSON has no infinity, so a value without a finite text is null.
void AppendJsonNumber(std::string& out, float value)
{
    if (std::isfinite(value))
        AppendNumber(out, static_cast<double>(value));
    else
        out += "null";
}

template<typename Cells>
void AppendJsonCells(std::string& out, const Cells& row)
{
    out += '[';
    for (int column = 0; column < ResultSheet::kColumns; ++column) {
        if (column > 0)
            out += ", ";
        AppendJsonString(out, row[column]);
    }
    out += ']';
}

// The power of ten that a decade factor stands for: the factor itself is the
// single-precision result of a chain of roundings, not the exact power.
int DecadePower(float decade) { return static_cast<int>(std::lround(std::log10(decade))); }

// entry x 10^power as the shortest text of the double nearest that decimal.
void AppendJsonDecimal(std::string& out, int entry, int power)
{
    char decimal[16];  // "<entry>e<power>"
    char* end = std::to_chars(decimal, decimal + sizeof decimal, entry).ptr;
    *end++ = 'e';
    end = std::to_chars(end, decimal + sizeof decimal, power).ptr;
    double nominal = 0;
    std::from_chars(decimal, end, nominal);
    AppendNumber(out, nominal);
}

// A resistor in ohms as the series holds it, the entry times the decade's
// power of ten, as the shortest text of the double nearest that decimal
// (read from the decimal, which rounds correctly); where the decade has run
// out to zero, the power it would stand for had it not: `runOutPower`.
void AppendJsonNominal(std::string& out, int entry, float decade, int runOutPower)
{
    if (decade < 0 || !std::isfinite(decade)) {
        out += "null";
        return;
    }
    AppendJsonDecimal(out, entry, decade == 0 ? runOutPower : DecadePower(decade));
}

// R1 in ohms as the series holds it, at the table's decade.
void AppendJsonR1(std::string& out, const PairRow& pair, int runOutPower)
{
    AppendJsonNominal(out, pair.r1Entry, pair.decade, runOutPower);
}

// The power of ten of a row's R1 decade: the table's first R1 lies `shift`
// entries past the first R2, and each further row one entry on, the decade
// ten times larger after every N entries of the series.
int RowPower(int shift, int row, int seriesSize)
{
    const int entries = shift + row - 1;  // from the first R2's entry, rows counted from 1
    return entries >= 0 ? entries / seriesSize : -((-entries + seriesSize - 1) / seriesSize);
}

// The power of ten that R2's decade moves the entries by: a mantissa's
// first digit counts units at that decade (47 at 1 kΩ is 4,7 kΩ).
int R2DecadeShift(const CircuitSettings& settings, Series series)
{
    const int digits = Describe(series).digits;
    return settings.r2DecadeExponent.value_or(digits - 1) - (digits - 1);
}

// A row's numbers with the circuit's settings: the parts in ohms (nominal,
// as "r1" and "r2"), Uout with the current, its deviation, the divider's
// current and, for each tolerance of the bands, the ends of Uout over the
// corners; `out` holds the row's object up to them.
void AppendJsonCircuit(std::string& out, const Calculation& calc, int row, int runOutPower)
{
    const CircuitRow* circuit = calc.CircuitNumbers(row);
    if (!circuit)
        return;
    const PairRow& pair = *calc.sheet().Pair(row);
    const int shift = R2DecadeShift(calc.circuitParameters(), pair.series);
    out += ", \"r1Ohms\": ";
    AppendJsonNominal(out, pair.r1Entry, circuit->r1Decade, runOutPower + shift);
    out += ", \"r2Ohms\": ";
    AppendJsonDecimal(out, pair.r2, shift);
    out += ", \"uoutWithCurrent\": ";
    AppendJsonNumber(out, circuit->uout);
    out += ", \"errorWithCurrent\": ";
    AppendJsonNumber(out, circuit->error);
    out += ", \"dividerCurrent\": ";
    AppendJsonNumber(out, circuit->dividerCurrent);
    out += ", \"bands\": [";
    bool first = true;
    for (const double percent : BandPercents(pair.series)) {
        if (!first)
            out += ", ";
        first = false;
        out += "{\"percent\": ";
        AppendNumber(out, percent);
        try {
            const UoutSpread spread = CornerSpread(pair, *circuit, static_cast<float>(percent));
            out += ", \"uoutMin\": ";
            AppendJsonNumber(out, spread.low);
            out += ", \"uoutMax\": ";
            AppendJsonNumber(out, spread.high);
        } catch (const ArithmeticFault&) {
            out += ", \"uoutMin\": null, \"uoutMax\": null";  // a corner beyond the numbers
        }
        out += '}';
    }
    out += ']';
}

// A pair row's object, its texts and the engine's numbers, and the
// circuit's when `withCircuit`.
void AppendJsonPair(std::string& out, const Calculation& calc, int row, int runOutPower, bool withCircuit)
{
    const ResultSheet::RowTexts cells = calc.sheet().Row(row);
    const PairRow& pair = *calc.sheet().Pair(row);
    out += "{\"cells\": ";
    AppendJsonCells(out, cells);
    out += ", \"r1\": ";
    AppendJsonR1(out, pair, runOutPower);
    out += ", \"r2\": ";
    AppendNumber(out, pair.r2);
    out += ", \"uout\": ";
    AppendJsonNumber(out, pair.uout);
    out += ", \"error\": ";
    AppendJsonNumber(out, pair.error);
    if (withCircuit)
        AppendJsonCircuit(out, calc, row, runOutPower);
    out += '}';
}

// The circuit's settings that are given, as typed and as read.
void AppendJsonSettings(std::string& out, const Request& request)
{
    const CircuitSettings& settings = request.settings;
    const SettingTexts& typed = request.settingTexts;
    out += '{';
    const char* comma = "";
    if (settings.r2DecadeExponent) {
        out += "\"decade\": {\"typed\": ";
        AppendJsonString(out, typed.decade.value_or(QString()));
        out += ", \"ohms\": ";
        AppendNumber(out, std::pow(10.0, *settings.r2DecadeExponent));
        out += '}';
        comma = ", ";
    }
    if (settings.current) {
        out += comma;
        out += "\"current\": {\"typed\": ";
        AppendJsonString(out, typed.current.value_or(QString()));
        out += ", \"stored\": ";
        AppendJsonNumber(out, *settings.current);
        out += '}';
        comma = ", ";
    }
    if (settings.sourceTolerancePercent) {
        out += comma;
        out += "\"tolerance\": {\"typed\": ";
        AppendJsonString(out, typed.tolerance.value_or(QString()));
        out += ", \"stored\": ";
        AppendJsonNumber(out, *settings.sourceTolerancePercent);
        out += '}';
    }
    out += '}';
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
    AppendNumber(out, request.steps);
    out += layout.fieldBreak;
    field("ratioShift");
    AppendNumber(out, calc.KeptShift());
    out += layout.fieldBreak;
    field("shownShift");
    AppendNumber(out, calc.ShownShift());
    out += layout.fieldBreak;
    field("decimalSeparator");
    AppendJsonString(out, separator.view());
    out += layout.fieldBreak;
    if (request.settings.Any()) {
        field("settings");
        AppendJsonSettings(out, request);
        out += layout.fieldBreak;
    }
    field("header");
    const HeaderCells header = HeaderTexts(sheet);
    std::array<std::string_view, ResultSheet::kColumns> headerTexts;
    for (int column = 0; column < ResultSheet::kColumns; ++column)
        headerTexts[column] = HeaderText(
            {header[column].constData(), static_cast<std::size_t>(header[column].size())});
    AppendJsonCells(out, headerTexts);
    out += layout.fieldBreak;
    out += layout.rowsOpen;
    const bool withCircuit = calc.circuitParameters().Any();
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (row > 1)
            out += layout.rowBreak;
        AppendJsonPair(out, calc, row, RowPower(calc.ShownShift(), row, Describe(calc.series()).size),
                       withCircuit);
    }
    out += layout.close;
}

}  // namespace

void AppendBatchJson(std::string& out, const BatchResult& result)
{
    out += "{\"line\": ";
    AppendNumber(out, result.line);
    out += ", \"request\": ";
    AppendJsonString(out, result.text);
    out += ", \"exitCode\": ";
    AppendNumber(out, result.exitCode);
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
