// The small pieces under the windows: the bevel's two lines, the frames the
// windows ask for, the layout of the message boxes and the grid's fixed
// columns and colours.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include "form_fixture.h"
#include "forms/controls.h"

namespace vantimo::test {
namespace {

TEST(ApplicationTest, NamesTheProgramForTheDesktop)
{
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Vantimo"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("vantimo"));
}

// A caption fits exactly where its control leaves room for it, and not one
// pixel less: a push button's margins and its glyph, a radio button's
// indicator, the field in front of a self-sizing label, a fixed label's
// contents, a wrapping label's height.
TEST(CaptionFitTest, FitsToThePixelAndNotOneLess)
{
    const QString caption = QStringLiteral("Spätnoväzbový delič");
    QWidget parent;
    const QFont font = parent.font();
    const QFontMetrics metrics(font);
    const int text = metrics.horizontalAdvance(caption);
    QStyle* style = parent.style();

    QPushButton button(&parent);
    const int buttonMargins = 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
    QPushButton withGlyph(&parent);
    withGlyph.setIcon(QIcon(QPixmap(10, 15)));
    withGlyph.setIconSize({10, 15});
    QRadioButton radio(&parent);
    const int indicator = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &radio)
                          + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &radio);
    QLabel named(&parent);
    QLineEdit field(&parent);
    named.setBuddy(&field);
    named.move(8, 0);
    QLabel fixed(&parent);
    QLabel wrapped(&parent);
    wrapped.setWordWrap(true);
    const int wrappedWidth = text / 2 + 10;
    const int wrappedHeight =
        metrics.boundingRect(QRect(0, 0, wrappedWidth, QWIDGETSIZE_MAX), Qt::TextWordWrap, caption).height();

    struct Case {
        const char* name;
        std::function<void(int)> room;  // gives the control the room named, in pixels over the exact fit
    };
    // clang-format off
    const Case cases[] = {
        {"push_button",         [&](int more) { button.resize(buttonMargins + text + more, 25); }},
        {"push_button_glyph",   [&](int more) { withGlyph.resize(buttonMargins + 14 + text + more, 25); }},
        {"radio_button",        [&](int more) { radio.resize(indicator + text + more, 17); }},
        {"label_before_field",  [&](int more) { field.move(8 + text + 1 + more, 0); }},
        {"fixed_label_width",   [&](int more) { fixed.resize(text + more, metrics.height()); }},
        {"fixed_label_height",  [&](int more) { fixed.resize(text, metrics.height() + more); }},
        {"wrapped_label",       [&](int more) { wrapped.resize(wrappedWidth, wrappedHeight + more); }},
    };
    // clang-format on
    const QWidget* controls[] = {&button, &withGlyph, &radio, &named, &fixed, &fixed, &wrapped};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        cases[i].room(0);
        EXPECT_TRUE(CaptionFits(*controls[i], caption, font));
        cases[i].room(-1);
        EXPECT_FALSE(CaptionFits(*controls[i], caption, font));
    }
}

using ControlsTest = FormTest;

TEST_F(ControlsTest, ABevelIsADarkLineAlongItsEdgeAndALightOneAPixelFurther)
{
    QWidget* bevel = Find("Bevel1");
    const QImage picture = bevel->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const int r = picture.width() - 1, b = picture.height() - 1;
    const QRgb dark = bevel->palette().color(QPalette::Dark).rgb();
    const QRgb light = bevel->palette().color(QPalette::Light).rgb();
    const QRgb paper = picture.pixel(r / 2, b / 2);
    ASSERT_NE(paper, dark);
    ASSERT_NE(paper, light);
    struct Case {
        const char* name;
        QPoint at;
        QRgb colour;
    };
    // clang-format off
    const Case cases[] = {
        {"dark_left",          {0,     b / 2}, dark },
        {"dark_right",         {r - 1, b / 2}, dark },
        {"dark_top",           {r / 2, 0    }, dark },
        {"dark_bottom",        {r / 2, b - 1}, dark },
        {"dark_corner",        {r - 1, b - 1}, dark },
        {"light_left",         {1,     b / 2}, light},
        {"light_right",        {r,     b / 2}, light},
        {"light_top",          {r / 2, 1    }, light},
        {"light_bottom",       {r / 2, b    }, light},
        {"top_right_outside",  {r,     0    }, paper},
        {"bottom_left_outside",{0,     b    }, paper},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(QColor(picture.pixel(c.at)).name(), QColor(c.colour).name()) << c.name;
}

TEST_F(ControlsTest, DrawingsStandAtTheTopLeftAndGlyphsKeepTheirSize)
{
    EXPECT_EQ(Find<QLabel>("Image1")->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(Find<QLabel>("Image2")->alignment(), Qt::AlignLeft | Qt::AlignTop);
    for (const char* name : {"Button2", "Button3"}) {
        EXPECT_EQ(Button(name)->iconSize(), QSize(10, 15)) << name;
        EXPECT_FALSE(Button(name)->icon().isNull()) << name;
    }
}

// WCAG 2's contrast of two sRGB colours, from their relative luminances.
double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a) + 0.05, lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

struct DrawingPaletteCase {
    const char* name;
    const char* paper;  // the window's colour and its text's; nullptr: Qt's own palette
    const char* text;
    bool application;  // the application's palette, as a desktop theme sets it; else the window's
    const char* ink;  // the lines' colour
};

// The drawings' lines stand out from the window's colour at 4.5:1 or more,
// at the XPM's pixels; where black does so, as in Qt's light palette, they
// are the XPM's black itself.
TEST_F(ControlsTest, TheDrawingsLinesReadInAnyPaletteAndStayBlackInALightOne)
{
    // clang-format off
    const DrawingPaletteCase cases[] = {
        {"light_as_qt_gives_it",        nullptr,   nullptr,   false, "#000000"},
        {"dark_theme",                  "#323232", "#ffffff", true,  "#ffffff"},
        {"dark_window",                 "#353535", "#ffffff", false, "#ffffff"},
        {"dark_with_a_coloured_text",   "#323232", "#ffd75f", false, "#ffd75f"},
        {"dark_with_an_unreadable_text", "#323232", "#202020", false, "#ffffff"},
        {"grey_that_black_still_reads", "#777777", "#ffffff", false, "#000000"},
    };
    // clang-format on
    const QPalette original = QApplication::palette();
    for (const DrawingPaletteCase& c : cases) {
        SCOPED_TRACE(c.name);
        QPalette palette = original;
        if (c.paper) {
            for (const auto role : {QPalette::Window, QPalette::Button})
                palette.setColor(role, QColor(QString::fromLatin1(c.paper)));
            for (const auto role : {QPalette::WindowText, QPalette::ButtonText})
                palette.setColor(role, QColor(QString::fromLatin1(c.text)));
        }
        if (c.application) {
            QApplication::setPalette(palette);
            QApplication::processEvents();  // a window hears of it later
        } else {
            form.setPalette(palette);
        }
        const QColor paper = palette.color(QPalette::Button);
        for (const auto& [drawing, file] : {std::pair{"Image1", ":/resistive_divider.xpm"},
                                            std::pair{"Image2", ":/feedback_divider.xpm"}}) {
            SCOPED_TRACE(drawing);
            Click(std::string(drawing) == "Image1" ? "rb1" : "rb2");
            const QRect place = Find(drawing)->geometry();
            const QImage picture = form.grab(place).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage lines = QImage(QString::fromLatin1(file)).convertToFormat(QImage::Format_ARGB32);
            int ink = 0, misplaced = 0;
            double lowest = 21;
            for (int y = 0; y < place.height(); ++y) {
                for (int x = 0; x < place.width(); ++x) {
                    const QColor shown = picture.pixelColor(x, y);
                    if (!lines.valid(x, y) || qAlpha(lines.pixel(x, y)) == 0) {
                        misplaced += shown != paper;
                        continue;
                    }
                    ++ink;
                    lowest = std::min(lowest, Contrast(shown, paper));
                    misplaced += shown != QColor(QString::fromLatin1(c.ink));
                }
            }
            EXPECT_GT(ink, 400);
            EXPECT_EQ(misplaced, 0);
            EXPECT_GE(lowest, 4.5);
        }
        QApplication::setPalette(original);
        form.setPalette(QPalette());
    }
}

TEST_F(ControlsTest, WindowsAskForTheirFrameAndNoMore)
{
    // Qt adds the system menu to a dialog with a title.
    const Qt::WindowFlags dialog = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                   | Qt::MSWindowsFixedSizeDialogHint;
    EXPECT_EQ(form.windowFlags(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                      | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                      | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_EQ(about->windowFlags(), dialog);
    Type("eUin", "x");
    boxes.Expect([&](QDialog& box) {
        EXPECT_EQ(box.windowFlags(), dialog);
        PressKey(box, Qt::Key_Return);
    });
    Click("Button1");
}

// Margins and spacing of 12 pixels, a 32-pixel stop icon to the left of the
// text and level with it, and "OK" of 75 x 23 centred under both.
struct BoxLayoutCase {
    const char* name;
    const char *uin, *uout;
    bool icon;
};
void PrintTo(const BoxLayoutCase& c, std::ostream* out) { *out << c.name; }

const BoxLayoutCase kBoxLayouts[] = {
    {"message_box", "x", "5", false},
    {"error_box", "12", "0", true},
};

class BoxLayoutTest : public FormTest, public ::testing::WithParamInterface<BoxLayoutCase> {};

TEST_P(BoxLayoutTest, MarginsIconTextAndButtonStandInTheirPlaces)
{
    const BoxLayoutCase& c = GetParam();
    Type("eUin", QString::fromLatin1(c.uin));
    Type("eUout", QString::fromLatin1(c.uout));
    boxes.Expect([&](QDialog& box) {
        auto* text = box.findChild<QLabel*>(QStringLiteral("text"));
        auto* icon = box.findChild<QLabel*>(QStringLiteral("icon"));
        auto* ok = box.findChild<QPushButton*>(QStringLiteral("OK"));
        ASSERT_TRUE(text && ok);
        ASSERT_EQ(icon != nullptr, c.icon);
        const int textLeft = c.icon ? 12 + 32 + 12 : 12;
        if (icon) {
            EXPECT_EQ(icon->geometry(), QRect(12, 12, 32, 32));
            EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
        }
        EXPECT_EQ(text->x(), textLeft);
        if (icon) {  // beside the icon's middle
            EXPECT_LE(std::abs(text->geometry().center().y() - icon->geometry().center().y()), 1);
        } else {
            EXPECT_EQ(text->y(), 12);
        }
        EXPECT_EQ(box.width(), textLeft + text->width() + 12);
        EXPECT_EQ(ok->size(), QSize(75, 23));
        EXPECT_LE(std::abs(ok->geometry().center().x() - box.rect().center().x()), 1);
        EXPECT_EQ(ok->y(),
                  std::max(text->geometry().bottom(), icon ? icon->geometry().bottom() : 0) + 1 + 12);
        EXPECT_EQ(box.height(), ok->geometry().bottom() + 1 + 12);
        EXPECT_TRUE(ok->isDefault());
        EXPECT_TRUE(text->wordWrap());  // a long text wraps instead of being cut
        EXPECT_EQ(box.minimumSize(), box.maximumSize());  // nobody resizes a box
        PressKey(box, Qt::Key_Return);
    });
    Click("Button1");
    EXPECT_EQ(boxes.seen(), 1);
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxLayoutTest, ::testing::ValuesIn(kBoxLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlsTest, TheGridsFixedRowTakesNoClicksAndItsCellsNoEditing)
{
    Compute("12", "5");
    StringGrid* grid = Grid();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(1, 5).center());
    ASSERT_EQ(grid->SelectedRow(), 5);
    // Neither a click on the fixed row nor a drag along it, where a column's
    // edge would be, selects a row or moves a column.
    const QRect fixed = grid->FixedCellRect(2);
    auto* header = grid->findChild<QAbstractScrollArea*>(QStringLiteral("fixedRow"));
    ASSERT_TRUE(header);
    QWidget* row = header->viewport();
    const QRect cell = fixed.translated(-header->pos());  // in the fixed row's viewport
    QTest::mouseClick(row, Qt::LeftButton, {}, cell.center());
    QTest::mousePress(row, Qt::LeftButton, {}, QPoint(cell.right() + 1, cell.center().y()));
    QTest::mouseMove(row, QPoint(cell.right() + 30, cell.center().y()));
    QTest::mouseRelease(row, Qt::LeftButton, {}, QPoint(cell.right() + 30, cell.center().y()));
    EXPECT_EQ(grid->SelectedRow(), 5);
    EXPECT_EQ(grid->FixedCellRect(2), fixed);
    EXPECT_EQ(grid->CellRect(2, 5).width(), 64);
    // A cell offers no text to edit: a double click, F2 or typing opens no
    // editor and changes no text.
    const QStringList texts = Row(5);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(2, 5).center());
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClicks(grid, QStringLiteral("7"));
    EXPECT_EQ(grid->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(Row(5), texts);
}

int Distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Whether a text in an area is drawn with one pen rather than another: the
// pixel farthest from the paper is a stem, and a stem has its pen's colour.
bool InkIsNearer(const QImage& picture, const QRect& area, QColor paper, QColor pen, QColor otherPen)
{
    QColor ink = paper;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Distance(QColor(picture.pixel(x, y)), paper) > Distance(ink, paper))
                ink = QColor(picture.pixel(x, y));
    return Distance(ink, pen) < Distance(ink, otherPen);
}

TEST_F(ControlsTest, TheGridsLinesAndTextsHaveTheirColours)
{
    Compute("12", "5");
    StringGrid* grid = Grid();
    const QImage picture = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPalette& palette = grid->palette();
    QStyleOption option;
    option.initFrom(grid);
    const QColor line = QColor::fromRgba(
        static_cast<QRgb>(grid->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, grid)));
    ASSERT_NE(line.rgb(), palette.color(QPalette::Button).rgb());
    // The fixed row's second cell: 64 x 18 inside its right and bottom lines.
    const QRect fixedCell = grid->FixedCellRect(1);
    EXPECT_EQ(QColor(picture.pixel(fixedCell.right() + 1, fixedCell.center().y())).name(), line.name());
    EXPECT_EQ(QColor(picture.pixel(fixedCell.center().x(), fixedCell.bottom() + 1)).name(), line.name());
    EXPECT_TRUE(InkIsNearer(picture, fixedCell, palette.color(QPalette::Button),
                            palette.color(QPalette::ButtonText), line));
    const auto pairCell = [&](int row) {
        return grid->CellRect(1, row).translated(grid->viewport()->geometry().topLeft());
    };
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor highlighted = palette.color(QPalette::Active, QPalette::HighlightedText);
    EXPECT_TRUE(InkIsNearer(picture, pairCell(1), highlight, highlighted, text));  // the selected row
    EXPECT_TRUE(InkIsNearer(picture, pairCell(2), base, text, highlighted));
}

}  // namespace
}  // namespace vantimo::test
