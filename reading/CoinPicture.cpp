#include "CoinPicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace hexaloom::reading {

CoinPicture::CoinPicture(QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void CoinPicture::setSettable(bool on)
{
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    if (!on && hasFocus())
        focusNextChild();
    update();
}

void CoinPicture::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
    event->accept();
}

void CoinPicture::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (m_click.release(this, event))
        emit clicked();
}

void CoinPicture::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void CoinPicture::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Around the picture, which sits in the label's top left corner.
    QStyleOptionFocusRect option;
    option.initFrom(this);
    const QSize shown = pixmap().isNull() ? size() : pixmap().deviceIndependentSize().toSize();
    option.rect = QRect(QPoint(0, 0), shown.boundedTo(size())).adjusted(0, 0, -1, -1);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace hexaloom::reading
