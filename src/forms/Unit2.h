// The About dialog: terms of use and the source of the method, one "OK".
#pragma once

#include <QDialog>

class QFont;
class QLabel;
class QPushButton;

namespace vantimo {

// Created once and hidden; every showing is modal and closes with the cancel
// result, by "OK", Enter, Esc or the close box.
class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* owner);

    // Whether every caption fits its control with that font.
    bool CaptionsFit(const QFont& font) const;

private:
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button1;
};

}  // namespace vantimo
