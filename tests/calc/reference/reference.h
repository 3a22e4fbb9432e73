// An exact model of the calculation's arithmetic, for the differential tests.
//
// Every operation is computed exactly in rationals and then rounded as the
// numeric model says: to the x87 extended format after each operation, to
// single at each store. Faults are decided from the exact values. Nothing here
// uses the calculation's code: the two are written from the same rules, so a
// difference between them is a fault in one of them.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

namespace vantimo::reference {

using Integer = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

// A real number of the model: mantissa x 2^exponent, or an infinity. Every
// value that a rounding gives is of this form; an exact quotient is rounded
// straight from its numerator and denominator. Zeros and infinities carry a
// sign too.
struct Value {
    bool infinite = false;
    bool negative = false;
    Integer mantissa;  // the magnitude's, finite values only
    long exponent = 0;

    static Value Of(long long integer);
    static Value Infinity(bool negative);
    bool IsZero() const { return !infinite && mantissa == 0; }
    Rational Exact() const;  // finite values only
};

// The x87 80-bit layout: sign and 15-bit biased exponent, 64-bit mantissa with
// its integer bit. NaNs and unnormals are not values of the model.
struct ExtendedBits {
    std::uint16_t signExponent = 0;
    std::uint64_t mantissa = 0;
    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

Value FromExtendedBits(ExtendedBits bits);
// The value must be one of the format (a result of RoundExtended).
ExtendedBits ToExtendedBits(const Value& value);
Value FromSingleBits(std::uint32_t bits);
std::uint32_t ToSingleBits(const Value& value);

enum class FaultKind { DivisionByZero, InvalidOperation, Overflow };
const char* FaultText(FaultKind kind);

struct Fault {
    FaultKind kind;
};

// Round to nearest, ties to even, with subnormals; infinity beyond the largest
// finite value. No fault: the callers decide.
Value RoundExtended(const Value& exact);
Value RoundExtended(const Rational& exact);
Value RoundSingle(const Value& exact);

// Extended-precision operations; each throws Fault.
Value Add(const Value& a, const Value& b);
Value Sub(const Value& a, const Value& b);
Value Mul(const Value& a, const Value& b);
Value Div(const Value& a, const Value& b);
// A store to single: a finite value that rounds to infinity overflows.
Value Store(const Value& extended);
// -1, 0 or 1; both zeros are equal.
int Compare(const Value& a, const Value& b);

// The extended value nearest 10^n, n >= 0.
Value PowerOfTen(int n);

// The general number text: 18 digits from scaling in extended precision, then
// 15 half up. `separator` is one character of UTF-8.
std::string GeneralText(const Value& extended, std::string_view separator);
// The same text from the exact decimal expansion (18 digits ties to even, then
// 15 half up), only to measure how often the two differ.
std::string ExactExpansionText(const Value& extended, std::string_view separator);
// Columns 2 and 3: six characters of fixed text, or a cut scientific form.
std::string ShortText(const Value& single, std::string_view separator);
std::string IntegerText(long long value);

struct Conversion {
    bool accepted = false;
    Value value;  // extended
};
std::string FirstCommaAsPoint(std::string_view text);
// Throws Fault (overflow) when the value leaves the extended range.
Conversion Convert(std::string_view text);

// A series of preferred values: its name ("E96"), its mantissas of one decade
// (N of them) and their digits. E3 to E24 and E48 to E96 are taken as every
// second, fourth ... value of E24 and E192, each typed from the standard here.
struct SeriesTable {
    std::string name;
    int digits = 2;
    std::vector<std::uint16_t> mantissas;
    int size() const { return static_cast<int>(mantissas.size()); }
};
// Throws std::invalid_argument for an unknown name.
const SeriesTable& SeriesNamed(std::string_view name);

struct State {
    std::array<std::uint8_t, 24> E24{};
    std::int32_t DividerKind = 0;
    std::int32_t RatioShift = 0;
    std::int32_t LastShift = 0;
    std::int32_t EarlierShift = 0;
    std::int32_t NormShift = 0;
    Value MaxError, MinError, Uin, Uout;  // singles
    std::uint8_t Searching = 0;
    Value Decade;  // single
};

// The circuit's settings of a request, each off while empty: R2's decade as
// the exponent of 10^n ohms, the current in amperes and the source's
// tolerance in per cent (singles).
struct CircuitSettings {
    std::optional<int> decadeExponent;
    std::optional<Value> current;
    std::optional<Value> tolerance;
    bool Any() const { return decadeExponent || current || tolerance; }
};

// The readers of the settings' texts: the value, or the refusal's text.
struct DecadeRead {
    std::optional<int> exponent;
    std::string refusal;
};
struct SettingRead {
    std::optional<Value> value;  // single
    std::string refusal;
};
DecadeRead ReadR2Decade(std::string_view text);
SettingRead ReadCurrent(std::string_view text);
SettingRead ReadTolerancePercent(std::string_view text);
// The refusal's text, or empty for settings that may be used.
std::string CheckSettings(const CircuitSettings& settings);

// A row's numbers with the settings (singles, the ohms extended).
struct CircuitRow {
    Value r1Decade, r1Ohms, r2Ohms, uout, error, dividerCurrent, current, tolerance;
};
struct Spread {
    Value low, high;  // singles
};

// A pair row as written, with the separator of its fill.
struct Row {
    std::uint16_t r2 = 0;
    std::uint16_t r1Entry = 0;
    Value decade, uout, error;  // singles
    std::string separator;
    int digits = 2;  // of the series' mantissas, for R1's fixed forms
    std::optional<CircuitRow> circuit;  // where the fill had settings
};

// The circuit's numbers of a row of the given circuit and voltages (singles);
// each throws Fault.
CircuitRow ComputeCircuitRow(const Row& row, std::int32_t dividerKind, const Value& uin, const Value& uout,
                             const CircuitSettings& settings);
Spread CornerSpread(const CircuitRow& circuit, std::int32_t dividerKind, const Value& uin,
                    const Value& resistorPercent);

using Rows = std::vector<std::optional<Row>>;

struct Sheet {
    std::array<std::string, 4> header;
    Rows rows = Rows(24);  // N of them
    std::string Text(int column, int row) const;
};

// One fill: the state it started from and ended with, the rows it wrote, and
// its fault with the row it came in (0 while reducing the shift, else 1..N,
// the carry after a row included).
struct FillRecord {
    State before, after;
    Rows written;
    std::optional<FaultKind> fault;
    int faultRow = 0;
};

struct Outcome {
    bool enableStepping = false;
    bool focusGrid = false;
    std::optional<std::string> message;
    bool messageFocusUin = false;
    std::optional<FaultKind> fault;
    std::deque<FillRecord> fills;  // in the order run (big records: no moving)
};

// The calculation: its state, the result sheet, a request and a step.
class Model {
public:
    State state;
    Sheet sheet;
    std::string separator = ".";
    CircuitSettings circuit;  // set through SetCircuit
    // The stepping buttons: disabled until a search pass completes.
    bool steppingEnabled = false;

    void LoadE24();
    // The series of the next fills, E24 at start: another one empties the
    // sheet and gives it N rows. E24 fills from the state's E24.
    void SetSeries(std::string_view name);
    const SeriesTable& series() const { return *series_; }
    // Settings that CheckSettings accepts. Cleared ones take the rows'
    // circuit numbers with them: only a fill with settings writes them.
    void SetCircuit(const CircuitSettings& settings);
    FillRecord FillTable();
    Outcome Compute(std::string_view uinText, std::string_view uoutText, bool resistive);
    Outcome StepRatio(int step);

private:
    void Fill(FillRecord& record);
    const SeriesTable* series_ = &SeriesNamed("E24");
};

}  // namespace vantimo::reference
