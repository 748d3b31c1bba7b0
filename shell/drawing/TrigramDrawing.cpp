/*
 * Draws three-line figures with QPainter, either onto a caller's painter or into PNG bytes. The
 * PNG route checks its code first, then paints at turn 0 through the same routine, so both share
 * one geometry. The painting routine checks nothing: it draws at most three lines and takes any
 * character but '1' as broken.
 */
#include "TrigramDrawing.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

namespace hexaloom::inline drawing {

void paintTrigram(QPainter &painter, const QString &code, qreal turn, qreal side)
{
    // Sized so that the three lines fit inside the square at any turn.
    const qreal length = side * 0.62;
    // For a side of 100 the lines are 62 long and 13 thick, their tops at -29.5, -6.5 and 16.5
    // from the centre.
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

QByteArray trigramPng(const QString &code, int side)
{
    static const QRegularExpression trigram(QStringLiteral("^[01]{3}$"));
    if (side <= 0 || !trigram.match(code).hasMatch())
        return {};
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is saved.
        QPainter painter(&image);
        paintTrigram(painter, code, 0, side);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace hexaloom::inline drawing
