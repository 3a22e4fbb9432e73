// Draws the README's pictures of the main window after a compute request of
// 12 V to 5 V, offscreen and with a Slovak system's comma; with a series
// named, that series is chosen in the grid's menu after the request.
//   forms_screenshot FILE.png [SERIES]
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "forms/Unit1.h"
#include "forms/application.h"
#include "forms/grid.h"

int main(int argc, char** argv)
{
    const std::optional<vantimo::Series> series = argc == 3 ? vantimo::SeriesNamed(argv[2])
                                                            : std::optional(vantimo::Series::E24);
    if (argc < 2 || argc > 3 || !series) {
        std::fprintf(stderr, "usage: %s FILE.png [SERIES]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "sk_SK.UTF-8");
    // The window as at a first start, whatever the user chose.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    vantimo::SetUpApplication(app);

    // The request shows no box; should one come, end instead of waiting on it.
    QTimer::singleShot(10000, [] {
        std::fputs("a box or something else kept the window busy\n", stderr);
        std::exit(1);
    });

    vantimo::TForm1 form;
    vantimo::FitFontToCaptions(form);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("eUin")), QStringLiteral("12"));
    QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("eUout")), QStringLiteral("5"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    form.findChild<vantimo::StringGrid*>()->seriesAction(*series)->trigger();
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
