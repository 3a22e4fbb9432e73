// The main window. The road of a click on "Spočítať": Button1Click hands the
// two typed texts and the chosen circuit to the Calculation that the window
// owns (calc.Compute); the calculation checks them, runs its search and
// writes every table into its ResultSheet; it returns an Outcome, which
// Apply turns into a focus move, enables the stepping buttons as far as the
// calculation says they are (calc.SteppingEnabled), then refreshes
// the grid "tabulka", which reads every cell from calc.sheet(), and
// last shows the message or error box that the Outcome names. The stepping
// buttons take the same road through calc.Press. A series chosen in the
// grid's menu (SeriesClick) goes to calc.SetSeries, and a table on show is
// asked for again by the road of "Spočítať"; so is one after the circuit's
// settings change in "Parametre obvodu…" (CircuitParametersClick), which go
// to calc.SetCircuitParameters, and the grid then shows each row's parts
// in ohms from calc.CircuitNumbers.
#pragma once

#include <QWidget>

#include "calc/calculation.h"
#include "forms/settings.h"

class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vantimo {

class Bevel;
class CircuitDialog;
class StringGrid;
class TForm2;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The dialog that "O programe" shows, owned by this window.
    TForm2& AboutDialog() { return *about_; }
    // The dialog of "Parametre obvodu…", made when first asked for.
    CircuitDialog& CircuitParametersDialog();

    const Calculation& calculation() const { return calc; }

    // Whether every caption, both of Label1's among them, fits its control
    // with that font.
    bool CaptionsFit(const QFont& font) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QLineEdit* eUin;
    QLineEdit* eUout;
    QPushButton* Button1;
    QRadioButton* rb1;
    QRadioButton* rb2;
    Bevel* Bevel1;
    QLabel* Label1;
    QLabel* Label2;
    StringGrid* tabulka;
    QLabel* Image1;
    QPushButton* Button4;
    QPushButton* Button5;
    QLabel* Image2;
    Bevel* Bevel2;
    QPushButton* Button2;
    QPushButton* Button3;

    void rb1Click();
    void Button1Click();
    void FormCreate();
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void Button4Click();
    void SeriesClick(Series series);
    void CircuitParametersClick();

    void CreateControls();
    void SetTabOrder();
    void ConnectHandlers();
    void Apply(const Outcome& outcome);
    void UseSeries(Series series);
    // Sets the texts' settings on the calculation, or none where a text is
    // refused (a kept setting edited by hand).
    void UseCircuitEntries(const CircuitEntries& entries);
    void UpdateCaption();
    QLineEdit* FieldFor(Field field) const;

    Calculation calc;
    TForm2* about_;
    CircuitDialog* circuitDialog_ = nullptr;
    CircuitEntries circuitEntries_;
};

}  // namespace vantimo
