#include "WindowColours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

void keepOwnColours(QWidget *window)
{
    QPalette own = QApplication::palette();
    own.setResolveMask(~QPalette::ResolveMask(0));
    window->setPalette(own);
    window->setAutoFillBackground(true);
}
