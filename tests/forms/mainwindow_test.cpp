// The handlers of the main window, driven by clicks and keys: the circuit
// switch, the compute request with its messages and faults, the stepping
// buttons, the grid and the end of the program.
#include <functional>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include "common/reporttext.h"
#include "form_fixture.h"
#include "ink.h"

namespace vantimo::test {
namespace {

// The leading spaces belong to the cell texts. Row() is compared with these lists exactly, so a
// change of padding in the grid's header fails the tests.
const QStringList kHeader = {"  R1", "  R2", "  Uout", " Chyba %"};
const QStringList kEnglishHeader = {"  R1", "  R2", "  Uout", " Error %"};
// A row that nothing has been written to. Tests expect it in row 0 when a request ended before the
// header was filled in.
const QStringList kEmptyRow = {"", "", "", ""};
// The pair 15 and 10 for 12 V to 5 V: 12 * 10 / 25 = 4.8, which is 4 % below 5. The expected error
// is "-3,999" and not "-4,000", so the texts pin the calculation's own digits rather than a
// rounded result.
const QStringList kShift4Row1 = {"15", "10", "4,8000", "-3,999"};

// ---- the circuit switch ---------------------------------------------------

using CircuitTest = FormTest;

// The table is filled first, so that its row and the state behind it can be compared before and
// after the switch. The way back to rb1 is tested in the same window, because both drawings have
// then been shown once.
TEST_F(CircuitTest, SwitchingChangesLabelDrawingAndFocusButNotTheTable)
{
    Compute("12", "5");
    const QStringList row1 = Row(1);

    Click("rb2");
    EXPECT_EQ(Find<QLabel>("Label1")->text(), QStringLiteral("Referenčné napätie :"));
    // The label keeps its corner at (144, 8) and takes the size hint of its new text. The two
    // captions differ in length, so a size left from the other one would not match.
    EXPECT_EQ(Find("Label1")->geometry(), QRect(QPoint(144, 8), Find("Label1")->sizeHint()));
    EXPECT_FALSE(Find("Image1")->isVisible());
    EXPECT_TRUE(Find("Image2")->isVisible());
    EXPECT_EQ(Find<QLabel>("Image2")->pixmap().size(), QSize(100, 100));  // decoded when first shown
    EXPECT_EQ(QApplication::focusWidget(), Edit("eUin"));
    // The whole field is selected along with the focus, so the next number typed replaces the old
    // one. The voltages themselves stay as entered.
    EXPECT_EQ(Edit("eUin")->selectedText(), QStringLiteral("12"));
    EXPECT_EQ(Edit("eUout")->text(), QStringLiteral("5"));
    EXPECT_EQ(Row(1), row1);
    // The calculation still has the circuit of the last request. The radio button reaches it only
    // with the next request, which is why stepping after a switch goes on refilling the old
    // circuit's table.
    EXPECT_EQ(form.calculation().circuit(), Circuit::Resistive);
    EXPECT_EQ(form.calculation().KeptShift(), 3);

    Click("rb1");
    EXPECT_EQ(Find<QLabel>("Label1")->text(), QStringLiteral("   Vstupné napätie :"));
    EXPECT_EQ(Find("Label1")->geometry(), QRect(QPoint(144, 8), Find("Label1")->sizeHint()));
    EXPECT_TRUE(Find("Image1")->isVisible());
    EXPECT_FALSE(Find("Image2")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Edit("eUin"));
}

// A radio button that is already checked does not change state when clicked, so the switch handler
// must not run. Its visible effects would be the focus moving to eUin and the text there being
// selected; both are checked to be missing.
TEST_F(CircuitTest, ClickingTheSelectedRadioButtonRunsNothingAndKeepsTheFocusOnIt)
{
    struct Case {
        const char* button;
        const char* label;
        const char* drawing;
    };
    // clang-format off
    const Case cases[] = {
        {"rb1", "   Vstupné napätie :", "Image1"},  // selected from the start
        {"rb2", "Referenčné napätie :", "Image2"},  // selected by a first click
    };
    // clang-format on
    Type("eUin", "12");
    // The cases share one window and their order matters: rb1 is checked at the start, while rb2
    // needs the extra first click below to become the selected one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        if (!Button(c.button)->isChecked())
            Click(c.button);
        Click("eUout");  // the focus elsewhere, and nothing selected in eUin
        Click(c.button);
        EXPECT_EQ(QApplication::focusWidget(), Button(c.button));
        EXPECT_EQ(Find<QLabel>("Label1")->text(), QString::fromUtf8(c.label));
        EXPECT_TRUE(Find(c.drawing)->isVisible());
        // An empty selection proves something only because eUin holds "12" and lost its selection
        // when eUout was clicked.
        EXPECT_EQ(Edit("eUin")->selectedText(), QString());  // the handler would select it
    }
}

// ---- the compute request --------------------------------------------------

using ComputeTest = FormTest;

TEST_F(ComputeTest, ARequestFillsTheGridEnablesSteppingForGoodAndFocusesTheGrid)
{
    Compute("12", "5");
    EXPECT_EQ(Row(0), kHeader);
    EXPECT_EQ(Row(1), kShift4Row1);  // with the comma of the system's settings
    // Rows 13 and 24 sample the middle and the end of the table. In the last one R1 has run into
    // the next decade: 130 over 91 gives 12 * 91 / 221 = 4.94117, shown with its further digits
    // cut off.
    EXPECT_EQ(Row(13), QStringList({"47", "33", "4,9499", "-1,000"}));
    EXPECT_EQ(Row(24), QStringList({"130", "91", "4,9411", "-1,176"}));
    EXPECT_TRUE(Button("Button2")->isEnabled());
    EXPECT_TRUE(Button("Button3")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Grid());
    EXPECT_EQ(Edit("eUin")->text(), QStringLiteral("12"));

    // A refused request leaves the table and the stepping buttons as they are.
    Type("eUin", "x");
    // The answer to the box is set up before the click, since the box comes up while the click is
    // being handled.
    boxes.Expect([](QDialog& box) { PressKey(box, Qt::Key_Return); });
    Click("Button1");
    EXPECT_EQ(Row(1), kShift4Row1);
    EXPECT_TRUE(Button("Button2")->isEnabled());
    EXPECT_TRUE(Button("Button3")->isEnabled());
}

// A pasted megabyte of leading spaces reaches the calculation whole, in either
// field: cut at Qt's default limit, the number at its end would be lost.
TEST_F(ComputeTest, ALongPastedTextArrivesWholeAndComputes)
{
    struct Case {
        const char* pastedInto;
        const char* typedInto;
        const char* pastedNumber;
        const char* typed;
    };
    // clang-format off
    const Case cases[] = {
        {"eUin",  "eUout", "12", "5" },
        {"eUout", "eUin",  "5",  "12"},
    };
    // clang-format on
    const QString spaces(1 << 20, u' ');
    // Each field gets the long text once while the other is typed normally. Both passes ask for 12
    // V to 5 V, so one expected row serves for both.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pastedInto);
        const QString pasted = spaces + QString::fromLatin1(c.pastedNumber);
        QApplication::clipboard()->setText(pasted);
        // Checks that the clipboard itself took the whole text, so that a later mismatch can be
        // put down to the field. The plain comparison inside ASSERT_TRUE keeps a failure from
        // printing a megabyte.
        ASSERT_TRUE(QApplication::clipboard()->text() == pasted);
        Edit(c.pastedInto)->clear();
        Edit(c.pastedInto)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(Edit(c.pastedInto), Qt::Key_V, Qt::ControlModifier);
        const QString shown = Edit(c.pastedInto)->text();  // compared so as to print little
        // With "12" at the end this is 1048576 + 2 characters, far beyond the 32767 that a
        // QLineEdit accepts unless told otherwise.
        EXPECT_EQ(shown.size(), pasted.size());
        EXPECT_TRUE(shown == pasted) << "ends in \"" << shown.right(8).toStdString() << '"';
        Edit(c.typedInto)->clear();
        Type(c.typedInto, QString::fromLatin1(c.typed));
        Click("Button1");  // a message box would fail the test
        // In the second pass the grid already shows the expected row from the first, so it is the
        // absence of a box that tells an accepted request from a refused one.
        EXPECT_EQ(boxes.seen(), 0);
        EXPECT_EQ(Row(0), kHeader);
        EXPECT_EQ(Row(1), kShift4Row1);
        // 5 has an exact float value, so comparing with == is right here.
        EXPECT_EQ(form.calculation().StoredUout(), 5.0f);
    }
}

// ---- the five messages ----------------------------------------------------

struct MessageCase {
    // One request that ends in a message. The texts are compared whole, including line breaks and
    // the spaces that centre the second line.
    const char* name;
    bool feedback;
    const char* uin;
    const char* uout;
    const char* text;  // as the box shows it
    const char* english;
    const char* focus;
    // Also tells whether the header was written. It is true just for the request that passes the
    // checks of its fields and fails later: 5 V to -1 V needs R1/R2 = 5 / -1 - 1 = -6, which no
    // pair of resistors has.
    bool enablesStepping;
};
// GoogleTest finds this by the argument's type and prints the case's name; without it a failure
// would show the bytes of the struct. The other case types below have one for the same reason.
void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const MessageCase kMessages[] = {
    {"input_voltage_refused",    false, "12x", "5",
     "Nesprávna hodnota vstupného napätia\n                  Zadajte znovu !",
     "Invalid input voltage\nPlease enter it again!",                                          "eUin",  false},
    {"output_voltage_refused",   false, "12",  "5V",
     "Nesprávna hodnota výstupného napätia\n                   Zadajte znovu !",
     "Invalid output voltage\nPlease enter it again!",                                         "eUout", false},
    {"resistive_uin_below_uout", false, "3",   "5",
     "Pri odporovom deliči musí byť \nvstupné napätie väčšie ako výstupné !",
     "In a resistive divider, the input voltage\nmust be greater than the output voltage!",    "eUin",  false},
    {"feedback_uref_above_uout", true,  "5",   "1,25",
     "Pri spätnoväzbovom deliči musí byť \nreferenčné napätie menšie ako výstupné !",
     "In a feedback divider, the reference voltage\nmust be less than the output voltage!",    "eUin",  false},
    {"no_ratio_for_negative_uout", false, "5", "-1",
     "Pre zadané napätia sa nedá nájsť\nvhodný pomer odporov !",
     "No suitable resistor ratio can be found\nfor the voltages entered!",                     "eUin",  true },
};
// clang-format on

// How the box is closed, and the language it speaks.
struct BoxClosing {
    const char* name;
    Qt::Key key;
    Language language;
};
void PrintTo(const BoxClosing& c, std::ostream* out) { *out << c.name; }

// Esc must act like Enter although the box has just an OK button. Combined with the five messages
// this makes 15 tests.
const BoxClosing kBoxClosings[] = {
    {"closed_by_enter", Qt::Key_Return, Language::Slovak},
    {"closed_by_esc", Qt::Key_Escape, Language::Slovak},
    {"in_english_closed_by_enter", Qt::Key_Return, Language::English},
};

// The parameter is a pair of message and way of closing, so each message is tried with each
// closing in a window of its own.
class MessageTest : public FormTest,
                    public ::testing::WithParamInterface<std::tuple<MessageCase, BoxClosing>> {};

TEST_P(MessageTest, ShowsItsTextInAPlainBoxThatTheKeyClosesThenFocusesItsField)
{
    const auto& [c, closing] = GetParam();
    const Qt::Key key = closing.key;
    // Stays in force for the whole test, because the header written by the request is expected in
    // the same language as the box.
    const LanguageInUse language(closing.language);  // the box is made when it is shown
    EnterRequest(c.feedback, c.uin, c.uout);
    // A reference to what will be recorded when the box appears. It may be read only after the
    // click below, when the box has come and gone.
    const BoxView& seen = ExpectBoxClosedBy(key);
    Click("Button1");

    EXPECT_EQ(boxes.seen(), 1);
    EXPECT_EQ(seen.title, QStringLiteral("Vantimo"));
    EXPECT_EQ(seen.text, QString::fromUtf8(closing.language == Language::English ? c.english : c.text));
    EXPECT_FALSE(seen.hasIcon);
    EXPECT_FALSE(seen.hasWindowIcon);
    EXPECT_EQ(seen.buttons, QStringList({"OK"}));
    const QPoint offCentre = seen.frame.center() - form.screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 1);  // the centre of an even size lies between pixels

    // The window system gives the activation back some time after the box closes, and
    // QApplication::focusWidget() answers for the active window. Without the wait the focus checks
    // could run too early.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(QApplication::focusWidget(), Edit(c.focus));
    // One side is made a std::string so that the characters are compared; == on two const char
    // pointers would compare addresses.
    const bool inUin = c.focus == std::string("eUin");
    // The text that led to the message is still in the field, wholly selected: "12x" for the first
    // case, ready to be typed over.
    EXPECT_EQ(Edit(c.focus)->selectedText(), QString::fromUtf8(inUin ? c.uin : c.uout));
    EXPECT_EQ(Button("Button2")->isEnabled(), c.enablesStepping);
    EXPECT_EQ(Button("Button3")->isEnabled(), c.enablesStepping);
    const QStringList header = closing.language == Language::English ? kEnglishHeader : kHeader;
    // The header is written by a request that gets as far as filling the table. A request refused
    // at its fields leaves even row 0 blank.
    EXPECT_EQ(Row(0), c.enablesStepping ? header : kEmptyRow);
}

INSTANTIATE_TEST_SUITE_P(FiveMessages, MessageTest,
                         ::testing::Combine(::testing::ValuesIn(kMessages),
                                            ::testing::ValuesIn(kBoxClosings)),
                         [](const auto& info) {
                             // GoogleTest wants unique names of letters, digits and underscores.
                             // The two parts joined give, for example,
                             // input_voltage_refused_closed_by_esc.
                             return std::string(std::get<0>(info.param).name) + '_'
                                    + std::get<1>(info.param).name;
                         });

// ---- the arithmetic faults ------------------------------------------------

struct FaultCase {
    // One request that ends in an arithmetic fault, with the state the window is left in. How far
    // the request got before the fault decides the fields from steppingEnabled down.
    const char* name;
    bool feedback;
    const char* uin;
    const char* uout;
    const char* text;
    bool steppingEnabled;
    const char* focus;  // where the click or the last pass put it
    // False for the typed voltage too large for a float, whose limit is about 3.4e38. The fault
    // comes up while the digits are read, so neither the header is written nor the x at the end
    // reported as a wrong value.
    bool headerShown;
    const char* r2;  // row 1 as the fault left it
    // In the feedback case a reference of 0 V gives an output of 0 V with every pair, which is 100
    // % below the 5 V asked for. Row 1 was filled by passes before the fault and stays.
    const char* error;
};
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const FaultCase kFaults[] = {
    {"division_by_zero",         false, "12", "0", "Floating point division by zero.",  false, "Button1", true,  "",   ""    },
    {"invalid_operation",        false, "0",  "0", "Invalid floating point operation.", false, "Button1", true,  "",   ""    },
    {"overflow_of_typed_voltage", false, "1000000000000000000000000000000000000000x", "5",
                                                   "Floating point overflow.",          false, "Button1", false, "",   ""    },
    {"overflow_in_pass_912",     true,  "0",  "5", "Floating point overflow.",          true,  "tabulka", true,  "10", "-100"},
};
// clang-format on

class FaultTest : public FormTest, public ::testing::WithParamInterface<FaultCase> {};

// A fault must neither end the program nor undo what was already done. The test checks the state
// left behind, then makes an ordinary request in the same window.
TEST_P(FaultTest, ShowsTheErrorBoxAndTheProgramGoesOnFromTheStateLeft)
{
    const FaultCase& c = GetParam();
    EnterRequest(c.feedback, c.uin, c.uout);
    const BoxView& seen = ExpectBoxClosedBy(Qt::Key_Return);
    Click("Button1");

    EXPECT_EQ(boxes.seen(), 1);
    EXPECT_EQ(seen.title, QStringLiteral("Vantimo"));
    EXPECT_EQ(seen.text, QString::fromUtf8(c.text));
    EXPECT_EQ(seen.buttons, QStringList({"OK"}));
    EXPECT_FALSE(seen.hasWindowIcon);
    // Stops the test if there is no icon, since the comparison below needs one. The five messages,
    // by contrast, are expected without an icon.
    ASSERT_TRUE(seen.hasIcon);
    const QImage stop = form.style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32).toImage();
    // QImage's == takes the pixel format into account, so both pictures are brought to one format
    // before their pixels are compared.
    EXPECT_EQ(seen.icon.convertToFormat(QImage::Format_ARGB32), stop.convertToFormat(QImage::Format_ARGB32));

    EXPECT_EQ(Button("Button2")->isEnabled(), c.steppingEnabled);
    EXPECT_EQ(Button("Button3")->isEnabled(), c.steppingEnabled);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Compared by object name because the expected widget may be a button or the grid. Button1 has
    // the focus from the click when the fault came before anything moved it on.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focus));
    EXPECT_EQ(Row(0), c.headerShown ? kHeader : kEmptyRow);
    // Cell() takes the column before the row: these are R2 and the error in row 1.
    EXPECT_EQ(Cell(1, 1), QString::fromLatin1(c.r2));
    EXPECT_EQ(Cell(3, 1), QString::fromLatin1(c.error));

    Edit("eUin")->clear();
    Edit("eUout")->clear();
    // The feedback case leaves the other circuit selected, and the expected row holds for the
    // resistive one.
    Click("rb1");
    Compute("12", "5");
    EXPECT_EQ(Row(1), kShift4Row1);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTest, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- stepping ---------------------------------------------------------------

struct StepCase {
    // The buttons pressed after a request for 12 V to 5 V, and what they lead to. The shift counts
    // E24 steps from R2 up to R1: from 10 over 11, 12 and 13 to 15 is four, so shift 4 pairs 15
    // with 10.
    const char* name;
    bool switchCircuitFirst;
    std::vector<const char*> presses;
    int shift;
    QStringList row1;
};
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

// 12 V to 5 V stops by return: the grid shows shift 4 while the state holds 3.
// clang-format off
const StepCase kSteps[] = {
    {"down_refills_the_shown_shift_4", false, {"Button3"},            4, kShift4Row1},
    {"up_fills_shift_2",               false, {"Button2"},            2, {"12", "10", "5,4545", "9,0909"}},
    {"down_down_fills_shift_5",        false, {"Button3", "Button3"}, 5, {"16", "10", "4,6153", "-7,692"}},
    {"up_down_fills_shift_3",          false, {"Button2", "Button3"}, 3, {"13", "10", "5,2173", "4,3478"}},
    {"after_switching_the_circuit",    true,  {"Button3"},            4, kShift4Row1},
};
// clang-format on

class StepTest : public FormTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, SteppingAfterAReturnStopRefillsFromTheStoredRequest)
{
    const StepCase& c = GetParam();
    Compute("12", "5");
    // The starting point the expected shifts are counted from. Button3 adds one and gives 4, the
    // table already shown; Button2 takes one away and gives 2, where R1 is 12 and 12 * 10 / 22 =
    // 5.4545.
    ASSERT_EQ(form.calculation().KeptShift(), 3);
    if (c.switchCircuitFirst)
        Click("rb2");
    for (const char* press : c.presses)
        Click(press);
    EXPECT_EQ(form.calculation().KeptShift(), c.shift);
    EXPECT_EQ(Row(0), kHeader);
    // With the circuit switched first the row is still the resistive one: a step uses the stored
    // request and does not read the radio buttons.
    EXPECT_EQ(Row(1), c.row1);
    EXPECT_EQ(QApplication::focusWidget(), Grid());
    EXPECT_EQ(Find("Image2")->isVisible(), c.switchCircuitFirst);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepTest, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the grid ---------------------------------------------------------------

using GridTest = FormTest;

// Column pitch is 64 + 1 = 65 pixels and row pitch 18 + 1 = 19. CellRect() answers in the
// viewport's coordinates and FixedCellRect() in the grid's, so the viewport's corner is added for
// the latter.
TEST_F(GridTest, HasFourColumnsOfCells64By18InsideOnePixelLines)
{
    StringGrid* grid = Grid();
    for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(grid->CellRect(column, 1), QRect(column * 65, 0, 64, 18));
        // Row 1 lies at the top of the viewport, so row 3 starts two pitches down, at 38.
        EXPECT_EQ(grid->CellRect(column, 3), QRect(column * 65, 2 * 19, 64, 18));
        // The fixed row stands right above the first pair row.
        EXPECT_EQ(grid->FixedCellRect(column),
                  QRect(grid->viewport()->geometry().topLeft() + QPoint(column * 65, -19), QSize(64, 18)));
    }
    EXPECT_EQ(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(grid->verticalScrollBar()->isVisible());  // 25 rows do not fit in 300 pixels
    // Scrolled a whole row at a time, to where the last row shows whole.
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 24 - grid->viewport()->height() / 19);
    EXPECT_EQ(grid->SelectedRow(), 1);
}

TEST_F(GridTest, TextsStandTwoPixelsInOnTheColourOfTheirRow)
{
    Compute("12", "5");
    StringGrid* grid = Grid();
    // The picture is of the whole grid, fixed row included, so rectangles in the viewport's
    // coordinates have to be moved by the viewport's corner before they are used on it.
    const QImage picture = grid->grab().toImage();
    const QPalette& palette = grid->palette();
    const QSize cell(64, 18);  // inside the lines
    const auto cellAt = [&](int row) {
        return row == 0 ? grid->FixedCellRect(1)
                        : grid->CellRect(1, row).translated(grid->viewport()->geometry().topLeft());
    };
    struct Case {
        const char* name;
        int row;  // of column 1
        QColor paper, pen;
    };
    const Case cases[] = {
        {"fixed_row", 0, palette.color(QPalette::Button), palette.color(QPalette::ButtonText)},
        {"selected_row", 1, palette.color(QPalette::Active, QPalette::Highlight),
         palette.color(QPalette::Active, QPalette::HighlightedText)},
        {"other_row", 2, palette.color(QPalette::Base), palette.color(QPalette::Text)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same text drawn separately with the grid's own font gives the place to expect. No
        // pixel positions are written down, so the test does not depend on the fonts installed.
        const QRect expected = ReferenceInk(Cell(1, c.row), grid->font(), cell, 2, c.paper, c.pen);
        // Two empty rectangles would compare equal, so there has to be some ink before the
        // comparison means anything.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(InkBox(picture, cellAt(c.row), c.paper), expected);
    }
}

TEST_F(GridTest, RequestsAndStepsKeepTheSelectedRowAndTheScrollPosition)
{
    Compute("12", "5");
    StringGrid* grid = Grid();
    QScrollBar* bar = grid->verticalScrollBar();
    bar->setValue(bar->maximum());
    // With the bar at v the top row is v + 1, so this is the third row in view. It differs from
    // row 1, which is selected at the start, and the view is off the top.
    const int row = bar->value() + 3;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(2, row).center());
    ASSERT_EQ(grid->SelectedRow(), row);
    const int scrolled = bar->value();

    // The current row, the selected row and the scroll bar are separate states, and filling the
    // table could reset each of them by itself.
    const auto keeps = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(grid->CurrentRow(), row);
        EXPECT_EQ(grid->SelectedRow(), row);
        EXPECT_EQ(bar->value(), scrolled);
    };
    Edit("eUin")->clear();
    Edit("eUout")->clear();
    Compute("5", "3,3");
    keeps("a request");
    // Shows that the table really was filled anew, so that the kept position is not just the
    // result of nothing having happened.
    EXPECT_EQ(Row(1), QStringList({"5,1", "10", "3,3112", "0,3411"}));
    Click("Button2");
    keeps("a step");
}

// ---- the series -------------------------------------------------------------

// How the grid's menu is opened: a right click on a cell, or a key.
enum class MenuOpening { RightClick, MenuKey, ShiftF10 };

// A choice of series and the state it is made in. The last case changes a field after the table
// was computed, which tells a reading of the fields from a repeat of the stored request.
struct SeriesCase {
    const char* name;
    MenuOpening opening;
    Series series;
    bool computeFirst;  // "12" and "5" typed, and "Spočítať" pressed before the choice
    const char* uoutAfter;  // typed over "5" before the choice, or nothing
    const char* box;  // the message box the choice brings up, or none
};
void PrintTo(const SeriesCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const SeriesCase kSeriesChoices[] = {
    {"e96_by_the_menu_key_recomputes",  MenuOpening::MenuKey,    Series::E96,  true,  nullptr, nullptr},
    {"e3_by_shift_f10_recomputes",      MenuOpening::ShiftF10,   Series::E3,   true,  nullptr, nullptr},
    {"e192_by_a_right_click",           MenuOpening::RightClick, Series::E192, true,  nullptr, nullptr},
    {"e48_without_a_table_stays_empty", MenuOpening::MenuKey,    Series::E48,  false, nullptr, nullptr},
    {"e12_with_a_refused_field_says_so", MenuOpening::MenuKey,   Series::E12,  true,  "5V",
     "Nesprávna hodnota výstupného napätia\n                   Zadajte znovu !"},
};
// clang-format on

class SeriesChoiceTest : public FormTest, public ::testing::WithParamInterface<SeriesCase> {
protected:
    // Opens the grid's menu and moves down to the series' entry, as a user
    // with the keyboard would, then chooses it.
    void Choose(MenuOpening opening, Series series)
    {
        StringGrid* grid = Grid();
        grid->setFocus();
        if (opening == MenuOpening::RightClick) {
            // A cell of row 2 while another row may be current, so the place of the click and the
            // current cell are told apart.
            const QPoint at = grid->CellRect(1, 2).center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
            QApplication::sendEvent(grid->viewport(), &event);
        } else if (opening == MenuOpening::MenuKey) {
            QTest::keyClick(grid, Qt::Key_Menu);
        } else {
            QTest::keyClick(grid, Qt::Key_F10, Qt::ShiftModifier);
        }
        // The menu has to open without blocking: the event sent above returns while it is still
        // up, and the keys for it are sent from here. A failed ASSERT leaves this function only,
        // not the test that called it.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu && QTest::qWaitForWindowExposed(menu));
        // From the keys, under the current cell.
        if (opening != MenuOpening::RightClick) {
            EXPECT_EQ(menu->pos(),
                      grid->viewport()->mapToGlobal(grid->CellRect(0, grid->CurrentRow()).bottomLeft()));
        }
        // The limit of 12 presses ends the loop if the entry is never reached; the check after it
        // then reports that.
        for (int down = 0; down < 12 && menu->activeAction() != grid->seriesAction(series); ++down)
            QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_EQ(menu->activeAction(), grid->seriesAction(series));
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
    }
};

TEST_P(SeriesChoiceTest, NamesTheSeriesShowsItsRowsAndComputesTheFieldsAgain)
{
    const SeriesCase& c = GetParam();
    if (c.computeFirst)
        Compute("12", "5");
    if (c.uoutAfter) {
        Edit("eUout")->clear();
        Type("eUout", QString::fromUtf8(c.uoutAfter));
    }
    // Null when no box is expected. The expectation has to stand before Choose(), because the
    // choice itself sets off the request that brings the box up.
    const BoxView* seen = c.box ? &ExpectBoxClosedBy(Qt::Key_Return) : nullptr;
    Grid()->setFocus();
    // Moves the selection and the view away from the start, so that finding row 1 selected and
    // visible afterwards shows a real reset.
    QTest::keyClick(Grid(), Qt::Key_End, Qt::ControlModifier);  // the last row current, the view at the end
    QTest::keyClick(Grid(), Qt::Key_Home);  // in its first column
    Choose(c.opening, c.series);

    const int rows = Describe(c.series).size;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Optimalizácia odporového deliča v rade %1")
                                      .arg(QLatin1String(Describe(c.series).name)));
    EXPECT_TRUE(Grid()->seriesAction(c.series)->isChecked());
    // The model counts the pair rows alone, 96 for E96. The header is row 0 of Row() and comes on
    // top of that.
    EXPECT_EQ(Grid()->model()->rowCount(), rows);
    // A table of another length starts as the first one did: its first row selected, at the top.
    EXPECT_EQ(Grid()->SelectedRow(), 1);
    EXPECT_TRUE(Grid()->viewport()->rect().contains(Grid()->CellRect(0, 1)));
    // The choice is saved even when the request that follows it is refused.
    EXPECT_EQ(SavedSeries(), c.series);
    EXPECT_EQ(boxes.seen(), c.box ? 1 : 0);
    if (seen) {
        EXPECT_EQ(seen->text, QString::fromUtf8(c.box));
    }

    // The rows of the same requests: the first in E24, then a new one of
    // the fields as they are in the series chosen.
    Calculation expected;
    expected.LoadE24();
    expected.SetDecimalSeparator(DecimalSeparator::FromSetting(","));
    if (c.computeFirst)
        expected.Compute("12", "5", Circuit::Resistive);
    // Set between the two requests, in the order the window goes through. When the second request
    // is refused, the rows compared are those the change of series left.
    expected.SetSeries(c.series);
    if (c.computeFirst)
        expected.Compute("12", c.uoutAfter ? c.uoutAfter : "5", Circuit::Resistive);
    // Runs up to and including the last pair row, since row 0 is the header: 193 rows for E192.
    // The ASSERT inside stops at the first that differs.
    for (int row = 0; row <= rows; ++row) {
        SCOPED_TRACE(row);
        QStringList texts;
        for (const CellText& text : expected.sheet().Row(row))
            texts << FromUtf8(text);
        ASSERT_EQ(Row(row), texts);
    }
    // Once a request has filled the table, stepping stays enabled through the change of series,
    // even if the new request is refused.
    EXPECT_EQ(Button("Button3")->isEnabled(), c.computeFirst);

    // The last row scrolls into view as E24's does.
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Grid()->CurrentRow(), rows);
    EXPECT_TRUE(Grid()->viewport()->rect().contains(Grid()->CellRect(3, rows)));
}

INSTANTIATE_TEST_SUITE_P(Series, SeriesChoiceTest, ::testing::ValuesIn(kSeriesChoices),
                         [](const auto& info) { return std::string(info.param.name); });

using SeriesSettingTest = FormTest;

// The choice is the next start's; E24 again, and a setting that names no
// series, give the window as it always was.
TEST_F(SeriesSettingTest, TheNextStartTakesTheLastChoice)
{
    Compute("12", "5");
    const QStringList e24Row1 = Row(1);
    // Triggering the action does what a choice in the menu does. The setting is read back while
    // the window is still open, so it has to be written at once and not at closing.
    Grid()->seriesAction(Series::E96)->trigger();
    EXPECT_EQ(UserSettings()->value(QStringLiteral("rada")).toString(), QStringLiteral("E96"));
    {
        // A second window made beside the first stands for the next start: it reads the setting in
        // its constructor and need not be shown.
        const TForm1 next;
        EXPECT_EQ(next.windowTitle(), QStringLiteral("Optimalizácia odporového deliča v rade E96"));
        EXPECT_EQ(next.calculation().series(), Series::E96);
        EXPECT_EQ(next.findChild<StringGrid*>()->model()->rowCount(), 96);
        EXPECT_TRUE(next.findChild<StringGrid*>()->seriesAction(Series::E96)->isChecked());
    }
    Grid()->seriesAction(Series::E24)->trigger();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Optimalizácia odporového deliča v rade E24"));
    EXPECT_EQ(Grid()->model()->rowCount(), 24);
    // Going back to E24 computes the unchanged fields again and arrives at the row of the
    // beginning.
    EXPECT_EQ(Row(1), e24Row1);
    // "E25" has the form of a name but is no series, and "96" lacks the letter; neither may be
    // taken for a near match.
    for (const char* setting : {"E24", "E25", "", "96"}) {
        SCOPED_TRACE(setting);
        UserSettings()->setValue(QStringLiteral("rada"), QString::fromLatin1(setting));
        const TForm1 next;
        EXPECT_EQ(next.windowTitle(), QStringLiteral("Optimalizácia odporového deliča v rade E24"));
        EXPECT_EQ(next.calculation().series(), Series::E24);
    }
}

// ---- the end of the program -------------------------------------------------

struct ExitCase {
    const char* name;
    std::function<void(FormTest&)> close;
};
void PrintTo(const ExitCase& c, std::ostream* out) { *out << c.name; }

// The button goes through the form's own handler, the other through the native window, as the
// frame's close box does.
const ExitCase kExits[] = {
    {"koniec", [](FormTest& t) { t.Click("Button5"); }},
    {"close_box", [](FormTest& t) { t.form.windowHandle()->close(); }},
};

class ExitTest : public FormTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTest, ClosingTheMainWindowEndsTheMessageLoop)
{
    QTimer stillRunning;  // fails the test instead of hanging it
    stillRunning.setSingleShot(true);
    // Exit code 1 marks the timeout, while a normal end gives 0, so the value returned by exec()
    // tells the two apart.
    QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stillRunning.start(5000);
    // Queued so that it runs once the loop is going. Closing the window before exec() would leave
    // the loop with nothing to end it.
    QTimer::singleShot(0, &form, [this] { GetParam().close(*this); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Exits, ExitTest, ::testing::ValuesIn(kExits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantimo::test
