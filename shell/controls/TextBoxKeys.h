#pragma once

#include <functional>
#include <QObject>

class QEvent;
class QKeyEvent;
class QWidget;

namespace hexaloom::inline controls {

// The character code a keystroke types, as a key handler sees it: printable
// characters, Ctrl+letter as 1 to 26, Enter 13, Backspace 8, Escape 27,
// Ctrl+Backspace 127. Keys that type nothing (arrows, Home, Delete, Tab, Alt
// with a key) give 0.
int typedCharCode(const QKeyEvent *event);

// A key handler gets the typed code and may set it to 0 to discard the character.
using KeyPressHandler = std::function<void(int &keyAscii)>;

// What the suite's text boxes add to the toolkit's: a key filter that sees every
// typed character first and may discard it, with no window shortcut taking a
// character the filter would see, and reports of focus coming and going.
class TextBoxKeys : public QObject {
    Q_OBJECT
public:
    explicit TextBoxKeys(QWidget *box);
    void setKeyPress(KeyPressHandler handler) { m_keyPress = std::move(handler); }

signals:
    void gotFocus();
    void lostFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyPressHandler m_keyPress;
};

} // namespace hexaloom::inline controls
