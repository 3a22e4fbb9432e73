#include "forms/Unit1.h"

#include <limits>

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "common/circuittext.h"
#include "common/locale.h"
#include "forms/Unit2.h"
#include "forms/boxes.h"
#include "forms/circuitdialog.h"
#include "forms/controls.h"
#include "forms/grid.h"
#include "forms/settings.h"

namespace vantimo {
namespace {

// Label1's two captions, translated where they are set.
const char* const kInputCaption = QT_TRANSLATE_NOOP("vantimo::TForm1", "   Vstupné napätie :");
const char* const kReferenceCaption = QT_TRANSLATE_NOOP("vantimo::TForm1", "Referenčné napätie :");
constexpr QRect kDrawingPlace{288, 152, 97, 105};

// The fields take text of any length, as the calculation reads it whole;
// Qt's default limit would silently cut a long pasted text at 32,767.
QLineEdit* NewField(QWidget* parent, const char* name, QRect geometry)
{
    auto* field = Place(new QLineEdit(parent), name, geometry);
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

QPushButton* NewButton(QWidget* parent, const char* name, QRect geometry, const QString& caption)
{
    auto* button = Place(new QPushButton(caption, parent), name, geometry);
    PressedByEnter(button);
    return button;
}

QPushButton* NewStepButton(QWidget* parent, const char* name, int top, const QString& caption,
                           const QString& glyph)
{
    auto* button = NewButton(parent, name, {312, top, 73, 25}, caption);
    button->setIcon(QIcon(QPixmap(glyph)));  // Qt greys it while the button is disabled
    button->setIconSize({10, 15});
    button->setEnabled(false);
    return button;
}

QIcon ProgramIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap(QStringLiteral(":/vantimo_32.xpm")));
    icon.addPixmap(QPixmap(QStringLiteral(":/vantimo_16.xpm")));
    return icon;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(ProgramIcon());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFixedSize(393, 357);
    move(194, 108);

    CreateControls();
    SetTabOrder();
    ConnectHandlers();
    calc.SetDecimalSeparator(SystemDecimalSeparator());
    FormCreate();
    about_ = new TForm2(this);
}

// Back to front: each control is drawn over the ones created before it.
void TForm1::CreateControls()
{
    Bevel1 = Place(new Bevel(this), "Bevel1", {0, 0, 393, 57});
    Label1 = Place(new QLabel(this), "Label1", {144, 8, 92, 13});
    SetAutoSizedCaption(Label1, tr(kInputCaption));
    Label2 = Place(new QLabel(this), "Label2", {152, 32, 88, 13});
    SetAutoSizedCaption(Label2, tr("Výstupné napätie :"));
    Image1 = Place(NewDrawing(QStringLiteral(":/resistive_divider.xpm"), this), "Image1", kDrawingPlace);
    Image2 = Place(NewDrawing(QStringLiteral(":/feedback_divider.xpm"), this), "Image2", kDrawingPlace);
    Image2->hide();
    Bevel2 = Place(new Bevel(this), "Bevel2", {282, 144, 110, 121});
    eUin = NewField(this, "eUin", {248, 8, 49, 21});
    eUout = NewField(this, "eUout", {248, 32, 49, 21});
    Button1 = NewButton(this, "Button1", {312, 16, 73, 25}, tr("Spočítať"));
    rb1 = Place(new QRadioButton(tr("Odporový delič"), this), "rb1", {8, 8, 113, 17});
    rb1->setChecked(true);
    rb2 = Place(new QRadioButton(tr("Spätnoväzbový delič"), this), "rb2", {8, 31, 129, 17});
    tabulka = Place(new StringGrid(calc.sheet(), this), "tabulka", {0, 57, 279, 300});
    Button4 = NewButton(this, "Button4", {312, 280, 73, 25}, tr("O programe"));
    Button5 = NewButton(this, "Button5", {312, 320, 73, 25}, tr("Koniec"));
    Button2 = NewStepButton(this, "Button2", 72, tr("  Nahor"), QStringLiteral(":/arrow_up.xpm"));
    Button3 = NewStepButton(this, "Button3", 112, tr("   Nadol"), QStringLiteral(":/arrow_down.xpm"));
    // Assistive technology names each field by the label in front of it.
    Label1->setBuddy(eUin);
    Label2->setBuddy(eUout);
}

// Of the radio buttons, only the checked one is a tab stop.
void TForm1::SetTabOrder()
{
    QWidget* const order[] = {eUin, eUout, Button1, rb1, rb2, tabulka, Button4, Button5, Button2, Button3};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    TabStopOnChecked({rb1, rb2});
    eUin->setFocus();
}

void TForm1::ConnectHandlers()
{
    // On becoming selected only: a click on the selected button runs nothing.
    const auto becameSelected = [this](bool checked) {
        if (checked)
            rb1Click();
    };
    connect(rb1, &QRadioButton::toggled, this, becameSelected);
    connect(rb2, &QRadioButton::toggled, this, becameSelected);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(tabulka, &StringGrid::SeriesChosen, this, &TForm1::SeriesClick);
    connect(tabulka, &StringGrid::CircuitParametersChosen, this, &TForm1::CircuitParametersClick);
    tabulka->SetCircuitSource([this](int row) { return calc.CircuitNumbers(row); });
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange) {
        calc.SetDecimalSeparator(SystemDecimalSeparator());
        UpdateCaption();
    }
    if (event->type() == QEvent::FontChange) {  // the children have the new font already
        SetAutoSizedCaption(Label1, Label1->text());
        SetAutoSizedCaption(Label2, Label2->text());
    }
    QWidget::changeEvent(event);
}

bool TForm1::CaptionsFit(const QFont& font) const
{
    if (!CaptionFits(*Label1, tr(kInputCaption), font) || !CaptionFits(*Label1, tr(kReferenceCaption), font))
        return false;
    const QWidget* const captioned[] = {Label2, rb1, rb2, Button1, Button2, Button3, Button4, Button5};
    for (const QWidget* control : captioned)
        if (!CaptionFits(*control, control->property("text").toString(), font))
            return false;
    return true;
}

void TForm1::rb1Click()
{
    const bool resistive = rb1->isChecked();
    SetAutoSizedCaption(Label1, tr(resistive ? kInputCaption : kReferenceCaption));
    Image1->setVisible(resistive);
    Image2->setVisible(!resistive);
    FocusAndSelectAll(eUin);
}

void TForm1::Button1Click()
{
    const Circuit circuit = rb1->isChecked() ? Circuit::Resistive : Circuit::Feedback;
    Apply(calc.Compute(eUin->text().toStdString(), eUout->text().toStdString(), circuit));
}

void TForm1::FormCreate()
{
    calc.LoadE24();
    UseCircuitEntries(SavedCircuitEntries());
    UseSeries(SavedSeries());
}

// The series a later fill takes, shown in the caption and the grid's menu;
// the grid gets the series' rows, empty.
void TForm1::UseSeries(Series series)
{
    calc.SetSeries(series);
    UpdateCaption();
    tabulka->ShowSeries(series);
    tabulka->Refresh();
}

// The table on show, if any, is computed again as "Spočítať" with the same
// fields would, in the series chosen; its choice is kept for the next start.
void TForm1::SeriesClick(Series series)
{
    if (series == calc.series())
        return;
    const bool tableShown = calc.TableShown();
    UseSeries(series);
    SaveSeries(series);
    if (tableShown)
        Button1Click();
}

// The series, and the circuit's settings in force where any is.
void TForm1::UpdateCaption()
{
    const QLatin1String series(Describe(calc.series()).name);
    const QString settings = CircuitSettingsSummary(calc.circuitParameters(), SystemDecimalSeparator());
    setWindowTitle(settings.isEmpty()
                       ? tr("Optimalizácia odporového deliča v rade %1").arg(series)
                       : tr("Optimalizácia odporového deliča v rade %1 (%2)").arg(series, settings));
}

void TForm1::UseCircuitEntries(const CircuitEntries& entries)
{
    const CircuitEntriesRead read = ReadCircuitEntries(entries);
    circuitEntries_ = read.refusal ? CircuitEntries{} : entries;
    calc.SetCircuitParameters(read.refusal ? CircuitSettings{} : read.settings);
    UpdateCaption();
}

CircuitDialog& TForm1::CircuitParametersDialog()
{
    if (!circuitDialog_)
        circuitDialog_ = new CircuitDialog(this);
    return *circuitDialog_;
}

// As a series chosen: the table on show is computed again with the new
// settings, which are kept for the next start.
void TForm1::CircuitParametersClick()
{
    CircuitDialog& dialog = CircuitParametersDialog();
    dialog.SetEntries(circuitEntries_);
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    const CircuitEntries entries = dialog.Entries();
    if (entries == circuitEntries_)
        return;
    UseCircuitEntries(entries);
    SaveCircuitEntries(circuitEntries_);
    if (calc.TableShown())
        Button1Click();
}

void TForm1::Button2Click() { Apply(calc.Press(Step::Up)); }

void TForm1::Button3Click() { Apply(calc.Press(Step::Down)); }

void TForm1::Button5Click() { close(); }

void TForm1::Button4Click() { RunModal(AboutDialog()); }

void TForm1::Apply(const Outcome& outcome)
{
    Button2->setEnabled(calc.SteppingEnabled());
    Button3->setEnabled(calc.SteppingEnabled());
    if (outcome.focusGrid)
        tabulka->setFocus(Qt::OtherFocusReason);
    // Before any box, so that the grid behind it shows what was written,
    // also the cells written before a fault.
    tabulka->Refresh();
    if (outcome.message) {
        ShowMessage(this, MessageBoxText(MessageText(*outcome.message)));
        FocusAndSelectAll(FieldFor(MessageFocus(*outcome.message)));
    }
    if (outcome.fault)
        ShowError(this, ErrorBoxText(FaultText(*outcome.fault)));
}

QLineEdit* TForm1::FieldFor(Field field) const { return field == Field::Uin ? eUin : eUout; }

}  // namespace vantimo
