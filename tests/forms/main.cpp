// The form tests' main block: the tests' application (test_application.h),
// and every test as at a first start.
#include <gtest/gtest.h>

#include <QSettings>

#include "forms/settings.h"
#include "test_application.h"

namespace {

// Every test starts as a first start does: with no setting of the user's.
class FirstStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { vantimo::UserSettings()->clear(); }
};

}  // namespace

int main(int argc, char** argv)
{
    const vantimo::test::TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FirstStart);
    return RUN_ALL_TESTS();
}
