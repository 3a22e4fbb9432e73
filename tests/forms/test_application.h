// The application of the form tests and of the README's pictures: headless
// where no platform is named, as on a Slovak system (the decimal separator of
// its regional settings is a comma), with the settings in a folder of the
// run's own, never the user's, and set up as the main block sets it up.
#pragma once

#include <QApplication>
#include <QTemporaryDir>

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

}  // namespace vantimo::test
