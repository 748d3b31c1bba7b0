#include "MouseClick.h"

#include <QMouseEvent>
#include <QWidget>

namespace hexaloom::inline controls {

void MouseClick::press(const QMouseEvent *event)
{
    // Another button pressed meanwhile leaves the left one's click as it was.
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

bool MouseClick::release(const QWidget *widget, const QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    return wasPressed && event->button() == Qt::LeftButton && widget->rect().contains(event->position().toPoint());
}

} // namespace hexaloom::inline controls
