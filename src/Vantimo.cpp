// The main block: the command line when there are arguments, otherwise the
// application, its two windows and the message loop.
#include <QApplication>

#include "cli/commandline.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "forms/application.h"

namespace {

// Set when the windows are created, valid until the program ends.
vantimo::TForm1* Form1 = nullptr;
vantimo::TForm2* Form2 = nullptr;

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
    Form2 = new vantimo::TForm2(Form1);  // owned by the main window, hidden
    Form1->SetAboutDialog(Form2);
    vantimo::FitFontToCaptions(*Form1, *Form2);

    Form1->show();
    return app.exec();  // until the main window closes
}
