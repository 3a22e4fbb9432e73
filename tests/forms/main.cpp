// The form tests run headless, as on a Slovak system: the decimal separator
// of its regional settings is a comma.
#include <gtest/gtest.h>

#include <QApplication>

#include "forms/application.h"

int main(int argc, char** argv)
{
    // Before the application exists, also for the test discovery of the build.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "sk_SK.UTF-8");
    QApplication app(argc, argv);
    vantimo::SetUpApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
