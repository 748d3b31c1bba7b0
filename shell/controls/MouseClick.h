#pragma once

class QMouseEvent;
class QWidget;

namespace hexaloom::inline controls {

// Turns the left button's press and release over a widget that is no button (a
// label, a picture) into a click: the release must come over the widget that
// was pressed, so a press dragged off it clicks nothing.
class MouseClick {
public:
    void press(const QMouseEvent *event);
    // Whether this release ends a click on the widget.
    bool release(const QWidget *widget, const QMouseEvent *event);

private:
    bool m_pressed = false;
};

} // namespace hexaloom::inline controls
