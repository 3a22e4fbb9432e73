#include "forms/application.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>

namespace vantimo {

QString ApplicationTitle() { return QStringLiteral("Vantimo"); }

QFont FormFont()
{
    const QString designed = QStringLiteral("MS Sans Serif");
    // Liberation Sans is a little wider, yet every caption still fits.
    QFont font(QFontDatabase::hasFamily(designed) ? designed : QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

void SetUpApplication(QApplication& app)
{
    // The name, not the display name: Qt appends a display name to every
    // window title, and the main window's caption must read as it is.
    QApplication::setApplicationName(ApplicationTitle());
    QGuiApplication::setDesktopFileName(QStringLiteral("vantimo"));
    app.setFont(FormFont());
}

DecimalSeparator SystemDecimalSeparator()
{
    return DecimalSeparator::FromSetting(QLocale::system().decimalPoint().toStdString());
}

}  // namespace vantimo
