#pragma once

#include "MouseClick.h"

#include <QLabel>

namespace hexaloom::reading {

// A coin picture of a reading window. A click on it is reported, so that a user
// who tosses real coins can turn it to the face that fell. While the coins are
// set by hand it also takes the focus (Tab stops on it, and a dotted frame shows
// it) and Space turns it over; otherwise it is the plain picture it always was.
class CoinPicture : public QLabel {
    Q_OBJECT
public:
    explicit CoinPicture(QWidget *parent = nullptr);

    // Whether the keyboard reaches the coin.
    void setSettable(bool on);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    MouseClick m_click;
};

} // namespace hexaloom::reading
