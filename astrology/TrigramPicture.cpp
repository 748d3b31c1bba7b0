#include "TrigramPicture.h"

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
    // Sized so that the three lines fit inside the square at any turn.
    const qreal length = side * 0.62;
    const qreal thickness = side * 0.13;
    const qreal spacing = side * 0.23;
    const qreal gap = length * 0.24;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(side / 2, side / 2);
    painter.rotate(turn);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int i = 0; i < 3 && i < code.size(); ++i) {
        const qreal y = (i - 1) * spacing - thickness / 2;
        const qreal x = -length / 2;
        if (code.at(i) == QLatin1Char('1')) {
            painter.drawRect(QRectF(x, y, length, thickness));
        } else {
            const qreal half = (length - gap) / 2;
            painter.drawRect(QRectF(x, y, half, thickness));
            painter.drawRect(QRectF(x + half + gap, y, half, thickness));
        }
    }
    painter.restore();
}

void TrigramPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, m_code, m_turn, qMin(width(), height()));
}

} // namespace hexaloom::astrology
