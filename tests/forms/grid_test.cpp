// The grid's ways of letting results out: long R1 texts elided so that their
// exponent shows, the tooltip with the whole text and the tolerance band, and
// copying to the clipboard by Ctrl+C and by the context menu.
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>

#include <cmath>
#include <map>

#include "calc/calculation.h"
#include "common/reporttext.h"
#include "form_fixture.h"
#include "forms/grid.h"
#include "forms/sheetmodel.h"

namespace vantimo::test {
namespace {

// A request whose every R1 is too long for its cell: row 2 pairs
// 9,09999881315571E-6 with 11.
const char* const kTinyUin = "12";
const char* const kTinyUout = "11,99999";
const QString kTinyRow2R1 = QStringLiteral("9,09999881315571E-6");

class GridOut : public FormTest {
public:
    QRect CellRect(int column, int row) const { return Grid()->CellRect(column, row); }
    void Select(int row)
    {
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, CellRect(1, row).center());
        ASSERT_EQ(Grid()->SelectedRow(), row);
    }

    // What the cell's tooltip shows; empty when it shows none.
    QString ToolTip(int column, int row) const
    {
        QWidget* viewport = Grid()->viewport();
        const QPoint at = CellRect(column, row).center();
        QHelpEvent event(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        const QString text = event.isAccepted() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return text;
    }

    // The clipboard starts each test holding this, so that "nothing copied"
    // can be seen.
    GridOut() { QGuiApplication::clipboard()->setText(kUntouched); }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
    void CtrlC() { QTest::keyClick(Grid(), Qt::Key_C, Qt::ControlModifier); }
    static inline const QString kUntouched = QStringLiteral("not from the grid");
};

// ---- R1 elided in the middle ------------------------------------------------

struct SweepCase {
    const char* name;
    Circuit circuit;
    const char *uin, *uout;
};

// The significant digits of a number text: no sign, separator, exponent, or
// leading and trailing zeros.
QString SignificantDigits(const QString& text)
{
    QString digits;
    for (const QChar c : text.left(text.indexOf(u'E') < 0 ? text.size() : text.indexOf(u'E')))
        if (c.isDigit() && (c != u'0' || !digits.isEmpty()))
            digits += c;
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return digits;
}

// How some R1 texts are drawn, whichever shift writes them first.
struct ShownCase {
    const char* name;
    const char* text;  // the sheet's text
    const char* start;  // how the drawn text starts and ends
    const char* end;
};
// clang-format off
const ShownCase kShown[] = {
    {"ten_to_the_ten_whole",       "10000000000",          "1E10",  "1E10"},
    {"ten_to_the_eleven_whole",    "100000000000",         "1E11",  "1E11"},
    {"large_scientific_elided",    "1,00000006944062E39",  "1,0",   "2E39"},
    {"small_fixed_as_scientific",  "0,000909999894247449", "9,0",   "9E-4"},
    {"tiny_scientific_elided",     "4,69999955399203E-7",  "4,6",   "3E-7"},
};
// clang-format on

// Every shift that leaves rows on screen: below -1081 every R1 is 0, above
// 935 the fill faults before it writes a row (for the feedback divider it
// faults from 891 in its rows, which then keep older texts).
using R1ElisionTest = GridOut;

TEST_F(R1ElisionTest, NoShownTextHidesTheStartOrTheExponentAtAnyShift)
{
    // clang-format off
    const SweepCase cases[] = {
        {"resistive_12_to_5",  Circuit::Resistive, "12",   "5"},
        {"feedback_1_25_to_5", Circuit::Feedback,  "1,25", "5"},
    };
    // clang-format on
    std::map<QString, QString> shownOf;
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(c.name);
        Calculation calc;
        calc.LoadE24();
        calc.SetDecimalSeparator(DecimalSeparator::FromSetting(","));
        // The grid class itself, as the window shows it.
        StringGrid grid(calc.sheet(), nullptr);
        ASSERT_EQ(grid.font(), Grid()->font());
        const QFontMetrics metrics(grid.font());
        const int room = StringGrid::kCellWidth - StringGrid::kTextInset;
        // The request, then presses down to the first shift of the sweep.
        calc.Compute(c.uin, c.uout, c.circuit);
        while (calc.KeptShift() > -1081)
            calc.Press(Step::Up);
        int shortened = 0, fixedShortened = 0;
        for (int shift = -1081; shift <= 935; ++shift) {
            if (shift > -1081)
                calc.Press(Step::Down);  // the rows written before a fault are on screen as they are
            ASSERT_EQ(calc.KeptShift(), shift);
            grid.Refresh();
            for (int row = 1; row <= 24; ++row) {
                for (int column = 0; column < 4; ++column) {
                    ASSERT_EQ(grid.CellRect(column, row).width(), StringGrid::kCellWidth);
                    const QModelIndex index = grid.model()->index(row - 1, column);
                    const QString text = index.data().toString();
                    const QString shown = ShownText(index, grid.fontMetrics());
                    const auto where = [&] {
                        return testing::Message()
                               << "shift " << shift << " row " << row << " column " << column << ": "
                               << text.toStdString() << " shown as " << shown.toStdString();
                    };
                    if (metrics.horizontalAdvance(text) <= room) {
                        ASSERT_EQ(shown, text) << where();
                        continue;
                    }
                    ASSERT_EQ(column, 0) << where();  // the other columns always fit
                    ++shortened;
                    const bool fixed = !text.contains(u'E');
                    fixedShortened += fixed ? 1 : 0;
                    shownOf.try_emplace(text, shown);
                    ASSERT_LE(metrics.horizontalAdvance(shown), room) << where();

                    // The same 15 digits in scientific notation, the general
                    // text itself where that is already scientific.
                    const PairRow* pair = calc.sheet().Pair(row);
                    ASSERT_TRUE(pair) << where();
                    const QString scientific = FromUtf8(
                        R1ScientificText(pair->r1Entry, pair->decade, pair->separator));
                    const qsizetype e = scientific.indexOf(u'E');
                    ASSERT_GT(e, 0) << where() << " from " << scientific.toStdString();
                    if (!fixed) {
                        ASSERT_EQ(scientific, text) << where();
                    }
                    ASSERT_EQ(SignificantDigits(scientific), SignificantDigits(text)) << where();

                    // The first digit and the whole exponent show.
                    const QString exponent = scientific.mid(e);
                    ASSERT_TRUE(shown.endsWith(exponent)
                                && shown.indexOf(u'E') == shown.size() - exponent.size())
                        << where();
                    ASSERT_EQ(shown.front(), scientific.front()) << where();
                    ASSERT_TRUE(shown.front() >= u'1' && shown.front() <= u'9') << where();

                    // They alone put the value in its decade: d x 10^n <= R1
                    // < (d + 1) x 10^n, give or take the rounding to 15 digits.
                    const long double r1 = static_cast<long double>(pair->r1Entry) * pair->decade;
                    const long double power = std::pow(10.0L, exponent.mid(1).toInt());
                    const int first = shown.front().digitValue();
                    ASSERT_GE(r1, first * power * (1 - 1e-14L)) << where();
                    ASSERT_LT(r1, (first + 1) * power * (1 + 1e-14L)) << where();
                }
            }
        }
        EXPECT_GT(shortened, 20000);  // most shifts below -120 and above 190
        EXPECT_GT(fixedShortened, 1000);  // shifts of about 194 to 335, and some below -120
    }
    for (const ShownCase& c : kShown) {
        SCOPED_TRACE(c.name);
        const auto found = shownOf.find(QString::fromLatin1(c.text));
        ASSERT_NE(found, shownOf.end());
        EXPECT_TRUE(found->second.startsWith(QString::fromLatin1(c.start))
                    && found->second.endsWith(QString::fromLatin1(c.end)))
            << found->second.toStdString();
    }
    EXPECT_EQ(ShownText(Index(0, 1), Grid()->fontMetrics()), QString());  // an empty cell
}

// Whatever the font, no text drawn, whole or shortened, runs past the room
// right of the inset; a new font tells the views that the tips, the
// descriptions and the narrow texts may have changed.
TEST_F(R1ElisionTest, AtEveryFontSizeTheShownTextFitsTheRoom)
{
    Compute("12", "5");
    StringGrid& grid = *Grid();
    const int room = StringGrid::kCellWidth - StringGrid::kTextInset;
    int whole = 0, shortened = 0;
    for (int pixels = 6; pixels <= 24; ++pixels) {
        QFont font = Grid()->font();
        font.setPixelSize(pixels);
        const QSignalSpy changed(grid.model(), &QAbstractItemModel::dataChanged);
        grid.setFont(font);
        ASSERT_EQ(changed.size(), 1);
        const auto roles = changed[0][2].value<QList<int>>();
        EXPECT_EQ(roles,
                  QList<int>({Qt::ToolTipRole, Qt::AccessibleDescriptionRole, SheetModel::NarrowTextRole}));
        EXPECT_EQ(changed[0][0].value<QModelIndex>(), grid.model()->index(0, 0));
        EXPECT_EQ(changed[0][1].value<QModelIndex>(), grid.model()->index(23, 3));
        const QFontMetrics metrics(font);
        for (int row = 1; row <= 24; ++row) {
            for (int column = 0; column < 4; ++column) {
                const QModelIndex index = grid.model()->index(row - 1, column);
                const QString text = index.data().toString();
                ASSERT_FALSE(text.isEmpty());
                const QString shown = ShownText(index, grid.fontMetrics());
                SCOPED_TRACE(testing::Message() << pixels << " px: " << text.toStdString());
                EXPECT_LE(metrics.horizontalAdvance(shown), room) << shown.toStdString();
                ++(shown == text ? whole : shortened);
            }
        }
    }
    EXPECT_GT(whole, 0);
    EXPECT_GT(shortened, 0);
}

// A text taller than its cell stays inside it: below the last row of a
// table shorter than the view, the viewport stays bare.
TEST_F(R1ElisionTest, ATextTallerThanItsCellStaysInsideIt)
{
    Grid()->seriesAction(Series::E6)->trigger();
    Compute("12", "5");
    QFont font = Grid()->font();
    font.setPixelSize(40);
    Grid()->setFont(font);
    const QImage picture = Grid()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb paper = Grid()->palette().color(QPalette::Base).rgb();
    const int below = CellRect(0, 6).bottom() + 2;  // under its line
    ASSERT_LT(below + 40, picture.height());
    for (int y = below; y < picture.height(); ++y)
        for (int x = 0; x < 4 * StringGrid::kColumnPitch; ++x)
            ASSERT_EQ(picture.pixel(x, y), paper) << "at " << x << "," << y;
}

TEST_F(R1ElisionTest, TheScreenShowsTheElidedTextAndEveryFittingTextAsBefore)
{
    const auto reference = [&](const QString& text, QColor paper, QColor pen) {
        // As the cell drew every text before eliding: clipped to the cell.
        QImage image(QSize(StringGrid::kCellWidth, StringGrid::kCellHeight),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(paper);
        QPainter painter(&image);
        painter.setFont(Grid()->font());
        painter.setPen(pen);
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
        painter.drawText(image.rect().adjusted(2, 2, 0, 0), flags, text);
        painter.end();
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    struct ElidedCase {
        const char* name;
        const char* uout;  // from 12 V
        int row;
        const char* text;  // the sheet's text, which stays whole
        const char* start;
        const char* end;
    };
    // clang-format off
    const ElidedCase elided[] = {
        {"scientific_keeps_exponent",  kTinyUout, 2, "9,09999881315571E-6",  "9,0", "E-6"},
        {"fixed_drawn_as_scientific",  "11,9999", 4, "0,000109999987216725", "1,0", "E-4"},
    };
    // clang-format on
    const QFontMetrics metrics(Grid()->font());
    const QPalette& palette = Grid()->palette();
    const QColor paper = palette.color(QPalette::Base), pen = palette.color(QPalette::Text);
    for (const ElidedCase& c : elided) {
        SCOPED_TRACE(c.name);
        Edit("eUin")->clear();
        Edit("eUout")->clear();
        Compute(kTinyUin, c.uout);
        const QImage picture = Grid()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint viewport = Grid()->viewport()->geometry().topLeft();
        const QString text = QString::fromLatin1(c.text);
        const QString shown = ShownText(Index(0, c.row), Grid()->fontMetrics());
        EXPECT_EQ(Cell(0, c.row), text);
        EXPECT_TRUE(shown.startsWith(QString::fromLatin1(c.start)) && shown.contains(QChar(0x2026))
                    && shown.endsWith(QString::fromLatin1(c.end)))
            << shown.toStdString();
        const QRect cell(viewport + CellRect(0, c.row).topLeft(), CellRect(0, c.row).size());
        const QImage drawn = picture.copy(cell);
        EXPECT_EQ(drawn, reference(shown, paper, pen));
        EXPECT_NE(drawn, reference(text, paper, pen));  // not clipped
        if (!text.contains(u'E')) {
            // nor a fixed text elided, which loses the magnitude
            const QString cut = metrics.elidedText(text, Qt::ElideMiddle, StringGrid::kCellWidth - 2);
            EXPECT_NE(drawn, reference(cut, paper, pen)) << cut.toStdString();
        }
    }

    Edit("eUin")->clear();
    Edit("eUout")->clear();
    Compute(kTinyUin, kTinyUout);
    const QImage picture = Grid()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QPoint viewport = Grid()->viewport()->geometry().topLeft();
    struct Case {
        const char* name;
        int column, row;
    };
    // clang-format off
    const Case fitting[] = {
        {"r2",        1, 2},
        {"uout",      2, 2},
        {"deviation", 3, 4},  // -7,94E-6
    };
    // clang-format on
    for (const Case& c : fitting) {
        SCOPED_TRACE(c.name);
        const QRect cell(viewport + CellRect(c.column, c.row).topLeft(), CellRect(c.column, c.row).size());
        EXPECT_EQ(picture.copy(cell), reference(Cell(c.column, c.row), paper, pen));
    }
    // The selected row in the highlight, and its text in the highlight's ink.
    ASSERT_EQ(Grid()->SelectedRow(), 1);
    const QRect selected(viewport + CellRect(1, 1).topLeft(), CellRect(1, 1).size());
    EXPECT_EQ(picture.copy(selected),
              reference(Cell(1, 1), palette.color(QPalette::Active, QPalette::Highlight),
                        palette.color(QPalette::Active, QPalette::HighlightedText)));
}

// ---- the tooltip -------------------------------------------------------------

struct ToolTipCase {
    const char* name;
    bool feedback;
    const char* uin;
    const char* uout;
    int column, row;
    const char* pair;  // R1 and R2 as the row shows them
    const char* tip;
    Series series = Series::E24;  // chosen in the grid's menu before the request
    Language language = Language::Slovak;
};
void PrintTo(const ToolTipCase& c, std::ostream* out) { *out << c.name; }

// The bands are the worked examples of the band's own test: 15 and 10 under
// 12 V, 30 and 10 from 1,25 V; the series' own lines worked by hand (140 and
// 100 under 12 V at ±0,5 %: 4,97086 … 5,02919; 33 and 10 from 1,25 V at
// ±20 %: 4 … 7,4375). An R1 of 9,1 micro-ohms over 11 ohms leaves the
// 12 V all but untouched at either tolerance.
// clang-format off
const ToolTipCase kToolTips[] = {
    {"resistive_uout_cell", false, "12",   "5", 2, 1, "15 10",
     "Odpory ±1 %: Uout 4,7425 … 4,8577 V (-5,15 … -2,85 %)\nOdpory ±5 %: Uout 4,5149 … 5,0909 V (-9,70 … 1,82 %)"},
    {"resistive_r1_cell",   false, "12",   "5", 0, 1, "15 10",
     "Odpory ±1 %: Uout 4,7425 … 4,8577 V (-5,15 … -2,85 %)\nOdpory ±5 %: Uout 4,5149 … 5,0909 V (-9,70 … 1,82 %)"},
    {"feedback_r2_cell",    true,  "1,25", "5", 1, 1, "30 10",
     "Odpory ±1 %: Uout 4,9257 … 5,0758 V (-1,49 … 1,52 %)\nOdpory ±5 %: Uout 4,6429 … 5,3947 V (-7,14 … 7,89 %)"},
    {"feedback_error_cell", true,  "1,25", "5", 3, 1, "30 10",
     "Odpory ±1 %: Uout 4,9257 … 5,0758 V (-1,49 … 1,52 %)\nOdpory ±5 %: Uout 4,6429 … 5,3947 V (-7,14 … 7,89 %)"},
    {"elided_r1_whole_first", false, "12", "11,99999", 0, 2, "9,09999881315571E-6 11",
     "9,09999881315571E-6\nOdpory ±1 %: Uout 12,000 … 12,000 V (0,00 … 0,00 %)\nOdpory ±5 %: Uout 12,000 … 12,000 V (0,00 … 0,00 %)"},
    {"elided_fixed_r1_whole_first", false, "12", "11,9999", 0, 4, "0,000109999987216725 13",
     "0,000109999987216725\nOdpory ±1 %: Uout 12,000 … 12,000 V (0,00 … 0,00 %)\nOdpory ±5 %: Uout 12,000 … 12,000 V (0,00 … 0,00 %)"},
    // A series with a tolerance of its own shows its line too, in order.
    {"e192_half_percent_first", false, "12",   "5", 2, 1, "140 100",
     "Odpory ±0,5 %: Uout 4,9709 … 5,0292 V (-0,58 … 0,58 %)\nOdpory ±1 %: Uout 4,9418 … 5,0584 V (-1,16 … 1,17 %)\nOdpory ±5 %: Uout 4,7107 … 5,2941 V (-5,79 … 5,88 %)", Series::E192},
    {"e6_twenty_percent_last",  true,  "1,25", "5", 2, 1, "33 10",
     "Odpory ±1 %: Uout 5,2933 … 5,4583 V (5,87 … 9,17 %)\nOdpory ±5 %: Uout 4,9821 … 5,8092 V (-0,36 … 16,18 %)\nOdpory ±20 %: Uout 4,0000 … 7,4375 V (-20,00 … 48,75 %)", Series::E6},
    {"e96_one_percent_once",    false, "12",   "5", 2, 1, "140 100",
     "Odpory ±1 %: Uout 4,9418 … 5,0584 V (-1,16 … 1,17 %)\nOdpory ±5 %: Uout 4,7107 … 5,2941 V (-5,79 … 5,88 %)", Series::E96},
    {"english_band_lines",      false, "12",   "5", 2, 1, "15 10",
     "Resistors ±1 %: Uout 4,7425 … 4,8577 V (-5,15 … -2,85 %)\nResistors ±5 %: Uout 4,5149 … 5,0909 V (-9,70 … 1,82 %)", Series::E24, Language::English},
};
// clang-format on

class BandToolTipTest : public GridOut, public ::testing::WithParamInterface<ToolTipCase> {};

TEST_P(BandToolTipTest, NamesTheBandOfTheRowsCircuitAndKeepsTheCells)
{
    const ToolTipCase& c = GetParam();
    const LanguageInUse language(c.language);  // the tips are written when they are asked for
    Grid()->seriesAction(c.series)->trigger();
    EnterRequest(c.feedback, c.uin, c.uout);
    Click("Button1");
    ASSERT_EQ(Cell(0, c.row) + ' ' + Cell(1, c.row), QString::fromUtf8(c.pair));
    const QStringList row = Row(c.row);

    // The window's circuit switch does not change what the rows were
    // computed for.
    Click(c.feedback ? "rb1" : "rb2");
    EXPECT_EQ(ToolTip(c.column, c.row), QString::fromUtf8(c.tip));
    EXPECT_EQ(Row(c.row), row);
}

INSTANTIATE_TEST_SUITE_P(Rows, BandToolTipTest, ::testing::ValuesIn(kToolTips),
                         [](const auto& info) { return std::string(info.param.name); });

using EmptyGridTest = GridOut;

TEST_F(EmptyGridTest, ShowsNoToolTip)
{
    EXPECT_EQ(ToolTip(0, 1), QString());
    EXPECT_EQ(ToolTip(3, 5), QString());

    // Nor leaves an older tip standing over an empty cell.
    QWidget* viewport = Grid()->viewport();
    QToolTip::showText(viewport->mapToGlobal(QPoint(1, 1)), QStringLiteral("older"), viewport);
    ASSERT_TRUE(QToolTip::isVisible());
    const QPoint at = CellRect(1, 2).center();
    QHelpEvent event(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);  // not through ToolTip(), which hides the tip itself
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

// ---- the model ---------------------------------------------------------------

// Qt's own checks of a model hold through requests and steps; the fixed row
// is the horizontal header alone.
using SheetModelTest = GridOut;

TEST_F(SheetModelTest, PassesQtsModelTesterAndHasOnlyItsFourHeaders)
{
    QStringList warnings;
    static QStringList* collected = nullptr;
    collected = &warnings;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type != QtDebugMsg && collected)
                *collected << message;
        });
    {
        const QAbstractItemModelTester tester(Grid()->model(),
                                              QAbstractItemModelTester::FailureReportingMode::Warning);
        Compute("12", "5");
        Click("Button2");
        Grid()->seriesAction(Series::E96)->trigger();  // a table of another length
    }
    qInstallMessageHandler(previous);
    collected = nullptr;
    EXPECT_EQ(warnings, QStringList());

    const QAbstractItemModel* model = Grid()->model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("  R1"));
    for (const int section : {-1, 4})
        EXPECT_FALSE(model->headerData(section, Qt::Horizontal).isValid()) << section;
    EXPECT_FALSE(model->headerData(0, Qt::Vertical).isValid());
    // A table: no cell has rows or columns under it.
    EXPECT_EQ(model->rowCount(model->index(0, 0)), 0);
    EXPECT_EQ(model->columnCount(model->index(0, 0)), 0);
}

// ---- repainting -------------------------------------------------------------

// Collects what is repainted of the widgets it watches.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::initializer_list<QWidget*> widgets)
    {
        for (QWidget* widget : widgets)
            widget->installEventFilter(this);
    }
    QRegion Painted(QWidget* widget) const { return painted_.value(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted_[watched] += static_cast<QPaintEvent*>(event)->region();
        return false;
    }

private:
    QHash<QObject*, QRegion> painted_;
};

// A new result repaints every cell and the fixed row, and scrolling the
// rows in view.
using GridRepaintTest = GridOut;

TEST_F(GridRepaintTest, ANewResultAndScrollingRepaintTheCellsAndTheFixedRow)
{
    QWidget* viewport = Grid()->viewport();
    auto* header = Grid()->findChild<QAbstractScrollArea*>(QStringLiteral("fixedRow"));
    ASSERT_TRUE(header);
    ASSERT_EQ(header->geometry(), QRect(viewport->x(), viewport->y() - StringGrid::kRowPitch,
                                        viewport->width(), StringGrid::kRowPitch));
    QWidget* fixedRow = header->viewport();
    {
        const PaintWatch watch{viewport, fixedRow};
        Compute("12", "5");
        QApplication::processEvents();
        EXPECT_EQ(watch.Painted(viewport), QRegion(viewport->rect()));
        // its four cells with their lines
        const QRegion cells(0, 0, 4 * StringGrid::kColumnPitch, StringGrid::kRowPitch);
        EXPECT_TRUE((cells - watch.Painted(fixedRow)).isEmpty());
    }
    const PaintWatch watch{viewport, fixedRow};
    Grid()->verticalScrollBar()->setValue(3);
    QApplication::processEvents();
    EXPECT_EQ(watch.Painted(viewport), QRegion(viewport->rect()));
    EXPECT_EQ(Grid()->rowAt(0), 3);  // pair row 4, as the grid counts
}

// Under a palette of its own, as a theme may give it, the grid draws in it: the fixed row's lines in the
// colour Qt's view gives the cells' lines, the focus frame, and the cells in the active colours also while
// the window is inactive.
using GridPaletteTest = GridOut;

TEST_F(GridPaletteTest, IsWhatTheGridDrawsInWithTheWindowActiveOrNot)
{
    Compute("12", "5");
    StringGrid* grid = Grid();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Space, Qt::ControlModifier);  // row 1 current, framed, not selected
    ASSERT_EQ(grid->SelectedRow(), 0);
    const QPoint viewport = grid->viewport()->geometry().topLeft();
    const auto fixedLine = [&](const QImage& picture) {
        const QRect fixed = grid->FixedCellRect(1);
        return picture.pixel(fixed.right() + 1, fixed.center().y());
    };
    const auto cellLine = [&](const QImage& picture) {
        const QRect cell = grid->CellRect(1, 3).translated(viewport);
        return picture.pixel(cell.right() + 1, cell.center().y());
    };
    const auto frame = [&](const QImage& picture) {
        const QRect cell = grid->CellRect(1, 1).translated(viewport);
        return picture.pixel(cell.center().x(), cell.top());
    };
    const auto grab = [&] { return grid->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage before = grab();

    // The focus frame in the grid's own highlight.
    QPalette highlight = grid->palette();
    const QColor active = highlight.color(QPalette::Active, QPalette::Highlight);
    highlight.setColor(QPalette::Active, QPalette::Highlight,
                       QColor(active.red() ^ 0x60, active.green(), active.blue()));
    grid->setPalette(highlight);
    EXPECT_NE(frame(grab()), frame(before));

    QPalette own = grid->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QColor c = own.color(group, QPalette::ColorRole(role));
            own.setColor(group, QPalette::ColorRole(role),
                         QColor(c.red() ^ 0x30, c.green(),
                                c.blue() ^ (group == QPalette::Inactive ? 0x50 : 0)));
        }
    }
    grid->setPalette(own);
    const QImage after = grab();
    ASSERT_NE(cellLine(after), cellLine(before));
    EXPECT_EQ(fixedLine(after), cellLine(after));

    Select(3);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(grid->isActiveWindow());
    const QImage inactive = grab();
    const auto paper = [&](int row) {
        return QColor(inactive.pixel(grid->CellRect(1, row).translated(viewport).topLeft() + QPoint(1, 1)));
    };
    EXPECT_EQ(paper(3), own.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(paper(5), own.color(QPalette::Active, QPalette::Base));
    other.close();
    Activate();
}

// ---- the picture -------------------------------------------------------------

// The grid drawn in a few states, pixel for pixel as in the pictures taken of
// it (tests/forms/pictures): cells, highlight, lines, fixed row, frame and
// scroll bar, and the last row at the bottom once scrolled to the end.
struct PictureCase {
    const char* name;
    const char* uout;  // from 12 V; nullptr: the empty grid
    bool scrolledToTheEnd;
    int clickedRow;  // 0: none
};
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const PictureCase kPictures[] = {
    {"empty",               nullptr,    false, 0},
    {"table",               "5",        false, 0},
    {"scrolled_to_the_end", "5",        true,  20},
    {"long_r1_texts",       "11,99999", false, 2},
};
// clang-format on

class GridPictureTest : public GridOut, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(GridPictureTest, IsThePictureOfItsState)
{
    const PictureCase& c = GetParam();
    if (c.uout)
        Compute("12", QString::fromLatin1(c.uout));
    if (c.scrolledToTheEnd) {
        QScrollBar* bar = Grid()->verticalScrollBar();
        bar->setValue(bar->maximum());
        ASSERT_GT(bar->value(), 0);
    }
    if (c.clickedRow)
        Select(c.clickedRow);
    if (c.scrolledToTheEnd)
        Edit("eUin")->setFocus();  // the grid unfocused
    QApplication::processEvents();
    const QString name = QStringLiteral("grid_%1.png").arg(QString::fromLatin1(c.name));
    const QImage expected =
        QImage(QStringLiteral(VANTIMO_TEST_PICTURES "/") + name).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(expected.isNull()) << name.toStdString();
    const QImage drawn = Grid()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (drawn != expected) {
        const QString saved = QDir::temp().filePath(name);
        drawn.save(saved);
        ADD_FAILURE() << "drawn otherwise; saved as " << saved.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(States, GridPictureTest, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- copying -----------------------------------------------------------------

const QString kTable12To5Head = QStringLiteral("R1\tR2\tUout\tChyba %\n15\t10\t4,8000\t-3,999\n");
const QString kTable12To5Tail = QStringLiteral("\n130\t91\t4,9411\t-1,176");

struct CopyCase {
    const char* name;
    const char* uin;
    const char* uout;
    int select;  // 0 leaves the selection as the window starts: row 1
    const char* how;
    const char* copied;  // nullptr: the table of 12 V to 5 V
    Language language = Language::Slovak;
};
void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const CopyCase kCopies[] = {
    {"ctrl_c_first_row",         "12", "5",        0,  "ctrl+c",    "15\t10\t4,8000\t-3,999"},
    {"ctrl_c_clicked_row",       "12", "5",        13, "ctrl+c",    "47\t33\t4,9499\t-1,000"},
    {"menu_row",                 "12", "5",        24, "copyRow",   "130\t91\t4,9411\t-1,176"},
    {"ctrl_c_elided_r1_whole",   kTinyUin, kTinyUout, 2, "ctrl+c",  "9,09999881315571E-6\t11\t11,999\t0"},
    {"menu_table",               "12", "5",        13, "copyTable", nullptr},
    {"menu_table_in_english",    "12", "5",        13, "copyTable", nullptr,   Language::English},
};
// clang-format on

class GridCopyTest : public GridOut, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(GridCopyTest, PutsTabSeparatedFullTextsOnTheClipboard)
{
    const CopyCase& c = GetParam();
    const LanguageInUse language(c.language);  // the header is read when the table is written
    Compute(c.uin, c.uout);
    // A new result enables the entries without a change of selection.
    EXPECT_TRUE(Find<QAction>("copyRow")->isEnabled());
    EXPECT_TRUE(Find<QAction>("copyTable")->isEnabled());
    if (c.select)
        Select(c.select);
    const std::string how = c.how;
    if (how == "ctrl+c") {
        CtrlC();
    } else {
        QAction* action = Grid()->findChild<QAction*>(QString::fromLatin1(c.how));
        ASSERT_TRUE(action);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }
    const QString copied = Clipboard();
    if (c.copied) {
        EXPECT_EQ(copied, QString::fromUtf8(c.copied));
        return;
    }
    const QStringList lines = copied.split(u'\n');
    ASSERT_EQ(lines.size(), 25);
    for (const QString& line : lines)
        EXPECT_EQ(line.count(u'\t'), 3) << line.toStdString();
    const QString head =
        c.language == Language::English
            ? QString(kTable12To5Head).replace(QStringLiteral("Chyba %"), QStringLiteral("Error %"))
            : kTable12To5Head;
    EXPECT_TRUE(copied.startsWith(head)) << copied.toStdString();
    EXPECT_TRUE(copied.endsWith(kTable12To5Tail)) << copied.toStdString();
    for (int row = 1; row <= 24; ++row)
        EXPECT_EQ(lines[row], Row(row).join(u'\t'));
}

INSTANTIATE_TEST_SUITE_P(Ways, GridCopyTest, ::testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param.name); });

// Ctrl+C is taken over; every other key still goes to the table.
using GridKeysTest = GridOut;

TEST_F(GridKeysTest, ArrowKeysMoveTheRowThatCtrlCCopies)
{
    Compute("12", "5");
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_Down);
    QTest::keyClick(Grid(), Qt::Key_Down);
    CtrlC();
    EXPECT_EQ(Clipboard(), Row(3).join(u'\t'));
}

// The tip that Shift+F1 shows goes once the current cell moves, or on Escape:
// it would tell of another row. The keys that leave the cell let it stand.
TEST_F(GridKeysTest, TheTipKeysTipGoesWhenTheCurrentCellMovesOrOnEscape)
{
    struct TipStep {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool stays;
    };
    // clang-format off
    const TipStep steps[] = {
        {"down_moves_the_row",      Qt::Key_Down,   Qt::NoModifier,      false},
        {"right_moves_the_column",  Qt::Key_Right,  Qt::NoModifier,      false},
        {"escape",                  Qt::Key_Escape, Qt::NoModifier,      false},
        {"ctrl_c_keeps_the_cell",   Qt::Key_C,      Qt::ControlModifier, true },
        {"ctrl_home_moves_the_row", Qt::Key_Home,   Qt::ControlModifier, false},
        {"up_at_the_top_keeps_it",  Qt::Key_Up,     Qt::NoModifier,      true },
    };
    // clang-format on
    Compute("12", "5");
    for (const TipStep& c : steps) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        QTest::keyClick(Grid(), Qt::Key_F1, Qt::ShiftModifier);
        ASSERT_TRUE(QToolTip::isVisible());
        const QString tip = QToolTip::text();
        QTest::keyClick(Grid(), c.key, c.modifiers);
        if (c.stays) {
            QTest::qWait(500);  // longer than Qt takes to hide a tip
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), tip);
            QToolTip::hideText();
        } else {
            EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        }
    }
}

// The keys and clicks that move the selected row, from row 1 of a new table,
// one after the other; the scroll bar follows to keep the row in view.
struct MoveStep {
    const char* name;
    Qt::Key key;  // Qt::Key_unknown: the click or the scrolling below
    Qt::KeyboardModifiers modifiers;
    const char* click;  // nullptr, "current", "beside", "next" or "drag"; or "end" to scroll there
    int row, selectedRow, scrolled;
};

TEST_F(GridKeysTest, KeysAndClicksMoveAndToggleTheSelectedRow)
{
    constexpr auto kNone = Qt::NoModifier;
    constexpr auto kCtrl = Qt::ControlModifier;
    constexpr auto kClick = Qt::Key_unknown;
    // clang-format off
    const MoveStep steps[] = {
        {"page_down",             Qt::Key_PageDown, kNone, nullptr,   15, 15, 1 },
        {"page_down_to_the_end",  Qt::Key_PageDown, kNone, nullptr,   24, 24, 10},
        {"page_up",               Qt::Key_PageUp,   kNone, nullptr,   10, 10, 9 },
        {"end_keeps_the_row",     Qt::Key_End,      kNone, nullptr,   10, 10, 9 },
        {"ctrl_end",              Qt::Key_End,      kCtrl, nullptr,   24, 24, 10},
        {"up",                    Qt::Key_Up,       kNone, nullptr,   23, 23, 10},
        {"ctrl_home",             Qt::Key_Home,     kCtrl, nullptr,   1,  1,  0 },
        {"up_at_the_top",         Qt::Key_Up,       kNone, nullptr,   1,  1,  0 },
        {"right_keeps_the_row",   Qt::Key_Right,    kNone, nullptr,   1,  1,  0 },
        {"down",                  Qt::Key_Down,     kNone, nullptr,   2,  2,  0 },
        {"scrolled_to_the_end",   kClick,           kNone, "end",     2,  2,  10},
        {"down_above_the_view",   Qt::Key_Down,     kNone, nullptr,   3,  3,  2 },
        {"ctrl_space_deselects",  Qt::Key_Space,    kCtrl, nullptr,   3,  0,  2 },
        {"ctrl_space_selects",    Qt::Key_Space,    kCtrl, nullptr,   3,  3,  2 },
        {"ctrl_click_deselects",  kClick,           kCtrl, "current", 3,  0,  2 },
        {"space_selects",         Qt::Key_Space,    kNone, nullptr,   3,  3,  2 },
        {"click_beside_deselects", kClick,          kNone, "beside",  3,  0,  2 },
        {"down_selects_the_next", Qt::Key_Down,     kNone, nullptr,   4,  4,  2 },
        {"right_click_next_row",  kClick,           kNone, "next",    5,  5,  2 },
        {"drag_three_rows_down",  kClick,           kNone, "drag",    8,  8,  2 },
    };
    // clang-format on
    Compute("12", "5");
    StringGrid* grid = Grid();
    QWidget* viewport = grid->viewport();
    QScrollBar* bar = grid->verticalScrollBar();
    for (const MoveStep& c : steps) {
        SCOPED_TRACE(c.name);
        const QPoint current = CellRect(1, grid->CurrentRow()).center();
        const std::string click = c.click ? c.click : "";
        if (c.key != kClick)
            QTest::keyClick(grid, c.key, c.modifiers);
        else if (click == "end")
            bar->setValue(bar->maximum());
        else if (click == "current")
            QTest::mouseClick(viewport, Qt::LeftButton, c.modifiers, current);
        else if (click == "beside")  // right of the last column's line
            QTest::mouseClick(viewport, Qt::LeftButton, c.modifiers, QPoint(4 * 65 + 2, current.y()));
        else if (click == "next")
            QTest::mouseClick(viewport, Qt::RightButton, c.modifiers, current + QPoint(0, 19));
        else if (click == "drag") {
            QTest::mousePress(viewport, Qt::LeftButton, {}, current);
            QTest::mouseMove(viewport, current + QPoint(0, 3 * 19));
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, current + QPoint(0, 3 * 19));
        }
        EXPECT_EQ(grid->CurrentRow(), c.row);
        EXPECT_EQ(grid->SelectedRow(), c.selectedRow);
        EXPECT_EQ(bar->value(), c.scrolled);
    }
}

// A drag past the bottom of the view moves the selection on and scrolls, a
// row at a time, from the first pixel below the view until the pointer
// comes back or the button is let go; past the top, back.
TEST_F(GridKeysTest, ADragPastTheViewScrollsUntilThePointerComesBackOrTheButtonIsLetGo)
{
    Compute("12", "5");
    StringGrid* grid = Grid();
    QWidget* viewport = grid->viewport();
    QScrollBar* bar = grid->verticalScrollBar();
    const auto steps = [&](int from, int to) {
        QList<int> expected;
        for (int row = from; row != to; row += from < to ? 1 : -1)
            expected << row + (from < to ? 1 : -1);
        return expected;
    };
    QTest::mousePress(viewport, Qt::LeftButton, {}, CellRect(1, 5).center());
    QList<int> rows;
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged,
                     [&](const QModelIndex& current) { rows << current.row() + 1; });
    QTest::mouseMove(viewport, QPoint(30, viewport->height()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->SelectedRow() == 24; }, 5000));
    EXPECT_EQ(rows, steps(5, 24));
    EXPECT_EQ(bar->value(), bar->maximum());

    // On the top pixel row of the view, the drag selects the row there and
    // scrolls no more.
    const int top = grid->rowAt(0) + 1;  // in part: it comes into view whole
    QTest::mouseMove(viewport, QPoint(30, 0));
    const int scrolled = bar->value();
    QTest::qWait(200);
    EXPECT_EQ(grid->SelectedRow(), top);
    EXPECT_EQ(bar->value(), scrolled);

    rows.clear();
    QTest::mouseMove(viewport, QPoint(30, -1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->SelectedRow() == 1; }, 5000));
    QTest::qWait(120);  // at the first row it stays
    EXPECT_EQ(rows, steps(top, 1));
    EXPECT_EQ(bar->value(), 0);

    // Back on a row in view, the drag selects it and scrolls no more.
    rows.clear();
    QTest::mouseMove(viewport, CellRect(1, 3).center());
    EXPECT_EQ(rows, QList<int>({3}));
    QTest::qWait(200);
    EXPECT_EQ(grid->SelectedRow(), 3);
    EXPECT_EQ(bar->value(), 0);

    // Let go below the view, it stops where it was.
    QTest::mouseMove(viewport, QPoint(30, viewport->height() + 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->SelectedRow() > 3; }, 5000));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(30, viewport->height() + 5));
    const int row = grid->SelectedRow();
    QTest::qWait(200);
    EXPECT_EQ(grid->SelectedRow(), row);
}

// Copying the table waits for a written row, whichever it is.
TEST(GridCopyTableTest, IsOfferedWhileAnyRowIsWritten)
{
    struct Case {
        const char* name;
        int written;  // the one pair row written; 0: none
    };
    // clang-format off
    const Case cases[] = {
        {"none",          0 },
        {"only_the_first", 1 },
        {"only_the_last", 24},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultSheet sheet;
        PairRow pair;
        pair.r2 = 3;
        pair.r1Entry = 5;
        pair.decade = 1;
        if (c.written)
            sheet.SetPairRow(c.written, pair);
        StringGrid grid(sheet, nullptr);
        auto* copyTable = grid.findChild<QAction*>(QStringLiteral("copyTable"));
        ASSERT_TRUE(copyTable);
        EXPECT_EQ(copyTable->isEnabled(), c.written != 0);
        const QString untouched = QStringLiteral("not from the grid");
        QGuiApplication::clipboard()->setText(untouched);
        copyTable->trigger();
        const QString copied = QGuiApplication::clipboard()->text();
        if (c.written) {
            EXPECT_EQ(copied.count(u'\n'), 24);
        } else {
            EXPECT_EQ(copied, untouched);
        }
    }
}

struct NothingCase {
    const char* name;
    const char* uin;  // nullptr: no request
    const char* uout;
    bool deselect;
    bool rowEnabled, tableEnabled;
};
void PrintTo(const NothingCase& c, std::ostream* out) { *out << c.name; }

// clang-format off
const NothingCase kNothing[] = {
    {"empty_grid",             nullptr, nullptr, false, false, false},
    {"header_only_after_fault", "12",   "0",     false, false, false},
    {"no_row_selected",        "12",    "5",     true,  false, true },
};
// clang-format on

class NothingToCopyTest : public GridOut, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(NothingToCopyTest, LeavesTheClipboardAndDisablesTheEntries)
{
    const NothingCase& c = GetParam();
    if (c.uin) {
        if (std::string(c.uout) == "0")
            ExpectBoxClosedBy(Qt::Key_Return);  // division by zero, after the header
        Compute(c.uin, c.uout);
        ASSERT_EQ(Cell(0, 0), QStringLiteral("  R1"));
    }
    if (c.deselect)
        Grid()->clearSelection();
    Grid()->setFocus();
    CtrlC();
    EXPECT_EQ(Clipboard(), kUntouched);

    QAction* row = Find<QAction>("copyRow");
    QAction* table = Find<QAction>("copyTable");
    EXPECT_EQ(row->isEnabled(), c.rowEnabled);
    EXPECT_EQ(table->isEnabled(), c.tableEnabled);
    row->trigger();
    EXPECT_EQ(Clipboard(), kUntouched);
    if (!c.tableEnabled) {
        table->trigger();
        EXPECT_EQ(Clipboard(), kUntouched);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NothingToCopyTest, ::testing::ValuesIn(kNothing),
                         [](const auto& info) { return std::string(info.param.name); });

// The menu is a popup that does not block; it is chosen from by keys as a
// user would. In each language.
using ContextMenuTest = InLanguage<GridOut>;

TEST_P(ContextMenuTest, OffersBothEntriesAndCopiesTheRowClickedOn)
{
    const auto openMenuAt = [&](int row) -> QMenu* {
        QWidget* viewport = Grid()->viewport();
        const QPoint at = CellRect(2, row).center();
        QTest::mouseClick(viewport, Qt::RightButton, {}, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_TRUE(menu && QTest::qWaitForWindowExposed(menu));
        if (menu) {  // a mouse's menu opens at the pointer, not under the current cell
            EXPECT_EQ(menu->pos(), viewport->mapToGlobal(at));
        }
        return menu;
    };
    const auto entries = [](QMenu* menu) {
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text() + (action->isEnabled() ? "" : " (disabled)")
                         + (action->isChecked() ? " (checked)" : "");
        return texts;
    };

    QMenu* menu = openMenuAt(3);
    ASSERT_TRUE(menu);
    const QString copyRow = Said("Kopírovať riadok", "Copy row");
    const QString copyTable = Said("Kopírovať tabuľku", "Copy table");
    QStringList series = {""};
    for (const char* name : {"E3", "E6", "E12", "E24 (checked)", "E48", "E96", "E192"})
        series << Said("Rad ", "Series ") + QLatin1String(name);
    series << "" << Said("Parametre obvodu…", "Circuit parameters…");
    EXPECT_EQ(entries(menu), QStringList({copyRow + " (disabled)", copyTable + " (disabled)"}) + series);
    const QPointer<QMenu> closed = menu;
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
    EXPECT_EQ(Clipboard(), kUntouched);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }));  // each opening makes a new menu

    Compute("12", "5");
    menu = openMenuAt(3);
    ASSERT_TRUE(menu);
    EXPECT_EQ(entries(menu), QStringList({copyRow, copyTable}) + series);
    EXPECT_EQ(Find<QAction>("copyRow")->shortcut(), QKeySequence(QKeySequence::Copy));  // shown beside it
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
    EXPECT_EQ(Clipboard(), QStringLiteral("18\t12\t4,8000\t-3,999"));  // 12 x 12 / (18 + 12)
}

INSTANTIATE_TEST_SUITE_P(Languages, ContextMenuTest, kBothLanguages, LanguageName);

}  // namespace
}  // namespace vantimo::test
