/*
 * An event filter on the application notices modal dialogs as they are shown and defers the work
 * through a zero timer to Handle, which runs inside the dialog's own loop while the code that
 * opened it waits. Handlers are used up in the order they were queued, one per dialog. The free
 * functions below let a handler inspect the dialog and type into it.
 */
#include "modal_catcher.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace vantimo::test {

ModalCatcher::ModalCatcher() { qApp->installEventFilter(this); }

ModalCatcher::~ModalCatcher()
{
    qApp->removeEventFilter(this);
    EXPECT_TRUE(expected_.empty()) << expected_.size() << " expected box(es) never appeared";
}

bool ModalCatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        auto* box = qobject_cast<QDialog*>(watched);
        // Handled once the box's own event loop runs.
        if (box && box->isModal())
            QTimer::singleShot(0, this, [this, box = QPointer<QDialog>(box)] { Handle(box); });
    }
    return false;
}

void ModalCatcher::Handle(QPointer<QDialog> box)
{
    // The box may have been closed or deleted before the timer fired; it then counts as unseen and
    // uses up no handler.
    if (!box || !box->isVisible())
        return;
    ++seen_;
    // A dialog counts as active while its owner is; wait until it has the focus.
    (void)QTest::qWaitFor([&] { return !box || QApplication::activeWindow() == box; });
    // Waiting runs the event loop, which can delete the box.
    if (!box)
        return;
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected modal box \"" << box->windowTitle().toStdString()
                      << "\": " << ReadBox(*box).text.toStdString();
    } else {
        // Taken off the queue before the call, so that a second modal box opened by this handler
        // gets the next one: with A and B queued, a box opened inside A goes to B.
        const Handler handler = std::move(expected_.front());
        expected_.pop_front();
        handler(*box);
        if (box && box->isVisible())
            ADD_FAILURE() << "the box \"" << box->windowTitle().toStdString() << "\" stayed open";
    }
    if (box && box->isVisible())
        box->reject();
}

BoxView ReadBox(QDialog& box)
{
    BoxView view;
    view.title = box.windowTitle();
    if (auto* text = box.findChild<QLabel*>(QStringLiteral("text")))
        view.text = text->text();
    // Without a label of this name, hasIcon stays false and the image null.
    if (auto* icon = box.findChild<QLabel*>(QStringLiteral("icon"))) {
        view.hasIcon = true;
        view.icon = icon->pixmap().toImage();
    }
    for (auto* button : box.findChildren<QPushButton*>())
        view.buttons << button->text();
    view.frame = box.frameGeometry();
    view.hasWindowIcon = HasWindowIcon(box);
    return view;
}

bool HasWindowIcon(const QWidget& window)
{
    const QWindow* platform = window.windowHandle();
    // The platform window is null until the widget has a native one.
    return !window.windowIcon().isNull() || (platform && !platform->icon().isNull());
}

void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* focus = QApplication::focusWidget();
    // With the focus nowhere or in another window, the key goes to the window itself.
    QWidget* target = focus && focus->window() == &window ? focus : &window;
    QTest::keyClick(target, key, modifiers);
}

}  // namespace vantimo::test
