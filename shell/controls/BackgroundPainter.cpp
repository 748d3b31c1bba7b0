/*
 * Gives a widget a background colour through an event filter that fills it just before its own
 * paint event runs. The filter is a child of the widget, so it lives exactly as long, and the
 * colour is read back by searching the widget's children.
 */
#include "BackgroundPainter.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace hexaloom::inline controls {

namespace {
// Fills the widget with its colour before the widget paints itself.
class BackgroundPainter : public QObject {
public:
    BackgroundPainter(QWidget *widget, const QColor &colour)
        : QObject(widget)
        , m_colour(colour)
    {
        setObjectName(QStringLiteral("backgroundPainter"));
        widget->installEventFilter(this);
    }
    QColor colour() const { return m_colour; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) {
            auto *widget = static_cast<QWidget *>(watched);
            // This painter ends with the block, before the widget opens its own on the same
            // surface.
            QPainter painter(widget);
            painter.fillRect(widget->rect(), m_colour);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QColor m_colour;
};
} // namespace

void paintBackground(QWidget *widget, const QColor &colour)
{
    widget->setAutoFillBackground(false);
    new BackgroundPainter(widget, colour);
    widget->update();
}

QColor paintedBackground(const QWidget *widget)
{
    for (QObject *child : widget->children()) {
        // The class has no Q_OBJECT macro, so qobject_cast could not tell it apart.
        if (auto *painter = dynamic_cast<BackgroundPainter *>(child))
            return painter->colour();
    }
    return {};
}

} // namespace hexaloom::inline controls
