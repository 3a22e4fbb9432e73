// What assistive technology reads: field names, grid columns and cells, captions.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QRegularExpression>
#include <QToolTip>

#include <functional>

#include "form_fixture.h"
#include "forms/circuitdialog.h"

namespace vantimo::test {
namespace {

QAccessibleInterface* Accessible(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible)
        throw std::runtime_error("no accessible interface");
    return accessible;
}

QString Name(QWidget* widget) { return Accessible(widget)->text(QAccessible::Name); }

constexpr QChar kMinusSign(0x2212);

// The values of the numbers in a text as a listener hears them: signed only
// where the text has the given minus, with the comma of a Slovak system.
QList<double> Values(const QString& text, QChar minus)
{
    const QString sign = QRegularExpression::escape(QString(minus));
    const QRegularExpression number(QStringLiteral("(%1)?([0-9]+(?:,[0-9]+)?)(?:E(%1)?([0-9]+))?").arg(sign));
    QList<double> values;
    for (const QRegularExpressionMatch& match : number.globalMatch(text)) {
        QString plain = (match.hasCaptured(1) ? QStringLiteral("-") : QString()) + match.captured(2);
        if (match.hasCaptured(4))
            plain += (match.hasCaptured(3) ? QStringLiteral("e-") : QStringLiteral("e")) + match.captured(4);
        values << plain.replace(u',', u'.').toDouble();
    }
    return values;
}

// A cell's accessible name and description hold no ASCII minus, and their
// numbers are heard as the values that its text and its tooltip show.
void ExpectHeardAsShown(QAccessibleInterface* cell, const QModelIndex& index)
{
    const QString shown[] = {index.data().toString(), index.data(Qt::ToolTipRole).toString()};
    const QString heard[] = {cell->text(QAccessible::Name), cell->text(QAccessible::Description)};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(heard[i].toStdString());
        EXPECT_FALSE(heard[i].contains(u'-'));
        EXPECT_FALSE(Values(shown[i], u'-').isEmpty());
        EXPECT_EQ(Values(heard[i], kMinusSign), Values(shown[i], u'-'));
    }
}

// What assistive technology reads in each language.
using AccessibleNameTest = InLanguage<FormTest>;

TEST_P(AccessibleNameTest, FieldsAreNamedByTheirLabels)
{
    EXPECT_EQ(Name(Edit("eUin")), Said("   Vstupné napätie :", "         Input voltage:"));
    EXPECT_EQ(Name(Edit("eUout")), Said("Výstupné napätie :", "    Output voltage:"));
    // The name follows the label when the circuit changes.
    Click("rb2");
    EXPECT_EQ(Name(Edit("eUin")), Said("Referenčné napätie :", "Reference voltage:"));
    // The circuit's dialog: each field by its label, with the unit.
    CircuitDialog& dialog = form.CircuitParametersDialog();
    const auto field = [&dialog](const char* name) {
        return dialog.findChild<QLineEdit*>(QLatin1String(name));
    };
    EXPECT_EQ(Name(field("eDecade")), Said("Dekáda R2 (Ω):", "R2's decade (Ω):"));
    EXPECT_EQ(Name(field("eCurrent")), Said("Prúd (A):", "Current (A):"));
    EXPECT_EQ(Name(field("eTolerance")), Said("Tolerancia zdroja (± %):", "Source tolerance (± %):"));
}

TEST_P(AccessibleNameTest, ButtonsAreNamedByTheirCaptions)
{
    // clang-format off
    const struct { const char* name; const char* slovak; const char* english; } buttons[] = {
        {"Button1", "Spočítať",            "Calculate"},
        {"Button2", "  Nahor",             "  Up     "},
        {"Button3", "   Nadol",            "  Down"},
        {"Button4", "O programe",          "About"},
        {"Button5", "Koniec",              "Exit"},
        {"rb1",     "Odporový delič",      "Resistive divider"},
        {"rb2",     "Spätnoväzbový delič", "Feedback divider"},
    };
    // clang-format on
    for (const auto& [name, slovak, english] : buttons) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Name(Button(name)), Said(slovak, english));
    }
}

TEST_P(AccessibleNameTest, GridReadsAsATableWithNamedColumns)
{
    Compute(QStringLiteral("12"), QStringLiteral("5"));
    QAccessibleTableInterface* table = Accessible(Grid())->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 4);
    EXPECT_EQ(table->rowCount(), 24);

    const QString headers[] = {QStringLiteral("  R1"), QStringLiteral("  R2"), QStringLiteral("  Uout"),
                               Said(" Chyba %", " Error %")};
    const QString row1[] = {QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("4,8000"),
                            QStringLiteral("−3,999")};
    for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE(column);
        QAccessibleInterface* cell = table->cellAt(0, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), row1[column]);
        // Not columnHeaderCells(): Qt 6.4 hands out header cells that nobody frees.
        EXPECT_EQ(table->columnDescription(column), headers[column]);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessibleNameTest, kBothLanguages, LanguageName);

// Another series: a table of its N rows, each readable, the last one too.
TEST_F(FormTest, GridReadsAsATableOfTheSeriesRows)
{
    Grid()->seriesAction(Series::E96)->trigger();
    Compute(QStringLiteral("12"), QStringLiteral("5"));
    QAccessibleTableInterface* table = Accessible(Grid())->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 96);
    EXPECT_EQ(table->columnCount(), 4);
    for (const int row : {1, 96}) {
        SCOPED_TRACE(row);
        QAccessibleInterface* cell = table->cellAt(row - 1, 2);
        ASSERT_NE(cell, nullptr);
        ExpectHeardAsShown(cell, Index(2, row));
        EXPECT_TRUE(cell->text(QAccessible::Description).startsWith(QStringLiteral("Odpory ±1 %: Uout ")));
    }
}

struct HeardCase {
    const char* name;
    const char* uin;
    const char* uout;
    int column, row;
    QAccessible::Text text;  // of the cell
    const char* heard;
};

// clang-format off
const HeardCase kHeard[] = {
    {"negative_deviation",           "12", "5",        3, 1, QAccessible::Name,        "−3,999"},
    {"unsigned_voltage",             "12", "5",        2, 1, QAccessible::Name,        "4,8000"},
    {"negative_zero_deviation",      "12", "0,0001",   3, 1, QAccessible::Name,        "−0,000"},
    {"voltage_of_negative_exponent", "12", "0,0001",   2, 1, QAccessible::Name,        "9,999E−5"},
    {"scientific_r1",                "12", "11,99999", 0, 1, QAccessible::Name,        "8,19999893053591E−6"},
    {"scientific_r1_and_its_bands",  "12", "11,99999", 0, 1, QAccessible::Description,
     "8,19999893053591E−6\nOdpory ±1 %: Uout 12,000 … 12,000 V (0,00 … 0,00 %)\nOdpory ±5 %: Uout 12,000 … 12,000 V (0,00 … 0,00 %)"},
    {"band_lines_of_negative_ends",  "12", "5",        1, 1, QAccessible::Description,
     "Odpory ±1 %: Uout 4,7425 … 4,8577 V (−5,15 … −2,85 %)\nOdpory ±5 %: Uout 4,5149 … 5,0909 V (−9,70 … 1,82 %)"},
};
// clang-format on

// Speech drops the hyphen-minus: a deviation would lose its sign and an
// exponent of -16 would be heard as 16. Every cell of each table and the
// column descriptions are checked beside the case's own cell.
TEST_F(FormTest, EveryNumberIsHeardWithItsMinusSignAsTheValueShown)
{
    QAccessibleTableInterface* table = Accessible(Grid())->tableInterface();
    ASSERT_NE(table, nullptr);
    for (const HeardCase& c : kHeard) {
        SCOPED_TRACE(c.name);
        Edit("eUin")->clear();
        Edit("eUout")->clear();
        Compute(QString::fromUtf8(c.uin), QString::fromUtf8(c.uout));
        QAccessibleInterface* cell = table->cellAt(c.row - 1, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(c.text), QString::fromUtf8(c.heard));
        for (int column = 0; column < 4; ++column) {
            EXPECT_FALSE(table->columnDescription(column).contains(u'-'));
            for (int row = 1; row <= 24; ++row) {
                SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
                ExpectHeardAsShown(table->cellAt(row - 1, column), Index(column, row));
            }
        }
    }
}

// With the circuit's settings, the rows' parts, Uout, the divider current and
// the bands too; a load fed into the middle gives negative currents.
TEST_F(FormTest, CircuitRowsAreHeardWithTheirMinusSignsAsShown)
{
    boxes.Expect([](QDialog& box) {
        dynamic_cast<CircuitDialog&>(box).SetEntries({"1k", "-1m", "1"});
        PressKey(box, Qt::Key_Return);
    });
    Find<QAction>("circuitParameters")->trigger();
    ASSERT_TRUE(form.calculation().circuitParameters().Any());
    Compute("12", "5");
    QAccessibleTableInterface* table = Accessible(Grid())->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(Index(0, 1).data(Qt::ToolTipRole).toString().contains(u'-'));
    for (int column = 0; column < 4; ++column)
        for (int row = 1; row <= 24; ++row) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
            ExpectHeardAsShown(table->cellAt(row - 1, column), Index(column, row));
        }
}

// ---- the grid as assistive technology follows it ----------------------------

// What the grid tells, as a line: "focus r4c1" (row and column as the window
// counts them), "+r4" and "-r1" for the row selected and the row left behind,
// "changed" for new contents of the whole table. The widgets tell only while
// the platform's accessibility is on, as a screen reader turns it on.
// Qt 6.4's table counts a hidden row header among its children: each row of
// children is that header's cell and the four cells, and the first row is
// its corner and the four column headers.
constexpr int kChildColumns = 5;

class GridListener {
public:
    GridListener()
    {
        listener_ = this;
        previous_ = QAccessible::installUpdateHandler(&Heard);
        Platform()->setActive(true);
    }
    ~GridListener()
    {
        Platform()->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        listener_ = nullptr;
    }
    GridListener(const GridListener&) = delete;
    GridListener& operator=(const GridListener&) = delete;

    // What was heard since the last call.
    QString Take() { return std::exchange(heard_, {}).join(u", "); }

private:
    static QPlatformAccessibility* Platform()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static QString CellName(int child)
    {
        return QStringLiteral("r%1c%2").arg(child / kChildColumns).arg(child % kChildColumns - 1);
    }
    static void Heard(QAccessibleEvent* event)
    {
        if (!listener_ || !event->object() || event->object()->objectName() != QLatin1String("tabulka"))
            return;
        QString line;
        switch (event->type()) {
        case QAccessible::Focus:
            line = QStringLiteral("focus ")
                   + (event->child() < 0 ? QStringLiteral("grid") : CellName(event->child()));
            break;
        case QAccessible::SelectionAdd: line = u'+' + CellName(event->child()).section(u'c', 0, 0); break;
        case QAccessible::SelectionRemove: line = u'-' + CellName(event->child()).section(u'c', 0, 0); break;
        case QAccessible::Selection:
        case QAccessible::SelectionWithin:
            line = QStringLiteral("selection ") + CellName(event->child());
            break;
        case QAccessible::TableModelChanged: {
            const auto* change = static_cast<QAccessibleTableModelChangeEvent*>(event);
            const bool whole = change->modelChangeType() == QAccessibleTableModelChangeEvent::DataChanged
                               && change->firstRow() == 0 && change->lastRow() == 23
                               && change->firstColumn() == 0 && change->lastColumn() == 3;
            line = whole ? QStringLiteral("changed") : QStringLiteral("changed in part");
            break;
        }
        default: return;
        }
        listener_->heard_ << line;
    }

    static inline GridListener* listener_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    QStringList heard_;
};

class AccessibleGridTest : public FormTest {
public:
    QPoint CellCentre(int column, int row) const { return Grid()->CellRect(column, row).center(); }
    void ClickCell(int column, int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, modifiers, CellCentre(column, row));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(Grid(), key, modifiers); }
    void Request(const char* uin, const char* uout)
    {
        Edit("eUin")->clear();
        Edit("eUout")->clear();
        Compute(QString::fromLatin1(uin), QString::fromUtf8(uout));
    }
    // Whether the current row is framed: the top edge of its cells differs
    // from the line below it, which no text reaches either.
    bool Framed() const
    {
        const QImage picture = Grid()->viewport()->grab().toImage();
        const int top = Grid()->CellRect(0, Grid()->CurrentRow()).top();
        for (const int x : {10, 100, 200})
            if (picture.pixel(x, top) == picture.pixel(x, top + 1))
                return false;
        return true;
    }

    GridListener listener;
};

const char* const kTinyBand =
    "Odpory ±1 %: Uout 12,000 … 12,000 V (0,00 … 0,00 %)\nOdpory ±5 %: Uout 12,000 … 12,000 V (0,00 … 0,00 "
    "%)";

struct AccessibleStep {
    const char* name;
    std::function<void(AccessibleGridTest&)> act;
    const char* heard;
    int row, column;  // the current cell
    int selectedRow;  // 0: none
    bool framed;
    const char* description;  // of the current cell; nullptr: not checked
    const char* tip;  // shown by the tooltip key; nullptr: none asked for
};

// One after the other from the window as it starts. In every step each cell
// is focusable and selectable, selected with its row, and focused while the
// grid has the focus and the cell is current; the four column headers are
// named after the fixed row's texts.
TEST_F(AccessibleGridTest, TellsFocusSelectionContentsAndTipsOfTheCells)
{
    using T = AccessibleGridTest;
    const QString tinyR1 = QStringLiteral("9,09999881315571E-6\n");
    const QString tinyR1Heard = QStringLiteral("9,09999881315571E−6\n");
    // clang-format off
    const AccessibleStep steps[] = {
        {"request",                 [](T& t) { t.Request("12", "11,99999"); },           "focus grid, changed, focus r1c0",             1, 0, 1, false, nullptr, nullptr},
        {"click_r1_elided",         [](T& t) { t.ClickCell(0, 2); },                     "focus r2c0, +r2, -r1",   2, 0, 2, false, "R1+band", nullptr},
        {"tip_key",                 [](T& t) { t.Key(Qt::Key_F1, Qt::ShiftModifier); }, "",                       2, 0, 2, false, "R1+band", "R1+band"},
        {"click_r2_cell",           [](T& t) { t.ClickCell(1, 4); },                     "focus r4c1, +r4, -r2",   4, 1, 4, false, "band",    nullptr},
        {"down_keeps_the_column",   [](T& t) { t.Key(Qt::Key_Down); },                   "+r5, -r4, focus r5c1",   5, 1, 5, false, "band",    nullptr},
        {"right_moves_the_cell",    [](T& t) { t.Key(Qt::Key_Right); },                  "focus r5c2",             5, 2, 5, false, nullptr,   nullptr},
        {"ctrl_space_deselects",    [](T& t) { t.Key(Qt::Key_Space, Qt::ControlModifier); }, "-r5",                5, 2, 0, true,  nullptr,   nullptr},
        {"down_from_no_selection",  [](T& t) { t.Key(Qt::Key_Down); },                   "+r6, focus r6c2",        6, 2, 6, false, nullptr,   nullptr},
        {"ctrl_click_deselects",    [](T& t) { t.ClickCell(3, 6, Qt::ControlModifier); }, "focus r6c3, -r6",       6, 3, 0, true,  "band",    nullptr},
        {"click_beside_the_cells",  [](T& t) { t.Key(Qt::Key_Space); t.listener.Take();
                                               QTest::mouseClick(t.Grid()->viewport(), Qt::LeftButton, {}, QPoint(4 * 65 + 2, 5)); },
                                                                                         "-r6",                    6, 3, 0, true,  nullptr,   nullptr},
        {"step_press",              [](T& t) { t.Click("Button3"); },                    "focus grid, changed, focus r6c3", 6, 3, 0, true, nullptr,   nullptr},
        {"focus_passes_through",    [](T& t) { t.Edit("eUin")->setFocus(); t.Grid()->setFocus(); t.Edit("eUin")->setFocus(); },
                                                                                         "focus grid",             6, 3, 0, false, nullptr,   nullptr},
        {"refused_request",         [](T& t) { t.ExpectBoxClosedBy(Qt::Key_Return); t.Request("3", "5"); }, "changed", 6, 3, 0, false, nullptr, nullptr},
    };
    // clang-format on
    const auto expand = [&](const char* text, bool heard) {
        QString expanded = QString::fromUtf8(text);
        expanded.replace(QStringLiteral("R1+band"),
                         (heard ? tinyR1Heard : tinyR1) + QString::fromUtf8(kTinyBand));
        expanded.replace(QStringLiteral("band"), QString::fromUtf8(kTinyBand));
        return expanded.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    };
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(Grid());
    ASSERT_TRUE(grid && grid->tableInterface());
    QAccessibleTableInterface* table = grid->tableInterface();
    const QString headers[] = {QStringLiteral("R1"), QStringLiteral("R2"), QStringLiteral("Uout"),
                               QStringLiteral("Chyba %")};
    for (const AccessibleStep& c : steps) {
        SCOPED_TRACE(c.name);
        QToolTip::hideText();
        c.act(*this);
        QApplication::processEvents();
        EXPECT_EQ(listener.Take(), QString::fromLatin1(c.heard));
        EXPECT_EQ(Grid()->CurrentRow(), c.row);
        EXPECT_EQ(Grid()->currentIndex().column(), c.column);
        EXPECT_EQ(Grid()->SelectedRow(), c.selectedRow);
        EXPECT_EQ(table->selectedRows(), c.selectedRow ? QList<int>{c.selectedRow - 1} : QList<int>{});
        EXPECT_EQ(Framed(), c.framed);
        const bool focus = Grid()->hasFocus();
        for (int row = 1; row <= 24; ++row) {
            for (int column = 0; column < 4; ++column) {
                const QAccessible::State state = table->cellAt(row - 1, column)->state();
                SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
                ASSERT_TRUE(state.focusable && state.selectable);
                ASSERT_EQ(bool(state.selected), row == c.selectedRow);
                if (focus) {
                    ASSERT_EQ(bool(state.focused), row == c.row && column == c.column);
                }
            }
        }
        for (int column = 0; column < 4; ++column) {
            QAccessibleInterface* header = grid->child(1 + column);
            ASSERT_TRUE(header);
            EXPECT_EQ(header->role(), QAccessible::ColumnHeader);
            EXPECT_EQ(header->text(QAccessible::Name), headers[column]);
        }
        QAccessibleInterface* current = table->cellAt(c.row - 1, c.column);
        EXPECT_EQ(grid->indexOfChild(current), c.row * kChildColumns + 1 + c.column);
        // The header a screen reader speaks on entering the cell; Qt 6.4 makes
        // it anew and leaves it to the caller.
        const QList<QAccessibleInterface*> cellHeaders = current->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(cellHeaders.size(), 1);
        EXPECT_EQ(cellHeaders[0]->text(QAccessible::Name), headers[c.column]);
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cellHeaders[0]));
        if (c.description) {
            EXPECT_EQ(current->text(QAccessible::Description), expand(c.description, true));
        }
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(),
                  c.tip ? expand(c.tip, false) : QString());
    }
}

}  // namespace
}  // namespace vantimo::test
