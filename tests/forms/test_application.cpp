/*
 * Prepares the process environment before Qt starts, then drives a real form through one request
 * with simulated keys and clicks.
 */
#include "test_application.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "forms/Unit1.h"
#include "forms/application.h"
#include "forms/fontfitting.h"
#include "forms/grid.h"

namespace vantimo::test {

TestApplication::Environment::Environment()
{
    // Also for the test discovery of the build.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "sk_SK.UTF-8");
    // Reaches only QSettings objects made after this call; the folder outlives app_, as members
    // are destroyed in reverse order.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
}

TestApplication::TestApplication(int& argc, char** argv) : app_(argc, argv) { SetUpApplication(app_); }

bool ShowTableOf12To5(TForm1& form, Series series)
{
    FitFontToCaptions(form);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    // Keys are inserted into the text already there, so a form with filled fields would compute
    // other values.
    QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("eUin")), QStringLiteral("12"));
    QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("eUout")), QStringLiteral("5"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    // Triggers the action directly, so no menu opens that would have to be closed again.
    form.findChild<StringGrid*>()->seriesAction(series)->trigger();
    return true;
}

}  // namespace vantimo::test
