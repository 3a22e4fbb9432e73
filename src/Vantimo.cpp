// The window program's main block: the application, its two windows and the
// message loop. The menu entry starts it, and so does "Vantimo"
// (src/cli/main.cpp) when it is given no arguments.
#include <thread>

#include <QApplication>
#include <QDBusConnection>

#include "forms/Unit1.h"
#include "forms/application.h"

namespace {

// Set when the main window is created, valid until the program ends. The
// About dialog is the main window's, built when it is first shown.
vantimo::TForm1* Form1 = nullptr;

}  // namespace

int main(int argc, char* argv[])
{
    vantimo::WindowStartGuard guard;  // a display that cannot be opened: one line, exit code 1
    QApplication app(argc, argv);
    guard.Started();
    // On X11 and Wayland, Qt's accessibility bridge connects to the session
    // bus when the first caption is set, and waits for it: milliseconds, more
    // where there is no bus and the autolaunch fails. Connected on a thread
    // of its own, the bus is ready by the time the font database, which comes
    // first, is loaded; the bridge then finds the connection made.
    const QString platform = QGuiApplication::platformName();
    std::thread sessionBus;
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        sessionBus = std::thread([] { QDBusConnection::sessionBus(); });
    vantimo::SetUpApplication(app);
    if (sessionBus.joinable())
        sessionBus.join();

    vantimo::TForm1 mainWindow;
    Form1 = &mainWindow;
    vantimo::FitFontToCaptions(*Form1);

    Form1->show();
    return app.exec();  // until the main window closes
}
