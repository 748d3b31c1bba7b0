#pragma once

#include <QLineF>
#include <QList>
#include <QRect>
#include <QWidget>

#include <array>

class QLabel;

namespace hexaloom::astrology {

class TrigramPicture;

// The energy cycle chart: the circle with its centre and eight spokes, the nine
// year numbers at their directions, and the fixed element and trigram captions,
// trigram pictures and compass letters around it. North is at the top.
class EnergyChart : public QWidget {
    Q_OBJECT
public:
    // The chart's own area on the result page, in twips.
    static constexpr int kLeft = 1065;
    static constexpr int kTop = 120;
    static constexpr int kWidth = 7215;
    static constexpr int kHeight = 6990;

    explicit EnergyChart(QWidget *parent = nullptr);

    // lblOrder(k) shows the number of chart position k.
    void setNumbers(const std::array<qint16, 9> &numbers);

    QLabel *numberLabel(int position) const { return m_order.at(position); }
    QLabel *caption(int index) const { return m_captions.at(index); }
    TrigramPicture *trigram(int index) const { return m_trigrams.at(index); }

    // Shape1, Shape2 and Line1 to Line8, in the chart's own pixels.
    QRectF outerCircle() const;
    QRectF innerCircle() const;
    QLineF spoke(int index) const;
    QPointF centre() const;

    // The clockwise angle from north of a chart position 1 to 8.
    static qreal positionAngle(int position);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void placeLabels();
    QPointF unit(qreal angle) const;
    qreal innerRadius(QPointF u) const;
    void placeAt(QWidget *widget, QPointF u, qreal distance);

    std::array<QLabel *, 9> m_order{};
    QList<QLabel *> m_captions;
    QList<TrigramPicture *> m_trigrams;
};

} // namespace hexaloom::astrology
