#include "ProgramFrame.h"

#include <QAction>
#include <QMenu>

namespace hexaloom::inline frame {

ProgramFrame::ProgramFrame(QWidget *parent)
    : QMdiSubWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void ProgramFrame::frame(QWidget *window)
{
    setWidget(window);
    setObjectName(window->objectName() + QStringLiteral("_frame"));
    // The frame takes the window's own title bar buttons (a program window has
    // no maximize); a fixed-size hint leaves it without resize edges or "Size".
    Qt::WindowFlags flags = Qt::SubWindow | Qt::MSWindowsFixedSizeDialogHint;
    if (window->windowFlags().testFlag(Qt::CustomizeWindowHint))
        flags |= window->windowFlags() & ~Qt::WindowType_Mask;
    else
        flags |=
            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);

    if (QMenu *menu = systemMenu()) {
        for (QAction *action : menu->actions()) {
            const QString text = action->text();
            if (text.contains(QStringLiteral("Top"), Qt::CaseInsensitive)) {
                // The frame's own "Stay on Top": the window never stands above the others.
                menu->removeAction(action);
                removeAction(action);
                action->setShortcut(QKeySequence());
            } else if (action->shortcuts() == QKeySequence::keyBindings(QKeySequence::Close)) {
                // Close: Ctrl+F4 on every desktop, not the desktop's own Close keys
                // (Ctrl+W alone on most of them, which a text box types).
                action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
            }
        }
    }
}

} // namespace hexaloom::inline frame
