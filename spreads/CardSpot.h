#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace hexaloom::spreads {

// One card as a spread or The Deck shows it: its picture as it lies, with its
// position's number in a corner when it has one. It takes the focus; the arrow
// keys ask for the card beside it (moveRequested) and Enter, Space or a click
// open it (clicked). What a screen reader says of it is its accessible name.
class CardSpot : public QAbstractButton {
    Q_OBJECT
public:
    explicit CardSpot(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }
    // The number shown in its corner; none when 0.
    void setNumber(int number);
    int number() const { return m_number; }
    // The card index it shows and how it lies.
    int card = -1;
    bool reversed = false;
    int turn = 0;

    QSize sizeHint() const override;

signals:
    void moveRequested(hexaloom::spreads::CardSpot *from, Qt::Key direction);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap m_picture;
    int m_number = 0;
};

// Of the spots, the nearest to from in the direction of the arrow key, or null:
// the nearest centre that lies that way, the distance across counting double,
// and of two about as near the one first in the list. Of two cards on one
// centre (one laid across the other), right goes from the first in the list to
// the second and left back.
CardSpot *spotToward(const QList<CardSpot *> &spots, const CardSpot *from, Qt::Key direction);

} // namespace hexaloom::spreads
