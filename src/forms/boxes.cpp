/*
 * Builds and runs the program's modal boxes. ShowMessage and ShowError differ only in the icon
 * they hand to RunBox, which lays out text and button, sizes the box, centres it and passes it to
 * RunModal. RunModal also serves dialogs made elsewhere.
 */
#include "forms/boxes.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "forms/application.h"

namespace vantimo {
namespace {

enum class BoxIcon { None, Stop };

constexpr int kMargin = 12;
constexpr QSize kButtonSize{75, 23};
constexpr int kIconSize = 32;

QScreen* ScreenOf(QWidget* owner) { return owner ? owner->screen() : QGuiApplication::primaryScreen(); }

QLabel* NewTextLabel(QDialog& box, const QString& text, int wrapWidth)
{
    auto* label = new QLabel(&box);
    label->setObjectName(QStringLiteral("text"));
    // Plain text keeps characters such as "<" from being taken for markup, and matches the
    // measuring below, which knows no markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(text);
    // The size of the wrapped text itself; QLabel's own guess wraps early.
    const QRect area(0, 0, wrapWidth, QWIDGETSIZE_MAX);
    label->setFixedSize(label->fontMetrics().boundingRect(area, Qt::TextWordWrap, text).size());
    return label;
}

QLabel* NewStopIcon(QDialog& box)
{
    auto* icon = new QLabel(&box);
    icon->setObjectName(QStringLiteral("icon"));
    const QIcon stop = box.style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box);
    icon->setPixmap(stop.pixmap(kIconSize));
    return icon;
}

QPushButton* NewOkButton(QDialog& box)
{
    auto* ok = new QPushButton(QCoreApplication::translate("vantimo::Boxes", "OK"), &box);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    ok->setFixedSize(kButtonSize);
    // Esc rejects the dialog by itself; OK is also the cancel button.
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    return ok;
}

void RunBox(QWidget* owner, const QString& text, BoxIcon icon)
{
    // The box lives on the stack and owns its label, icon and button, so they all go when the call
    // returns.
    QDialog box(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint);
    box.setWindowTitle(ApplicationTitle());
    box.setWindowIcon(QIcon());  // not the owner's, which Qt would give it
    QScreen* screen = ScreenOf(owner);

    auto* layout = new QGridLayout(&box);
    // Ties the box to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);
    int textColumn = 0;
    if (icon == BoxIcon::Stop) {
        layout->addWidget(NewStopIcon(box), 0, 0, Qt::AlignTop);
        textColumn = 1;
    }
    layout->addWidget(NewTextLabel(box, text, screen->geometry().width() / 2), 0, textColumn);
    // The button spans the whole grid, one column without the icon and two with it, and so stays
    // centred under both.
    layout->addWidget(NewOkButton(box), 1, 0, 1, textColumn + 1, Qt::AlignHCenter);

    // The size must be settled here, as the centring below reckons with it.
    box.adjustSize();
    // The frame counts too; until the box is shown, the owner's tells its size.
    const QSize frame = owner ? owner->frameGeometry().size() - owner->size() : QSize();
    // On an available area of 1920 by 1040 at the origin, a box of 300 by 120 with a frame of 2 by
    // 30 counts as 302 by 150: centre (959, 519) less (150, 74) puts it at (809, 445).
    box.move(screen->availableGeometry().center() - QRect(QPoint(), box.size() + frame).center());
    RunModal(box);
}

}  // namespace

// Blocks until the dialog closes and passes on its result, which a caller can compare with
// QDialog::Accepted. A dialog without a parent leaves the activation alone.
int RunModal(QDialog& dialog)
{
    const int result = dialog.exec();
    if (QWidget* owner = dialog.parentWidget())
        owner->activateWindow();
    return result;
}

void ShowMessage(QWidget* owner, const QString& text) { RunBox(owner, text, BoxIcon::None); }

void ShowError(QWidget* owner, const QString& text) { RunBox(owner, text, BoxIcon::Stop); }

}  // namespace vantimo
