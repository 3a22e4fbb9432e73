#include "forms/application.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace vantimo {

QString ApplicationTitle() { return QStringLiteral("Vantimo"); }

namespace {

const QString kDesignedFamily = QStringLiteral("MS Sans Serif");
const QString kWiderFamily = QStringLiteral("Liberation Sans");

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

void SetUpApplication(QApplication& app)
{
    // The name, not the display name: Qt appends a display name to every
    // window title, and the main window's caption must read as it is.
    QApplication::setApplicationName(ApplicationTitle());
    QGuiApplication::setDesktopFileName(QStringLiteral("vantimo"));
    app.setFont(FormFont());
}

}  // namespace vantimo
