// The About dialog: shown modally by "O programe", the same dialog each time,
// closed with the cancel result by "OK", Enter, Esc or its close box.
#include <functional>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include "form_fixture.h"

namespace vantimo::test {
namespace {

// One way of closing the open dialog. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct CloseCase {
    const char* name;
    std::function<void(QDialog&)> close;
};
// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

const CloseCase kCloses[] = {
    {"ok_clicked",
     [](QDialog& d) {
         // The search covers only the dialog's own children, so the main window's Button1 cannot
         // be hit instead.
         QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
     }},
    {"enter", [](QDialog& d) { PressKey(d, Qt::Key_Return); }},
    {"esc", [](QDialog& d) { PressKey(d, Qt::Key_Escape); }},
    {"close_box", [](QDialog& d) { d.windowHandle()->close(); }},
};

class AboutTest : public FormTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AboutTest, OpensTwiceUnchangedAndClosesWithTheCancelResult)
{
    // Lives outside the loop so that the second showing is compared with the first.
    QStringList firstTexts;
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        // Registered before the click that opens the dialog, since the checks need it open and
        // modal. The closing comes last for the same reason.
        boxes.Expect([&](QDialog& d) {
            EXPECT_EQ(&d, about);
            EXPECT_EQ(QApplication::activeModalWidget(), &d);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("O programe..."));
            // The position includes the window frame, while the size on the next line is that of
            // the contents alone.
            EXPECT_EQ(d.frameGeometry().topLeft(), QPoint(267, 199));
            EXPECT_EQ(d.size(), QSize(206, 146));
            EXPECT_EQ(d.minimumSize(), d.maximumSize());
            EXPECT_FALSE(HasWindowIcon(d));  // the program's icon is the main window's alone
            EXPECT_EQ(QApplication::focusWidget(), d.findChild<QPushButton*>(QStringLiteral("Button1")));
            QStringList texts;
            // Reading the text as a property lets the labels and the button share one loop without
            // casts.
            for (const char* name : {"Label1", "Label2", "Button1"})
                texts << d.findChild<QWidget*>(QString::fromLatin1(name))->property("text").toString();
            // The first showing fills the list and so matches itself; the comparison tells
            // something only from the second showing on.
            if (firstTexts.isEmpty())
                firstTexts = texts;
            EXPECT_EQ(texts, firstTexts);
            GetParam().close(d);
        });
        about->setResult(QDialog::Accepted);  // so that the cancel result shows
        Click("Button4");
        EXPECT_EQ(about->result(), QDialog::Rejected);
        EXPECT_FALSE(about->isVisible());
        // Activation arrives asynchronously from the window system, so it is awaited before the
        // focus is read.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        EXPECT_EQ(QApplication::focusWidget(), Button("Button4"));
    }
    // Catches a click that opened no dialog: the checks inside the handler would then not have run
    // at all.
    EXPECT_EQ(boxes.seen(), 2);
}

INSTANTIATE_TEST_SUITE_P(Closes, AboutTest, ::testing::ValuesIn(kCloses),
                         [](const auto& info) { return std::string(info.param.name); });

// The dialog in each language.
using AboutLayoutTest = InLanguage<FormTest>;

TEST_P(AboutLayoutTest, LabelsAndButtonStandWhereTheLayoutPutsThemAndTheirTextsFit)
{
    EXPECT_EQ(about->windowTitle(), Said("O programe...", "About..."));
    auto* terms = about->findChild<QLabel*>(QStringLiteral("Label1"));
    auto* credit = about->findChild<QLabel*>(QStringLiteral("Label2"));
    auto* ok = about->findChild<QPushButton*>(QStringLiteral("Button1"));
    // Stops here if a widget is missing, as the lines below dereference all three.
    ASSERT_TRUE(terms && credit && ok);
    EXPECT_EQ(terms->geometry(), QRect(8, 8, 193, 73));
    EXPECT_EQ(credit->geometry(), QRect(8, 88, 132, 13));
    EXPECT_EQ(ok->geometry(), QRect(64, 112, 75, 25));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(terms->wordWrap());
    EXPECT_EQ(terms->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(terms->text(), Said("Tento program môžete voľne a bezplatne používať. "
                                  "Metóda výpočtu a všetky vzorce sú prevzaté z článku "
                                  "v odbornom časopise o elektronike.",
                                  "You may use this program freely and free of charge. "
                                  "The calculation method and all formulas are taken from an article "
                                  "in a specialist electronics journal."));
    EXPECT_EQ(credit->text(), Said("Autor: Vantimo", "Author: Vantimo"));
    const QFontMetrics metrics(about->font());
    // Wraps the text at the label's width of 193; the height of 1000 is only ample room, so the
    // result is the height needed, which must fit the label's 73.
    EXPECT_LE(metrics.boundingRect(QRect(0, 0, 193, 1000), Qt::TextWordWrap, terms->text()).height(), 73);
    EXPECT_LE(metrics.horizontalAdvance(credit->text()), 132);
    // Nonzero if either button is present, so both must be absent.
    EXPECT_FALSE(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutLayoutTest, kBothLanguages, LanguageName);

}  // namespace
}  // namespace vantimo::test
