// QProcess wants an application object for its notifiers. Run with
// --print-language, the program prints what Qt reads from the environment
// and the language chosen from it, then two texts in it: one said before the
// core application exists and one after, for the language test's children.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <QCoreApplication>
#include <QLocale>

#include "common/language.h"
#include "common/reporttext.h"

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--print-language") == 0) {
        const QStringList languages = QLocale::system().uiLanguages();
        const bool english = vantimo::UserLanguage() == vantimo::Language::English;
        vantimo::UseUserLanguage();
        const QByteArray noDisplay = vantimo::NoDisplayText().toUtf8();
        QCoreApplication app(argc, argv);
        const QByteArray header = QCoreApplication::translate("Calculation", " Chyba %").toUtf8();
        std::printf("%s\n%s\n%s\n%s\n", qPrintable(languages.join(u',')), english ? "English" : "Slovak",
                    noDisplay.constData(), header.constData());
        return 0;
    }
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
