// Hands each modal box to the handler that the test queued for it; fails the
// test on a box that nobody expected and closes it, so that the test goes on
// instead of hanging in the box's event loop.
#pragma once

#include <deque>
#include <functional>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>

class QDialog;

namespace vantimo::test {

class ModalCatcher : public QObject {
public:
    using Handler = std::function<void(QDialog&)>;

    ModalCatcher();  // armed from here on
    ~ModalCatcher() override;  // fails when an expected box never came

    void Expect(Handler handler) { expected_.push_back(std::move(handler)); }
    int seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Handle(QPointer<QDialog> box);

    std::deque<Handler> expected_;
    int seen_ = 0;
};

// What a plain message box or error box shows.
struct BoxView {
    QString title;
    QString text;
    bool hasIcon = false;  // in the box, left of the text
    QImage icon;
    bool hasWindowIcon = false;  // in the title bar
    QStringList buttons;
    QRect frame;
};
BoxView ReadBox(QDialog& box);

// Whether the window shows an icon in its title bar, as the widget tells it
// and as its platform window, which hands it on to X as _NET_WM_ICON, has it.
bool HasWindowIcon(const QWidget& window);

// A key pressed where the keyboard focus is, as a user would press it.
void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace vantimo::test
