#pragma once

#include "MouseClick.h"

#include <functional>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

class QAbstractButton;
class QEvent;
class QKeyEvent;

namespace hexaloom {

// A button by its control name and caption; screen readers name it by its caption.
// Placed in twips.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                        int height);
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QFont &font, int left,
                        int top, int width, int height);
// A label of plain text (a typed name is never read as markup), placed in twips.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width, int height);
// A label of plain text in a font and colour; the caller places it.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                  const QColor &colour = Qt::black);

// The character code a keystroke types, as a key handler sees it: printable
// characters, Ctrl+letter as 1 to 26, Enter 13, Backspace 8, Escape 27,
// Ctrl+Backspace 127. Keys that type nothing (arrows, Home, Delete, Tab, Alt
// with a key) give 0.
int typedCharCode(const QKeyEvent *event);

// A key handler gets the typed code and may set it to 0 to discard the character.
using KeyPressHandler = std::function<void(int &keyAscii)>;

// Shows a caption whose "&" marks an access key and "&&" a literal ampersand.
QString captionText(const QString &caption);

class Label;

// A label to click (a link, a banner): plain text from a caption (whose "&&"
// shows as "&"), in its font, with the pointing hand; wrapping when asked.
// onClick, if given, runs on a click.
Label *makeLinkLabel(QWidget *parent, const QString &name, const QString &caption, const QFont &font, bool wordWrap,
                     std::function<void()> onClick = {});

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

// What the suite's text boxes add to the toolkit's: a key filter that sees every
// typed character first and may discard it, with no window shortcut taking a
// character the filter would see, and reports of focus coming and going.
class TextBoxKeys : public QObject {
    Q_OBJECT
public:
    explicit TextBoxKeys(QWidget *box);
    void setKeyPress(KeyPressHandler handler) { m_keyPress = std::move(handler); }

signals:
    void gotFocus();
    void lostFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyPressHandler m_keyPress;
};

// A single-line text box with a key filter and focus reports. Text pasted or
// dropped into it stays on one line: each line break becomes a blank.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    TextBoxKeys *keys() const { return m_keys; }
    void setKeyPress(KeyPressHandler handler) { m_keys->setKeyPress(std::move(handler)); }

private:
    TextBoxKeys *m_keys;
};

// A multi-line box of plain text whose text keeps CR LF line breaks, with a
// vertical scroll bar. It takes only text from the clipboard or a drop, and
// no more than its limit.
class MultiLineTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const;
    TextBoxKeys *keys() const { return m_keys; }
    void setKeyPress(KeyPressHandler handler) { m_keys->setKeyPress(std::move(handler)); }

    // Shows exactly this many whole lines in the box's height, never a cut one,
    // with a scroll bar only when there is more; arrows scroll a line at a time.
    void setWholeLines(int lines);
    int lineHeight() const { return m_lineHeight; }

    // At most this many characters may be typed or pasted; 0 for no limit.
    void setMaxLength(int length) { m_maxLength = length; }
    int maxLength() const { return m_maxLength; }

signals:
    // A typed character was refused, or a paste cut short, at the limit.
    void limitReached();

protected:
    // With the focus, the box's frame is drawn as the style draws a focused
    // one-line box's, so that a read-only box, which shows no cursor, shows it too.
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void fitWholeLines();
    void applyLineHeight();
    // How many more characters fit in place of the selection.
    int room() const;

    TextBoxKeys *m_keys;
    int m_wholeLines = 0;
    int m_lineHeight = 0;
    int m_maxLength = 0;
};

// Keeps every text box of the application, whoever made it, from pasting data
// that holds no text. A clipboard whose owner has gone offers data without a
// single format, and the toolkit's multi-line boxes read its first format
// without asking whether there is one. One filter on the application sees every
// paste first (Ctrl+V, Shift+Insert, the middle button, a drop); the suite's
// boxes take plain text only, so data without text is nothing to paste.
// Installing it again does nothing.
void guardPastes();

// Paints a widget's background in a colour of its own. Set in its palette, the
// colour would give every control inside a palette of its own, and the style
// would keep new pictures of its buttons and lists in the toolkit's picture
// cache for each window opened, until the cache is full.
void paintBackground(QWidget *widget, const QColor &colour);
// The colour paintBackground gave the widget, or an invalid colour.
QColor paintedBackground(const QWidget *widget);

// Keeps a button's access key working while the page that holds the button is
// hidden: the key then presses it through the window. While the page shows, the
// button's own access key does.
void keepAccessKey(QAbstractButton *button, QWidget *window);

// Shows one page of a window and hides the other, so that neither the Tab key,
// an access key nor a screen reader reaches the page behind.
void showPage(QWidget *page, QWidget *behind);

} // namespace hexaloom
