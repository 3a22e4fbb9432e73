// The main window as it is first shown: its controls, their places, captions,
// states, tab and stacking order, and the font they were laid out for.
#include <cstdio>

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "form_fixture.h"
#include "forms/fontfitting.h"

namespace vantimo::test {
namespace {

// One row for each child control of the main window, and the table is read twice: the geometry
// test looks every control up by name and compares the fields, and the stacking test compares the
// order of the rows themselves. A new control therefore needs its row at the position where it is
// created, not at the end.
struct ControlCase {
    const char* name;
    const char* kind;
    // With width -1 the height is ignored as well, since only the width is tested.
    int x, y, width, height;  // width -1: the control sizes itself to its caption
    const char* caption;
    // Passed to Said() with caption as a pair. Leading and trailing spaces count, because the
    // comparison is of whole strings.
    const char* english;
    // Image1 and Image2 have the same rectangle, and only the first is expected to show.
    bool enabled, shown;
};

// In the order of creation, which is the stacking order.
// clang-format off
const ControlCase kControls[] = {
    {"Bevel1",  "vantimo::Bevel", 0,   0,   393, 57,  "",                     "",                        true,  true },
    {"Label1",  "QLabel",         144, 8,   -1,  -1,  "   Vstupné napätie :", "         Input voltage:", true,  true },
    {"Label2",  "QLabel",         152, 32,  -1,  -1,  "Výstupné napätie :",   "    Output voltage:",     true,  true },
    {"Image1",  "QLabel",         288, 152, 97,  105, "",                     "",                        true,  true },
    {"Image2",  "QLabel",         288, 152, 97,  105, "",                     "",                        true,  false},
    {"Bevel2",  "vantimo::Bevel", 282, 144, 110, 121, "",                     "",                        true,  true },
    {"eUin",    "QLineEdit",      248, 8,   49,  21,  "",                     "",                        true,  true },
    {"eUout",   "QLineEdit",      248, 32,  49,  21,  "",                     "",                        true,  true },
    {"Button1", "QPushButton",    312, 16,  73,  25,  "Spočítať",             "Calculate",               true,  true },
    {"rb1",     "QRadioButton",   8,   8,   113, 17,  "Odporový delič",       "Resistive divider",       true,  true },
    {"rb2",     "QRadioButton",   8,   31,  129, 17,  "Spätnoväzbový delič",  "Feedback divider",        true,  true },
    {"tabulka", "vantimo::StringGrid", 0, 57, 279, 300, "",                   "",                        true,  true },
    {"Button4", "QPushButton",    312, 280, 73,  25,  "O programe",           "About",                   true,  true },
    {"Button5", "QPushButton",    312, 320, 73,  25,  "Koniec",               "Exit",                    true,  true },
    {"Button2", "QPushButton",    312, 72,  73,  25,  "  Nahor",              "  Up     ",                false, true },
    {"Button3", "QPushButton",    312, 112, 73,  25,  "   Nadol",             "  Down",                  false, true },
};
// clang-format on

using LayoutTest = FormTest;
// The window in each language: every caption in its place, and fitting it.
using CaptionLayoutTest = InLanguage<FormTest>;

TEST_P(CaptionLayoutTest, EveryControlHasItsKindPlaceCaptionAndState)
{
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        QWidget* control = Find(c.name);
        // Compares class names through the meta-object, so the kind must be spelled with its
        // namespace, and a class derived from it passes too.
        EXPECT_TRUE(control->inherits(c.kind)) << control->metaObject()->className();
        // The size hint follows the caption and the font, so one row of the table serves both
        // languages.
        const QSize size = c.width < 0 ? control->sizeHint() : QSize(c.width, c.height);
        EXPECT_EQ(control->geometry(), QRect(QPoint(c.x, c.y), size));
        // Read as a property so that one loop covers labels, edits and buttons. A control without
        // a text property gives an invalid variant, which turns into an empty string and so
        // matches the rows with "".
        EXPECT_EQ(control->property("text").toString(), Said(c.caption, c.english));
        EXPECT_EQ(control->isEnabled(), c.enabled);
        // isVisible() is true only when the parent is visible too, so the form must already be on
        // the screen.
        EXPECT_EQ(control->isVisible(), c.shown);
    }
}

TEST_F(LayoutTest, ControlsAreStackedInTheOrderOfCreation)
{
    QStringList stacked, expected;
    // Qt keeps child widgets in stacking order, bottom first; raise() or lower() on a control
    // would move it in this list. Children that are not widgets, and windows of their own such as
    // dialogs, are left out.
    for (const QObject* child : form.children())
        if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isWindow())
            stacked << child->objectName();
    for (const ControlCase& c : kControls)
        expected << QString::fromLatin1(c.name);
    EXPECT_EQ(stacked, expected);
}

TEST_P(CaptionLayoutTest, WindowHasItsCaptionFixedSizeAndPlace)
{
    EXPECT_EQ(form.windowTitle(), Said("Optimalizácia odporového deliča v rade E24",
                                       "Resistor divider optimization, E24 series"));
    // The same extent follows from the table: Bevel1 is 393 wide, and the grid ends at 57 + 300 =
    // 357.
    EXPECT_EQ(form.size(), QSize(393, 357));
    // Equal limits are what makes the size fixed.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.pos(), QPoint(194, 108));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowSystemMenuHint);
    const QList<QSize> iconSizes = form.windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(32, 32)) && iconSizes.contains(QSize(16, 16)));
    EXPECT_TRUE(HasWindowIcon(form));
}

TEST_F(LayoutTest, FirstShownStateIsEmptyWithTheResistiveDivider)
{
    EXPECT_EQ(Edit("eUin")->text(), QString());
    EXPECT_EQ(Edit("eUout")->text(), QString());
    EXPECT_TRUE(Button("rb1")->isChecked());
    EXPECT_FALSE(Button("rb2")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), Edit("eUin"));
    for (int row = 0; row <= 24; ++row)
        EXPECT_EQ(Row(row), QStringList({"", "", "", ""})) << "row " << row;
    EXPECT_FALSE(form.calculation().circuit());
    EXPECT_EQ(form.calculation().KeptShift(), 0);
    // The E24 series is loaded: 10, 47 and 91 at its places in the R2 column.
    Compute("10", "5");
    // The column comes first, then the row. The 24 values fill rows 1 to 24, so 10 is in the first
    // of them, 47 in the 17th and 91 in the last.
    EXPECT_EQ(Cell(1, 1), QStringLiteral("10"));
    EXPECT_EQ(Cell(1, 17), QStringLiteral("47"));
    EXPECT_EQ(Cell(1, 24), QStringLiteral("91"));
}

TEST_F(LayoutTest, TheFontIsTheDesignedOneOrLiberationSansAtEightPoints)
{
    const QFont font = FormFont();
    EXPECT_EQ(font.pointSize(), 8);
    EXPECT_EQ(form.font(), font);
    // Really installed, not a substitute that fontconfig picked.
    const QString family = QFontInfo(font).family();
    // QFontInfo tells the family really matched, while QFont::family() would only repeat the name
    // asked for.
    EXPECT_TRUE(family == QStringLiteral("MS Sans Serif") || family == QStringLiteral("Liberation Sans"))
        << family.toStdString();
}

// The captions of both windows that would not show whole with that font, each
// measured against the room its control gives it on the screen.
QStringList CaptionsCut(const CaptionLayoutTest& t, const QFont& font)
{
    // Measures with the font passed in, not the one the controls have, so a caller can try another
    // size without touching the form.
    const QFontMetrics metrics(font);
    const QStyle* style = t.form.style();
    QStringList cut;
    // Collects instead of failing, because one caller expects no caption to be cut and another
    // expects at least one.
    const auto check = [&](bool fits, const QString& caption) {
        if (!fits)
            cut << caption;
    };
    const int buttonMargin = 2 * style->pixelMetric(QStyle::PM_ButtonMargin);
    for (const char* name : {"Button1", "Button4", "Button5", "Button2", "Button3"}) {
        auto* button = t.Find<QPushButton>(name);
        // An icon takes its width and a gap of 4 from the caption: one 16 wide leaves 20 pixels
        // less of the button's 73.
        const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        check(buttonMargin + glyph + metrics.horizontalAdvance(button->text()) <= button->width(),
              button->text());
    }
    const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                          + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    for (const char* name : {"rb1", "rb2"}) {
        auto* radio = t.Find<QRadioButton>(name);
        check(indicator + metrics.horizontalAdvance(radio->text()) <= radio->width(), radio->text());
    }
    // The labels size themselves; they must end before the fields they name,
    // with either caption of Label1.
    for (const QString& caption : {t.Said("   Vstupné napätie :", "         Input voltage:"),
                                   t.Said("Referenčné napätie :", "Reference voltage:")})
        check(144 + metrics.horizontalAdvance(caption) < t.Edit("eUin")->x(), caption);
    const QString output = t.Said("Výstupné napätie :", "    Output voltage:");
    // 144 and 152 repeat the x of Label1 and Label2 in kControls and must change with them. With
    // the fields at 248, the captions may be at most 103 and 95 pixels wide.
    check(152 + metrics.horizontalAdvance(output) < t.Edit("eUout")->x(), output);
    // A header may be up to 62 pixels wide, 2 + 62 being just the 64 allowed.
    for (const QString& header : {QStringLiteral("  R1"), QStringLiteral("  R2"), QStringLiteral("  Uout"),
                                  t.Said(" Chyba %", " Error %")})
        check(2 + metrics.horizontalAdvance(header) <= 64, header);

    // Both windows use the names Label1, Label2 and Button1, so these are searched for from the
    // about window.
    auto* terms = t.about->findChild<QLabel*>(QStringLiteral("Label1"));
    auto* credit = t.about->findChild<QLabel*>(QStringLiteral("Label2"));
    auto* ok = t.about->findChild<QPushButton*>(QStringLiteral("Button1"));
    // The text is wrapped at the label's width, and the height it then needs is what gets
    // compared.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, terms->width(), 1000), Qt::TextWordWrap,
                                               terms->text());
    check(wrapped.height() <= terms->height(), terms->text());
    check(metrics.horizontalAdvance(credit->text()) <= credit->width()
              && metrics.height() <= credit->height(),
          credit->text());
    check(buttonMargin + metrics.horizontalAdvance(ok->text()) <= ok->width(), ok->text());
    return cut;
}

TEST_P(CaptionLayoutTest, EveryCaptionOfBothWindowsFitsItsControl)
{
    // CaptionsCut measures both windows with a single font, so its result holds for the about
    // window only if the fonts are equal.
    EXPECT_EQ(about->font(), form.font());
    EXPECT_EQ(CaptionsCut(*this, form.font()), QStringList());
    // What the screen shows: the labels have taken their captions' new size.
    for (const char* name : {"Label1", "Label2"})
        EXPECT_EQ(Find(name)->size(), Find(name)->sizeHint()) << name;
}

// Run with a fontconfig that rejects Liberation Sans too (ctest
// forms.captions_with_a_substitute_font), which sets the variable.
TEST_P(CaptionLayoutTest, ASubstituteFamilyTakesTheLargestSizeUpToEightPointsAtWhichEveryCaptionFits)
{
    // Only the presence of the variable counts, not its value.
    const bool substituteExpected = qEnvironmentVariableIsSet("VANTIMO_TEST_SUBSTITUTE_FONT");
    const QFont font = form.font();
    const QString family = QFontInfo(font).family();
    // Without any other font fontconfig has nothing to substitute, and every
    // caption would be reported cut at the smallest size.
    if (substituteExpected) {
        ASSERT_FALSE(family.isEmpty())
            << "no substitute font family: fontconfig finds no font but Liberation; "
               "install fonts-dejavu-core (scripts/dev test does)";
    }
    const bool layoutFamily = family == QStringLiteral("MS Sans Serif")
                              || family == QStringLiteral("Liberation Sans");
    // Exactly one of the two must hold. Both true means the rejecting fontconfig had no effect;
    // both false means an ordinary run lacks the layout fonts.
    ASSERT_NE(layoutFamily, substituteExpected) << family.toStdString();
    if (layoutFamily) {
        EXPECT_EQ(font, FormFont());  // nothing changed
        return;
    }
    EXPECT_LE(font.pointSizeF(), 8);
    EXPECT_EQ(CaptionsCut(*this, font), QStringList());
    QFont larger = font;
    // The size is the largest if all captions fit at it and some caption is cut one step higher.
    // When that step would pass 8 points, the upper limit has been reached and fitting is enough.
    larger.setPointSizeF(font.pointSizeF() + kSubstituteSizeStep);
    if (larger.pointSizeF() <= 8) {
        EXPECT_NE(CaptionsCut(*this, larger), QStringList()) << "fits at " << larger.pointSizeF();
    }
    std::printf("substitute %s at %.2f points\n", family.toStdString().c_str(), font.pointSizeF());
}

// Runs each TEST_P above once per language; the TEST_F ones are not repeated.
INSTANTIATE_TEST_SUITE_P(Languages, CaptionLayoutTest, kBothLanguages, LanguageName);

TEST_F(LayoutTest, TabVisitsTheControlsInOrderAndOnlyTheSelectedRadioButton)
{
    const auto tabChain = [this] {
        QStringList chain;
        // Gives both calls the same start, wherever Compute and Click have left the focus.
        Edit("eUin")->setFocus(Qt::TabFocusReason);
        // The body runs before the test because the focus starts on eUin, which is also where the
        // round ends. The limit of 20 stops a chain that never returns there; the longest one
        // expected has 9 stops.
        do {
            chain << QApplication::focusWidget()->objectName();
            PressKey(form, Qt::Key_Tab);
        } while (QApplication::focusWidget() != Edit("eUin") && chain.size() < 20);
        return chain;
    };
    // The stepping buttons are disabled and so no tab stops yet.
    EXPECT_EQ(tabChain(), QStringList({"eUin", "eUout", "Button1", "rb1", "tabulka", "Button4", "Button5"}));

    // After a calculation the stepping buttons are enabled and join the end of the chain, and
    // checking rb2 puts it in the place of rb1: 7 stops become 9.
    Compute("12", "5");
    Click("rb2");
    EXPECT_EQ(tabChain(), QStringList({"eUin", "eUout", "Button1", "rb2", "tabulka", "Button4", "Button5",
                                       "Button2", "Button3"}));
}

}  // namespace
}  // namespace vantimo::test
