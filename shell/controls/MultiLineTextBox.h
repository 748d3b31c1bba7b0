#pragma once

#include "TextBoxKeys.h"

#include <QTextEdit>

namespace hexaloom::inline controls {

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

} // namespace hexaloom::inline controls
