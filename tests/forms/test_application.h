// The application of the form tests and of the README's pictures: headless
// where no platform is named, as on a Slovak system (the decimal separator of
// its regional settings is a comma), with the settings in a folder of the
// run's own, never the user's, and set up as the main block sets it up.
#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include "calc/series.h"

namespace vantimo {
class TForm1;
}

namespace vantimo::test {

class TestApplication {
public:
    TestApplication(int& argc, char** argv);

private:
    // Made before the application, which reads them.
    struct Environment {
        Environment();
        QTemporaryDir settings;
    } environment_;
    QApplication app_;
};

// The window as the README shows it: fitted to its font, shown, with 12 and
// 5 typed and "Spočítať" pressed, then the series chosen in the grid's menu.
// False when the window was not shown.
bool ShowTableOf12To5(TForm1& form, Series series);

}  // namespace vantimo::test
