// Whole compute requests and stepping presses, driven without a window.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "calculation_fixture.h"

namespace vantimo {
namespace {

constexpr Circuit kResistive = Circuit::Resistive;
constexpr Circuit kFeedback = Circuit::Feedback;

using RequestTest = CalculationTest;

struct SearchCase {
    const char* name;
    Circuit resistive;
    const char *uin, *uout;
    int ratioShift;  // after the request; the passes move it by one each
    int lastShift, earlierShift;
    std::optional<Message> message;
    std::optional<Fault> fault;
    bool enablesStepping, focusesGrid;  // once a first pass has completed
    const char* row1;  // of the table on screen
};

TEST_F(RequestTest, SearchStopsWhereTheDeviationsChangeSign)
{
    // clang-format off
    const SearchCase cases[] = {
        // Bracketing after two passes, at the table of equal pairs.
        {"resistive_10_5",          kResistive, "10",    "5",   0,     0,     0,     {},                        {},                     true,  true,  "10 / 10 / 5 / 0"},
        // Return: the table of shift 4 is shown while the shift is back at 3.
        {"resistive_12_5_return",   kResistive, "12",    "5",   3,     3,     4,     {},                        {},                     true,  true,  "15 / 10 / 4,8000 / -3,999"},
        {"resistive_5_3_3",         kResistive, "5",     "3,3", -7,    -7,    -7,    {},                        {},                     true,  true,  "5,1 / 10 / 3,3112 / 0,3411"},
        {"feedback_1_25_5",         kFeedback,  "1,25",  "5",   11,    11,    11,    {},                        {},                     true,  true,  "30 / 10 / 5 / 0"},
        {"feedback_1_25_3_3",       kFeedback,  "1,25",  "3,3", 5,     5,     5,     {},                        {},                     true,  true,  "16 / 10 / 3,25 / -1,515"},
        {"resistive_5_5_long",      kResistive, "5",     "5",   -176,  -176,  -176,  {},                        {},                     true,  true,  "4,69999955399203E-7 / 10 / 5 / 0"},
        {"feedback_5_5_long",       kFeedback,  "5",     "5",   -176,  -176,  -176,  {},                        {},                     true,  true,  "4,69999955399203E-7 / 10 / 5 / 0"},
        // Overflow of the decade at the 912th pass's last carry.
        {"feedback_zero_ref",       kFeedback,  "0",     "5",   912,   912,   911,   {},                        Fault::Overflow,        true,  true,  "1,00000006944062E39 / 10 / 0 / -100"},
        {"feedback_ref_minus_1",    kFeedback,  "-1",    "5",   894,   894,   893,   {},                        Fault::Overflow,        true,  true,  "1,60000009082258E38 / 10 / -1,6E37 / -3,2E38"},
        {"feedback_ref_minus_12",   kFeedback,  "-12",   "5",   868,   868,   867,   {},                        Fault::Overflow,        true,  true,  "1,30000005319402E37 / 10 / -1,56E37 / -3,12E38"},
        {"feedback_ref_near_0",     kFeedback,  "-0,01", "5",   912,   912,   911,   {},                        Fault::Overflow,        true,  true,  "1,00000006944062E39 / 10 / -1E36 / -2E37"},
        // A fault in the first pass: nothing enabled, nothing focused.
        {"zero_wanted_voltage",     kResistive, "12",    "0",   1,     1,     1,     {},                        Fault::DivisionByZero,  false, false, " /  /  / "},
        // Searches that would walk down forever end once Decade is zero.
        {"resistive_negative_out",  kResistive, "5",     "-1",  -1082, -1082, -1081, Message::NoSuitableRatio,  {},                     true,  true,  "0 / 10 / 5 / -600"},
        {"resistive_both_negative", kResistive, "-1",    "-5",  -1082, -1082, -1081, Message::NoSuitableRatio,  {},                     true,  true,  "0 / 10 / -1 / -80"},
        {"feedback_both_negative",  kFeedback,  "-5",    "-1",  -1082, -1082, -1081, Message::NoSuitableRatio,  {},                     true,  true,  "0 / 10 / -5 / 400"},
    };
    // clang-format on
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        const Outcome outcome = calc.Compute(c.uin, c.uout, c.resistive);
        EXPECT_EQ(calc.circuit(), c.resistive);
        EXPECT_EQ(StateOf(calc).RatioShift, c.ratioShift);
        EXPECT_EQ(StateOf(calc).LastShift, c.lastShift);
        EXPECT_EQ(StateOf(calc).EarlierShift, c.earlierShift);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.fault, c.fault);
        EXPECT_EQ(Row(1), c.row1);
        EXPECT_EQ(calc.sheet().Text(3, 0), " Chyba %");
        EXPECT_EQ(outcome.enableStepping, c.enablesStepping);
        EXPECT_EQ(outcome.focusGrid, c.focusesGrid);
    }
}

TEST_F(RequestTest, SteppingRefillsFromTheStoredState)
{
    calc.Compute("12", "5", kResistive);
    const std::string shown = Row(1);
    ASSERT_EQ(StateOf(calc).RatioShift, 3);

    // After a return stop "   Nadol" fills shift 4 again: the same table.
    Outcome outcome = calc.Press(Step::Down);
    EXPECT_EQ(StateOf(calc).RatioShift, 4);
    EXPECT_EQ(Row(1), shown);
    EXPECT_TRUE(outcome.focusGrid);
    EXPECT_FALSE(outcome.message || outcome.fault);

    // "  Nahor" twice goes to shift 2; the header and search shifts stay.
    calc.Press(Step::Up);
    calc.Press(Step::Up);
    EXPECT_EQ(StateOf(calc).RatioShift, 2);
    EXPECT_EQ(calc.sheet().Text(0, 1), "12");
    EXPECT_EQ(StateOf(calc).LastShift, 3);
    EXPECT_EQ(StateOf(calc).EarlierShift, 4);
    EXPECT_EQ(calc.sheet().Text(0, 0), "  R1");

    // Up then down shows the table that was there before the two presses.
    const std::string before = Row(13);
    calc.Press(Step::Up);
    calc.Press(Step::Down);
    EXPECT_EQ(Row(13), before);
}

TEST_F(RequestTest, SteppingUsesTheLastRequestNotTheFields)
{
    calc.Compute("12", "5", kResistive);
    // A refused request still stores its voltage; the step then uses it.
    calc.Compute("12x", "5", kFeedback);
    EXPECT_EQ(StateOf(calc).Uin, 12.0F);
    EXPECT_EQ(StateOf(calc).DividerKind, 1);
    calc.Press(Step::Down);
    EXPECT_EQ(calc.sheet().Text(2, 1), "4,8000");
}

// A request and its presses as the window's buttons allow them: none until
// a search pass has completed, every one after, also after the message that
// ends a search which could never stop.
struct SessionCase {
    const char* name;
    Circuit circuit;
    const char *uin, *uout;
    int presses;  // "   Nadol", "  Nahor" where negative
    std::optional<Message> message;
    std::optional<Fault> fault;  // of the request
    std::size_t pressesRun;
    bool wholeTable;
    int keptShift;
};

TEST_F(RequestTest, PressesRunAsTheSteppingButtonsAllow)
{
    // clang-format off
    const SessionCase cases[] = {
        {"no_presses",                kResistive, "12",  "5",    0,  {},                         {},                     0, true,  3},
        {"presses_after_a_search",    kResistive, "12",  "5",   -2,  {},                         {},                     2, true,  1},
        {"refused_text_no_presses",   kResistive, "12x", "5",    3,  Message::InputVoltage,      {},                     0, false, 0},
        {"refused_relation_no_press", kResistive, "3",   "5",    1,  Message::ResistiveRelation, {},                     0, false, 1},
        {"first_pass_fault_no_press", kResistive, "12",  "0",    2,  {},                         Fault::DivisionByZero,  0, false, 1},
        {"later_pass_fault_presses",  kFeedback,  "0",   "5",   -2,  {},                         Fault::Overflow,        2, true,  910},
        {"message_then_presses",      kFeedback,  "-3.3", "-1.2", -1, Message::NoSuitableRatio,  {},                     1, true,  -1083},
        {"message_without_presses",   kFeedback,  "-3.3", "-1.2", 0,  Message::NoSuitableRatio,  {},                     0, false, -1082},
    };
    // clang-format on
    for (const SessionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        const Session session = calc.Run(c.uin, c.uout, c.circuit, c.presses);
        EXPECT_EQ(session.request.message, c.message);
        EXPECT_EQ(session.request.fault, c.fault);
        EXPECT_EQ(session.presses.size(), c.pressesRun);
        EXPECT_EQ(session.WholeTable(), c.wholeTable);
        EXPECT_EQ(calc.KeptShift(), c.keptShift);
        EXPECT_EQ(calc.SteppingEnabled(), session.request.enableStepping);
        // A press while the buttons are disabled changes nothing.
        if (!calc.SteppingEnabled()) {
            const std::string before = Table(calc);
            const Outcome pressed = calc.Press(Step::Down);
            EXPECT_FALSE(pressed.focusGrid || pressed.fault || pressed.message);
            EXPECT_EQ(calc.KeptShift(), c.keptShift);
            EXPECT_EQ(Table(calc), before);
        }
    }
}

TEST_F(RequestTest, FaultInAStepKeepsTheSteppedShift)
{
    calc.Compute("0", "5", kFeedback);
    ASSERT_EQ(StateOf(calc).RatioShift, 912);
    Outcome outcome = calc.Press(Step::Down);
    EXPECT_EQ(outcome.fault, Fault::Overflow);
    EXPECT_FALSE(outcome.focusGrid);
    EXPECT_EQ(StateOf(calc).RatioShift, 913);
    calc.Press(Step::Up);
    outcome = calc.Press(Step::Up);
    EXPECT_FALSE(outcome.fault);
    EXPECT_EQ(StateOf(calc).RatioShift, 911);
}

struct EntryCase {
    const char* name;
    Circuit resistive;
    const char *uin, *uout;
    std::optional<Message> message;
    float storedUin, storedUout;
    int ratioShift;  // 1 once the entries were read, whatever the relation check says
};

TEST_F(RequestTest, EntryChecksShowTheirMessageAndKeepWhatWasStored)
{
    // clang-format off
    const EntryCase cases[] = {
        {"comma_as_decimal_point",   kResistive, "12,5", "5",    {},                           12.5F, 5,  4},
        {"second_comma_refused",     kResistive, "1,5,0","5",    Message::InputVoltage,        15,    7,  -5},
        {"letter_refused",           kResistive, "12x",  "5",    Message::InputVoltage,        12,    7,  -5},
        {"empty_output_refused",     kResistive, "12",   "",     Message::OutputVoltage,       12,    0,  -5},
        {"input_below_output",       kResistive, "3",    "5",    Message::ResistiveRelation,   3,     5,  1},
        {"equal_resistive_passes",   kResistive, "5",    "5",    {},                           5,     5,  -176},
        {"equal_feedback_passes",    kFeedback,  "5",    "5",    {},                           5,     5,  -176},
        {"reference_above_output",   kFeedback,  "5",    "1,25", Message::FeedbackRelation,    5,     1.25F, 1},
    };
    // clang-format on
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier request leaves state that a refused entry must not reset.
        Reset();
        calc.Compute("7", "7", kResistive);
        StateOf(calc).RatioShift = -5;
        const std::string table = Row(1);

        const Outcome outcome = calc.Compute(c.uin, c.uout, c.resistive);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_FALSE(outcome.fault);
        EXPECT_EQ(StateOf(calc).Uin, c.storedUin);
        EXPECT_EQ(StateOf(calc).Uout, c.storedUout);
        EXPECT_EQ(StateOf(calc).RatioShift, c.ratioShift);
        if (c.message) {
            EXPECT_FALSE(outcome.enableStepping || outcome.focusGrid);
            EXPECT_EQ(Row(1), table);
        }
    }
}

TEST_F(RequestTest, MessagesAndWhereTheFocusGoes)
{
    struct Case {
        Message message;
        const char* text;
        Field focus;
    };
    // clang-format off
    const Case cases[] = {
        {Message::InputVoltage,      "Nesprávna hodnota vstupného napätia\n\r" "                  Zadajte znovu !", Field::Uin},
        {Message::OutputVoltage,     "Nesprávna hodnota výstupného napätia\n\r" "                   Zadajte znovu !", Field::Uout},
        {Message::ResistiveRelation, "Pri odporovom deliči musí byť \n\rvstupné napätie väčšie ako výstupné !", Field::Uin},
        {Message::FeedbackRelation,  "Pri spätnoväzbovom deliči musí byť \n\rreferenčné napätie menšie ako výstupné !", Field::Uin},
        {Message::NoSuitableRatio,   "Pre zadané napätia sa nedá nájsť\n\rvhodný pomer odporov !", Field::Uin},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_STREQ(MessageText(c.message), c.text);
        EXPECT_EQ(MessageFocus(c.message), c.focus);
    }
}

TEST_F(RequestTest, RelationCheckRunsAfterTheSearchStateIsSet)
{
    calc.Compute("12", "5", kResistive);
    calc.Compute("5", "1,25", kFeedback);
    EXPECT_EQ(StateOf(calc).DividerKind, 2);
    EXPECT_EQ(StateOf(calc).RatioShift, 1);
    EXPECT_EQ(StateOf(calc).LastShift, 1);
    EXPECT_EQ(StateOf(calc).EarlierShift, 1);
    EXPECT_EQ(StateOf(calc).Searching, 1);
}

TEST_F(RequestTest, OverflowingEntryFaultsAndKeepsTheOldValue)
{
    calc.Compute("12", "5", kResistive);
    const std::string digitsAndLetter = "1" + std::string(39, '0') + "a";

    Outcome outcome = calc.Compute(digitsAndLetter, "5", kResistive);
    EXPECT_EQ(outcome.fault, Fault::Overflow);
    EXPECT_FALSE(outcome.message);
    EXPECT_EQ(StateOf(calc).Uin, 12.0F);

    // In the second field: the first one is already stored.
    outcome = calc.Compute("20", "1e39", kResistive);
    EXPECT_EQ(outcome.fault, Fault::Overflow);
    EXPECT_EQ(StateOf(calc).Uin, 20.0F);
    EXPECT_EQ(StateOf(calc).Uout, 5.0F);
    EXPECT_EQ(StateOf(calc).RatioShift, 3);

    // A power of 5120 or more is an infinity, stored without a fault.
    outcome = calc.Compute("1e5120", "5", kResistive);
    EXPECT_EQ(StateOf(calc).Uin, std::numeric_limits<float>::infinity());
    EXPECT_FALSE(outcome.message);
}

// Random texts of the characters people type, both circuits, random steps:
// every request ends, and what it reports agrees with the table it leaves.
TEST_F(RequestTest, RandomTextsAlwaysEnd)
{
    std::mt19937 random(20261223);
    const std::string alphabet = "0123456789+-,.Ee xV";
    const auto randomText = [&] {
        std::string text;
        for (int n = static_cast<int>(random() % 9); n > 0; --n)
            text += alphabet[random() % alphabet.size()];
        return text;
    };
    // The table of one shift filled on its own, from the state the request left.
    const auto tableAt = [&](std::int32_t shift) {
        Calculation alone = calc;
        StateOf(alone).RatioShift = shift;
        FillTable(alone);
        return Table(alone);
    };
    for (int request = 0; request < 3000; ++request) {
        const std::string uin = randomText(), uout = randomText();
        SCOPED_TRACE("'" + uin + "' '" + uout + "'");
        const std::string before = Table(calc);
        const Outcome outcome = calc.Compute(uin, uout, random() % 2 == 0 ? kResistive : kFeedback);
        if (outcome.message && outcome.message != Message::NoSuitableRatio) {
            // An entry check ends the request before any fill.
            EXPECT_FALSE(outcome.enableStepping || outcome.focusGrid || outcome.fault);
            EXPECT_EQ(Table(calc), before);
        } else if (!outcome.fault) {
            // The last pass filled the shift it started from, which the search
            // keeps as EarlierShift; that table is the one on screen.
            EXPECT_TRUE(outcome.enableStepping && outcome.focusGrid);
            EXPECT_EQ(Table(calc), tableAt(StateOf(calc).EarlierShift));
        }
        for (int step = static_cast<int>(random() % 4); step > 0; --step) {
            const Outcome pressed = calc.Press(random() % 2 == 0 ? Step::Up : Step::Down);
            if (pressed.focusGrid) {
                EXPECT_EQ(Table(calc), tableAt(StateOf(calc).RatioShift));
            }
        }
        for (int row = 1; row < ResultSheet::kRows; ++row) {
            EXPECT_LE(calc.sheet().Text(2, row).size(), 8u);
            EXPECT_LE(calc.sheet().Text(3, row).size(), 8u);
        }
    }
}

}  // namespace
}  // namespace vantimo

namespace vantimo {
namespace {

// Each series' searches end where E24's do, counted in its own steps: a
// search that walks down ends with the first table of Decade zero, at the
// 46th division by ten (shift -(45 N + 1)); one that walks up faults at the
// 39th multiplication, the carry of the table of shift 38 N.
TEST_F(RequestTest, EverySeriesEndsItsSearchesAtItsOwnBounds)
{
    struct Case {
        Series series;
        int zeroDecade;  // the first shift whose table has Decade zero
        int overflow;  // the shift whose fill overflows
        const char* unendingRow1;
    };
    // clang-format off
    const Case cases[] = {
        {Series::E3,   -136,  114,  "0 / 10 / 5 / -600"},
        {Series::E6,   -271,  228,  "0 / 10 / 5 / -600"},
        {Series::E12,  -541,  456,  "0 / 10 / 5 / -600"},
        {Series::E24,  -1081, 912,  "0 / 10 / 5 / -600"},
        {Series::E48,  -2161, 1824, "0 / 100 / 5 / -600"},
        {Series::E96,  -4321, 3648, "0 / 100 / 5 / -600"},
        {Series::E192, -8641, 7296, "0 / 100 / 5 / -600"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.series).name);
        Reset();
        calc.SetSeries(c.series);
        const Outcome unending = calc.Compute("5", "-1", kResistive);
        EXPECT_EQ(unending.message, Message::NoSuitableRatio);
        EXPECT_EQ(StateOf(calc).EarlierShift, c.zeroDecade);
        EXPECT_EQ(StateOf(calc).RatioShift, c.zeroDecade - 1);
        EXPECT_EQ(Row(1), c.unendingRow1);

        const Outcome overflow = calc.Compute("0", "5", kFeedback);
        EXPECT_EQ(overflow.fault, Fault::Overflow);
        EXPECT_EQ(StateOf(calc).RatioShift, c.overflow);

        const Outcome ordinary = calc.Compute("12", "5", kResistive);
        EXPECT_FALSE(ordinary.message || ordinary.fault);
        EXPECT_TRUE(ordinary.enableStepping);
    }
}

}  // namespace
}  // namespace vantimo
