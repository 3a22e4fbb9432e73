#include "common/language.h"

#include <mutex>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace vantimo {
namespace {

// The translator of the language in use; none for Slovak. One for the
// program's life, shared by every core application it creates.
QTranslator* translatorInUse = nullptr;

void InstallTranslatorInUse()
{
    if (translatorInUse)
        QCoreApplication::installTranslator(translatorInUse);
}

QTranslator* EnglishTranslator()
{
    static QTranslator* const english = [] {
        auto* translator = new QTranslator;
        // Embedded by the build; a failure would leave the Slovak texts.
        [[maybe_unused]] const bool loaded = translator->load(QStringLiteral(":/i18n/vantimo_en.qm"));
        Q_ASSERT(loaded);
        return translator;
    }();
    return english;
}

}  // namespace

Language LanguageFor(const QStringList& uiLanguages)
{
    if (uiLanguages.isEmpty() || uiLanguages.front() == u"C" || uiLanguages.front() == u"POSIX")
        return Language::Slovak;
    for (const QString& tag : uiLanguages) {
        const QString language = tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (language == u"sk" || language == u"cs")
            return Language::Slovak;
        if (language == u"en")
            return Language::English;
    }
    return Language::English;
}

Language UserLanguage() { return LanguageFor(QLocale::system().uiLanguages()); }

void UseLanguage(Language language)
{
    // From now on every core application's constructor installs it.
    static std::once_flag hooked;
    std::call_once(hooked, [] { qAddPreRoutine(InstallTranslatorInUse); });
    if (translatorInUse && QCoreApplication::instance())
        QCoreApplication::removeTranslator(translatorInUse);
    translatorInUse = language == Language::English ? EnglishTranslator() : nullptr;
    if (QCoreApplication::instance())
        InstallTranslatorInUse();
}

QString Translated(const char* context, const char* source)
{
    if (translatorInUse) {
        const QString text = translatorInUse->translate(context, source);
        if (!text.isNull())
            return text;
    }
    return QString::fromUtf8(source);
}

}  // namespace vantimo
