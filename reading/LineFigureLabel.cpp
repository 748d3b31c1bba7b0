#include "LineFigureLabel.h"

#include "LineModel.h"

#include <QPainter>
#include <QPainterPath>

namespace hexaloom::reading {

namespace {
// Proportions of the figure within its label.
constexpr qreal kWidthShare = 0.8;  // of the label's width
constexpr qreal kHeightShare = 0.5; // of the label's height
constexpr qreal kGapShare = 0.2;    // of the bar's width, between the two halves
} // namespace

LineFigureLabel::LineFigureLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

LineFigureLabel::Shape LineFigureLabel::shapeOf(const QString &glyph)
{
    if (glyph == core::strYang)
        return Shape::Yang;
    if (glyph == core::strYin)
        return Shape::Yin;
    if (glyph == core::strChangingYang)
        return Shape::ChangingYang;
    if (glyph == core::strChangingYin)
        return Shape::ChangingYin;
    return Shape::None;
}

QList<QRectF> LineFigureLabel::barsFor(Shape shape, const QSizeF &size)
{
    if (shape == Shape::None)
        return {};
    const qreal width = qRound(size.width() * kWidthShare);
    const qreal height = qMax<qreal>(2, qRound(size.height() * kHeightShare));
    const QRectF whole(qRound((size.width() - width) / 2), qRound((size.height() - height) / 2), width, height);
    if (shape == Shape::Yang || shape == Shape::ChangingYang)
        return {whole};
    const qreal half = qRound(width * (1 - kGapShare) / 2);
    return {QRectF(whole.left(), whole.top(), half, height), QRectF(whole.right() - half, whole.top(), half, height)};
}

QRectF LineFigureLabel::markFor(Shape shape, const QSizeF &size)
{
    if (shape != Shape::ChangingYang && shape != Shape::ChangingYin)
        return {};
    // Centred where the yin line has its gap: a cross fits inside the gap, and a
    // ring stands over the bar, a little taller than it, so that it is seen.
    const QList<QRectF> halves = barsFor(Shape::Yin, size);
    const QRectF gap(halves.at(0).right(), halves.at(0).top(), halves.at(1).left() - halves.at(0).right(),
                     halves.at(0).height());
    const qreal side = shape == Shape::ChangingYin ? qMin(gap.width(), gap.height() * 1.6) * 0.6
                                                   : qMin(gap.width() * 0.9, qMin(gap.height() * 1.5, size.height()));
    return QRectF(gap.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
}

void LineFigureLabel::paintEvent(QPaintEvent *)
{
    const Shape shape = shapeOf(text());
    const QList<QRectF> bars = barsFor(shape, size());
    if (bars.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    for (const QRectF &bar : bars)
        painter.fillRect(bar, ink);
    const QRectF mark = markFor(shape, size());
    if (mark.isEmpty())
        return;
    if (shape == Shape::ChangingYang) {
        // The ring's inside shows the background, so that the ring stands out of the bar.
        const qreal pen = qMax<qreal>(1.5, mark.width() / 8);
        painter.setPen(QPen(ink, pen));
        painter.setBrush(palette().color(backgroundRole()));
        painter.drawEllipse(mark.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
    } else {
        painter.setPen(QPen(ink, qMax<qreal>(1.5, mark.width() / 5), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(mark.topLeft(), mark.bottomRight());
        painter.drawLine(mark.topRight(), mark.bottomLeft());
    }
}

} // namespace hexaloom::reading
