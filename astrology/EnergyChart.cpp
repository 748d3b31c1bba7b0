/*
 * Draws the chart and lays out its labels and pictures. The table of directions ties everything
 * together: row d stands at 45 * d degrees and names the caption texts, the chart position and the
 * picture that belong there. The constructor creates the child widgets once; setNumbers changes
 * the nine number texts and runs placeLabels again, because the layout depends on label sizes.
 * paintEvent draws just the two outlines and the spokes, and the children paint themselves on top.
 */
#include "EnergyChart.h"

#include "Fonts.h"
#include "TrigramPicture.h"
#include "Twips.h"

#include <QLabel>
#include <QPainter>
#include <QtMath>

namespace hexaloom::astrology {

using hexaloom::px;

namespace {

// Shape1 and Shape2 on the result page, in twips.
constexpr int kOuterLeft = 2925, kOuterTop = 1980, kOuterSize = 3495;
// Both shapes share the centre 4672.5, 3727.5 in twips (4065 + 1215 / 2 and 2925 + 3495 / 2
// across). innerRadius and spoke rely on this, as they measure from the centre of the outer
// circle.
constexpr int kInnerLeft = 4065, kInnerTop = 3180, kInnerWidth = 1215, kInnerHeight = 1095;

constexpr int kTrigramSide = 450;

// The eight directions clockwise from north, with what stands at each.
struct Direction {
    const char *element;
    const char *trigram;
    const char *letters;
    const char *code; // the trigram from its top line down
    int position;     // chart position, the index of lblOrder
    int picture;      // index of picIChing
};

// The row order is the angle, so rows cannot be reordered freely. Positions 1 to 8 and pictures 0
// to 7 occur once each; position 0 is the centre and has no row.
constexpr Direction kDirections[8] = {
    {"(WATER)", "WATER", "N", "010", 5, 6},  {"(EARTH)", "MOUNTAIN", "NE", "100", 3, 4},
    {"(WOOD)", "THUNDER", "E", "001", 7, 5}, {"(WOOD)", "WIND", "SE", "110", 8, 7},
    {"(FIRE)", "FIRE", "S", "101", 4, 1},    {"(EARTH)", "EARTH", "SW", "000", 6, 0},
    {"(METAL)", "LAKE", "W", "011", 2, 3},   {"(METAL)", "HEAVEN", "NW", "111", 1, 2},
};

// How far a box reaches from its centre in the direction u.
qreal reach(QPointF u, QSizeF size)
{
    // For a box of 40 by 20 this gives 20 towards the east, 10 towards the north and about 21.2 on
    // a diagonal.
    return qAbs(u.x()) * size.width() / 2 + qAbs(u.y()) * size.height() / 2;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->adjustSize();
    return label;
}

} // namespace

EnergyChart::EnergyChart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picChart"));
    hexaloom::placeTwips(this, kLeft, kTop, kWidth, kHeight);

    const QFont numberFont = hexaloom::verdana(21.75, true);
    for (int k = 0; k < 9; ++k) {
        m_order[k] = makeLabel(this, QStringLiteral("lblOrder_%1").arg(k), QString(), numberFont);
        m_order[k]->setAlignment(Qt::AlignCenter);
    }

    const QFont elementFont = hexaloom::verdana(8.25);
    const QFont captionFont = hexaloom::verdana(8.25, true);
    // Filled up front because each pass below writes three entries, d, 8 + d and 16 + d.
    for (int i = 0; i < 24; ++i)
        m_captions << nullptr;
    for (int d = 0; d < 8; ++d) {
        const Direction &dir = kDirections[d];
        m_captions[d] =
            makeLabel(this, QStringLiteral("lblCaption_%1").arg(d), QLatin1String(dir.element), elementFont);
        m_captions[8 + d] =
            makeLabel(this, QStringLiteral("lblCaption_%1").arg(8 + d), QLatin1String(dir.trigram), captionFont);
        m_captions[16 + d] =
            makeLabel(this, QStringLiteral("lblCaption_%1").arg(16 + d), QLatin1String(dir.letters), captionFont);
    }

    for (int i = 0; i < 8; ++i)
        m_trigrams << nullptr;
    for (int d = 0; d < 8; ++d) {
        const Direction &dir = kDirections[d];
        // Turned so that the bottom line faces the centre.
        auto *picture = new TrigramPicture(QLatin1String(dir.code), 45.0 * d, this);
        picture->setObjectName(QStringLiteral("picIChing_%1").arg(dir.picture));
        picture->setAccessibleName(QStringLiteral("%1 trigram").arg(QLatin1String(dir.trigram)));
        picture->resize(px(kTrigramSide), px(kTrigramSide));
        // Stored by picture index, not by direction, so placeLabels has to look it up through the
        // row.
        m_trigrams[dir.picture] = picture;
    }

    placeLabels();
}

void EnergyChart::setNumbers(const std::array<qint16, 9> &numbers)
{
    for (int k = 0; k < 9; ++k) {
        m_order[k]->setText(QString::number(numbers[k]));
        // The label must take its new size before placeLabels measures it.
        m_order[k]->adjustSize();
    }
    placeLabels();
}

QRectF EnergyChart::outerCircle() const
{
    // The constants are measured on the result page; taking off the chart's own corner makes them
    // local.
    return QRectF(px(kOuterLeft) - px(kLeft), px(kOuterTop) - px(kTop), px(kOuterSize), px(kOuterSize));
}

QRectF EnergyChart::innerCircle() const
{
    return QRectF(px(kInnerLeft) - px(kLeft), px(kInnerTop) - px(kTop), px(kInnerWidth), px(kInnerHeight));
}

QPointF EnergyChart::centre() const
{
    return outerCircle().center();
}

qreal EnergyChart::positionAngle(int position)
{
    for (int d = 0; d < 8; ++d) {
        if (kDirections[d].position == position)
            return 45.0 * d;
    }
    // Position 0, or one outside the table, gives 0, the same angle as position 5 in the north.
    return 0;
}

QPointF EnergyChart::unit(qreal angle) const
{
    const qreal r = qDegreesToRadians(angle);
    // Widget y grows downwards, hence the minus: 0 degrees gives (0, -1) and 90 gives (1, 0).
    return QPointF(qSin(r), -qCos(r));
}

qreal EnergyChart::innerRadius(QPointF u) const
{
    const qreal a = innerCircle().width() / 2;
    const qreal b = innerCircle().height() / 2;
    // The distance from the centre to the ellipse along the unit vector u: half the width straight
    // across, half the height straight up, and between the two elsewhere.
    return a * b / qSqrt(qPow(b * u.x(), 2) + qPow(a * u.y(), 2));
}

QLineF EnergyChart::spoke(int index) const
{
    // The spokes run between the directions, so each number has its own sector.
    const QPointF u = unit(22.5 + 45.0 * index);
    const qreal outer = outerCircle().width() / 2;
    return QLineF(centre() + u * innerRadius(u), centre() + u * outer);
}

void EnergyChart::placeAt(QWidget *widget, QPointF u, qreal distance)
{
    const QPointF c = centre() + u * distance;
    widget->move(qRound(c.x() - widget->width() / 2.0), qRound(c.y() - widget->height() / 2.0));
}

// Works outwards along each direction, spacing the items by their own reach so that wide captions
// still clear their neighbours.
void EnergyChart::placeLabels()
{
    const qreal radius = outerCircle().width() / 2;
    const qreal trigramHalf = px(kTrigramSide) / 2.0;

    m_order[0]->move(qRound(centre().x() - m_order[0]->width() / 2.0),
                     qRound(centre().y() - m_order[0]->height() / 2.0));

    for (int d = 0; d < 8; ++d) {
        const Direction &dir = kDirections[d];
        const QPointF u = unit(45.0 * d);

        // Inside the rim: the element, and between it and the centre circle the number.
        QLabel *element = m_captions[d];
        const qreal elementReach = reach(u, element->size());
        const qreal elementAt = radius - 4 - elementReach;
        placeAt(element, u, elementAt);

        QLabel *number = m_order[dir.position];
        const qreal numberReach = reach(u, number->size());
        const qreal nearest = innerRadius(u) + numberReach;
        // The largest distance at which the number still ends before the element begins.
        const qreal farthest = elementAt - elementReach - numberReach;
        // Midway in the gap, but not inside the centre circle: 60 and 80 give 70, while 60 and 40
        // would give 50 and are held at 60.
        placeAt(number, u, qMax(nearest, (nearest + farthest) / 2));

        // Outside the rim: the trigram, its name, then the compass letters.
        const qreal trigramAt = radius + 4 + trigramHalf;
        placeAt(m_trigrams[dir.picture], u, trigramAt);

        QLabel *name = m_captions[8 + d];
        const qreal nameReach = reach(u, name->size());
        const qreal nameAt = trigramAt + trigramHalf + 3 + nameReach;
        placeAt(name, u, nameAt);

        QLabel *letters = m_captions[16 + d];
        placeAt(letters, u, nameAt + nameReach + 3 + reach(u, letters->size()));
    }
}

void EnergyChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(outerCircle());
    painter.drawEllipse(innerCircle());
    for (int i = 0; i < 8; ++i)
        painter.drawLine(spoke(i));
}

} // namespace hexaloom::astrology
