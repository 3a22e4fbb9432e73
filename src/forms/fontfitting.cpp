#include "forms/fontfitting.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include "forms/Unit1.h"
#include "forms/Unit2.h"

namespace vantimo {
namespace {

const QString kDesignedFamily = QStringLiteral("MS Sans Serif");
const QString kWiderFamily = QStringLiteral("Liberation Sans");

}  // namespace

QFont FormFont()
{
    const bool designed = QFontDatabase::hasFamily(kDesignedFamily);
    QFont font(designed ? kDesignedFamily : kWiderFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kLayoutPoints);
    return font;
}

bool IsLayoutFamily(const QFont& font)
{
    const QString family = QFontInfo(font).family();
    return family == kDesignedFamily || family == kWiderFamily;
}

void FitFontToCaptions(TForm1& mainWindow)
{
    QFont font = QApplication::font();  // as SetUpApplication set it
    if (IsLayoutFamily(font))
        return;
    // A substitute is mostly wider: the " :" of the voltage labels would hide
    // under the fields and the radio buttons' captions lose their ends.
    const TForm2& about = mainWindow.AboutDialog();
    for (double points = kLayoutPoints; points > kSmallestPoints; points -= kSubstituteSizeStep) {
        font.setPointSizeF(points);
        if (mainWindow.CaptionsFit(font) && about.CaptionsFit(font))
            break;
    }
    QApplication::setFont(font);
}

}  // namespace vantimo
