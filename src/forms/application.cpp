#include "forms/application.h"

#include <QApplication>
#include <QFont>

#include "forms/fontfitting.h"

namespace vantimo {

QString ApplicationTitle() { return QStringLiteral("Vantimo"); }

void SetUpApplication(QApplication& app)
{
    // The name, not the display name: Qt appends a display name to every
    // window title, and the main window's caption must read as it is.
    QApplication::setApplicationName(ApplicationTitle());
    QGuiApplication::setDesktopFileName(QStringLiteral("vantimo"));
    app.setFont(FormFont());
}

}  // namespace vantimo
