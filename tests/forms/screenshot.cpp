// Draws the README's pictures of the main window after a compute request of
// 12 V to 5 V, offscreen and with a Slovak system's comma; with a series
// named, that series is chosen in the grid's menu after the request, and the
// menu is shown open over the window. In the language that the environment
// names, as the program chooses it (LANGUAGE=en for English). With
// "circuit", the circuit's settings of a three-terminal regulator (R2's
// decade 100 Ω, 50 µA from its adjust pin, the reference's ±1 %) are kept
// before the start, the request is 1,25 V to 5 V of the feedback divider,
// and the settings' dialog stands beside the window with a row's tooltip.
//   forms_screenshot FILE.png [SERIES | circuit]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "common/language.h"
#include "forms/Unit1.h"
#include "forms/circuitdialog.h"
#include "forms/fontfitting.h"
#include "forms/grid.h"
#include "forms/settings.h"
#include "test_application.h"

namespace {

// The window with the regulator's table, the first row's tooltip drawn
// under it and the dialog right of both.
int CircuitPicture(const char* file)
{
    vantimo::SaveCircuitEntries({QStringLiteral("100"), QStringLiteral("50u"), QStringLiteral("1")});
    vantimo::TForm1 form;
    vantimo::FitFontToCaptions(form);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::mouseClick(form.findChild<QRadioButton*>(QStringLiteral("rb2")), Qt::LeftButton);
    QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("eUin")), QStringLiteral("1,25"));
    QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("eUout")), QStringLiteral("5"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    auto* grid = form.findChild<vantimo::StringGrid*>();
    QLabel tip(grid->currentIndex().data(Qt::ToolTipRole).toString());
    tip.setObjectName(QStringLiteral("tooltip"));
    tip.setFrameShape(QFrame::Box);
    tip.setMargin(4);
    tip.setPalette(QToolTip::palette());
    tip.setAutoFillBackground(true);
    tip.adjustSize();
    vantimo::CircuitDialog& dialog = form.CircuitParametersDialog();
    dialog.SetEntries({QStringLiteral("100"), QStringLiteral("50u"), QStringLiteral("1")});
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return 1;
    const QPixmap window = form.grab(), box = dialog.grab(), tipPicture = tip.grab();
    // The platform draws no title bars offscreen: the window's caption, which
    // names the settings, stands in a bar above it.
    constexpr int kGap = 12, kBar = 22;
    QPixmap picture(window.width() + kGap + std::max(box.width(), tipPicture.width()),
                    kBar + std::max(window.height(), box.height() + kGap + tipPicture.height()));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(0, 0, picture.width(), kBar, form.palette().color(QPalette::Dark));
    painter.setPen(form.palette().color(QPalette::BrightText));
    painter.setFont(form.font());
    painter.drawText(QRect(6, 0, picture.width() - 12, kBar), Qt::AlignVCenter | Qt::AlignLeft,
                     form.windowTitle() + QStringLiteral("   |   ") + dialog.windowTitle());
    painter.drawPixmap(0, kBar, window);
    painter.drawPixmap(window.width() + kGap, kBar, box);
    painter.drawPixmap(window.width() + kGap, kBar + box.height() + kGap, tipPicture);
    painter.end();
    return picture.save(QString::fromLocal8Bit(file)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool circuit = argc == 3 && std::string_view(argv[2]) == "circuit";
    const std::optional<vantimo::Series> series = argc == 3 ? (circuit ? std::optional(vantimo::Series::E24)
                                                                       : vantimo::SeriesNamed(argv[2]))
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

    if (circuit)
        return CircuitPicture(argv[1]);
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
