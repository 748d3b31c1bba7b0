/*
 * Gives dialogs a common title bar, modality and font, and centres windows within an area or on
 * their screen.
 */
#include "DialogSetUp.h"

#include "Fonts.h"

#include <QDialog>
#include <QScreen>

namespace hexaloom::inline controls {

void setUpDialog(QDialog &dialog, const QString &caption, DialogFrame frame)
{
    dialog.setWindowTitle(caption);
    dialog.setAccessibleName(caption);
    // CustomizeWindowHint turns off the default title-bar parts, so the ones wanted are listed
    // here.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (frame == DialogFrame::CloseAndMaximize)
        flags |= Qt::WindowMaximizeButtonHint;
    dialog.setWindowFlags(flags);
    dialog.setModal(true);
    dialog.setFont(verdana(8.25));
}

void centreIn(QWidget &window, const QRect &area)
{
    // Its frame counts, once the window has one.
    const QSize outer = window.frameGeometry().size();
    // A 600-wide window in a 1000-wide area starting at 100 lands at 300; a wider one starts at
    // the area's left edge.
    window.move(area.x() + qMax(0, (area.width() - outer.width()) / 2),
                area.y() + qMax(0, (area.height() - outer.height()) / 2));
}

void centreOnScreen(QWidget &window)
{
    if (const QScreen *shownOn = window.screen())
        centreIn(window, shownOn->availableGeometry());
}

} // namespace hexaloom::inline controls
