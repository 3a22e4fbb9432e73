// What the program adds to Qt's own widget behaviour: the selection when a
// field gets the focus, Enter and Esc, the line breaks of the messages, and
// the pictures read from the XPMs compiled in.
#include <cstdio>
#include <functional>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QScreen>

#include "form_fixture.h"
#include "forms/boxes.h"
#include "forms/controls.h"
#include "ink.h"

namespace vantimo::test {
namespace {

// ---- selection when an edit field gets the focus --------------------------

struct FocusCase {
    const char* name;
    // Runs once both fields are filled, and must leave the focus in eUout.
    std::function<void(FormTest&)> focusUout;
    // The part of eUout's text expected to be selected; "" stands for no selection.
    const char* selected;
};
void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

const FocusCase kFocusCases[] = {
    {"tab_selects_all",
     [](FormTest& t) {
         // Starts one stop before eUout, so that the Tab key itself carries the focus in; the
         // backtab case comes from the stop after it.
         t.Edit("eUin")->setFocus(Qt::TabFocusReason);
         PressKey(t.form, Qt::Key_Tab);
     },
     "5V"},
    {"backtab_selects_all",
     [](FormTest& t) {
         t.Button("Button1")->setFocus(Qt::TabFocusReason);
         PressKey(t.form, Qt::Key_Backtab, Qt::ShiftModifier);
     },
     "5V"},
    {"mouse_click_places_the_caret", [](FormTest& t) { t.Click("eUout"); }, ""},
    {"its_message_selects_all",
     [](FormTest& t) {
         // Set up before the click that brings up the box, because the Return pressed here is what
         // closes it.
         t.boxes.Expect([](QDialog& box) { PressKey(box, Qt::Key_Return); });
         t.Click("Button1");
         // Until the window is active again, QApplication::focusWidget() may still be null, and
         // the check of the focus would run too early.
         EXPECT_TRUE(QTest::qWaitForWindowActive(&t.form));  // the box gives the activation back
     },
     "5V"},
};

// FormTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class EditFocusTest : public FormTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(EditFocusTest, SelectsTheWholeTextUnlessFocusedByTheMouse)
{
    // A valid eUin leaves "5V" in eUout as the text that Button1 refuses, which the message case
    // needs.
    Type("eUin", "12");
    Type("eUout", "5V");
    GetParam().focusUout(*this);
    // An empty selection alone would also fit a field that never got the focus.
    EXPECT_EQ(QApplication::focusWidget(), Edit("eUout"));
    EXPECT_EQ(Edit("eUout")->selectedText(), QString::fromLatin1(GetParam().selected));
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Ways, EditFocusTest, ::testing::ValuesIn(kFocusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Enter and Esc ----------------------------------------------------------

using KeyTest = FormTest;

TEST_F(KeyTest, EnterInAnEditFieldComputesNothingAndEscClosesNothing)
{
    // 12 and 5 can be computed, as the next test shows, so an empty table afterwards means that no
    // key started the computation.
    Type("eUin", "12");
    Type("eUout", "5");
    for (const char* field : {"eUin", "eUout"}) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            SCOPED_TRACE(std::string(field) + " key " + std::to_string(key));
            // Set anew for each key, so that a focus moved by one key does not spoil the next
            // step.
            Edit(field)->setFocus(Qt::TabFocusReason);
            PressKey(form, key);
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(QApplication::focusWidget(), Edit(field));
        }
    }
    EXPECT_EQ(Row(0), QStringList({"", "", "", ""}));
    EXPECT_EQ(form.calculation().KeptShift(), 0);
    EXPECT_FALSE(Button("Button2")->isEnabled());
}

TEST_F(KeyTest, AFocusedPushButtonReactsToEnter)
{
    Type("eUin", "12");
    Type("eUout", "5");
    Button("Button1")->setFocus(Qt::TabFocusReason);
    PressKey(form, Qt::Key_Return);
    EXPECT_EQ(Cell(0, 1), QStringLiteral("15"));
    EXPECT_EQ(QApplication::focusWidget(), Grid());

    // The computation has left the focus in the grid, so the next button needs it before its key.
    Button("Button3")->setFocus(Qt::TabFocusReason);
    PressKey(form, Qt::Key_Enter);  // the one of the number pad
    EXPECT_EQ(form.calculation().KeptShift(), 4);

    Button("Button5")->setFocus(Qt::TabFocusReason);
    PressKey(form, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());

    Button("Button4")->setFocus(Qt::TabFocusReason);
    boxes.Expect([](QDialog& box) { PressKey(box, Qt::Key_Escape); });
    PressKey(form, Qt::Key_Return);
    EXPECT_EQ(boxes.seen(), 1);
}

// ---- the boxes ----------------------------------------------------------------

using BoxTest = FormTest;

TEST_F(BoxTest, TheMessageBreakIsOneLineBreakAndKeepsTheSpacesAfterIt)
{
    Type("eUin", "x");
    boxes.Expect([](QDialog& box) {
        auto* label = box.findChild<QLabel*>(QStringLiteral("text"));
        ASSERT_NE(label, nullptr);
        const QFontMetrics metrics(label->font());
        // Wide enough that wrapping adds no line: "A\nA" measures exactly two lines, and a doubled
        // break in the label would make it taller.
        const QRect wide(0, 0, 1000, 1000);
        const QRect twoLines = metrics.boundingRect(wide, Qt::TextWordWrap, QStringLiteral("A\nA"));
        EXPECT_EQ(label->height(), twoLines.height());
        // The second line's ink starts after its 18 spaces.
        const QImage picture = label->grab().toImage();
        // Subtracting the half instead of using it twice keeps the last pixel row of an odd
        // height: 27 gives a top of 13 and a height of 14.
        const QRect secondLine(0, label->height() / 2, label->width(), label->height() - label->height() / 2);
        const QColor paper = picture.pixelColor(picture.width() - 1, picture.height() - 1);
        const QRect ink = InkBox(picture, secondLine, paper);
        // Were the spaces dropped or collapsed, the ink would start near the left edge.
        EXPECT_GE(ink.left(), metrics.horizontalAdvance(QString(18, u' ')));
        PressKey(box, Qt::Key_Return);
    });
    Click("Button1");
}

TEST_F(BoxTest, ALongTextWrapsAtHalfTheScreensWidth)
{
    const QString text = QStringLiteral("slovo ").repeated(100).trimmed();
    const int half = form.screen()->geometry().width() / 2;
    boxes.Expect([&](QDialog& box) {
        auto* label = box.findChild<QLabel*>(QStringLiteral("text"));
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->width(), half);
        // A line breaks only where the next word no longer fits, so the widest one falls short of
        // the limit by less than a word: with a limit of 400 and a word of 36, the width lies
        // above 364.
        EXPECT_GT(label->width(), half - label->fontMetrics().horizontalAdvance(QStringLiteral("slovo ")));
        EXPECT_GT(label->height(), 3 * label->fontMetrics().height());
        PressKey(box, Qt::Key_Escape);
    });
    // Returns only after the box is closed, so the locals captured by reference are still alive in
    // the handler and the count can be checked at once.
    ShowMessage(&form, text);
    EXPECT_EQ(boxes.seen(), 1);
}

// 'w' (0x77) lies above '.' (0x2E) and gets the stop; a final '.' is equal to it and is not
// doubled; an empty text has no last character and stays empty.
TEST(ErrorBoxText, AppendsAFullStopAfterALastCharacterThatSortsAfterIt)
{
    struct Case {
        const char* text;
        const char* shown;
    };
    // clang-format off
    const Case cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"Ends in a full stop.",    "Ends in a full stop."},
        {"Ends in a bang!",         "Ends in a bang!"},  // '!' sorts before '.'
        {"",                        ""},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(ErrorBoxText(c.text), QString::fromLatin1(c.shown)) << c.text;
}

// ---- pictures embedded as resources --------------------------------------

// Qt reads each, at the size its first line gives; a drawing edited into a
// form Qt does not read would show nothing.
TEST(XpmTest, QtReadsEveryEmbeddedPicture)
{
    for (const char* name :
         {"arrow_down", "arrow_up", "feedback_divider", "resistive_divider", "vantimo_16", "vantimo_32"}) {
        SCOPED_TRACE(name);
        const QString path = QStringLiteral(":/%1.xpm").arg(QLatin1String(name));
        QFile file(path);
        // A picture absent from the resources fails here, apart from one that is present but that
        // Qt cannot read.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Finds the brace that opens the array, then the first quote after it, and steps past that
        // quote to the first number.
        const qsizetype values = text.indexOf('"', text.indexOf("{")) + 1;
        int width = 0, height = 0;
        // A first string starting with "10 15" gives a width of 10 and a height of 15; the values
        // after these two are not read.
        ASSERT_EQ(std::sscanf(text.constData() + values, "%d %d", &width, &height), 2);
        const QPixmap pixmap(path);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), QSize(width, height));
    }
}

}  // namespace
}  // namespace vantimo::test
