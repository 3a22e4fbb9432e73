// The form tests run headless, as on a Slovak system: the decimal separator
// of its regional settings is a comma.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "forms/application.h"

namespace {

// Every test starts as a first start does: with no setting of the user's.
class FirstStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { vantimo::UserSettings()->clear(); }
};

}  // namespace

int main(int argc, char** argv)
{
    // Before the application exists, also for the test discovery of the build.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "sk_SK.UTF-8");
    // The settings in a folder of the run's own, never the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    vantimo::SetUpApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FirstStart);
    return RUN_ALL_TESTS();
}
