// What the screen shows of the grid after requests and steps. The
// other form tests read the model or paint the grid afresh, and so see the
// right texts even when the grid was never told that they changed; here the
// window's picture on the screen, painted bit by bit as Qt handles its update
// requests, must be the picture of a full repaint.
#include <functional>

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QSignalSpy>

#include "form_fixture.h"
#include "ink.h"

namespace vantimo::test {
namespace {

// Lets the pending update requests paint, as the message loop does after a
// handler returns; repaint() would paint everything and hide a missed update.
void PaintPending()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The part of a window that the screen shows, in the window's coordinates.
QImage OnScreen(QWidget& window, const QRect& area)
{
    PaintPending();
    const QPixmap shown = window.screen()->grabWindow(window.winId(), area.x(), area.y(), area.width(),
                                                      area.height());
    return shown.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Repainted(QWidget& window, const QRect& area)
{
    return window.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

class ScreenTest : public FormTest {
public:
    // The grid, with its fixed row, as the window holds it.
    QRect GridArea() const { return Grid()->geometry(); }
    // Cell 1 of a row, inside its lines: the R2 column, which every filled row writes.
    QRect CellArea(int row) const
    {
        const StringGrid* grid = Grid();
        const QRect cell = row == 0
                               ? grid->FixedCellRect(1)
                               : grid->CellRect(1, row).translated(grid->viewport()->geometry().topLeft());
        return cell.translated(GridArea().topLeft());
    }

    // As assistive technology presses it: the button goes down, comes up a
    // moment later and is clicked, and the focus stays where it was.
    void PressFromTheGrid(const char* name)
    {
        Grid()->setFocus(Qt::OtherFocusReason);
        PaintPending();
        QAbstractButton* button = Button(name);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_TRUE(accessible && accessible->actionInterface());
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(QTest::qWaitFor([&clicked] { return clicked.count() == 1; }));
        ASSERT_EQ(QApplication::focusWidget(), Grid());
    }

    void ExpectScreenShowsTheGrid(QWidget& window)
    {
        const QImage shown = OnScreen(window, GridArea());
        ASSERT_FALSE(shown.isNull()) << "the screen gave no picture of the window";
        EXPECT_TRUE(shown == Repainted(window, GridArea()))
            << "the grid on the screen differs from a full repaint of it";
        // And the full repaint shows the texts, so that two empty grids
        // cannot pass for one shown table.
        for (int row : {0, 1}) {
            SCOPED_TRACE(row);
            const QImage cell = OnScreen(window, CellArea(row));
            const QColor paper = cell.pixelColor(cell.width() - 1, cell.height() - 1);
            EXPECT_FALSE(InkBox(cell, cell.rect(), paper).isEmpty()) << "no text in cell 1 of the row";
        }
    }
};

struct ScreenCase {
    const char* name;
    std::function<void(ScreenTest&)> act;
};
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

void Recompute(ScreenTest& t, const char* uin, const char* uout)
{
    t.Edit("eUin")->clear();
    t.Edit("eUout")->clear();
    t.Compute(QString::fromUtf8(uin), QString::fromUtf8(uout));
}

void Retype(ScreenTest& t, const char* uin, const char* uout)
{
    t.Edit("eUin")->setText(QString::fromUtf8(uin));
    t.Edit("eUout")->setText(QString::fromUtf8(uout));
}

// Each case starts from a first request that the screen has shown. A screen
// reader presses a button without taking the focus from the grid, so the grid
// gets no focus change that would repaint it anyway.
// clang-format off
const ScreenCase kScreens[] = {
    {"first_request",                      [](ScreenTest&)   {}},
    {"second_request",                     [](ScreenTest& t) { Recompute(t, "5", "3,3"); }},
    {"step_up",                            [](ScreenTest& t) { t.Click("Button2"); }},
    {"step_down_twice",                    [](ScreenTest& t) { t.Click("Button3"); t.Click("Button3"); }},
    {"other_circuit",                      [](ScreenTest& t) { t.Click("rb2"); Recompute(t, "1,25", "12"); }},
    {"step_pressed_by_a_screen_reader",    [](ScreenTest& t) { t.PressFromTheGrid("Button2"); }},
    {"request_pressed_by_a_screen_reader", [](ScreenTest& t) { Retype(t, "5", "3,3"); t.PressFromTheGrid("Button1"); }},
};
// clang-format on

class ScreenCaseTest : public ScreenTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenCaseTest, TheScreenShowsTheTableTheGridHolds)
{
    Compute("12", "5");
    OnScreen(form, GridArea());  // the first table is painted before the case acts
    GetParam().act(*this);
    ExpectScreenShowsTheGrid(form);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenCaseTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantimo::test
