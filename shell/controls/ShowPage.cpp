#include "ShowPage.h"

#include <QWidget>

namespace hexaloom {

void showPage(QWidget *page, QWidget *behind)
{
    page->show();
    page->raise();
    behind->hide();
}

} // namespace hexaloom
