// What assistive technology reads: field names, grid columns and cells, captions.
#include <QAccessible>
#include <QAccessibleTableInterface>

#include "form_fixture.h"

namespace vantimo::test {
namespace {

QAccessibleInterface* Accessible(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible)
        throw std::runtime_error("no accessible interface");
    return accessible;
}

QString Name(QWidget* widget) { return Accessible(widget)->text(QAccessible::Name); }

TEST_F(FormTest, FieldsAreNamedByTheirLabels)
{
    EXPECT_EQ(Name(Edit("eUin")), QStringLiteral("   Vstupné napätie :"));
    EXPECT_EQ(Name(Edit("eUout")), QStringLiteral("Výstupné napätie :"));
    // The name follows the label when the circuit changes.
    Click("rb2");
    EXPECT_EQ(Name(Edit("eUin")), QStringLiteral("Referenčné napätie :"));
}

TEST_F(FormTest, ButtonsAreNamedByTheirCaptions)
{
    const std::pair<const char*, QString> buttons[] = {
        {"Button1", QStringLiteral("Spočítať")},        {"Button2", QStringLiteral("  Nahor")},
        {"Button3", QStringLiteral("   Nadol")},        {"Button4", QStringLiteral("O programe")},
        {"Button5", QStringLiteral("Koniec")},          {"rb1", QStringLiteral("Odporový delič")},
        {"rb2", QStringLiteral("Spätnoväzbový delič")},
    };
    for (const auto& [name, caption] : buttons) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Name(Button(name)), caption);
    }
}

TEST_F(FormTest, GridReadsAsATableWithNamedColumns)
{
    Compute(QStringLiteral("12"), QStringLiteral("5"));
    QAccessibleTableInterface* table = Accessible(Grid())->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columnCount(), 4);
    EXPECT_EQ(table->rowCount(), 24);

    const QString headers[] = {QStringLiteral("  R1"), QStringLiteral("  R2"), QStringLiteral("  Uout"),
                               QStringLiteral(" Chyba %")};
    const QString row1[] = {QStringLiteral("15"), QStringLiteral("10"), QStringLiteral("4,8000"),
                            QStringLiteral("-3,999")};
    for (int column = 0; column < 4; ++column) {
        SCOPED_TRACE(column);
        QAccessibleInterface* cell = table->cellAt(0, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), row1[column]);
        // Not columnHeaderCells(): Qt 6.4 hands out header cells that nobody frees.
        EXPECT_EQ(table->columnDescription(column), headers[column]);
    }
}

}  // namespace
}  // namespace vantimo::test
