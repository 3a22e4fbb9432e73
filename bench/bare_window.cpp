// The yardstick for the program's start-up and memory: the least a Qt Widgets
// program of this build can show, one window holding one button.
#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("bare");
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QPushButton("OK"));
    window.show();
    return app.exec();
}
