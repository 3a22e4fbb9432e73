// The decimal sign of the pair rows follows the system's setting: read when
// the window is created and again when the window hears of a change, and
// kept by the rows already written.
#include <QtCore/private/qlocale_p.h>

#include "form_fixture.h"

namespace vantimo::test {
namespace {

// Stands in for the system's regional settings while it lives: another
// decimal sign, everything else as the system has it.
class SystemDecimalSign : public QSystemLocale {
public:
    explicit SystemDecimalSign(const char* sign) : sign_(QString::fromUtf8(sign)) {}
    QVariant query(QueryType type, QVariant in) const override
    {
        return type == DecimalPoint ? QVariant(sign_) : QSystemLocale::query(type, std::move(in));
    }

private:
    QString sign_;
};

void AnnounceLocaleChange(QWidget& window)
{
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&window, &change);
}

using LocaleChangeTest = FormTest;

TEST_F(LocaleChangeTest, TheNextTableTakesTheNewSignAndTheShownOneKeepsItsOwn)
{
    Compute("12", "5");
    ASSERT_EQ(Row(1), QStringList({"15", "10", "4,8000", "-3,999"}));

    const SystemDecimalSign point(".");
    // Read when the change is announced, not at every fill.
    Click("Button3");
    EXPECT_EQ(Row(1), QStringList({"15", "10", "4,8000", "-3,999"}));

    AnnounceLocaleChange(form);
    EXPECT_EQ(Row(1), QStringList({"15", "10", "4,8000", "-3,999"}));
    Click("Button3");
    EXPECT_EQ(Row(1), QStringList({"16", "10", "4.6153", "-7.692"}));
    // The fixed R1 forms of the small decades keep their comma.
    Edit("eUin")->clear();
    Edit("eUout")->clear();
    Compute("5", "3,3");
    EXPECT_EQ(Row(1), QStringList({"5,1", "10", "3.3112", "0.3411"}));
}

// The setting of the system when the window is made, before the fixture's
// window exists and until after it is gone.
struct TwoByteSignAtStartUp {
    SystemDecimalSign sign{"\u066B"};
};
class LocaleAtStartUpTest : public TwoByteSignAtStartUp, public FormTest {};

TEST_F(LocaleAtStartUpTest, TheFirstTableHasTheSignOfTheSystem)
{
    Compute("12", "5");
    EXPECT_EQ(Row(1),
              QStringList({"15", "10", QString::fromUtf8("4\u066B8000"), QString::fromUtf8("-3\u066B999")}));
}

}  // namespace
}  // namespace vantimo::test
