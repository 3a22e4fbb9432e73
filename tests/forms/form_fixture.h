// A main window with its About dialog, shown and active, driven through its
// real widgets; a modal-box catcher is armed for the whole test.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "common/language.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/fontfitting.h"
#include "forms/grid.h"
#include "forms/settings.h"
#include "modal_catcher.h"

namespace vantimo::test {

// Public, so that the cases of a table can drive it.
class FormTest : public ::testing::Test {
public:
    FormTest()
    {
        FitFontToCaptions(form);  // as the main block does
        form.show();
        Activate();
        about = &form.AboutDialog();
    }

    void Activate()
    {
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    template<class Widget = QWidget>
    Widget* Find(const char* name) const
    {
        auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            throw std::runtime_error(std::string("no control ") + name);
        return widget;
    }
    QLineEdit* Edit(const char* name) const { return Find<QLineEdit>(name); }
    QAbstractButton* Button(const char* name) const { return Find<QAbstractButton>(name); }
    StringGrid* Grid() const { return Find<StringGrid>("tabulka"); }

    void Type(const char* field, const QString& text) { QTest::keyClicks(Edit(field), text); }
    void Click(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }
    // Chooses the circuit and types both voltages, without pressing "Spočítať".
    void EnterRequest(bool feedback, const char* uin, const char* uout)
    {
        if (feedback)
            Click("rb2");
        Type("eUin", QString::fromUtf8(uin));
        Type("eUout", QString::fromUtf8(uout));
    }
    // Arms the catcher for one box, read into the returned view when it shows
    // and closed by the key.
    const BoxView& ExpectBoxClosedBy(Qt::Key key)
    {
        boxes.Expect([this, key](QDialog& box) {
            seenBox = ReadBox(box);
            PressKey(box, key);
        });
        return seenBox;
    }
    void Compute(const QString& uin, const QString& uout)
    {
        Type("eUin", uin);
        Type("eUout", uout);
        Click("Button1");
    }

    // Column, row as the calculation counts them: row 0 is the fixed row; a
    // pair cell's model index.
    QModelIndex Index(int column, int row) const { return Grid()->model()->index(row - 1, column); }
    QString Cell(int column, int row) const
    {
        return row == 0 ? Grid()->model()->headerData(column, Qt::Horizontal).toString()
                        : Index(column, row).data().toString();
    }
    QStringList Row(int row) const
    {
        QStringList texts;
        for (int column = 0; column < 4; ++column)
            texts << Cell(column, row);
        return texts;
    }

    ModalCatcher boxes;  // first in, last out
    BoxView seenBox;
    TForm1 form;
    TForm2* about = nullptr;
};

// The texts of a language for as long as it lives; Slovak again after it.
class LanguageInUse {
public:
    explicit LanguageInUse(Language language) { UseLanguage(language); }
    ~LanguageInUse() { UseLanguage(Language::Slovak); }
    LanguageInUse(const LanguageInUse&) = delete;
    LanguageInUse& operator=(const LanguageInUse&) = delete;
};

// A fixture whose windows are made in the language of the test's parameter
// (instantiated over kBothLanguages, named by LanguageName).
template<class Fixture>
class InLanguage : public ::testing::WithParamInterface<Language>, private LanguageInUse, public Fixture {
public:
    InLanguage() : LanguageInUse(GetParam()) {}

    // The expected text of the test's language.
    static QString Said(const char* slovak, const char* english)
    {
        return QString::fromUtf8(GetParam() == Language::English ? english : slovak);
    }
};

inline const auto kBothLanguages = ::testing::Values(Language::Slovak, Language::English);
inline std::string LanguageName(const ::testing::TestParamInfo<Language>& info)
{
    return info.param == Language::English ? "english" : "slovak";
}

}  // namespace vantimo::test

namespace vantimo {
inline void PrintTo(Language language, std::ostream* out)
{
    *out << (language == Language::English ? "English" : "Slovak");
}
}  // namespace vantimo

// Readable failures for Qt values.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* out) { *out << texts.join(" | ").toStdString(); }
inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
QT_END_NAMESPACE
