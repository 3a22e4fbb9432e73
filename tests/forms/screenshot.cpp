// Draws the README's pictures of the main window after a compute request of
// 12 V to 5 V, offscreen and with a Slovak system's comma; with a series
// named, that series is chosen in the grid's menu after the request, and the
// menu is shown open over the window. In the language that the environment
// names, as the program chooses it (LANGUAGE=en for English).
//   forms_screenshot FILE.png [SERIES]
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <QApplication>
#include <QContextMenuEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include "common/language.h"
#include "forms/Unit1.h"
#include "forms/grid.h"
#include "test_application.h"

int main(int argc, char** argv)
{
    const std::optional<vantimo::Series> series = argc == 3 ? vantimo::SeriesNamed(argv[2])
                                                            : std::optional(vantimo::Series::E24);
    if (argc < 2 || argc > 3 || !series) {
        std::fprintf(stderr, "usage: %s FILE.png [SERIES]\n", argv[0]);
        return 2;
    }
    // The window as at a first start, whatever the user chose.
    const vantimo::test::TestApplication app(argc, argv);
    vantimo::UseUserLanguage();

    // The request shows no box; should one come, end instead of waiting on it.
    QTimer::singleShot(10000, [] {
        std::fputs("a box or something else kept the window busy\n", stderr);
        std::exit(1);
    });

    vantimo::TForm1 form;
    if (!vantimo::test::ShowTableOf12To5(form, *series))
        return 1;
    auto* grid = form.findChild<vantimo::StringGrid*>();
    QPixmap picture = form.grab();
    if (*series != vantimo::Series::E24) {
        // The grid's menu over the window, as a right click on the second
        // row's R2 opens it, with the series in use checked.
        const QPoint at = grid->CellRect(1, 2).center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &click);
        QWidget* menu = QApplication::activePopupWidget();
        if (!menu || !QTest::qWaitForWindowExposed(menu))
            return 1;
        QPainter painter(&picture);
        painter.drawPixmap(menu->pos() - form.mapToGlobal(QPoint(0, 0)), menu->grab());
    }
    return picture.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
