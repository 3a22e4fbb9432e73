// The window program's main block: the application, its two windows and the
// message loop. The menu entry starts it, and so does "Vantimo"
// (src/cli/main.cpp) when it is given no arguments.
#include <QApplication>

#include "common/language.h"
#include "forms/Unit1.h"
#include "forms/application.h"
#include "forms/fontfitting.h"
#include "forms/startguard.h"

namespace {

// Set when the main window is created, valid until the program ends. The
// About dialog is the main window's.
vantimo::TForm1* Form1 = nullptr;

}  // namespace

int main(int argc, char* argv[])
{
    vantimo::UseUserLanguage();  // also for the line that says the display cannot be opened
    vantimo::WindowStartGuard guard;  // a display that cannot be opened: one line, exit code 1
    QApplication app(argc, argv);
    guard.Started();
    vantimo::SetUpApplication(app);

    vantimo::TForm1 mainWindow;
    Form1 = &mainWindow;
    vantimo::FitFontToCaptions(*Form1);

    Form1->show();
    return app.exec();  // until the main window closes
}
