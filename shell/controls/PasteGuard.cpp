/*
 * Installs one event filter on the application that stops pastes and drops without text before
 * they reach an editable multi-line box. For a key press, a middle-button release or a drag event
 * it finds the box concerned, looks for text in the clipboard or the dragged data, and ends the
 * event when there is none. Other events go on to their receiver.
 */
#include "PasteGuard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace hexaloom::inline controls {

namespace {
// The editable multi-line box that an event for this object reaches: the box
// itself (keys) or the box around its viewport (the mouse, drops).
QWidget *editableBoxOf(QObject *object)
{
    // The object itself is tried before its parent, and a null object simply matches nothing.
    for (QObject *candidate : {object, object ? object->parent() : nullptr}) {
        if (auto *edit = qobject_cast<QTextEdit *>(candidate); edit && !edit->isReadOnly())
            return edit;
        if (auto *plain = qobject_cast<QPlainTextEdit *>(candidate); plain && !plain->isReadOnly())
            return plain;
    }
    return nullptr;
}

bool holdsText(const QMimeData *data)
{
    return data && data->hasText();
}

bool clipboardHoldsText(QClipboard::Mode mode)
{
    return holdsText(QGuiApplication::clipboard()->mimeData(mode));
}

const char kPasteGuardName[] = "hexaloomPasteGuard";

class PasteGuard : public QObject {
public:
    explicit PasteGuard(QObject *parent)
        : QObject(parent)
    {
        setObjectName(QLatin1String(kPasteGuardName));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool paste = key->matches(QKeySequence::Paste) ||
                               (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ShiftModifier);
            // The clipboard is asked last, since reading it can mean waiting for another program.
            if (paste && editableBoxOf(watched) && !clipboardHoldsText(QClipboard::Clipboard))
                return swallow(event);
            break;
        }
        case QEvent::MouseButtonRelease:
            // The middle button pastes the selection where the desktop keeps one.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton && editableBoxOf(watched) &&
                QGuiApplication::clipboard()->supportsSelection() && !clipboardHoldsText(QClipboard::Selection))
                return swallow(event);
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            if (editableBoxOf(watched) && !holdsText(static_cast<QDropEvent *>(event)->mimeData())) {
                // Ignoring the event tells the drag's source that the drop is refused; returning
                // true keeps the box from handling it.
                static_cast<QDropEvent *>(event)->ignore();
                return true;
            }
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool swallow(QEvent *event)
    {
        // Accepting matters as well as returning true: an unaccepted key press would be passed on
        // to the parent widget.
        event->accept();
        return true;
    }
};
} // namespace

void guardPastes()
{
    QCoreApplication *app = QCoreApplication::instance();
    // A repeated call finds the first guard by its name and adds no second one; without an
    // application object nothing is installed.
    if (!app || app->findChild<QObject *>(QLatin1String(kPasteGuardName), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new PasteGuard(app));
}

} // namespace hexaloom::inline controls
