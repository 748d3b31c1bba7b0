/*
 * Shows one trigram by passing its stored code and turn to paintTrigram, with the widget's shorter
 * side as the size. The static paint does the same on any painter, without a widget.
 */
#include "TrigramPicture.h"

#include "TrigramDrawing.h"

#include <QPainter>

namespace hexaloom::astrology {

TrigramPicture::TrigramPicture(const QString &code, qreal turn, QWidget *parent)
    : QWidget(parent)
    , m_code(code)
    , m_turn(turn)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TrigramPicture::paint(QPainter &painter, const QString &code, qreal turn, qreal side)
{
    paintTrigram(painter, code, turn, side);
}

void TrigramPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, m_code, m_turn, qMin(width(), height()));
}

} // namespace hexaloom::astrology
