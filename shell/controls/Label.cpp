#include "Label.h"

#include "AccessKeys.h"

#include <QFontMetrics>
#include <QMouseEvent>

namespace hexaloom::inline controls {

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
}

Label::Label(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
}

void Label::setCaption(const QString &caption)
{
    setText(captionText(caption));
    refit();
}

void Label::setShrinkToFit(bool on)
{
    m_shrinkToFit = on;
    m_designPoints = font().pointSizeF();
    refit();
}

void Label::setDesignFont(const QFont &font)
{
    setFont(font);
    m_designPoints = font.pointSizeF();
    refit();
}

void Label::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    refit();
}

void Label::showEvent(QShowEvent *event)
{
    if (m_fitPending)
        fitText();
    QLabel::showEvent(event);
}

void Label::refit()
{
    // Measuring loads fonts, which is slow: a hidden label waits until it shows.
    m_fitPending = m_shrinkToFit;
    if (m_fitPending && isVisible())
        fitText();
}

void Label::fitText()
{
    m_fitPending = false;
    if (!m_shrinkToFit || m_designPoints <= 0 || text().isEmpty() || width() <= 0)
        return;
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect box = contentsRect();
    QFont f = font();
    auto fits = [&](double points) {
        f.setPointSizeF(points);
        const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, box.width(), 100000), flags, text());
        return need.height() <= box.height() && need.width() <= box.width();
    };
    // The largest size in quarter points from 6 up to the design size that fits,
    // tried from the design size down: each size of its own in pixels loads a
    // font, and the size that fits is mostly the design size or a step or two
    // below it, so this loads fewer fonts than halving the range.
    int low = qRound(m_designPoints * 4);
    while (low > 24 && !fits(low / 4.0))
        --low;
    f.setPointSizeF(low / 4.0);
    if (f != font())
        setFont(f);
}

void Label::setHandPointer()
{
    setCursor(Qt::PointingHandCursor);
}

// A label takes its own mouse events: a plain QLabel lets them through to its
// container, so a label on a clickable picture would run both click handlers,
// and the container would see every move over the label.
void Label::mousePressEvent(QMouseEvent *event)
{
    m_click.press(event);
    QLabel::mousePressEvent(event);
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_click.release(this, event);
    QLabel::mouseReleaseEvent(event);
    event->accept();
    if (click)
        emit clicked();
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    event->accept();
    emit mouseMoved();
}

Label *makeLinkLabel(QWidget *parent, const QString &name, const QString &caption, const QFont &font, bool wordWrap,
                     std::function<void()> onClick)
{
    auto *label = new Label(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setWordWrap(wordWrap);
    label->setCaption(caption);
    label->setHandPointer();
    if (onClick)
        QObject::connect(label, &Label::clicked, label, std::move(onClick));
    return label;
}

} // namespace hexaloom::inline controls
