// Draws the README's picture of the main window after a compute request of
// 12 V to 5 V, offscreen and with a Slovak system's comma.
//   forms_screenshot FILE.png
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "forms/Unit1.h"
#include "forms/application.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "sk_SK.UTF-8");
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
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
