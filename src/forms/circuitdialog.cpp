/*
 * Lets the user type the circuit's settings and judges them at each change. Texts go through
 * ReadCircuitEntries, which trims them, hands each non-empty one to its reader and then has the
 * settings checked together. CheckEntries shows the result in the message line and on "OK", while
 * the validators judge each field by itself. The dialog only holds texts: its user sets them with
 * SetEntries and fetches them with Entries.
 */
#include "forms/circuitdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "common/circuittext.h"

namespace vantimo {
namespace {

// A text of spaces alone becomes empty here and so counts as a setting left off.
std::string Typed(const QString& text) { return text.trimmed().toStdString(); }

// Intermediate while the calculation's reader refuses the text, so that Qt
// keeps the field from counting as done; every keystroke is let in, as a
// refused text may be the start of a good one ("1," on the way to "1,5").
class ReaderValidator : public QValidator {
public:
    using Reader = std::optional<SettingRefusal> (*)(const QString& text);
    // The reader is a plain function pointer, so only lambdas without captures can be passed.
    ReaderValidator(Reader reader, QObject* parent) : QValidator(parent), reader_(reader) {}
    State validate(QString& input, int&) const override { return reader_(input) ? Intermediate : Acceptable; }

private:
    Reader reader_;
};

// Gives the typed readers, whose values differ in type, the one signature that ReaderValidator
// takes. An empty text is no refusal and never reaches the reader, just as in ReadCircuitEntries;
// the two must agree on this.
template<class T>
std::optional<SettingRefusal> RefusalOf(SettingRead<T> (*reader)(std::string_view), const QString& text)
{
    // Kept in a named string because the reader gets only a view of it.
    const std::string typed = Typed(text);
    return typed.empty() ? std::nullopt : reader(typed).refusal;
}

QLineEdit* NewField(QWidget* parent, const char* name, const QString& hint, ReaderValidator::Reader reader)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setPlaceholderText(hint);
    // The field is the validator's parent and deletes it along with itself.
    field->setValidator(new ReaderValidator(reader, field));
    return field;
}

}  // namespace

// Stops at the first refusal, in the order decade, current, tolerance. Settings are then only
// partly filled, and the refused reader's value may already be among them, so a caller must look
// at the refusal before using them.
CircuitEntriesRead ReadCircuitEntries(const CircuitEntries& entries)
{
    CircuitEntriesRead read;
    const std::string decade = Typed(entries.decade), current = Typed(entries.current),
                      tolerance = Typed(entries.tolerance);
    if (!decade.empty()) {
        const SettingRead<int> r = ReadR2Decade(decade);
        read.settings.r2DecadeExponent = r.value;
        if (r.refusal) {
            // The field needs no setting here, as it starts out as Decade.
            read.refusal = r.refusal;
            return read;
        }
    }
    if (!current.empty()) {
        const SettingRead<float> r = ReadCurrent(current);
        read.settings.current = r.value;
        if (r.refusal) {
            read.refusal = r.refusal;
            read.field = CircuitField::Current;
            return read;
        }
    }
    if (!tolerance.empty()) {
        const SettingRead<float> r = ReadTolerancePercent(tolerance);
        read.settings.sourceTolerancePercent = r.value;
        if (r.refusal) {
            read.refusal = r.refusal;
            read.field = CircuitField::Tolerance;
            return read;
        }
    }
    // Reached only when every text that is not empty has read. The assignment is meant: it stores
    // the refusal and tests whether there is one. Refusals other than the two named below fall to
    // the current, such as that of "50u" typed with the decade left empty.
    if ((read.refusal = CheckSettings(read.settings)))
        read.field = *read.refusal == SettingRefusal::DecadeNotPowerOfTen   ? CircuitField::Decade
                     : *read.refusal == SettingRefusal::ToleranceOutOfRange ? CircuitField::Tolerance
                                                                            : CircuitField::Current;
    return read;
}

CircuitDialog::CircuitDialog(QWidget* parent) : QDialog(parent)
{
    // Made in the order of the keyboard's focus: the fields first.
    decade_ = NewField(this, "eDecade", tr("vypnutá; 1, 10 … 1k … 1M"),
                       [](const QString& text) { return RefusalOf(ReadR2Decade, text); });
    current_ = NewField(this, "eCurrent", tr("vypnutý; napr. 50u, -10n, 0,1m"),
                        [](const QString& text) { return RefusalOf(ReadCurrent, text); });
    tolerance_ = NewField(this, "eTolerance", tr("vypnutá; napr. 1"),
                          [](const QString& text) { return RefusalOf(ReadTolerancePercent, text); });
    message_ = new QLabel(this);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Reset,
                                    this);
    setObjectName(QStringLiteral("CircuitDialog"));
    setWindowTitle(tr("Parametre obvodu"));

    // The unit stands in each field's label, which also names the field for
    // assistive technology.
    auto* form = new QFormLayout;
    const auto addRow = [this, form](const QString& caption, QLineEdit* field) {
        auto* label = new QLabel(caption, this);
        // The buddy also makes the letter after "&" in the caption a shortcut to the field.
        label->setBuddy(field);
        form->addRow(label, field);
    };
    addRow(tr("&Dekáda R2 (Ω):"), decade_);
    addRow(tr("&Prúd (A):"), current_);
    addRow(tr("&Tolerancia zdroja (± %):"), tolerance_);
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);
    auto* note = new QLabel(tr("Prúd: záťaže v strede odporového deliča, alebo vývodu regulátora cez R1 "
                               "pri spätnoväzbovom deliči; potrebuje dekádu R2."),
                            this);
    note->setWordWrap(true);

    buttons_->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);  // Enter in a field accepts
    buttons_->button(QDialogButtonBox::Cancel)->setText(tr("Zrušiť"));
    QPushButton* clear = buttons_->button(QDialogButtonBox::Reset);
    clear->setText(tr("&Vymazať"));
    clear->setObjectName(QStringLiteral("clear"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Reset ends neither accepted nor rejected, so it has its own handler and the dialog stays
    // open; the emptied fields count only once "OK" is pressed.
    connect(clear, &QPushButton::clicked, this, [this] {
        SetEntries({});
        decade_->setFocus(Qt::OtherFocusReason);
    });
    // Setting a text from code emits textChanged too, so SetEntries also leads to CheckEntries.
    // The message label and the buttons must exist by then.
    for (QLineEdit* field : {decade_, current_, tolerance_})
        connect(field, &QLineEdit::textChanged, this, &CircuitDialog::CheckEntries);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(message_);
    layout->addWidget(buttons_);
    setMinimumWidth(360);
    // No text has changed yet, so the first state of the message and of "OK" has to be worked out
    // here.
    CheckEntries();
}

void CircuitDialog::showEvent(QShowEvent* event)
{
    // A dialog shown again would otherwise keep the focus where it was last left.
    decade_->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

// Each text that changes runs CheckEntries at once, so a mix of old and new texts may be refused
// for a moment; the check after the last change sees the final set.
void CircuitDialog::SetEntries(const CircuitEntries& entries)
{
    decade_->setText(entries.decade);
    current_->setText(entries.current);
    tolerance_->setText(entries.tolerance);
}

CircuitEntries CircuitDialog::Entries() const
{
    // The texts go out as typed, outer spaces included; trimming is left to the reading.
    return {decade_->text(), current_->text(), tolerance_->text()};
}

QLineEdit* CircuitDialog::FieldOf(CircuitField field) const
{
    switch (field) {
    case CircuitField::Decade: return decade_;
    case CircuitField::Current: return current_;
    case CircuitField::Tolerance: return tolerance_;
    }
    // Reached by no named value; it gives the function a result on every path.
    return decade_;
}

// The refusal stands under the fields and, for assistive technology, in the
// refused field's description; "OK" waits for texts that read.
void CircuitDialog::CheckEntries()
{
    const CircuitEntriesRead read = ReadCircuitEntries(Entries());
    const QString refusal = read.refusal ? SettingRefusalMessage(*read.refusal) : QString();
    message_->setText(refusal);
    // The other fields' descriptions are emptied, so that an earlier refusal does not linger on a
    // field that now reads. The field in the result means something only beside a refusal, hence
    // the test for one first.
    for (QLineEdit* field : {decade_, current_, tolerance_})
        field->setAccessibleDescription(read.refusal && field == FieldOf(read.field) ? refusal : QString());
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!read.refusal);
}

}  // namespace vantimo
