// The main block: the command line when there are arguments, otherwise the
// application, its two windows and the message loop.
#include <QApplication>

#include "cli/commandline.h"
#include "forms/Unit1.h"
#include "forms/application.h"

namespace {

// Set when the main window is created, valid until the program ends. The
// About dialog is the main window's, built when it is first shown.
vantimo::TForm1* Form1 = nullptr;

}  // namespace

int main(int argc, char* argv[])
{
    // Before any GUI object: the command line needs no display at all.
    if (argc > 1)
        return vantimo::RunCommandLine(argc, argv);
    if (!vantimo::CanOpenWindow())
        return vantimo::ReportNoDisplay();  // Qt would abort

    QApplication app(argc, argv);
    vantimo::SetUpApplication(app);

    vantimo::TForm1 mainWindow;
    Form1 = &mainWindow;
    vantimo::FitFontToCaptions(*Form1);

    Form1->show();
    return app.exec();  // until the main window closes
}
