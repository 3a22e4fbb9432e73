// The program's title and the application's set-up, which the main block and
// the tests share.
#pragma once

#include <QString>

class QApplication;

namespace vantimo {

// The title names the program and is the caption of every box.
QString ApplicationTitle();

// Run by the main block before it creates the windows, and by the tests, so
// that both see the same program.
void SetUpApplication(QApplication& app);

}  // namespace vantimo
