/*
 * Builds a dialog whose labels and button stand at fixed places in a window of fixed size, so a
 * longer translation or a larger font gets no extra room; CaptionsFit tells whether a font still
 * suits.
 */
#include "forms/Unit2.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "forms/controls.h"

namespace vantimo {

TForm2::TForm2(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                         | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("O programe..."));
    // An explicit empty icon: without one, Qt gives a window its owner's icon.
    setWindowIcon(QIcon());
    setFixedSize(206, 146);
    move(267, 199);

    Label1 = Place(new QLabel(this), "Label1", {8, 8, 193, 73});
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setText(
        tr("Tento program môžete voľne a bezplatne používať. "
           "Metóda výpočtu a všetky vzorce sú prevzaté z článku "
           "v odbornom časopise o elektronike."));

    Label2 = Place(new QLabel(tr("Autor: Vantimo"), this), "Label2", {8, 88, 132, 13});

    Button1 = Place(new QPushButton(tr("OK"), this), "Button1", {64, 112, 75, 25});
    // As the default button it answers Enter; the focus given to it below lets the space bar press
    // it too.
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    Button1->setFocus();
}

// Reads each text through the "text" property, which QLabel and QPushButton both have, so one loop
// serves both kinds; the first misfit ends it.
bool TForm2::CaptionsFit(const QFont& font) const
{
    const QWidget* const captioned[] = {Label1, Label2, Button1};
    for (const QWidget* control : captioned)
        if (!CaptionFits(*control, control->property("text").toString(), font))
            return false;
    return true;
}

}  // namespace vantimo
