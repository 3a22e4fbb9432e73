// The language of every text the window and the command line show. The
// source texts are Slovak; the other language is English, from
// translations/vantimo_en.ts, compiled into the program's resources.
#pragma once

#include <QString>
#include <QStringList>

namespace vantimo {

enum class Language { Slovak, English };

// The language for the user's languages, best first, as
// QLocale::uiLanguages() lists them: the first of them that the program
// has decides (Czech reads as Slovak); "C" alone, no language set, is
// Slovak; a list of none of them is English.
Language LanguageFor(const QStringList& uiLanguages);

// The user's language, as Qt reads it from LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG.
Language UserLanguage();

// Puts that language's texts in use: its translator goes on the core
// application, now if there is one and otherwise as soon as one is created.
// Slovak needs none, and takes off the one in use.
void UseLanguage(Language language);
inline void UseUserLanguage() { UseLanguage(UserLanguage()); }

// A text of the language in use, also where the core application does not
// exist yet (the lines that say the window cannot be shown). The source is
// UTF-8 and listed for the translations with QT_TRANSLATE_NOOP.
QString Translated(const char* context, const char* source);

}  // namespace vantimo
