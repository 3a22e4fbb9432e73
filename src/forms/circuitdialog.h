// The dialog "Parametre obvodu…": the circuit's three settings as the user
// types them (R2's decade, the current, the source's or reference's
// tolerance), each read by the calculation's own reader as it is typed; a
// refused text is named in a line under the fields and "OK" waits until
// every field reads. An empty field leaves its setting off; "Vymazať"
// empties them all.
#pragma once

#include <optional>

#include <QDialog>
#include <QString>

#include "calc/circuitparts.h"
#include "forms/settings.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace vantimo {

enum class CircuitField { Decade, Current, Tolerance };

// The settings that the texts give (spaces around a text do not count), or
// the first refusal and the field it belongs to: a text's own, else
// CheckSettings's (a current without R2's decade belongs to the current).
struct CircuitEntriesRead {
    CircuitSettings settings;
    std::optional<SettingRefusal> refusal;
    CircuitField field = CircuitField::Decade;
};
CircuitEntriesRead ReadCircuitEntries(const CircuitEntries& entries);

class CircuitDialog : public QDialog {
    Q_OBJECT

public:
    explicit CircuitDialog(QWidget* parent);

    // The texts shown, and what they read as.
    void SetEntries(const CircuitEntries& entries);
    CircuitEntries Entries() const;

protected:
    void showEvent(QShowEvent* event) override;  // the keyboard starts in the first field

private:
    void CheckEntries();
    QLineEdit* FieldOf(CircuitField field) const;

    QLineEdit* decade_;
    QLineEdit* current_;
    QLineEdit* tolerance_;
    QLabel* message_;
    QDialogButtonBox* buttons_;
};

}  // namespace vantimo
