#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

class QKeyEvent;

namespace hexaloom {

// A button by its control name and caption; screen readers name it by its caption.
// Placed in twips.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                        int width, int height);
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QFont &font,
                        int left, int top, int width, int height);
// A label of plain text (a typed name is never read as markup), placed in twips.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                  int height);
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

// A label that reports clicks and mouse movement over it.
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
    void setShrinkToFit(bool on);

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
    bool m_pressed = false;
    bool m_shrinkToFit = false;
    double m_designPoints = 0;
};

// A single-line text box with a key filter and focus reports.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    void setKeyPress(KeyPressHandler handler) { m_keyPress = std::move(handler); }

signals:
    void gotFocus();
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    KeyPressHandler m_keyPress;
};

// A multi-line text box whose text keeps CR LF line breaks, with a vertical scroll bar.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);
    void setText(const QString &text);
    QString text() const;
    void setKeyPress(KeyPressHandler handler) { m_keyPress = std::move(handler); }

signals:
    void gotFocus();
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    KeyPressHandler m_keyPress;
};

} // namespace hexaloom
