#include "TextBoxKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace hexaloom::inline controls {

int typedCharCode(const QKeyEvent *event)
{
    const int key = event->key();
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    // Alt with a key is a menu or access key, and Delete edits: neither types a character.
    if (event->modifiers().testFlag(Qt::AltModifier) || key == Qt::Key_Delete)
        return 0;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return ctrl ? 127 : 8;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    const QString text = event->text();
    if (text.isEmpty())
        return 0;
    const QChar c = text.at(0);
    if (c == QChar(0x7f))
        return 127;
    if (c.unicode() < 32 && c != QLatin1Char('\t'))
        return c.unicode();
    if (c == QLatin1Char('\t'))
        return 0;
    return c.unicode();
}

TextBoxKeys::TextBoxKeys(QWidget *box)
    : QObject(box)
{
    box->installEventFilter(this);
}

bool TextBoxKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // A key that types a character goes to the filter, not to a shortcut
        // of the window (Ctrl+W would close it); keys that type nothing
        // (Alt with a letter, Ctrl+F4) stay shortcuts.
        if (m_keyPress && typedCharCode(static_cast<QKeyEvent *>(event)) != 0) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        // Alt with a key that is no access key here reaches the box, which would
        // take its character past the filter; it types nothing, as in a dialog.
        // (AltGr, which some keyboards send as Ctrl+Alt, still types.)
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers().testFlag(Qt::AltModifier) && !key->modifiers().testFlag(Qt::ControlModifier) &&
            !key->text().isEmpty()) {
            event->accept();
            return true;
        }
        if (m_keyPress) {
            int code = typedCharCode(key);
            if (code != 0) {
                m_keyPress(code);
                if (code == 0) {
                    event->accept();
                    return true; // discarded
                }
            }
        }
        break;
    }
    case QEvent::FocusIn:
        // After the box has taken the focus itself.
        watched->event(event);
        emit gotFocus();
        return true;
    case QEvent::FocusOut:
        watched->event(event);
        emit lostFocus();
        return true;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace hexaloom::inline controls
