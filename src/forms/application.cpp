#include "forms/application.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include "forms/Unit1.h"
#include "forms/Unit2.h"

namespace vantimo {

QString ApplicationTitle() { return QStringLiteral("Vantimo"); }

namespace {

const QString kDesignedFamily = QStringLiteral("MS Sans Serif");
const QString kWiderFamily = QStringLiteral("Liberation Sans");
constexpr double kLayoutPoints = 8;
// Below this a substitute would be unreadable; it is taken even if a caption
// still does not fit.
constexpr double kSmallestPoints = 5;

}  // namespace

QFont FormFont()
{
    // The list of the families costs nothing beyond filling the font database,
    // which the first text needs anyway; asking for one family would also
    // have fontconfig resolve its aliases.
    const bool designed = QFontDatabase::families().contains(kDesignedFamily, Qt::CaseInsensitive);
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

void SetUpApplication(QApplication& app)
{
    // The name, not the display name: Qt appends a display name to every
    // window title, and the main window's caption must read as it is.
    QApplication::setApplicationName(ApplicationTitle());
    QGuiApplication::setDesktopFileName(QStringLiteral("vantimo"));
    app.setFont(FormFont());
}

}  // namespace vantimo
