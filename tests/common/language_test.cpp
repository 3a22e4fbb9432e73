// Which language the program speaks for the user's settings, as Qt really
// reads them in a process of their own, and the shared texts in both
// languages.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "calc/calculation.h"
#include "calc/extended.h"
#include "common/language.h"
#include "common/reporttext.h"

namespace vantimo {
namespace {

const char* const kSlovakNoDisplay =
    "Vantimo potrebuje grafický displej; príkazový riadok popíše Vantimo --help.";
const char* const kEnglishNoDisplay =
    "Vantimo needs a graphical display; Vantimo --help describes the command line.";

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

class SettingsTest : public ::testing::TestWithParam<SettingsCase> {};

// The child chooses before any application exists, as both main blocks do,
// and says the no-display line, which the command line writes without one;
// then a core application made afterwards translates with the choice.
TEST_P(SettingsTest, ChoosesTheLanguageAsQtReadsTheSettings)
{
    const SettingsCase& c = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (const QString& setting : QString::fromLatin1(c.settings).split(u' ', Qt::SkipEmptyParts))
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-language")});
    ASSERT_TRUE(child.waitForFinished());
    const QStringList said = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n');
    ASSERT_EQ(said.size(), 5) << said.join(u'|').toStdString();
    const bool english = c.language == Language::English;
    EXPECT_EQ(said[0], QString::fromLatin1(c.uiLanguages));
    EXPECT_EQ(said[1], QLatin1String(english ? "English" : "Slovak"));
    EXPECT_EQ(said[2], QString::fromUtf8(english ? kEnglishNoDisplay : kSlovakNoDisplay));
    EXPECT_EQ(said[3], QLatin1String(english ? " Error %" : " Chyba %"));
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsTest, ::testing::ValuesIn(kSettingsCases),
                         [](const auto& info) { return std::string(info.param.name); });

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
};
// clang-format on

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class SharedTextTest : public ::testing::TestWithParam<TextCase> {
protected:
    ~SharedTextTest() override { UseLanguage(Language::Slovak); }
};

TEST_P(SharedTextTest, ReadsInTheLanguageInUse)
{
    const TextCase& c = GetParam();
    UseLanguage(Language::English);
    EXPECT_EQ(c.text(), QString::fromUtf8(c.english));
    UseLanguage(Language::Slovak);
    EXPECT_EQ(c.text(), QString::fromUtf8(c.slovak));
}

INSTANTIATE_TEST_SUITE_P(Texts, SharedTextTest, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantimo
