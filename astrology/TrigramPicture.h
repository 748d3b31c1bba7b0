#pragma once

#include <QString>
#include <QWidget>

namespace hexaloom::astrology {

// A small picture of one trigram: three lines, solid for yang and broken for yin,
// drawn with the bottom line towards the given direction.
class TrigramPicture : public QWidget {
    Q_OBJECT
public:
    // code: three digits from the top line down ("1" yang, "0" yin);
    // turn: clockwise degrees from upright, so that 90 puts the bottom line on the left.
    TrigramPicture(const QString &code, qreal turn, QWidget *parent = nullptr);

    QString code() const { return m_code; }
    qreal turn() const { return m_turn; }

    // Paints the trigram centred on a square of the given side.
    static void paint(QPainter &painter, const QString &code, qreal turn, qreal side);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_code;
    qreal m_turn;
};

} // namespace hexaloom::astrology
