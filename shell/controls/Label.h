#pragma once

#include "MouseClick.h"

#include <functional>
#include <QLabel>

namespace hexaloom::inline controls {

// A label that reports clicks and mouse movement over it. Its text is plain
// text, never markup, whatever it shows (a page address from the settings, say).
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget *parent = nullptr);
    Label(const QString &text, QWidget *parent = nullptr);
    // Sets the text from a caption with access-key ampersands.
    void setCaption(const QString &caption);
    void setHandPointer();
    // Lets a wrapping label shrink its font, never below 6 points, until its whole
    // text fits the label's box, so that no words are cut off with other fonts.
    // It shrinks from the font it has when this is called, or from the one
    // setDesignFont() gives it later.
    void setShrinkToFit(bool on);
    // Gives the label its font as designed: the size a label that shrinks to fit
    // starts from.
    void setDesignFont(const QFont &font);

signals:
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refit();
    void fitText();
    bool m_fitPending = false;
    MouseClick m_click;
    bool m_shrinkToFit = false;
    double m_designPoints = 0;
};

// A label to click (a link, a banner): plain text from a caption (whose "&&"
// shows as "&"), in its font, with the pointing hand; wrapping when asked.
// onClick, if given, runs on a click.
Label *makeLinkLabel(QWidget *parent, const QString &name, const QString &caption, const QFont &font, bool wordWrap,
                     std::function<void()> onClick = {});

} // namespace hexaloom::inline controls
