// The calculation against its exact reference: whole requests, fills at chosen
// shifts, conversions and number texts, bit for bit. The random parts are
// seeded; a failure prints the input, which then belongs in a regression row.
//
// VANTIMO_DIFFERENTIAL_SEED picks another seed, VANTIMO_DIFFERENTIAL_SCALE
// multiplies the random case counts (the sanitizer build runs a quarter).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "calc/differential.h"

namespace vantimo {

// The series by name in the test's output.
void PrintTo(Series series, std::ostream* out) { *out << Describe(series).name; }

namespace {

namespace ref = reference;
using differential::CompareConversion;
using differential::CompareGeneralText;
using differential::CompareR1Text;
using differential::CompareShortText;

#ifdef VANTIMO_DIFFERENTIAL_SANITIZED
// The scale that Count uses when VANTIMO_DIFFERENTIAL_SCALE is not set. It touches the random
// cases alone: the tables of named cases and chosen shifts run in full under any scale.
constexpr double kDefaultScale = 0.25;
#else
constexpr double kDefaultScale = 1.0;
#endif

// Read with base 0, so the variable may hold a decimal number or one with 0x; text that is no
// number gives the seed 0. The generator and the printed seed come from separate calls, which
// agree because nothing here changes the environment between them.
std::uint64_t Seed()
{
    const char* text = std::getenv("VANTIMO_DIFFERENTIAL_SEED");
    return text ? std::strtoull(text, nullptr, 0) : 20261223;
}

// The product is cut to a whole number and raised to at least 1, so a random loop cannot drop out
// silently: 150 at a scale of 0.25 gives 37, and a scale of 0 or an unreadable one gives 1. The
// product has to fit an int.
int Count(int normal)
{
    const char* text = std::getenv("VANTIMO_DIFFERENTIAL_SCALE");
    const double scale = text ? std::strtod(text, nullptr) : kDefaultScale;
    return std::max(1, static_cast<int>(normal * scale));
}

// In UTF-8 the comma and the point take one byte, U+00B7 and U+066B two and U+2396 three, so code
// that assumes a separator of one char shows up. Separator() draws an index from 0 to 4; a new
// entry needs that bound raised too.
const char* const kSeparators[] = {",", ".", "\u00B7", "\u066B", "\u2396"};

// Googletest builds a new fixture for each test, so the counters start at zero and the generator
// starts at the seed again: a test draws the same inputs whether it runs alone or after others.
// Within one test the draws form a single sequence, and adding or removing a draw changes the
// inputs that follow it.
class DifferentialTest : public ::testing::Test {
protected:
    // The seed is printed before the first case, on passing runs too, so that any run can be
    // repeated by putting the number into the environment variable. A fixture that overrides this
    // has to call it, or TearDown measures from a start that was never taken.
    void SetUp() override
    {
        start_ = std::chrono::steady_clock::now();
        std::printf("seed %llu\n", static_cast<unsigned long long>(Seed()));
    }
    void TearDown() override
    {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
        std::printf("%d cases, %d mismatched, %.0f ms\n", cases_, failures_, ms);
    }

    // One case: an empty difference passes; otherwise the input is printed
    // with the difference, a few times at most.
    void Check(const std::string& input, const std::string& difference)
    {
        // Counted before the result is looked at, since the tests also read cases_ in the middle
        // of a run to tell their named cases from the random ones.
        ++cases_;
        if (difference.empty())
            return;
        // The count goes on after the fifth failure although the printing stops, so TearDown still
        // gives the full number. ADD_FAILURE does not end the test: the remaining cases run, and
        // one run shows whether a fault is single or widespread.
        if (++failures_ <= 5)
            ADD_FAILURE() << "input: " << input << "\n" << difference;
    }

    std::uint64_t Bits() { return rng_(); }
    // Both ends are included, and low must not be above high. The standard fixes the numbers of
    // mt19937_64 but not how a distribution maps them, so the same seed can give other inputs with
    // another standard library.
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool OneIn(int n) { return Uniform(1, n) == 1; }
    const char* Separator() { return kSeparators[Uniform(0, 4)]; }

    std::string Digits(int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += static_cast<char>('0' + Uniform(0, 9));
        return text;
    }

    // A typed voltage: mostly what people type, with the syntax's corners.
    std::string VoltageText()
    {
        // The parts are drawn from left to right and each may be missing, so the result can be
        // empty (about one text in thirty), a lone sign or a lone separator.
        std::string text = OneIn(8) ? " " : "";
        // A minus comes in one text of six and a plus in one of ten of the others, which is one in
        // twelve overall.
        text += OneIn(6) ? "-" : OneIn(10) ? "+" : "";
        // One text in five has no digits before the separator, which gives forms such as ",5". The
        // fraction below may have no digits either, which gives "5,".
        text += Digits(OneIn(5) ? 0 : Uniform(1, 4));
        if (!OneIn(3)) {
            text += OneIn(2) ? "," : ".";
            text += Digits(Uniform(0, OneIn(10) ? 25 : 4));
        }
        // Exponents up to 40 on either side pass the largest single value, about 3.4e38, and with
        // a fraction in front come near the smallest, about 1.4e-45, so some voltages overflow or
        // lose digits when stored as singles.
        if (OneIn(6)) {
            text += OneIn(2) ? "e" : "E";
            text += OneIn(2) ? "-" : "";
            text += std::to_string(Uniform(0, 40));
        }
        // The position runs from 0 to the length inclusive, so the stray character can stand
        // first, inside a number or at the very end. A comma can thus become a second separator,
        // and a letter can follow a number that is good so far.
        if (OneIn(25)) {
            const auto at = static_cast<std::size_t>(Uniform(0, static_cast<int>(text.size())));
            text.insert(at, OneIn(2) ? "x" : ",");
        }
        return text;
    }

    // Any text of the number syntax and near it, long strings and huge
    // exponents included.
    std::string NumberText()
    {
        std::string text(static_cast<std::size_t>(OneIn(5) ? Uniform(1, 3) : 0), ' ');
        text += OneIn(3) ? "-" : OneIn(6) ? "+" : "";
        // One draw settles the length of both digit runs. 0 to 5 gives a short integer part, 6 to
        // 8 one of 15 to 60 digits, and 9 one of 4920 to 4940 digits, which lies around the
        // largest extended value of about 1.19e4932. From 8 up the fraction is long as well, so
        // value 8 joins a long integer part to a long fraction.
        const int longness = Uniform(0, 9);
        const int intDigits = longness < 6   ? Uniform(0, 8)
                              : longness < 9 ? Uniform(15, 60)
                                             : Uniform(4920, 4940);
        // Leading zeros lengthen the text without changing its value, so a reader that limits
        // itself by characters instead of significant digits gives a different result here.
        text += std::string(static_cast<std::size_t>(OneIn(4) ? Uniform(1, 30) : 0), '0');
        text += Digits(intDigits);
        if (!OneIn(3)) {
            text += OneIn(2) ? "," : ".";
            text += Digits(longness >= 8 ? Uniform(15, 80) : Uniform(0, 10));
        }
        if (!OneIn(3)) {
            // Exponents near which a range ends or a result changes its kind: 38 and 45 are the
            // decimal ends of the single format, 4932 and 4951 those of the extended one. The draw
            // below uses the indexes 0 to 22, so its bound must follow the length of this table.
            static const int kEdges[] = {0,   1,    27,   28,   31,   32,   37,   38,   39,   45,   46,  511,
                                         512, 4930, 4931, 4932, 4933, 4950, 4951, 4952, 5119, 5120, 5121};
            // Half of the exponents lie in 0 to 60, a sixth in 0 to 6000 and a third come from the
            // table of edges. The next line moves one in three by up to 2, which also reaches the
            // neighbours that the table leaves out.
            int exponent = OneIn(2) ? Uniform(0, 60) : OneIn(3) ? Uniform(0, 6000) : kEdges[Uniform(0, 22)];
            exponent += OneIn(3) ? Uniform(-2, 2) : 0;
            text += OneIn(2) ? "e" : "E";
            text += OneIn(2) ? "-" : OneIn(4) ? "+" : "";
            text += std::string(static_cast<std::size_t>(OneIn(8) ? Uniform(1, 12) : 0), '0');
            // The shift by up to 2 can make a small exponent negative, and its sign was already
            // chosen above. Taking the absolute value keeps a second minus out of the text: 0
            // moved to -2 is written as 2.
            text += std::to_string(std::abs(exponent));
            // Twelve more digits turn an exponent such as 60 into one of fourteen digits, which as
            // a rule is more than 32 bits hold. Conversion has to deal with that without wrapping
            // round to a small exponent.
            if (OneIn(20))
                text += Digits(12);
        }
        // A breaker does not have to make the text invalid. An "e" between two digits starts an
        // exponent, and a space in front joins the leading ones, so both sides must agree on where
        // the number ends as well as on what is refused.
        if (OneIn(12)) {
            static const char* const kBreakers[] = {"x", " ", ",", ".", "e", "-", "+", "E+"};
            const auto at = static_cast<std::size_t>(Uniform(0, static_cast<int>(text.size())));
            text.insert(at, kBreakers[Uniform(0, 7)]);
        }
        return text;
    }

    // An extended value from its bits: all exponents, the subnormals and the
    // largest values more often than their share.
    ref::ExtendedBits ExtendedValue()
    {
        // One draw in six takes the 71 lowest exponents, with the subnormals at 0, one the 71
        // highest, and one the range from 2^-200 to 2^200 around the bias of 16383. The other half
        // is spread over all finite exponents. 0x7FFF is left out everywhere, so no infinity and
        // no NaN arises here.
        std::uint16_t exponent;
        switch (Uniform(0, 5)) {
        case 0: exponent = static_cast<std::uint16_t>(Uniform(0, 70)); break;
        case 1: exponent = static_cast<std::uint16_t>(Uniform(0x7FFE - 70, 0x7FFE)); break;
        case 2: exponent = static_cast<std::uint16_t>(Uniform(16383 - 200, 16383 + 200)); break;
        default: exponent = static_cast<std::uint16_t>(Uniform(0, 0x7FFE)); break;
        }
        std::uint64_t mantissa = Bits();
        if (OneIn(6))
            mantissa &= ~0ULL << Uniform(1, 63);  // few bits set: exact short decimals
        // The extended format stores its leading bit openly as bit 63 of the mantissa. It has to
        // be set for a normal exponent and clear for exponent 0; random bits alone would give
        // patterns that are no regular encoding of a number. With exponent 0 the mantissa may be
        // 0, which is a zero of either sign.
        if (exponent == 0)
            mantissa &= ~(1ULL << 63);
        else
            mantissa |= 1ULL << 63;
        const std::uint16_t sign = OneIn(2) ? 0x8000 : 0;
        return {static_cast<std::uint16_t>(sign | exponent), mantissa};
    }

    // The extended neighbours of an exact value, a few units either side.
    std::vector<ref::ExtendedBits> Neighbours(const ref::Rational& exact, int units)
    {
        // The exact value is rounded to the nearest extended one, and the neighbours are made by
        // moving the mantissa while the exponent stays as it is.
        const ref::ExtendedBits middle = ref::ToExtendedBits(ref::RoundExtended(exact));
        std::vector<ref::ExtendedBits> out;
        for (int u = -units; u <= units; ++u) {
            ref::ExtendedBits b = middle;
            b.mantissa += static_cast<std::uint64_t>(static_cast<std::int64_t>(u));
            // A normal value whose leading bit is gone has left its binary range and is dropped
            // instead of being given another exponent. From mantissa 2^63 one unit down clears bit
            // 63, and from all ones one unit up wraps to 0. Around a power of two the list is
            // therefore shorter than 2 * units + 1.
            if ((b.mantissa >> 63) != 0 || (b.signExponent & 0x7FFF) == 0)
                out.push_back(b);
        }
        return out;
    }

    int cases_ = 0;
    int failures_ = 0;

private:
    // Seeded when the fixture is built, before SetUp runs. All random helpers draw from this one
    // generator, so the order of their calls is part of what the seed reproduces.
    std::mt19937_64 rng_{Seed()};
    std::chrono::steady_clock::time_point start_;
};

// Holds pointers and owns no text: the strings must outlive the run, and none of the three may be
// null. An empty steps string means the request alone. The steps are carried out one by one after
// the request, in the order of the string.
struct Action {
    const char* uin;
    const char* uout;
    bool resistive;
    const char* steps;  // "+" for "   Nadol", "-" for "  Nahor"
};

// Runs requests and steps on a fresh calculation and on the reference.
// everyFill: each search pass is run again from its starting state too.
std::string RunRequests(const std::vector<Action>& actions, const char* separator, std::string& input,
                        Series series = Series::E24, bool everyFill = true)
{
    // The calculation and the reference get the same series and separator and then live through
    // the whole list of actions. A later request therefore starts from what the earlier ones left
    // behind, which is what a case such as refused_after_success is about.
    Calculation calc;
    calc.LoadE24();
    calc.SetSeries(series);
    calc.SetDecimalSeparator(DecimalSeparator::FromSetting(separator));
    ref::Model model;
    model.LoadE24();
    model.SetSeries(Describe(series).name);
    model.separator = separator;
    // The description grows action by action, before each action is run. On an early return it
    // ends with the request that differed and leaves out those not reached.
    input = std::string(Describe(series).name) + ", separator \"" + separator + "\"";
    for (const Action& a : actions) {
        input += std::string("; ") + (a.resistive ? "resistive" : "feedback") + " \"" + a.uin + "\" / \""
                 + a.uout + "\" steps \"" + a.steps + "\"";
        // The first difference ends the run. Once the two states have parted, whatever follows
        // would differ for the same cause and hide it.
        if (std::string diff = differential::CompareRequest(calc, model, a.uin, a.uout, a.resistive,
                                                            everyFill);
            !diff.empty())
            return diff;
        // Each step is compared by itself, and the message counts from 1: with the steps "+-+--" a
        // difference at the second plus reads "after step 3".
        for (const char* s = a.steps; *s; ++s)
            if (std::string diff = differential::CompareStep(calc, model, *s == '+' ? 1 : -1); !diff.empty())
                return "after step " + std::to_string(s - a.steps + 1) + ":\n" + diff;
    }
    return "";
}

constexpr bool kR = true;  // resistive
constexpr bool kF = false;  // feedback

// Every series runs the same requests, fills and texts as a test of its own.
class SeriesDifferentialTest : public DifferentialTest, public ::testing::WithParamInterface<Series> {
protected:
    Series series() const { return GetParam(); }
    int size() const { return Describe(GetParam()).size; }
    // The random case counts are for E24; a finer series makes as many rows.
    int Scaled(int forE24) const { return forE24 * 24 / std::max(24, size()); }
};

// Runs the named requests first and random ones after them, each on a new pair of calculation and
// reference through RunRequests. The names appear in the failure text and also steer which cases
// are cut short in the fine series.
TEST_P(SeriesDifferentialTest, Requests)
{
    struct Case {
        const char* name;
        const char* separator;
        std::vector<Action> actions;
    };
    // clang-format off
    const Case cases[] = {
        {"resistive_12_5_and_steps",  ",",      {{"12",    "5",   kR, "+-+--"}}},
        {"resistive_10_5",            ",",      {{"10",    "5",   kR, "-"}}},
        {"resistive_5_3_3",           ",",      {{"5",     "3,3", kR, "+"}}},
        {"resistive_5_5_long",        ",",      {{"5",     "5",   kR, ""}}},
        {"resistive_7_7_point",       ".",      {{"7.7",   "5.7", kR, "-+"}}},
        {"feedback_1_25_5",           ",",      {{"1,25",  "5",   kF, "+"}}},
        {"feedback_1_25_3_3",         ",",      {{"1,25",  "3,3", kF, ""}}},
        {"feedback_5_5_long",         ",",      {{"5",     "5",   kF, ""}}},
        {"feedback_12_12",            ",",      {{"12",    "12",  kF, "+-"}}},
        {"resistive_9_1_25",          ",",      {{"9",     "1,25",kR, ""}}},
        {"feedback_zero_ref_912",     ",",      {{"0",     "5",   kF, "+"}}},
        {"feedback_minus_1_894",      ",",      {{"-1",    "5",   kF, ""}}},
        {"feedback_minus_12_868",     ",",      {{"-12",   "5",   kF, ""}}},
        {"feedback_minus_0_01_912",   ",",      {{"-0,01", "5",   kF, ""}}},
        {"uout_zero_division",        ",",      {{"12",    "0",   kR, "+"}}},
        {"both_zero_invalid",         ",",      {{"0",     "0",   kR, ""}}},
        {"unending_resistive",        ",",      {{"5",     "-1",  kR, "-+"}}},
        {"unending_both_negative",    ",",      {{"-1",    "-5",  kR, ""}}},
        {"unending_feedback",         ",",      {{"-5",    "-1",  kF, ""}}},
        {"unending_zero_in",          ",",      {{"0",     "-1",  kR, ""}}},
        {"overflow_at_store",         ",",      {{"1e39",  "5",   kR, ""}}},
        {"overflow_39_zeros_letter",  ",",      {{"1000000000000000000000000000000000000000x", "5", kR, ""}}},
        {"infinite_voltage",          ",",      {{"1e5120","5",   kR, "+"}}},
        {"infinite_both_invalid",     ",",      {{"1e5120","1e5120", kR, ""}}},
        {"refused_after_success",     ",",      {{"12",    "5",   kR, ""}, {"12x", "5", kR, "+"}, {"", "5", kF, "-"}}},
        {"relation_refused",          ",",      {{"3",     "5",   kR, "+"}, {"5", "1,25", kF, "-"}}},
        {"refused_comma_comma",       ",",      {{"1,5,0", "5",   kR, ""}}},
        {"middle_dot_separator",      "\u00B7", {{"12,5",  "5",   kR, "+"}}},
        {"arabic_separator",          "\u066B", {{"3,3",   "0,3", kR, "-"}}},
        {"three_byte_separator",      "\u2396", {{"1,25",  "5",   kF, "+"}}},
        {"large_feedback_ratio",      ",",      {{"1,25",  "5",   kF, ""}, {"1,25", "6000000", kF, "+"}}},
        {"tiny_voltages",             ",",      {{"1e-40", "1e-44", kR, "+"}}},
    };
    // clang-format on
    // Searches that run to the bound of the endless search, to the decade's
    // overflow or a long way (E24: about 900 passes; E192: 8 times as many
    // passes of 8 times as many rows). The exact reference takes many seconds
    // over them in E96 and a minute in E192: in E96 they run without each
    // pass run again, in E192 not at all (there the fills at chosen shifts
    // hold the bounds, and the calculation's own tests the searches).
    const std::vector<std::string> longSearches = {"feedback_zero_ref_912", "feedback_minus_1_894",
                                                   "feedback_minus_12_868", "feedback_minus_0_01_912",
                                                   "unending_resistive",    "unending_both_negative",
                                                   "unending_feedback",     "unending_zero_in",
                                                   "infinite_voltage"};
    // Long cases are found by name, so a case renamed in the table has to be renamed in the list
    // as well; otherwise it runs in full in E96 and E192.
    const auto isLong = [&](const char* name) {
        return std::find(longSearches.begin(), longSearches.end(), name) != longSearches.end();
    };
    std::string input;
    for (const Case& c : cases) {
        const bool longSearch = isLong(c.name);
        if (longSearch && size() > 96)
            continue;
        // Run as a statement of its own because it also fills in input, which the next line puts
        // into the message. A long search has its passes repeated up to E48 only; the other cases
        // have that in all series.
        const std::string diff = RunRequests(c.actions, c.separator, input, series(),
                                             !longSearch || size() <= 48);
        Check(std::string(c.name) + ": " + input, diff);
    }
    // Taken before the random part so that the last line can report the named cases alone. Long
    // searches skipped for a fine series are not in it.
    const int named = cases_;

    // Random voltages; in E96 and E192 without a minus sign or only zeros,
    // which make the long searches above, and fewer.
    const bool fine = size() > 48;
    const int random = Count(series() == Series::E24 ? 150 : fine ? 10 : 30);
    for (int i = 0; i < random; ++i) {
        std::vector<std::string> texts;
        std::vector<std::string> steps;
        const int requests = Uniform(1, 2);
        for (int r = 0; r < requests; ++r) {
            for (int k = 0; k < 2; ++k) {
                std::string text = VoltageText();
                if (fine) {
                    // Takes out the minus of an exponent along with that of the number, so "1e-5"
                    // turns into "1e5". A text left without a digit from 1 to 9 gets a 7 at its
                    // end: "0,0" becomes "0,07" and an empty text becomes "7".
                    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
                    if (text.find_first_of("123456789") == std::string::npos)
                        text += '7';
                }
                texts.push_back(text);
            }
            std::string s;
            for (int k = Uniform(0, 3); k > 0; --k)
                s += OneIn(2) ? '+' : '-';
            steps.push_back(s);
        }
        // The actions are built in a second pass, when texts and steps no longer grow. A push_back
        // could move the strings and leave the pointers from c_str() dangling. Request r has its
        // voltages at 2r and 2r + 1.
        std::vector<Action> actions;
        for (int r = 0; r < requests; ++r)
            actions.push_back({texts[2 * r].c_str(), texts[2 * r + 1].c_str(), OneIn(2), steps[r].c_str()});
        const std::string diff = RunRequests(actions, Separator(), input, series(), !fine);
        Check(input, diff);
    }
    std::printf("%s: %d named and %d random requests\n", Describe(series()).name, named, random);
}

// The shifts of E24's bounds in the series' own steps: the decade reaches
// zero from -(45 N + 1) down and overflows from 38 N (at the last carry) and
// 39 N (in the reduction) up.
std::vector<int> ShiftsAtTheBounds(int n)
{
    // Gives 45 shifts: 14 whole decades with one step to either side, and three shifts a third of
    // a decade further on. For a series of 48 values the lower bound of -(45 * 48 + 1) is -2161,
    // which the decade -45 reaches with its step of -1.
    std::vector<int> shifts;
    for (const int decades : {-50, -46, -45, -5, -4, -2, -1, 0, 1, 9, 37, 38, 39, 40})
        for (const int more : {-1, 0, 1})
            shifts.push_back(decades * n + more);
    // A shift inside a decade begins the table away from the first value of the series, which the
    // shifts at whole decades and next to them hardly do. With 48 values and 38 decades this is 38
    // * 48 + 16 = 1840.
    for (const int decades : {-46, 0, 38})
        shifts.push_back(decades * n + n / 3);
    return shifts;
}

// Goes round the search: the state is set by hand and the table is filled once, so bounds that a
// search reaches after hundreds of passes, or not at all, are tested directly and cheaply. Fixed
// voltages at the bounds come first, then ordinary voltages near their best shift, then random
// bits.
TEST_P(SeriesDifferentialTest, FillsAtChosenShifts)
{
    struct Voltages {
        const char* name;
        int dividerKind;
        float uin, uout;
    };
    // clang-format off
    const Voltages voltages[] = {
        {"resistive_12_5",      1, 12.0F,   5.0F},
        {"resistive_5_3_3",     1, 5.0F,    3.3F},
        {"resistive_3_3_0_3",   1, 3.3F,    0.3F},
        {"resistive_huge_in",   1, 1e38F,   5.0F},
        {"resistive_uout_zero", 1, 12.0F,   0.0F},
        {"resistive_zeros",     1, 0.0F,    0.0F},
        {"resistive_minus_zero",1, -0.0F,   5.0F},
        {"resistive_denormal",  1, FLT_TRUE_MIN, 1e-30F},
        {"feedback_1_25_5",     2, 1.25F,   5.0F},
        {"feedback_0_17_5",     2, 0.17F,   5.0F},
        {"feedback_zero_ref",   2, 0.0F,    5.0F},
        {"feedback_minus_1",    2, -1.0F,   5.0F},
        {"feedback_largest",    2, FLT_MAX, FLT_MAX},
        {"feedback_infinite",   2, INFINITY, 5.0F},
        {"resistive_infinite",  1, INFINITY, INFINITY},
        {"resistive_9_1_25",    1, 9.0F,    1.25F},
        {"feedback_12_12",      2, 12.0F,   12.0F},
        {"unset_kind",          0, 5.0F,    3.0F},
    };
    // The bounds that ShiftsAtTheBounds works out for the other series are here as numbers: with
    // 24 values -(45 * 24 + 1) is -1081, 38 * 24 is 912 and 39 * 24 is 936, each with its
    // neighbours. 4 and -7 are the nearest shifts for 12 V to 5 V and for 5 V to 3.3 V.
    const std::vector<int> e24Shifts = {-1200, -1082, -1081, -1080, -1079, -1000, -121, -120, -119, -97, -96,
                                        -73, -72, -49, -48, -40, -25, -24, -7, -1, 0, 1, 4, 11, 23, 24, 144,
                                        890, 891, 892, 911, 912, 913, 920, 935, 936, 937, 1000};
    // clang-format on
    const std::vector<int> shifts = series() == Series::E24 ? e24Shifts : ShiftsAtTheBounds(size());
    // Sets up one state for both sides, runs one fill on each and compares the fault, the state
    // and the sheet. The state is written into the reference and converted from there, so the two
    // cannot start apart through a slip in this function.
    auto fill = [&](const std::string& name, int kind, float uin, float uout, int shift, float maxError,
                    float minError, const char* separator) {
        ref::Model model;
        model.LoadE24();
        model.SetSeries(Describe(series()).name);
        model.separator = separator;
        model.state.DividerKind = kind;
        model.state.RatioShift = shift;
        // The voltages go over as bit patterns and not through decimal text, so minus zero,
        // subnormals and infinity arrive unchanged.
        model.state.Uin = ref::FromSingleBits(std::bit_cast<std::uint32_t>(uin));
        model.state.Uout = ref::FromSingleBits(std::bit_cast<std::uint32_t>(uout));
        model.state.MaxError = ref::FromSingleBits(std::bit_cast<std::uint32_t>(maxError));
        model.state.MinError = ref::FromSingleBits(std::bit_cast<std::uint32_t>(minError));
        Calculation calc;
        calc.SetSeries(series());
        calc.SetDecimalSeparator(DecimalSeparator::FromSetting(separator));
        // Comes after the series and the separator are set, so the state of the reference replaces
        // whatever those calls left in the calculation.
        StateOf(calc) = differential::ToCalculation(model.state);
        // The calculation reports a fault by throwing, the reference by a field of its record.
        // Catching it here turns both into the same form, and a fill without a fault compares as
        // two empty values.
        std::optional<Fault> fault;
        try {
            FillTable(calc);
        } catch (const ArithmeticFault& f) {
            fault = f.fault();
        }
        const ref::FillRecord record = model.FillTable();
        differential::Mismatches m;
        m.Same("fault", differential::FaultName(fault), differential::FaultName(record.fault));
        // Compared after a fault as well: the state and the rows that a broken-off fill leaves
        // behind have to match too. The mismatches are gathered, so one failure shows all the
        // fields that differ.
        differential::CompareState(m, StateOf(calc), model.state);
        differential::CompareSheet(m, calc, model.sheet);
        char input[200];
        // %a prints a float in hexadecimal without rounding, so the printed voltages can be copied
        // into a row of the table and give the same bits again.
        std::snprintf(input, sizeof input,
                      "%s %s: kind %d, Uin %a, Uout %a, shift %d, MaxError %a, MinError %a, \"%s\"",
                      Describe(series()).name, name.c_str(), kind, double{uin}, double{uout}, shift,
                      double{maxError}, double{minError}, separator);
        Check(input, m.str());
    };
    for (const Voltages& v : voltages)
        for (int shift : shifts)
            fill(v.name, v.dividerKind, v.uin, v.uout, shift, -100.0F, 100.0F, ",");

    // Ordinary voltages of two or three digits, at and next to the shift
    // where their deviations change sign: one pair in a thousand or so shows
    // the order of the operations in its digits.
    const int chosen = cases_;
    const int ordinary = Count(Scaled(6000));
    for (int i = 0; i < ordinary; ++i) {
        const bool resistive = OneIn(2);
        // Whole numbers from 1 to 999 divided by 10 or 100 give voltages from 0.01 to 99.9. The
        // division is done in single precision, so the values are the nearest singles to such
        // decimals.
        float uin = static_cast<float>(Uniform(1, 999));
        uin /= static_cast<float>(OneIn(2) ? 10 : 100);
        float uout = static_cast<float>(Uniform(1, 999));
        uout /= static_cast<float>(OneIn(2) ? 10 : 100);
        // A resistive divider needs the input to be the higher voltage, a feedback one the output.
        // The comparison holds exactly when the pair is the wrong way round for its kind, or equal
        // in the feedback case, where the swap changes nothing.
        if (resistive == (uin < uout))
            std::swap(uin, uout);
        const double ratio = resistive ? double{uin} / uout - 1 : double{uout} / uin - 1;
        // Turns the wanted ratio into steps of the series. For 12 V to 5 V the ratio is 12 / 5 - 1
        // = 1.4; in E24 24 * log10(1.4) is about 3.51, which rounds to 4, so the shift drawn is 3,
        // 4 or 5. Equal voltages give the ratio 0, which has no logarithm, and take shift 0.
        const int shift = ratio > 0
                              ? static_cast<int>(std::lround(size() * std::log10(ratio))) + Uniform(-1, 1)
                              : 0;
        fill("ordinary", resistive ? 1 : 2, uin, uout, shift, -100.0F, 100.0F, Separator());
    }

    const int random = Count(Scaled(120));
    for (int i = 0; i < random; ++i) {
        // Any bit pattern without the sign: zero, subnormals and infinity can all come up. The
        // output voltage keeps its sign, and in one case of four it equals the input, which random
        // bits would almost never produce.
        const float uin = std::bit_cast<float>(static_cast<std::uint32_t>(Bits()) & 0x7FFF'FFFFU);
        const float uout = OneIn(4) ? uin : std::bit_cast<float>(static_cast<std::uint32_t>(Bits()));
        const float maxError = OneIn(2) ? -100.0F : static_cast<float>(Uniform(-200, 200));
        // NaN is left out because the fills are about numbers and infinities. The draws made so
        // far stay used and the case is not replaced, so somewhat fewer fills run than the count
        // printed at the end.
        if (std::isnan(uin) || std::isnan(uout))
            continue;
        // Both ranges reach past the lower bound and past the upper one, so random fills meet the
        // table's limits as well as its ordinary rows.
        const int shift = series() == Series::E24 ? Uniform(-1100, 950)
                                                  : Uniform(-46 * size() - 20, 40 * size());
        const int kind = Uniform(1, 2);
        fill("random", kind, uin, uout, shift, maxError, maxError + 50, Separator());
    }
    std::printf("%s: %d fills at the bounds, %d at ordinary and %d at random shifts\n",
                Describe(series()).name, chosen, ordinary, random);
}

// ---- the circuit's settings ----

// A request with the three settings' texts before it (nullptr: off; a
// refused set leaves the settings before it in force).
struct CircuitAction {
    const char* decade;
    const char* current;
    const char* tolerance;
    Action action;
};

// RunRequests with the settings applied and compared before each request. Calculation and
// reference stay the same through the list, so settings can be changed, refused or switched off
// between two requests.
std::string RunCircuitRequests(const std::vector<CircuitAction>& actions, const char* separator,
                               std::string& input, Series series, bool everyFill)
{
    Calculation calc;
    calc.LoadE24();
    calc.SetSeries(series);
    calc.SetDecimalSeparator(DecimalSeparator::FromSetting(separator));
    ref::Model model;
    model.LoadE24();
    model.SetSeries(Describe(series).name);
    model.separator = separator;
    input = std::string(Describe(series).name) + ", separator \"" + separator + "\"";
    // A std::string must not be built from a null pointer, hence the branch. The quotes keep a
    // setting that is off apart from a text that happens to read off, and make an empty text
    // visible.
    const auto text = [](const char* t) { return t ? "\"" + std::string(t) + "\"" : std::string("off"); };
    for (const CircuitAction& c : actions) {
        const Action& a = c.action;
        input += "; decade " + text(c.decade) + ", current " + text(c.current) + ", tolerance "
                 + text(c.tolerance) + ", " + (a.resistive ? "resistive" : "feedback") + " \"" + a.uin
                 + "\" / \"" + a.uout + "\" steps \"" + a.steps + "\"";
        // The settings come first because the request after them is computed under whatever is
        // then in force. A difference in accepting or refusing them is reported here and not as a
        // puzzling difference in the rows.
        if (std::string diff = differential::CompareSettings(calc, model, c.decade, c.current, c.tolerance);
            !diff.empty())
            return diff;
        if (std::string diff = differential::CompareRequest(calc, model, a.uin, a.uout, a.resistive,
                                                            everyFill);
            !diff.empty())
            return diff;
        for (const char* s = a.steps; *s; ++s)
            if (std::string diff = differential::CompareStep(calc, model, *s == '+' ? 1 : -1); !diff.empty())
                return "after step " + std::to_string(s - a.steps + 1) + ":\n" + diff;
    }
    return "";
}

class CircuitDifferentialTest : public SeriesDifferentialTest {
protected:
    // The base version has to run first, as it takes the start time and prints the seed. The two
    // totals belong to the comparison code and are shared by all tests in the process, so their
    // values at the start are kept and Report prints the difference.
    void SetUp() override
    {
        SeriesDifferentialTest::SetUp();
        values_ = differential::comparedValues;
        rows_ = differential::comparedCircuitRows;
    }
    // What the test has compared.
    void Report(const char* what)
    {
        // The counts show that the comparison did real work. A test in which no row carried the
        // circuit's numbers would pass just as quietly, and this line is where that would be seen.
        std::printf("%s %s: %d %s, %lld rows with the circuit's numbers, %lld values compared\n",
                    Describe(series()).name, what, cases_, what, differential::comparedCircuitRows - rows_,
                    differential::comparedValues - values_);
    }

    // Texts of R2's decade: mostly good, and the refused ones near them.
    const char* DecadeText()
    {
        static const char* const good[] = {"1",    "10", "100",  "1k",      "10k",
                                           "100k", "1M", "1000", "1000000", "1000k"};
        static const char* const bad[] = {"",   "0",  "2",   "1K",  "1m",    "10M", "10000k", "1e3",
                                          " 1", "1 ", "1,0", "1.0", "100 k", "k",   "01",     "1k0"};
        // Four texts in five are good, so most requests get as far as the rows with the circuit's
        // numbers. The bounds 15 and 9 are the last indexes of the two tables and must follow
        // them.
        return OneIn(5) ? bad[Uniform(0, 15)] : good[Uniform(0, 9)];
    }
    // A current: a few digits with a prefix mostly, and the syntax's corners.
    std::string CurrentText()
    {
        // U+00B5 is the micro sign and U+03BC the Greek letter mu. They look alike but are
        // different bytes in UTF-8, and both are typed for micro, so both stand here beside the
        // plain "u".
        static const char* const prefixes[] = {"", "p", "n", "u", "\u00B5", "\u03BC", "m"};
        if (OneIn(12)) {
            static const char* const corners[] = {"u",    "-u",   "1e39",   "3,4e38", "4e38u", "1e-50",
                                                  "-0",   "5e3m", "1e5120", "50uA",   "5 m",   ".m",
                                                  "0,1m", "-10n", "1e-3",   "+2,5u",  "5mu",   "1pn"};
            return corners[Uniform(0, static_cast<int>(std::size(corners)) - 1)];
        }
        // Builds texts such as "-47,3u": a minus in one of four, up to three digits, at times a
        // fraction that may be empty, and one of seven prefixes, of which the empty one leaves
        // plain amperes.
        std::string text = OneIn(4) ? "-" : "";
        text += std::to_string(Uniform(0, OneIn(3) ? 999 : 99));
        if (OneIn(3)) {
            text += OneIn(2) ? "," : ".";
            text += Digits(Uniform(0, 4));
        }
        return text + prefixes[Uniform(0, 6)];
    }
    std::string ToleranceText()
    {
        if (OneIn(10)) {
            static const char* const corners[] = {"-1", "100", "99,9999999", "1e-45", "-0", "abc", "", "1e2"};
            return corners[Uniform(0, 7)];
        }
        // The regular texts stay below 51, well inside the range; the corners above bring in the
        // values at and past the limits, negative ones and texts that are no number.
        std::string text = std::to_string(Uniform(0, OneIn(4) ? 50 : 5));
        if (OneIn(2))
            text += "," + Digits(Uniform(1, 3));
        return text;
    }

private:
    long long values_ = 0;
    long long rows_ = 0;
};

// The requests of SeriesDifferentialTest again, now with a decade for R2, a current and a
// tolerance in play, alone and together. The named cases come first; some of them hold two
// requests, to see settings arrive, go or be refused between them.
TEST_P(CircuitDifferentialTest, Requests)
{
    struct Case {
        const char* name;
        std::vector<CircuitAction> actions;
    };
    // clang-format off
    const Case cases[] = {
        {"regulator_adjust_pin_50u",      {{"100",  "50u",   "1",    {"1,25", "5",    kF, "+-"}}}},
        {"regulator_pin_draws_50u",       {{"100",  "-50u",  "1",    {"1,25", "5",    kF, "-"}}}},
        {"feedback_bias_10n_at_100k",     {{"100k", "-10n",  nullptr,{"0,8",  "3,3",  kF, ""}}}},
        {"resistive_load_1m",             {{"1k",   "1m",    nullptr,{"12",   "5",    kR, "+"}}}},
        {"resistive_load_feeds_1m",       {{"1k",   "-1m",   "2",    {"12",   "5",    kR, ""}}}},
        {"resistive_heavy_load_1M",       {{"1M",   "1m",    nullptr,{"12",   "5",    kR, "-"}}}},
        {"decade_alone_1M",               {{"1M",   nullptr, nullptr,{"5",    "3,3",  kR, "+"}}}},
        {"decade_1_ohm_no_current",       {{"1",    "0",     "5",    {"10",   "5",    kR, ""}}}},
        {"tolerance_alone",               {{nullptr,nullptr, "0,5",  {"1,25", "3,3",  kF, "+"}}}},
        {"current_without_decade",        {{nullptr,"1m",    nullptr,{"12",   "5",    kR, "+"}}}},
        {"refused_set_keeps_the_last",    {{"10k",  "0,1m",  nullptr,{"12",   "5",    kR, ""}}, {"2k", "1m", nullptr, {"12", "5", kR, "-"}}}},
        {"settings_then_none",            {{"10k",  "50u",   "1",    {"1,25", "5",    kF, ""}}, {nullptr, nullptr, nullptr, {"1,25", "5", kF, "+"}}}},
        {"none_then_settings",            {{nullptr,nullptr, nullptr,{"12",   "5",    kR, "+"}}, {"100", "1m", "1", {"12", "5", kR, "+"}}}},
        {"bad_current_and_tolerance",     {{"1k",   "5x",    "100",  {"12",   "5",    kR, ""}}}},
        {"uout_zero_faults_first",        {{"1k",   "1m",    "1",    {"12",   "0",    kR, "+"}}}},
        {"infinite_uin",                  {{"1k",   "1m",    "1",    {"1e5120","5",   kR, ""}}}},
        {"tiny_voltages",                 {{"1M",   "1p",    "99",   {"1e-40","1e-44",kR, "+"}}}},
        {"largest_current",               {{"1M",   "3e38",  nullptr,{"12",   "5",    kR, ""}}}},
        {"middle_dot_separator",          {{"10",   "1,5m",  "0,1",  {"12,5", "5",    kR, "+"}}}},
        // To the decade's end: a pin current that lowers the output faster
        // than any ratio raises it, and a search with nothing to find.
        {"pin_current_beats_every_ratio", {{"1M",   "-1m",   nullptr,{"1,25", "5",    kF, "+"}}}},
        {"unending_resistive",            {{"1k",   "1u",    "1",    {"5",    "-1",   kR, "-"}}}},
    };
    // clang-format on
    const std::vector<std::string> longSearches = {"pin_current_beats_every_ratio", "unending_resistive",
                                                   "infinite_uin"};
    std::string input;
    for (const Case& c : cases) {
        const bool longSearch = std::find(longSearches.begin(), longSearches.end(), c.name)
                                != longSearches.end();
        if (longSearch && size() > 96)
            continue;
        // The middle-dot case is picked out by its name, since a case has no field for the
        // separator. Its settings still use a comma, so they are read under a separator of another
        // kind.
        const char* separator = std::string_view(c.name) == "middle_dot_separator" ? "\u00B7" : ",";
        Check(std::string(c.name) + ": " + input,
              RunCircuitRequests(c.actions, separator, input, series(), !longSearch || size() <= 48));
    }

    // Random settings before random voltages, as in the requests without them.
    const bool fine = size() > 48;
    const int random = Count(series() == Series::E24 ? 150 : fine ? 10 : 30);
    for (int i = 0; i < random; ++i) {
        std::vector<std::string> texts;
        std::vector<CircuitAction> actions;
        const int requests = Uniform(1, 2);
        // Six texts belong to a request, in this order: decade, current, tolerance, input voltage,
        // output voltage, steps. The loop that builds the actions finds them by position, so a new
        // text has to be added in both places and to this factor.
        texts.reserve(static_cast<std::size_t>(requests) * 6);
        for (int r = 0; r < requests; ++r) {
            texts.push_back(DecadeText());
            texts.push_back(CurrentText());
            texts.push_back(ToleranceText());
            for (int k = 0; k < 2; ++k) {
                std::string text = VoltageText();
                if (fine) {
                    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
                    if (text.find_first_of("123456789") == std::string::npos)
                        text += '7';
                }
                texts.push_back(text);
            }
            std::string s;
            for (int k = Uniform(0, 3); k > 0; --k)
                s += OneIn(2) ? '+' : '-';
            texts.push_back(s);
        }
        // Starts when all texts are in place, because the actions keep pointers into them. Inside
        // the braces the draws are made in the order written, so a seed gives the same choice of
        // settings again.
        for (int r = 0; r < requests; ++r) {
            const std::string* t = &texts[static_cast<std::size_t>(r) * 6];
            // Each setting off in one of three.
            actions.push_back({OneIn(3) ? nullptr : t[0].c_str(),
                               OneIn(3) ? nullptr : t[1].c_str(),
                               OneIn(3) ? nullptr : t[2].c_str(),
                               {t[3].c_str(), t[4].c_str(), OneIn(2), t[5].c_str()}});
        }
        // Check takes the input by reference, so it reads the description that RunCircuitRequests
        // has filled in by the time Check itself runs.
        Check(input, RunCircuitRequests(actions, Separator(), input, series(), !fine));
    }
    Report("requests");
}

// As the fills without settings, with the circuit's part of each row added. The fixed part crosses
// nine pairs of voltages with six settings and 51 shifts, which is 2754 fills for a series; the
// random part stays near the shift that suits the voltages.
TEST_P(CircuitDifferentialTest, FillsAtChosenShifts)
{
    struct Voltages {
        const char* name;
        int dividerKind;
        float uin, uout;
    };
    // clang-format off
    const Voltages voltages[] = {
        {"resistive_12_5",      1, 12.0F,   5.0F},
        {"resistive_5_3_3",     1, 5.0F,    3.3F},
        {"resistive_huge_in",   1, 1e38F,   5.0F},
        {"resistive_minus_zero",1, -0.0F,   5.0F},
        {"feedback_1_25_5",     2, 1.25F,   5.0F},
        {"feedback_zero_ref",   2, 0.0F,    5.0F},
        {"feedback_minus_1",    2, -1.0F,   5.0F},
        {"feedback_largest",    2, FLT_MAX, FLT_MAX},
        {"feedback_infinite",   2, INFINITY, 5.0F},
    };
    struct Settings {
        const char* name;
        CircuitSettings settings;
    };
    // Chosen for the ends of the ranges: the smallest and the largest decade, currents at the
    // largest and the smallest single value, and a tolerance of 0 as well as 99. The first number
    // is an exponent, so 6 stands for 10^6 ohms.
    const Settings settings[] = {
        {"decade_1",                {0, std::nullopt, std::nullopt}},
        {"decade_1M_current_1m",    {6, 1e-3F,        std::nullopt}},
        {"decade_100_minus_50u_1",  {2, -50e-6F,      1.0F}},
        {"tolerance_99",            {std::nullopt, std::nullopt, 99.0F}},
        {"largest_current",         {6, FLT_MAX,      5.0F}},
        {"smallest_current",        {3, -FLT_TRUE_MIN, 0.0F}},
    };
    // clang-format on
    auto fill = [&](const std::string& name, int kind, float uin, float uout, int shift,
                    const CircuitSettings& circuit, const char* separator) {
        ref::Model model;
        model.LoadE24();
        model.SetSeries(Describe(series()).name);
        model.separator = separator;
        model.state.DividerKind = kind;
        model.state.RatioShift = shift;
        model.state.Uin = ref::FromSingleBits(std::bit_cast<std::uint32_t>(uin));
        model.state.Uout = ref::FromSingleBits(std::bit_cast<std::uint32_t>(uout));
        model.state.MaxError = ref::Value::Of(-100);
        model.state.MinError = ref::Value::Of(100);
        // The reference gets the settings written into its fields, the calculation through
        // SetCircuitParameters below. A setting that is off stays empty in both, which is not the
        // same as a zero.
        model.circuit.decadeExponent = circuit.r2DecadeExponent;
        const auto single = [](std::optional<float> f) {
            return f ? std::optional(ref::FromSingleBits(std::bit_cast<std::uint32_t>(*f))) : std::nullopt;
        };
        model.circuit.current = single(circuit.current);
        model.circuit.tolerance = single(circuit.sourceTolerancePercent);
        Calculation calc;
        calc.SetSeries(series());
        calc.SetDecimalSeparator(DecimalSeparator::FromSetting(separator));
        differential::Mismatches m;
        // The call returns a value when it refuses, so an empty result is the good one. A refusal
        // is recorded as a mismatch by itself; otherwise it would show up only as rows that lack
        // the circuit's numbers.
        m.Same("settings accepted", calc.SetCircuitParameters(circuit).has_value(), false);
        StateOf(calc) = differential::ToCalculation(model.state);
        std::optional<Fault> fault;
        try {
            FillTable(calc);
        } catch (const ArithmeticFault& f) {
            fault = f.fault();
        }
        const ref::FillRecord record = model.FillTable();
        m.Same("fault", differential::FaultName(fault), differential::FaultName(record.fault));
        differential::CompareState(m, StateOf(calc), model.state);
        differential::CompareSheet(m, calc, model.sheet);
        char input[200];
        std::snprintf(input, sizeof input, "%s %s: kind %d, Uin %a, Uout %a, shift %d, \"%s\"",
                      Describe(series()).name, name.c_str(), kind, double{uin}, double{uout}, shift,
                      separator);
        Check(input, m.str());
    };
    // Where the decade of 1 megohm leaves the single range before the
    // table's own decade does, and the table's bounds.
    std::vector<int> shifts = ShiftsAtTheBounds(size());
    // 1 megohm is 10^6, and 32 decades above it is 10^38, still below the largest single value of
    // about 3.4e38; 33 decades above it is 10^39, which is past it. The shifts around both are
    // added to the common ones.
    for (const int decades : {32, 33})
        for (const int more : {-1, 0, 1})
            shifts.push_back(decades * size() + more);
    for (const Voltages& v : voltages)
        for (const Settings& s : settings)
            for (int shift : shifts)
                fill(std::string(v.name) + " " + s.name, v.dividerKind, v.uin, v.uout, shift, s.settings,
                     ",");

    // Ordinary voltages and settings at and next to the shift where the
    // deviations change sign.
    const int ordinary = Count(Scaled(3000));
    for (int i = 0; i < ordinary; ++i) {
        const bool resistive = OneIn(2);
        float uin = static_cast<float>(Uniform(1, 999));
        uin /= static_cast<float>(OneIn(2) ? 10 : 100);
        float uout = static_cast<float>(Uniform(1, 999));
        uout /= static_cast<float>(OneIn(2) ? 10 : 100);
        if (resistive == (uin < uout))
            std::swap(uin, uout);
        const double ratio = resistive ? double{uin} / uout - 1 : double{uout} / uin - 1;
        const int shift = ratio > 0
                              ? static_cast<int>(std::lround(size() * std::log10(ratio))) + Uniform(-1, 1)
                              : 0;
        CircuitSettings circuit;
        if (!OneIn(4))
            circuit.r2DecadeExponent = Uniform(0, kMostR2DecadeExponent);
        // A current is drawn only together with a decade; the requests above cover one without it.
        // A text that ReadCurrent refuses becomes a current of zero, not an absent one, so the
        // current counts as set.
        if (circuit.r2DecadeExponent && !OneIn(3))
            circuit.current = ReadCurrent(CurrentText()).value.value_or(0.0F);
        // The second condition makes sure that at least one setting is present: when neither
        // decade nor current was drawn, the tolerance is set without fail. Otherwise some fills
        // would merely repeat those without a circuit.
        if (!OneIn(3) || !circuit.Any())
            circuit.sourceTolerancePercent = ReadTolerancePercent(ToleranceText()).value.value_or(1.0F);
        fill("ordinary", resistive ? 1 : 2, uin, uout, shift, circuit, Separator());
    }
    Report("fills");
}

// Tests how the settings' texts are read, without any request. Each text meets a new calculation
// and a new reference, so a refusal is judged against the defaults and cannot be covered up by an
// earlier accepted set.
TEST_F(DifferentialTest, CircuitSettingTexts)
{
    // clang-format off
    const char* const decades[] = {"1", "10", "100", "1k", "10k", "100k", "1M", "1000", "10000", "100000",
                                   "1000000", "1000k", "100k", "", "0", "2", "1K", "1m", "10M", "10000000",
                                   "10000k", "1e3", " 1", "1 ", "1,0", "k", "M", "01", "1k0", "1kk", "1\u03A9"};
    // Among these are pairs on either side of a limit. As singles, 3,4028235e38 still rounds to
    // the largest finite value, while 3,40282357e38 lies past the halfway point and rounds to
    // infinity; 1e-46 is less than half the smallest subnormal and rounds to zero.
    const char* const currents[] = {"50u", "-10n", "0,1m", "1", "0", "-0", "1,5u", "1.5e-6", "\u00B5", "1\u00B5",
                                    "1\u03BC", "5mu", "1p", "999m", "u", "-u", "+u", " 5u", "5u ", "5 u", "5uA", "5U",
                                    "5M", "5e3m", "5E3m", "1e-3", "1e39", "3,4028235e38", "3,40282357e38",
                                    "4e38u", "1e-46", "1e-50p", "1e5120", "-1e5120", ".m", "m",
                                    "1,5,0m", "0,000000000000000000000000000000000000000000001"};
    // 99,99999 and 99,999999 look alike but differ as singles. The step just below 100 is about
    // 0.0000076, so the first rounds to the value next to 100 and the second to 100 itself.
    const char* const tolerances[] = {"0", "1", "0,5", "5", "99", "99,99999", "99,999999", "100", "-1", "-0",
                                      "1e-45", "1e2", "abc", "", "1%", " 1", "1e5120", "1e4940"};
    // clang-format on
    const auto read = [&](const char* decade, const char* current, const char* tolerance) {
        Calculation calc;
        ref::Model model;
        Check(std::string("decade ") + (decade ? decade : "off") + ", current " + (current ? current : "off")
                  + ", tolerance " + (tolerance ? tolerance : "off"),
              differential::CompareSettings(calc, model, decade, current, tolerance));
    };
    for (const char* d : decades)
        read(d, nullptr, nullptr);
    // Each current is read with a decade and without one, so the answer for a bad text is compared
    // both where the current could take effect and where it stands alone.
    for (const char* c : currents) {
        read("1k", c, nullptr);
        read(nullptr, c, nullptr);
    }
    for (const char* t : tolerances)
        read(nullptr, nullptr, t);
    for (int i = 0; i < Count(3000); ++i) {
        std::string c = NumberText();
        // Two texts in three get a prefix at the end, so long numbers and huge exponents are also
        // scaled by it. The rest stay plain numbers.
        if (!OneIn(3))
            c += OneIn(2) ? "u" : "m";
        const std::string t = NumberText();
        read(OneIn(2) ? "100" : nullptr, c.c_str(), t.c_str());
    }
}

// The listed texts hold the ends of the extended format and its ties. 1.18973149535723176502e4932
// rounds to the largest value and the one ending in 508 goes beyond it. 1e-4951 is less than half
// the smallest subnormal. 18446744073709551617 is 2^64 + 1, exactly halfway between two extended
// values, so the rule for ties decides.
TEST_F(DifferentialTest, Conversions)
{
    // clang-format off
    const char* const texts[] = {
        "5", " 5", "+5", "-5", "5.", ".5", "1e3", "1,5", ".", "E5", "", "-", "5 ", "5V", "1,5,0", "1e", "1e+",
        "  -", " +.", "-.", "-0", "0e5120", "-1e5120", "1e-5120", "-1e-5120", "1.5e5121", "100000e-5",
        "1e4932", "1e4933", "1.18973149535723176502e4932", "1.18973149535723176508e4932", "1e-4951", "1e-4952",
        "3.6451995318824746e-4951", "1e38", "3.4028235e38", "3.40282357e38", "1e39", "1e-45", "1e-46",
        "12x", "12e5x", "9999999999999999999999", "18446744073709551617", "0.1", "0.3", "2.5e-1",
        "1e99999999999", "1e-99999999999", "4.9406564584124654e-324", "00000000000000000000012",
    };
    // clang-format on
    for (const char* t : texts)
        Check(std::string("\"") + t + "\"", CompareConversion(t));
    // Lengths far beyond any sensible input. A 1 with 5000 zeros is past the range, 4932 nines lie
    // just inside it, and a 1 after 5000 zeros in the fraction is below the smallest subnormal.
    // The failure text shows the first 40 characters and the length.
    for (const std::string& t : {std::string("1") + std::string(5000, '0'), std::string(5000, '9') + "x",
                                 std::string(4932, '9'), "0." + std::string(5000, '0') + "1"})
        Check(t.substr(0, 40) + "... (" + std::to_string(t.size()) + " characters)", CompareConversion(t));

    const int random = Count(2000);
    for (int i = 0; i < random; ++i) {
        const std::string t = NumberText();
        // Texts of thousands of characters are cut to 200 in the message, with their full length
        // beside them; the seed brings back the rest.
        Check("\""
                  + (t.size() > 200 ? t.substr(0, 200) + "...\" (" + std::to_string(t.size()) + " characters)"
                                    : t + "\""),
              CompareConversion(t));
    }
}

// Three kinds of text are compared: the general one on extended values, the short one on singles,
// and that of R1 on a table entry times a decade. The values are collected into vectors first and
// then checked in one loop for each kind.
TEST_F(DifferentialTest, NumberTexts)
{
    std::vector<ref::ExtendedBits> values;
    // Builds digits * 10^exponent as a fraction of whole numbers, so no rounding comes in before
    // Neighbours picks the nearest extended value. {"1000000000000005", -15} is 1.000000000000005,
    // where cutting to 15 digits leaves exactly a half.
    auto exact = [](const char* decimal, int exponent) {
        const ref::Rational r{ref::Integer(decimal)};
        const ref::Integer ten = boost::multiprecision::pow(ref::Integer(10),
                                                            static_cast<unsigned>(std::abs(exponent)));
        return exponent >= 0 ? ref::Rational(r * ten) : ref::Rational(r / ten);
    };
    // Halfway and near-halfway at the 16th digit, the fixed/scientific bounds,
    // the format's ends.
    // clang-format off
    const struct { const char* digits; int exponent; } decimals[] = {
        {"1000000000000005", -15}, {"1000000000000015", -15}, {"1000000000000025", -15},
        {"9999999999999995", -16}, {"9999999999999995", -1}, {"1234567890123455", -10},
        {"1", 15}, {"999999999999999", 0}, {"9999999999999995", -1}, {"1", -4}, {"99999999999999995", -21},
        {"1", 4932}, {"118973149535723176502", 4911}, {"36451995318824746", -4967}, {"1", -4951},
        {"47", -1}, {"5", -2}, {"5", -5}, {"1", 17}, {"1", 18}, {"1", -17},
    };
    // clang-format on
    for (const auto& d : decimals)
        for (const ref::ExtendedBits& b : Neighbours(exact(d.digits, d.exponent), 3))
            values.push_back(b);
    for (int i = 0; i < Count(60); ++i)
        for (const ref::ExtendedBits& b : Neighbours(exact("1", Uniform(-4950, 4931)), 2))
            values.push_back(b);
    for (int i = 0; i < Count(60); ++i) {
        // A 15-digit decimal with a 5 appended: the half-up step's own case.
        std::string digits = std::to_string(Uniform(1, 9));
        // One leading digit that is not zero, 14 more and the 5 make 16 digits. Few such decimals
        // exist exactly in binary, so the nearest value and its neighbours lie closely above and
        // below the half, where a rounding in the wrong step tips the last digit.
        digits += Digits(14) + "5";
        for (const ref::ExtendedBits& b : Neighbours(exact(digits.c_str(), Uniform(-40, 40)), 1))
            values.push_back(b);
    }
    struct Fixed {
        const char* name;
        ref::ExtendedBits bits;
    };
    // The format's ends, and values once met whose 18 digits by scaling give
    // another 15-digit text than their exact expansion: the text follows the
    // scaling.
    // clang-format off
    const Fixed fixed[] = {
        {"largest",                  {0x7FFE, ~0ULL}},
        {"smallest_subnormal",       {0x0000, 1}},
        {"largest_subnormal",        {0x0000, ~0ULL >> 1}},
        {"smallest_normal",          {0x0001, 1ULL << 63}},
        {"negative_zero",            {0x8000, 0}},
        {"infinity",                 {0x7FFF, 1ULL << 63}},
        {"negative_infinity",        {0xFFFF, 1ULL << 63}},
        {"scaled_16108_4897969567",  {0x400c, 0xfbb1f58d5559f7abULL}},
        {"scaled_8575024009741_39",  {0x4029, 0xf990e85241ac51e1ULL}},
        {"scaled_1_9670004026305e1757", {0x56cc, 0xc2812917e00f7815ULL}},
        {"scaled_9_01606336667723e4815",{0x7e7d, 0x98e1c94d1d77078cULL}},
        {"scaled_6_18785305631404e2666",{0x6299, 0xed29edb68bacee69ULL}},
    };
    // clang-format on
    for (const Fixed& f : fixed) {
        // Checked once under its name with a comma, so that a failure says which value it is. It
        // then joins the others and is checked again with a random separator.
        Check(f.name, CompareGeneralText(f.bits, ","));
        values.push_back(f.bits);
    }
    for (int i = 0; i < Count(1500); ++i)
        values.push_back(ExtendedValue());

    // Counts values for which the reference's text differs from that of the exact expansion. This
    // is no failure: it shows how many of the inputs can tell the two ways of making digits apart
    // at all.
    int exactDiffers = 0;
    for (const ref::ExtendedBits& b : values) {
        char input[64];
        std::snprintf(input, sizeof input, "extended {0x%04x, 0x%016llx}", b.signExponent,
                      static_cast<unsigned long long>(b.mantissa));
        Check(input, CompareGeneralText(b, Separator()));
        const ref::Value v = ref::FromExtendedBits(b);
        exactDiffers += ref::GeneralText(v, ",") != ref::ExactExpansionText(v, ",") ? 1 : 0;
    }

    // As bit patterns, in pairs of both signs: zero, the smallest subnormal, the largest finite
    // value and infinity. The last two are the largest subnormal and the smallest normal value,
    // which are neighbours.
    std::vector<std::uint32_t> singles = {0,
                                          0x8000'0000U,
                                          1,
                                          0x8000'0001U,
                                          0x7F7F'FFFFU,
                                          0xFF7F'FFFFU,
                                          0x7F80'0000U,
                                          0xFF80'0000U,
                                          0x007F'FFFFU,
                                          0x0080'0000U};
    for (float f : {4.8F, -3.9999F, 123456.0F, -12345.0F, -123456.0F, 1250001.25F, 24999924.0F, 1e20F,
                    99999.95F, 999999.5F, 0.0001F, 0.00009999F, -9.934e-6F, 1e15F, 1e-4F})
        for (int u = -2; u <= 2; ++u)
            singles.push_back(std::bit_cast<std::uint32_t>(f) + static_cast<std::uint32_t>(u));
    for (int i = 0; i < Count(3000); ++i) {
        std::uint32_t bits = static_cast<std::uint32_t>(Bits());
        // Keeps the sign and the fraction and replaces the exponent field in bits 23 to 30, which
        // gives magnitudes from 2^-30 to just under 2^31. Evenly drawn bits would land there in
        // fewer than one case in four.
        if (OneIn(3))  // magnitudes that columns 2 and 3 meet
            bits = (bits & 0x807F'FFFFU) | (static_cast<std::uint32_t>(Uniform(127 - 30, 127 + 30)) << 23);
        if (((bits >> 23) & 0xFF) == 0xFF && (bits & 0x7F'FFFFU) != 0)
            continue;  // NaN
        singles.push_back(bits);
    }
    for (std::uint32_t bits : singles) {
        char input[40];
        std::snprintf(input, sizeof input, "single 0x%08x", bits);
        // Drawn once for each value, so that the short text and the general text of the same
        // single are compared with the same separator. Widening to extended is exact and adds no
        // rounding of its own.
        const char* separator = Separator();
        Check(input, CompareShortText(bits, separator));
        const ref::Value v = ref::FromSingleBits(bits);
        Check(input, CompareGeneralText(ref::ToExtendedBits(v), separator));
        exactDiffers += ref::GeneralText(v, ",") != ref::ExactExpansionText(v, ",") ? 1 : 0;
    }
    std::printf("the exact decimal expansion gives another text for %d of %zu values\n", exactDiffers,
                values.size() + singles.size());

    // R1: whole decades (the integer text), the bounds of the comma forms,
    // and products past 10^15 or with a fraction (the general text).
    std::vector<std::uint32_t> decades;
    // Each decade is also taken one unit lower and higher, where a whole number below 2^23 becomes
    // one with a fraction and must leave the integer text. The literal 16777217 is 2^24 + 1, which
    // a single cannot hold; it is rounded to 16777216.
    for (float d : {1.0F,
                    2.0F,
                    8.0F,
                    10.0F,
                    100.0F,
                    1e3F,
                    1e4F,
                    1e5F,
                    1e6F,
                    1e7F,
                    1e8F,
                    1e9F,
                    1e10F,
                    1e11F,
                    1e12F,
                    1e13F,
                    1e14F,
                    1e15F,
                    1e16F,
                    1e20F,
                    70368744177664.0F,
                    1125899906842624.0F,
                    3e12F,
                    16777217.0F,
                    0.5F,
                    1.5F,
                    0.1F,
                    0.05F,
                    0.01F,
                    0.005F,
                    0.001F,
                    0.0005F,
                    0.0001F,
                    0.00005F,
                    1e-5F,
                    1e-6F,
                    1e-30F,
                    1e-40F,
                    6.4e10F})
        for (int u = -1; u <= 1; ++u)
            decades.push_back(std::bit_cast<std::uint32_t>(d) + static_cast<std::uint32_t>(u));
    // Positive values from 2^-60 to just under 2^61 with any fraction. The exponent field stays
    // clear of 0 and 255, so no subnormal, infinity or NaN comes from here; the list above brings
    // in a subnormal with 1e-40.
    for (int i = 0; i < Count(200); ++i) {
        const auto mantissa = static_cast<std::uint32_t>(Bits()) & 0x7FFFFFU;
        decades.push_back(mantissa | static_cast<std::uint32_t>(Uniform(127 - 60, 127 + 60)) << 23);
    }
    // The entries go past those of a two-digit table, down to 0 and up to 255, the largest that
    // the type holds, so lengths of one, two and three digits all meet each decade.
    const std::uint8_t entries[] = {0, 1, 9, 10, 15, 22, 47, 62, 91, 99, 100, 128, 255};
    for (std::uint32_t decade : decades)
        for (std::uint8_t entry : entries) {
            char input[48];
            std::snprintf(input, sizeof input, "R1 %d x single 0x%08x", entry, decade);
            Check(input, CompareR1Text(entry, decade, Separator()));
        }
    const int twoDigitTexts = static_cast<int>(decades.size() * std::size(entries));
    // The three-digit forms, with entries of other lengths beside.
    // 15625 x 6.4e10 is 10^15 exactly, the first product that the integer
    // text leaves to the general one.
    const std::uint16_t threeDigits[] = {100, 101, 475, 920, 988, 0, 7, 47, 999, 1000, 15625, 65535};
    std::printf("R1 texts: %d of E24, %d each of E48 and E192\n", twoDigitTexts,
                static_cast<int>(decades.size() * std::size(threeDigits)));
    // The same decades are used for both series, and the series is passed on explicitly; the loop
    // above leaves it to the default of CompareR1Text.
    for (const Series series : {Series::E48, Series::E192})
        for (std::uint32_t decade : decades)
            for (std::uint16_t entry : threeDigits) {
                char input[64];
                std::snprintf(input, sizeof input, "%s: R1 %d x single 0x%08x", Describe(series).name, entry,
                              decade);
                Check(input, CompareR1Text(entry, decade, Separator(), series));
            }
}

// The parameter tests run only through an instantiation like this one. The last argument turns the
// series' name into the end of the test's name, so a single series can be picked with a filter;
// googletest wants these names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EverySeries, SeriesDifferentialTest, ::testing::ValuesIn(kAllSeries),
                         [](const ::testing::TestParamInfo<Series>& info) {
                             return Describe(info.param).name;
                         });
// Needed in addition to the one above: deriving from SeriesDifferentialTest passes on its helpers
// but not its tests, and parameters are bound to a fixture by its own name.
INSTANTIATE_TEST_SUITE_P(EverySeries, CircuitDifferentialTest, ::testing::ValuesIn(kAllSeries),
                         [](const ::testing::TestParamInfo<Series>& info) {
                             return Describe(info.param).name;
                         });

}  // namespace
}  // namespace vantimo
