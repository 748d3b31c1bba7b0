#include "HexagramFigure.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace hexaloom::inline drawing {

namespace {

// Proportions of one line within its sixth of the figure, as the reading
// windows draw their lines.
constexpr qreal kWidthShare = 0.8;  // of the figure's width
constexpr qreal kHeightShare = 0.5; // of the line's slot
constexpr qreal kGapShare = 0.2;    // of the bar's width, between the halves of a yin line

void paintLine(QPainter &painter, int value, const QRectF &slot, const QColor &ink, const QColor &paper)
{
    const bool yang = value == 7 || value == 9;
    if (!yang && value != 6 && value != 8)
        return;
    const qreal width = slot.width() * kWidthShare;
    const qreal height = qMax<qreal>(2, slot.height() * kHeightShare);
    const QRectF whole(slot.left() + (slot.width() - width) / 2, slot.top() + (slot.height() - height) / 2, width,
                       height);
    const qreal half = width * (1 - kGapShare) / 2;
    const QRectF left(whole.left(), whole.top(), half, height);
    const QRectF right(whole.right() - half, whole.top(), half, height);
    if (yang) {
        painter.fillRect(whole, ink);
    } else {
        painter.fillRect(left, ink);
        painter.fillRect(right, ink);
    }
    if (value != 6 && value != 9)
        return;
    // The mark stands where a yin line has its gap: a cross inside the gap, a
    // ring over the bar, a little taller than it, so that it is seen.
    const QRectF gap(left.right(), whole.top(), right.left() - left.right(), height);
    const qreal side = value == 6 ? qMin(gap.width(), gap.height() * 1.6) * 0.6
                                  : qMin(gap.width() * 0.9, qMin(gap.height() * 1.5, slot.height()));
    const QRectF mark(gap.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    if (value == 9) {
        const qreal pen = qMax<qreal>(1.5, side / 8);
        painter.setPen(QPen(ink, pen));
        painter.setBrush(paper);
        painter.drawEllipse(mark.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
    } else {
        painter.setPen(QPen(ink, qMax<qreal>(1.5, side / 5), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(mark.topLeft(), mark.bottomRight());
        painter.drawLine(mark.topRight(), mark.bottomLeft());
    }
}

} // namespace

void paintHexagramFigure(QPainter &painter, const std::array<int, 6> &values, const QRectF &area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal slot = area.height() / 6;
    for (size_t i = 0; i < values.size(); ++i) {
        // Line 1 is the lowest slot.
        const QRectF line(area.left(), area.top() + (5 - static_cast<qreal>(i)) * slot, area.width(), slot);
        paintLine(painter, values[i], line, Qt::black, Qt::white);
    }
    painter.restore();
}

QByteArray hexagramFigurePng(const std::array<int, 6> &values, int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paintHexagramFigure(painter, values, QRectF(0, 0, width, height));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Black on white: one channel says it all, and a third of the bytes compress faster.
    image.convertTo(QImage::Format_Grayscale8);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace hexaloom::inline drawing
