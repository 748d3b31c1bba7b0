/*
 * Draws a card as a button and turns its keys into signals: the arrow keys go out as
 * moveRequested, Return and Enter become a click. The widget takes the size of its picture, so a
 * new picture changes its geometry as well as its look. That geometry is what spotToward works on
 * when it picks the card an arrow key leads to, comparing the centres of cards that share one
 * parent.
 */
#include "CardSpot.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace hexaloom::spreads {

CardSpot::CardSpot(QWidget *parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void CardSpot::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    resize(sizeHint());
    update();
}

void CardSpot::setNumber(int number)
{
    m_number = number;
    update();
}

QSize CardSpot::sizeHint() const
{
    // With no picture the size is that of a card 120 high: 120 / 1.76 is about 68. With one, the
    // size is in device independent pixels, so that a high resolution picture does not make the
    // widget larger.
    return m_picture.isNull() ? QSize(68, 120) : m_picture.deviceIndependentSize().toSize();
}

void CardSpot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), QColor(0x40, 0x20, 0x60));
    else
        painter.drawPixmap(rect(), m_picture);
    if (m_number > 0) {
        const QString text = QString::number(m_number);
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        // At least as wide as it is high, so that one digit gets a square badge and longer numbers
        // widen it.
        const int side = qMax(metrics.height(), metrics.horizontalAdvance(text) + 6);
        const QRect badge(3, 3, side, metrics.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 190));
        painter.drawRoundedRect(badge, 4, 4);
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, text);
    }
    if (hasFocus() || isChecked()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(hasFocus() ? QColor(0xFF, 0xD0, 0x00) : QColor(0x80, 0xC0, 0xFF), 3));
        // The 3 pixel pen is centred on the outline it draws, so the rectangle is drawn in from
        // the edges to keep the whole frame inside the widget.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void CardSpot::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    // The base class is not called here: it would move the focus by itself on an arrow key.
    case Qt::Key_Down: emit moveRequested(this, Qt::Key(event->key())); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: click(); return;
    default: QAbstractButton::keyPressEvent(event);
    }
}

CardSpot *spotToward(const QList<CardSpot *> &spots, const CardSpot *from, Qt::Key direction)
{
    if (!from)
        return nullptr;
    const QPointF start = QRectF(from->geometry()).center();
    CardSpot *best = nullptr;
    double bestCost = 0;
    // Two costs closer than this are about as near: the pixels' rounding apart.
    const double near = 0.05 * qMin(from->width(), from->height()) + 1;
    for (CardSpot *spot : spots) {
        if (spot == from || spot->isHidden())
            continue;
        const QPointF d = QRectF(spot->geometry()).center() - start;
        double along = 0, across = 0;
        switch (direction) {
        case Qt::Key_Left: along = -d.x(), across = d.y(); break;
        case Qt::Key_Right: along = d.x(), across = d.y(); break;
        case Qt::Key_Up: along = -d.y(), across = d.x(); break;
        case Qt::Key_Down: along = d.y(), across = d.x(); break;
        default: return nullptr;
        }
        // For the right key, a card 100 to the right and 30 down costs 160, while one 30 to the
        // right and 100 down costs 230.
        double cost = along + 2 * qAbs(across);
        if (qAbs(d.x()) < 1 && qAbs(d.y()) < 1) {
            // A card laid across another: right reaches the later one, left
            // the earlier; up and down pass them by.
            const bool later = spots.indexOf(spot) > spots.indexOf(from);
            if (direction == Qt::Key_Up || direction == Qt::Key_Down || later != (direction == Qt::Key_Right))
                continue;
            cost = 0;
        } else if (along <= 0.5) {
            continue;
        }
        // Of two about as near, the one first in the list.
        if (!best || cost < bestCost - near) {
            // With cards of 68 × 120, near is 4.4: a cost of 157 does not displace an earlier 160,
            // but 150 does.
            best = spot;
            bestCost = cost;
        }
    }
    return best;
}

} // namespace hexaloom::spreads
