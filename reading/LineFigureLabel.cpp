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
    if (shape == Shape::Yang)
        return {whole};
    const qreal half = qRound(width * (1 - kGapShare) / 2);
    return {QRectF(whole.left(), whole.top(), half, height), QRectF(whole.right() - half, whole.top(), half, height)};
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
    if (shape != Shape::ChangingYang && shape != Shape::ChangingYin)
        return;
    // The mark of a changing line, in the middle of the gap.
    const QRectF gap(bars.at(0).right(), bars.at(0).top(), bars.at(1).left() - bars.at(0).right(), bars.at(0).height());
    const qreal side = qMin(gap.width(), gap.height() * 1.6) * 0.6;
    const QRectF mark(gap.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    painter.setPen(QPen(ink, qMax<qreal>(1.5, side / 5), Qt::SolidLine, Qt::RoundCap));
    if (shape == Shape::ChangingYang) {
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(mark);
    } else {
        painter.drawLine(mark.topLeft(), mark.bottomRight());
        painter.drawLine(mark.topRight(), mark.bottomLeft());
    }
}

} // namespace hexaloom::reading
