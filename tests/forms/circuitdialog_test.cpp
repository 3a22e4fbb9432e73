// The circuit's settings in the window: the dialog refuses a text where it
// is typed, clears, and a cancel keeps what was; an accepted change names
// the settings in the caption, is kept for the next start and computes the
// table on show again, whose rows then show the parts in ohms.
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include "common/circuittext.h"
#include "form_fixture.h"
#include "forms/circuitdialog.h"

namespace vantimo::test {
namespace {

struct TypedCase {
    const char* name;
    const char* decade;
    const char* current;
    const char* tolerance;
    const char* refusal;  // the message under the fields; "" where OK is enabled
    const char* refusedField;  // whose accessible description names it
};

// clang-format off
const TypedCase kTypedCases[] = {
    {"all_empty_is_off",        "",     "",      "",     "",                                                        ""},
    {"regulator",               "100",  "50u",   "1",    "",                                                        ""},
    {"spaces_around_count_not", " 1k ", "-10n",  "0,5",  "",                                                        ""},
    {"decade_not_a_power",      "200",  "",      "",     "Dekáda R2 musí byť 1, 10, 100, 1k, 10k, 100k alebo 1M Ω !", "eDecade"},
    {"decade_too_large",        "10M",  "",      "",     "Dekáda R2 musí byť 1, 10, 100, 1k, 10k, 100k alebo 1M Ω !", "eDecade"},
    {"current_syntax",          "1k",   "5x",    "",     "Nesprávna hodnota prúdu !",                               "eCurrent"},
    {"current_prefix_exponent", "1k",   "1e3u",  "",     "Nesprávna hodnota prúdu !",                               "eCurrent"},
    {"current_too_large",       "1k",   "1e39",  "",     "Hodnota prúdu je príliš veľká !",                         "eCurrent"},
    {"current_without_decade",  "",     "50u",   "",     "Prúd sa dá zadať len spolu s dekádou R2 !",               "eCurrent"},
    {"tolerance_syntax",        "",     "",      "1%",   "Nesprávna hodnota tolerancie !",                          "eTolerance"},
    {"tolerance_100",           "",     "",      "100",  "Tolerancia musí byť aspoň 0 % a menej ako 100 % !",       "eTolerance"},
    {"tolerance_negative",      "",     "",      "-1",   "Tolerancia musí byť aspoň 0 % a menej ako 100 % !",       "eTolerance"},
};
// clang-format on

void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

class CircuitDialogTest : public ::testing::TestWithParam<TypedCase> {
public:
    ModalCatcher boxes;
    TForm1 form;
    CircuitDialog& dialog = form.CircuitParametersDialog();
    QLineEdit* Field(const char* name) { return dialog.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QPushButton* Ok() { return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok); }
};

TEST_P(CircuitDialogTest, RefusesABadTextWhereItIsTyped)
{
    const TypedCase& c = GetParam();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(Field("eDecade"), QString::fromUtf8(c.decade));
    QTest::keyClicks(Field("eCurrent"), QString::fromUtf8(c.current));
    QTest::keyClicks(Field("eTolerance"), QString::fromUtf8(c.tolerance));
    const QString refusal = QString::fromUtf8(c.refusal);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("message"))->text(), refusal);
    EXPECT_EQ(Ok()->isEnabled(), refusal.isEmpty());
    for (const char* name : {"eDecade", "eCurrent", "eTolerance"})
        EXPECT_EQ(Field(name)->accessibleDescription(),
                  std::string_view(name) == c.refusedField ? refusal : QString())
            << name;
    // "Vymazať" empties every field, which is a choice of none.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("clear")), Qt::LeftButton);
    EXPECT_EQ(dialog.Entries(), CircuitEntries{});
    EXPECT_TRUE(Ok()->isEnabled());
    EXPECT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("message"))->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Typed, CircuitDialogTest, ::testing::ValuesIn(kTypedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The dialog as the menu opens it, its fields filled by the handler and
// closed by the key.
class CircuitWindowTest : public FormTest {
public:
    void ChooseSettings(const CircuitEntries& typed, Qt::Key key)
    {
        boxes.Expect([typed, key](QDialog& box) {
            auto* dialog = qobject_cast<CircuitDialog*>(&box);
            ASSERT_TRUE(dialog);
            dialog->SetEntries(typed);
            PressKey(box, key);
        });
        Find<QAction>("circuitParameters")->trigger();
    }
};

using CircuitWindowInLanguage = InLanguage<CircuitWindowTest>;

TEST_P(CircuitWindowInLanguage, NamesKeepsAndAppliesTheSettings)
{
    const QString plainCaption = form.windowTitle();
    EnterRequest(true, "1,25", "5");
    Click("Button1");
    const QStringList plainRow = Row(1);

    ChooseSettings({"100", "50u", "1"}, Qt::Key_Return);
    EXPECT_EQ(form.windowTitle(),
              Said("Optimalizácia odporového deliča v rade E24 (R2 100 Ω, I 50 µA, zdroj ±1 %)",
                   "Resistor divider optimization, E24 series (R2 100 Ω, I 50 µA, source ±1 %)"));
    EXPECT_EQ(Row(1), QStringList({"300", "100", "5,0149", "0,2999"}));  // computed again
    EXPECT_TRUE(Index(2, 1)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .startsWith(Said("Prúd deličom: 12,5 mA", "Divider current: 12,5 mA")));
    EXPECT_EQ(SavedCircuitEntries(), (CircuitEntries{"100", "50u", "1"}));

    // Cancel keeps them, whatever was typed.
    ChooseSettings({"", "", "5"}, Qt::Key_Escape);
    EXPECT_EQ(SavedCircuitEntries(), (CircuitEntries{"100", "50u", "1"}));
    EXPECT_EQ(Row(1), QStringList({"300", "100", "5,0149", "0,2999"}));

    // A new window starts with them.
    {
        TForm1 next;
        EXPECT_EQ(next.windowTitle(), form.windowTitle());
        EXPECT_EQ(next.calculation().circuitParameters(), (CircuitSettings{2, 50e-6F, 1.0F}));
    }

    // Cleared, the window is as without them.
    ChooseSettings({}, Qt::Key_Return);
    EXPECT_EQ(form.windowTitle(), plainCaption);
    EXPECT_EQ(Row(1), plainRow);
    EXPECT_FALSE(UserSettings()->contains(QStringLiteral("obvod/dekada")));
}

INSTANTIATE_TEST_SUITE_P(Languages, CircuitWindowInLanguage, kBothLanguages, LanguageName);

TEST_F(CircuitWindowTest, DropsAKeptSettingThatIsRefused)
{
    SaveCircuitEntries({"200", "", "1"});
    TForm1 next;
    EXPECT_FALSE(next.calculation().circuitParameters().Any());
    EXPECT_EQ(next.windowTitle(), form.windowTitle());
}

}  // namespace
}  // namespace vantimo::test
