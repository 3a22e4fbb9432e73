#include "test_application.h"

#include <QSettings>

#include "forms/application.h"

namespace vantimo::test {

TestApplication::Environment::Environment()
{
    // Also for the test discovery of the build.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "sk_SK.UTF-8");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
}

TestApplication::TestApplication(int& argc, char** argv) : app_(argc, argv) { SetUpApplication(app_); }

}  // namespace vantimo::test
