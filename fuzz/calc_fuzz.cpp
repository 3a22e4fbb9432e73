// Drives the whole calculation headless and checks what must hold for any input.
//
// Input, split at line feeds:
//   line 1  the circuit ("F" or "f" first: feedback, else resistive),
//           second, the decimal separator of the texts: "." "m" (U+00B7, two
//           bytes) "a" (U+066B) "x" (U+2396, three bytes), else ",", and
//           third, the series: "0" ... "6" for E3, E6, E12, E24, E48, E96,
//           E192, else E24; fourth, R2's decade: "0" ... "6" for 1 ... 1M,
//           "b" a refused one ("2k"), else none; from the fifth on, the
//           current's text, and after a ";" the tolerance's (none where
//           empty)
//   line 2  the text of the Uin field
//   line 3  the text of the Uout field
//   rest    stepping presses: "-" for "  Nahor", "+" for "   Nadol", others ignored
// Every request and every press also runs on the exact reference, and each
// fill that either ran (every search pass, every press) must agree with it bit
// for bit: stored singles, fault and the row it came in, every cell text.
// The reference is left out for a search of more than kMostReferenceRows
// rows (the long searches of E96 and E192), which would take it past the
// fuzzer's timeout; the tests hold those at their bounds.
// A request that never ends is caught by libFuzzer's -timeout; everything else
// aborts with a message naming the property.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/differential.h"
#include "calc/state_access.h"
#include "transcript.h"

namespace {

using vantimo::Calculation;
using vantimo::Outcome;

constexpr std::size_t kMostPresses = 64;
constexpr long long kMostReferenceRows = 300'000;

// Spelled out here, not taken from the calculation, so that a changed text is
// caught as well as an unknown one.
constexpr const char* kMessages[] = {
    "Nesprávna hodnota vstupného napätia\n\r                  Zadajte znovu !",
    "Nesprávna hodnota výstupného napätia\n\r                   Zadajte znovu !",
    "Pri odporovom deliči musí byť \n\rvstupné napätie väčšie ako výstupné !",
    "Pri spätnoväzbovom deliči musí byť \n\rreferenčné napätie menšie ako výstupné !",
    "Pre zadané napätia sa nedá nájsť\n\rvhodný pomer odporov !",
};
constexpr const char* kFaults[] = {"Floating point division by zero", "Invalid floating point operation",
                                   "Floating point overflow"};

void Require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

template<std::size_t N>
bool OneOf(const char* text, const char* const (&known)[N])
{
    for (const char* k : known)
        if (std::strcmp(text, k) == 0)
            return true;
    return false;
}

struct Input {
    int series = 3;  // E24
    bool resistive = true;
    std::string separator = ",";
    std::string uin, uout;
    std::vector<int> presses;
    std::optional<std::string> decade, current, tolerance;
};

std::string_view NextLine(std::string_view& rest)
{
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return line;
}

Input Parse(std::string_view data)
{
    Input input;
    const std::string_view head = NextLine(data);
    input.resistive = head.empty() || (head[0] != 'F' && head[0] != 'f');
    if (head.size() > 1) {
        switch (head[1]) {
        case '.': input.separator = "."; break;
        case 'm': input.separator = "\u00B7"; break;
        case 'a': input.separator = "\u066B"; break;
        case 'x': input.separator = "\u2396"; break;
        }
    }
    if (head.size() > 2 && head[2] >= '0' && head[2] <= '6')
        input.series = head[2] - '0';
    static const char* const kDecades[] = {"1", "10", "100", "1k", "10k", "100k", "1M"};
    if (head.size() > 3 && head[3] >= '0' && head[3] <= '6')
        input.decade = kDecades[head[3] - '0'];
    else if (head.size() > 3 && head[3] == 'b')
        input.decade = "2k";
    if (head.size() > 4) {
        const std::string_view settings = head.substr(4);
        const std::size_t semicolon = settings.find(';');
        if (const std::string_view current = settings.substr(0, semicolon); !current.empty())
            input.current = std::string(current);
        if (semicolon != std::string_view::npos && semicolon + 1 < settings.size())
            input.tolerance = std::string(settings.substr(semicolon + 1));
    }
    input.uin = NextLine(data);
    input.uout = NextLine(data);
    for (char c : data)
        if ((c == '+' || c == '-') && input.presses.size() < kMostPresses)
            input.presses.push_back(c == '+' ? 1 : -1);
    return input;
}

// The syntax of a typed number, read independently of the calculation, into
// what from_chars needs (it takes no leading spaces or "+") and the power of
// ten that decides the conversion's limits before any rounding.
struct Reading {
    bool accepted = false;
    bool negative = false;
    std::string mantissa;  // digits, ".", digits as written
    bool anyDigit = false;
    std::size_t significantDigits = 0;  // mantissa digits after the leading zeros
    std::int64_t exponent = 0;  // saturated far beyond every limit
    std::int64_t power = 0;  // exponent less the digits after the full stop
};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    bool atEnd() const { return pos_ == text_.size(); }
    bool digit() const { return !atEnd() && text_[pos_] >= '0' && text_[pos_] <= '9'; }
    bool take(std::string_view any)
    {
        if (atEnd() || any.find(text_[pos_]) == std::string_view::npos)
            return false;
        ++pos_;
        return true;
    }
    char last() const { return text_[pos_ - 1]; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

void GatherMantissaDigits(Reader& in, Reading& r, bool fraction)
{
    while (in.digit() && in.take("0123456789")) {
        r.mantissa += in.last();
        r.anyDigit = true;
        if (r.significantDigits > 0 || in.last() != '0')
            ++r.significantDigits;
        r.power -= fraction ? 1 : 0;
    }
}

Reading Read(std::string text)
{
    if (const auto comma = text.find(','); comma != std::string::npos)
        text[comma] = '.';
    Reading r;
    Reader in(text);
    while (in.take(" ")) {
    }
    if (in.take("+-"))
        r.negative = in.last() == '-';
    if (in.atEnd())
        return r;
    GatherMantissaDigits(in, r, false);
    if (in.take(".")) {
        r.mantissa += '.';
        GatherMantissaDigits(in, r, true);
    }
    if (in.take("Ee")) {
        const bool negativeExponent = in.take("+-") && in.last() == '-';
        if (!in.digit())
            return r;
        while (in.take("0123456789"))
            r.exponent = std::min<std::int64_t>(r.exponent * 10 + (in.last() - '0'), 1'000'000'000'000LL);
        if (negativeExponent)
            r.exponent = -r.exponent;
    }
    r.power += r.exponent;
    r.accepted = in.atEnd();
    return r;
}

// The single value that an accepted text must be stored as, give or take one
// unit in the last place. Nothing when the correctly rounded value lies outside
// the single range, when the digits alone overflow the extended range (which
// faults), or when the power reaches 5120, which gives infinity whatever the
// digits ("0e5120" too).
std::optional<float> Expected(const Reading& r)
{
    constexpr std::size_t kSafelyWithinExtended = 4900;  // digits, against about 4932
    if (r.significantDigits > kSafelyWithinExtended || r.power >= 5120)
        return std::nullopt;
    if (r.power <= -5120 || !r.anyDigit)
        return r.negative ? -0.0F : 0.0F;
    const std::string text = (r.negative ? "-" : "") + r.mantissa + "e" + std::to_string(r.exponent);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        return std::nullopt;
    Require(error == std::errc{} && end == text.data() + text.size(), "from_chars reads the normalised text");
    return value;
}

bool WithinOneUlp(float stored, float expected)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    return stored == expected || stored == std::nextafter(expected, inf)
           || stored == std::nextafter(expected, -inf);
}

std::size_t CharactersIn(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 1;
    return count;
}

void CheckOutcome(const Outcome& outcome)
{
    Require(!(outcome.message && outcome.fault), "at most one message");
    if (outcome.message)
        Require(OneOf(vantimo::MessageText(*outcome.message), kMessages), "a known message");
    if (outcome.fault)
        Require(OneOf(vantimo::FaultText(*outcome.fault), kFaults), "a known fault text");
}

// Reads every cell, as the window does, so that the sanitizers see every text made.
void CheckSheet(const Calculation& calc)
{
    for (int row = 0; row < calc.sheet().RowCount(); ++row) {
        const vantimo::ResultSheet::RowTexts texts = calc.sheet().Row(row);
        for (int column = 0; column < vantimo::ResultSheet::kColumns; ++column)
            Require(column < 2 || CharactersIn(texts[column]) <= 8,
                    "columns 2 and 3 hold at most 8 characters");
    }
}

// Checks one field's text against what the request did with it; returns
// whether the request surely went on past this field (no fault in it).
bool CheckField(const Reading& reading, float stored, bool refused, bool faulted)
{
    if (!reading.accepted) {
        // Up to 38 digits the refused value fits single, so only the message can end the request.
        constexpr std::size_t kDigitsSurelyStored = 38;
        Require(refused || (faulted && reading.significantDigits > kDigitsSurelyStored),
                "a text that breaks the syntax is refused");
        return false;
    }
    Require(!refused, "a text that keeps the syntax is accepted");
    const auto expected = Expected(reading);
    if (!expected)
        return false;
    Require(WithinOneUlp(stored, *expected), "an accepted text is stored within one ulp of its value");
    return true;
}

void RequireAgreement(const vantimo::differential::Mismatches& m)
{
    if (const std::string difference = m.str(); !difference.empty()) {
        std::fprintf(stderr, "%s", difference.c_str());
        Require(false, "the calculation agrees with the exact reference");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Input input = Parse({reinterpret_cast<const char*>(data), size});
    const vantimo::Series series = vantimo::kAllSeries.at(static_cast<std::size_t>(input.series));
    Calculation calc;
    calc.LoadE24();
    calc.SetSeries(series);
    calc.SetDecimalSeparator(vantimo::DecimalSeparator::FromSetting(input.separator));

    vantimo::reference::Model model;
    model.LoadE24();
    model.SetSeries(vantimo::Describe(series).name);
    model.separator = input.separator;
    const auto text = [](const std::optional<std::string>& t) { return t ? t->c_str() : nullptr; };
    if (const std::string settings = vantimo::differential::CompareSettings(calc, model, text(input.decade),
                                                                            text(input.current),
                                                                            text(input.tolerance));
        !settings.empty()) {
        std::fprintf(stderr, "%s", settings.c_str());
        Require(false, "the settings read as the exact reference reads them");
    }

    const Outcome request = calc.Compute(input.uin, input.uout,
                                         input.resistive ? vantimo::Circuit::Resistive
                                                         : vantimo::Circuit::Feedback);
    // A search moves the shift by one a pass, from 1.
    const long long searchRows = (std::abs(static_cast<long long>(StateOf(calc).RatioShift) - 1) + 2)
                                 * vantimo::Describe(series).size;
    const bool withReference = searchRows <= kMostReferenceRows;
    if (withReference) {
        const vantimo::reference::Outcome expected = model.Compute(input.uin, input.uout, input.resistive);
        vantimo::differential::Mismatches m;
        vantimo::differential::CompareAfter(m, calc, request, model, expected, true);
        RequireAgreement(m);
    }
    CheckOutcome(request);
    CheckSheet(calc);
    using vantimo::Message;
    const bool faulted = request.fault.has_value();
    if (CheckField(Read(input.uin), StateOf(calc).Uin, request.message == Message::InputVoltage, faulted))
        CheckField(Read(input.uout), StateOf(calc).Uout, request.message == Message::OutputVoltage, faulted);

    for (int press : input.presses) {
        const Outcome step = calc.Press(press < 0 ? vantimo::Step::Up : vantimo::Step::Down);
        if (withReference) {
            const vantimo::reference::Outcome expected = model.StepRatio(press);
            vantimo::differential::Mismatches m;
            vantimo::differential::CompareAfter(m, calc, step, model, expected, true);
            RequireAgreement(m);
        }
        CheckOutcome(step);
        Require(!step.message, "a stepping press shows no message");
        CheckSheet(calc);
    }
#if VANTIMO_FUZZ_SOFT_BESIDE
    const calc_fuzz::Request same{input.series,  input.resistive, input.separator, input.uin,      input.uout,
                                  input.presses, input.decade,    input.current,   input.tolerance};
    calc_fuzz::CompareBackends(same, data, size);
#endif
    return 0;
}
