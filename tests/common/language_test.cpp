// Which language the program speaks for the user's settings, as Qt really
// reads them in a process of their own, and the shared texts in both
// languages.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "calc/calculation.h"
#include "calc/extended.h"
#include "common/circuittext.h"
#include "common/language.h"
#include "common/reporttext.h"

namespace vantimo {
namespace {

// A line of a first row's circuit details (CircuitDetailLines).
QString CircuitLine(const CircuitSettings& settings, const char* uin, Circuit circuit, int line)
{
    // Each call computes a table of its own, so the line is written anew in whatever language is
    // in use at that moment.
    Calculation calc;
    // The comma is fixed here, which is why the English texts below also expect 12,5 mA: the
    // separator follows this setting and not the language.
    calc.SetDecimalSeparator(DecimalSeparator::FromSetting(","));
    calc.LoadE24();
    calc.SetCircuitParameters(settings);
    calc.Compute(uin, "5", circuit);
    // Neither pointer is checked, so the settings and voltages passed in must give a table with a
    // first row. The line counts from 0 and must exist: 0 is the divider's current, 1 the pin's or
    // load's current when one is set, and the bands follow.
    return CircuitDetailLines(*calc.sheet().Pair(1), *calc.CircuitNumbers(1)).at(line);
}
// R2's decade 100 Ω, a regulator pin's 50 µA and the reference's ±1 %.
QString FeedbackRowLine(int line) { return CircuitLine({2, 50e-6F, 1.0F}, "1,25", Circuit::Feedback, line); }
// R2's decade 1 kΩ and a load of 1 mA, with Uin's ±0,5 % or without.
QString ResistiveRowLine(int line, std::optional<float> tolerance)
{
    return CircuitLine({3, 1e-3F, tolerance}, "12", Circuit::Resistive, line);
}

// This line and the English one below serve two tests, the child process's third line of output
// and the no_display text, so a change of wording is made once for both.
const char* const kSlovakNoDisplay =
    "Vantimo potrebuje grafický displej; príkazový riadok popíše Vantimo --help.";
const char* const kEnglishNoDisplay =
    "Vantimo needs a graphical display; Vantimo --help describes the command line.";

// The settings are NAME=value pairs parted by spaces, so a value can't hold a space. A variable
// left out is unset, while "LANGUAGE=" sets it to nothing. In the expected choices the first
// Slovak, Czech or English entry of Qt's list decides: de, sk gives Slovak and de, en, sk gives
// English. A list of C alone gives Slovak, and one with only other languages gives English.
struct SettingsCase {
    const char* name;
    const char* settings;  // the only ones of LANGUAGE, LC_ALL, LC_MESSAGES, LANG that are set
    const char* uiLanguages;  // as Qt lists them
    Language language;
};

// clang-format off
const SettingsCase kSettingsCases[] = {
    {"nothing_set",                 "",                                         "C",                                     Language::Slovak},
    {"c_locale",                    "LC_ALL=C",                                 "C",                                     Language::Slovak},
    {"c_utf8_locale",               "LANG=C.UTF-8",                             "C",                                     Language::Slovak},
    {"posix_locale",                "LANG=POSIX",                               "C",                                     Language::Slovak},
    {"empty_language_list",         "LANGUAGE= LANG=C",                         "C",                                     Language::Slovak},
    {"slovak",                      "LANG=sk_SK.UTF-8",                         "sk-SK,sk-Latn-SK,sk",                   Language::Slovak},
    {"slovak_language_alone",       "LANG=sk",                                  "sk,sk-Latn-SK,sk-SK",                   Language::Slovak},
    {"czech",                       "LANG=cs_CZ.UTF-8",                         "cs-CZ,cs-Latn-CZ,cs",                   Language::Slovak},
    {"american",                    "LANG=en_US.UTF-8",                         "en-US,en-Latn-US,en",                   Language::English},
    {"british",                     "LANG=en_GB.UTF-8",                         "en-GB,en-Latn-GB",                      Language::English},
    {"german",                      "LANG=de_DE.UTF-8",                         "de-DE,de-Latn-DE,de",                   Language::English},
    {"unknown_language",            "LANG=xx_YY",                               "xx-YY,C",                               Language::English},
    {"language_list_english",       "LANGUAGE=en",                              "en,en-Latn-US,en-US",                   Language::English},
    {"language_list_over_c_locale", "LANGUAGE=en LC_ALL=C",                     "en,en-Latn-US,en-US",                   Language::English},
    {"language_list_over_lang",     "LANGUAGE=cs LANG=en_US.UTF-8",             "cs,cs-Latn-CZ,cs-CZ",                   Language::Slovak},
    {"german_then_slovak",          "LANGUAGE=de:sk LANG=sk_SK.UTF-8",          "de,de-Latn-DE,de-DE,sk,sk-Latn-SK,sk-SK", Language::Slovak},
    {"german_then_english",         "LANGUAGE=de:en:sk",                        "de,de-Latn-DE,de-DE,en,en-Latn-US,en-US,sk,sk-Latn-SK,sk-SK", Language::English},
    {"lc_all_over_lang",            "LC_ALL=fr_FR.UTF-8 LANG=sk_SK.UTF-8",      "fr-FR,fr-Latn-FR,fr",                   Language::English},
    {"lc_messages_over_lang",       "LC_MESSAGES=de_DE.UTF-8 LANG=sk_SK.UTF-8", "de-DE,de-Latn-DE,de",                   Language::English},
    {"lc_all_over_lc_messages",     "LC_ALL=sk_SK.UTF-8 LC_MESSAGES=en_US.UTF-8", "sk-SK,sk-Latn-SK,sk",                 Language::Slovak},
};
// clang-format on

void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

// The language is chosen in a child process, so a case doesn't change the language of the process
// that runs the tests.
class SettingsTest : public ::testing::TestWithParam<SettingsCase> {};

// The child chooses before any application exists, as both main blocks do,
// and says the no-display line, which the command line writes without one;
// then a core application made afterwards translates with the choice.
TEST_P(SettingsTest, ChoosesTheLanguageAsQtReadsTheSettings)
{
    const SettingsCase& c = GetParam();
    // The child inherits the rest of the environment, such as the paths it may need to start, and
    // differs only in the four variables.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without this the locale of the machine running the tests would leak into the cases:
    // nothing_set would see the user's LANG, and an inherited LANGUAGE would override a case's
    // LANG.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    // Empty parts are skipped, so an empty string sets nothing at all. Each pair is cut at its
    // first equals sign: "LANGUAGE= LANG=C" inserts an empty LANGUAGE and then LANG as C.
    for (const QString& setting : QString::fromLatin1(c.settings).split(u' ', Qt::SkipEmptyParts))
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess child;
    // This has to come before start, as a process takes its environment when it starts.
    child.setProcessEnvironment(environment);
    // The program started is the running test program itself, which needs a QCoreApplication in
    // this process to know its own path. With --print-language it is expected to print four lines.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-language")});
    // False both when the child can't be started and when it outlasts Qt's default time limit.
    ASSERT_TRUE(child.waitForFinished());
    // Every line ends in a newline, so four lines split into five parts, the last one empty.
    const QStringList said = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
    // Must end the case when it fails, because the lines are indexed below. The message shows what
    // the child said instead.
    ASSERT_EQ(said.size(), 5) << said.join(u'|').toStdString();
    const bool english = c.language == Language::English;
    // Checks Qt's own reading before the choice made from it, so a failure tells whether Qt lists
    // the languages differently or the program chooses differently from the same list.
    EXPECT_EQ(said[0], QString::fromLatin1(c.uiLanguages));
    EXPECT_EQ(said[1], QLatin1String(english ? "English" : "Slovak"));
    EXPECT_EQ(said[2], QString::fromUtf8(english ? kEnglishNoDisplay : kSlovakNoDisplay));
    // The leading space belongs to the text. This line comes through the application made after
    // the choice, unlike the no-display line before it.
    EXPECT_EQ(said[3], QLatin1String(english ? " Error %" : " Chyba %"));
}

// Every case starts a process of its own, named after the case in the test's name.
INSTANTIATE_TEST_SUITE_P(Settings, SettingsTest, ::testing::ValuesIn(kSettingsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The text is a function and not a finished string, because it has to be built after the language
// is switched. A QString in the table would be made once, when the table is initialized, in the
// language in use then. The lambdas capture nothing, as they must to convert to a plain function
// pointer.
struct TextCase {
    const char* name;
    QString (*text)();
    const char* slovak;
    const char* english;
};

// clang-format off
const TextCase kTextCases[] = {
    {"input_voltage",       [] { return MessageBoxText(MessageText(Message::InputVoltage)); },
        "Nesprávna hodnota vstupného napätia\n                  Zadajte znovu !",
        "Invalid input voltage\nPlease enter it again!"},
    {"output_voltage",      [] { return MessageBoxText(MessageText(Message::OutputVoltage)); },
        "Nesprávna hodnota výstupného napätia\n                   Zadajte znovu !",
        "Invalid output voltage\nPlease enter it again!"},
    {"resistive_relation",  [] { return MessageBoxText(MessageText(Message::ResistiveRelation)); },
        "Pri odporovom deliči musí byť \nvstupné napätie väčšie ako výstupné !",
        "In a resistive divider, the input voltage\nmust be greater than the output voltage!"},
    {"feedback_relation",   [] { return MessageBoxText(MessageText(Message::FeedbackRelation)); },
        "Pri spätnoväzbovom deliči musí byť \nreferenčné napätie menšie ako výstupné !",
        "In a feedback divider, the reference voltage\nmust be less than the output voltage!"},
    {"no_suitable_ratio",   [] { return MessageBoxText(MessageText(Message::NoSuitableRatio)); },
        "Pre zadané napätia sa nedá nájsť\nvhodný pomer odporov !",
        "No suitable resistor ratio can be found\nfor the voltages entered!"},
    {"fault_stays_english", [] { return ErrorBoxText(FaultText(Fault::DivisionByZero)); },
        "Floating point division by zero.",
        "Floating point division by zero."},
    {"no_display",          [] { return NoDisplayText(); },
        kSlovakNoDisplay,
        kEnglishNoDisplay},
    {"display_not_opened",  [] { return DisplayNotOpenedText(); },
        "Vantimo: grafický displej sa nedá otvoriť; príkazový riadok popíše Vantimo --help.",
        "Vantimo: the graphical display cannot be opened; Vantimo --help describes the command line."},
    {"decade_refused",      [] { return SettingRefusalMessage(SettingRefusal::DecadeNotPowerOfTen); },
        "Dekáda R2 musí byť 1, 10, 100, 1k, 10k, 100k alebo 1M Ω !",
        "R2's decade must be 1, 10, 100, 1k, 10k, 100k or 1M Ω!"},
    {"current_syntax",      [] { return SettingRefusalMessage(SettingRefusal::CurrentSyntax); },
        "Nesprávna hodnota prúdu !",
        "Invalid current!"},
    {"current_too_large",   [] { return SettingRefusalMessage(SettingRefusal::CurrentOutOfRange); },
        "Hodnota prúdu je príliš veľká !",
        "The current is too large!"},
    {"current_no_decade",   [] { return SettingRefusalMessage(SettingRefusal::CurrentWithoutDecade); },
        "Prúd sa dá zadať len spolu s dekádou R2 !",
        "A current can be given only together with R2's decade!"},
    {"tolerance_syntax",    [] { return SettingRefusalMessage(SettingRefusal::ToleranceSyntax); },
        "Nesprávna hodnota tolerancie !",
        "Invalid tolerance!"},
    {"tolerance_range",     [] { return SettingRefusalMessage(SettingRefusal::ToleranceOutOfRange); },
        "Tolerancia musí byť aspoň 0 % a menej ako 100 % !",
        "The tolerance must be at least 0 % and less than 100 %!"},
    {"settings_summary",    [] { return CircuitSettingsSummary({2, -1.5e-3F, 0.5F}, DecimalSeparator::FromSetting(",")); },
        "R2 100 Ω, I -1,5 mA, zdroj ±0,5 %",
        "R2 100 Ω, I -1,5 mA, source ±0,5 %"},
    {"divider_current",     [] { return FeedbackRowLine(0); },
        "Prúd deličom: 12,5 mA",
        "Divider current: 12,5 mA"},
    {"pin_current",         [] { return FeedbackRowLine(1); },
        "Prúd vývodu regulátora: 50 µA",
        "Regulator pin current: 50 µA"},
    {"band_with_reference", [] { return FeedbackRowLine(2); },
        "Odpory ±1 %, referencia ±1 %: Uout 4,8913 … 5,1417 V (-2,17 … 2,83 %)",
        "Resistors ±1 %, reference ±1 %: Uout 4,8913 … 5,1417 V (-2,17 … 2,83 %)"},
    {"load_current",        [] { return ResistiveRowLine(1, 0.5F); },
        "Prúd záťaže: 1 mA",
        "Load current: 1 mA"},
    {"band_with_source",    [] { return ResistiveRowLine(2, 0.5F); },
        "Odpory ±1 %, zdroj ±0,5 %: Uout 5,1027 … 5,2790 V (2,05 … 5,58 %)",
        "Resistors ±1 %, source ±0,5 %: Uout 5,1027 … 5,2790 V (2,05 … 5,58 %)"},
    {"band_alone",          [] { return ResistiveRowLine(2, {}); },
        "Odpory ±1 %: Uout 5,1309 … 5,2502 V (2,62 … 5,00 %)",
        "Resistors ±1 %: Uout 5,1309 … 5,2502 V (2,62 … 5,00 %)"},
};
// clang-format on

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class SharedTextTest : public ::testing::TestWithParam<TextCase> {
protected:
    // The language in use outlives a case, so Slovak is put back even when a case fails or leaves
    // early. Tests that expect Slovak without choosing it, like the row texts in
    // circuittext_test.cpp, depend on this in a shared process.
    ~SharedTextTest() override { UseLanguage(Language::Slovak); }
};

// The same function is called once in each language within one process, so a text kept from its
// first call would fail the second comparison. For fault_stays_english both expectations are the
// same, which pins that this text ignores the switch.
TEST_P(SharedTextTest, ReadsInTheLanguageInUse)
{
    const TextCase& c = GetParam();
    UseLanguage(Language::English);
    EXPECT_EQ(c.text().toStdString(), c.english);
    UseLanguage(Language::Slovak);
    EXPECT_EQ(c.text().toStdString(), c.slovak);
}

// The table's names must stay unique here too, as each one ends a test's name.
INSTANTIATE_TEST_SUITE_P(Texts, SharedTextTest, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantimo
