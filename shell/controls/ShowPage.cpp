/*
 * Shows and raises one page before hiding the other; both must be non-null.
 */
#include "ShowPage.h"

#include <QWidget>

namespace hexaloom::inline controls {

void showPage(QWidget *page, QWidget *behind)
{
    page->show();
    page->raise();
    behind->hide();
}

} // namespace hexaloom::inline controls
