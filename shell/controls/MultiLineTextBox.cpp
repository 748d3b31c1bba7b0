#include "MultiLineTextBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace hexaloom::inline controls {

MultiLineTextBox::MultiLineTextBox(QWidget *parent)
    : QTextEdit(parent)
    , m_keys(new TextBoxKeys(this))
{
    setAcceptRichText(false);
    // Lines break between words only: breaking a long word anywhere as well
    // costs the toolkit time that grows with the square of the word's length
    // (minutes for a pasted megabyte without a blank); a longer word runs on.
    setWordWrapMode(QTextOption::WordWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

void MultiLineTextBox::setText(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
    applyLineHeight();
}

void MultiLineTextBox::setWholeLines(int lines)
{
    m_wholeLines = lines;
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    document()->setDocumentMargin(1);
    fitWholeLines();
}

bool MultiLineTextBox::event(QEvent *event)
{
    const bool handled = QTextEdit::event(event);
    // The frame round the text is this widget's own paint; the text is its viewport's.
    if (event->type() == QEvent::Paint && hasFocus() && frameShape() != QFrame::NoFrame) {
        QPainter painter(this);
        QStyleOptionFrame option;
        option.initFrom(this);
        option.rect = rect();
        option.lineWidth = frameWidth();
        option.midLineWidth = 0;
        option.state |= QStyle::State_HasFocus | QStyle::State_Sunken;
        style()->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter, this);
    }
    return handled;
}

void MultiLineTextBox::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    update(); // the frame
}

void MultiLineTextBox::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    update();
}

void MultiLineTextBox::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    if (m_wholeLines > 0 && event->oldSize().height() != event->size().height())
        fitWholeLines();
}

void MultiLineTextBox::fitWholeLines()
{
    // The box's inner height holds the top margin and the lines; what is left
    // over goes below the viewport, so no part of a further line shows.
    const int margin = qRound(document()->documentMargin());
    const int inner = height() - 2 * frameWidth();
    m_lineHeight = qMax(1, (inner - 2 * margin) / m_wholeLines);
    setViewportMargins(0, 0, 0, qMax(0, inner - 2 * margin - m_wholeLines * m_lineHeight));
    verticalScrollBar()->setSingleStep(m_lineHeight);
    applyLineHeight();
}

void MultiLineTextBox::applyLineHeight()
{
    if (m_wholeLines <= 0)
        return;
    QTextBlockFormat format;
    format.setLineHeight(m_lineHeight, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
}

int MultiLineTextBox::room() const
{
    const int length = document()->characterCount() - 1;
    const QTextCursor cursor = textCursor();
    return m_maxLength - (length - (cursor.selectionEnd() - cursor.selectionStart()));
}

void MultiLineTextBox::keyPressEvent(QKeyEvent *event)
{
    // At the limit a key that types (a character or a line break) is refused;
    // keys that edit or move, and shortcuts, still work.
    const QString typed = event->text();
    const bool types = !typed.isEmpty() && !event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier) &&
                       (typed.at(0).isPrint() || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
    if (m_maxLength > 0 && types && !isReadOnly() && room() <= 0) {
        event->accept();
        emit limitReached();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source && source->hasText() && QTextEdit::canInsertFromMimeData(source);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData *source)
{
    // A clipboard whose owner has gone offers data without a single format, and
    // the toolkit reads the first format without asking whether there is one:
    // no text is nothing to paste. Only text is taken, never markup or pictures.
    if (!source || !source->hasText() || isReadOnly())
        return;
    // A line break is one character in the box, however the clipboard writes it.
    QString pasted = source->text();
    pasted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    pasted.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    bool cut = false;
    if (m_maxLength > 0 && pasted.size() > room()) {
        pasted.truncate(qMax(0, room()));
        cut = true;
    }
    if (!pasted.isEmpty()) {
        insertPlainText(pasted);
        ensureCursorVisible();
    }
    if (cut)
        emit limitReached();
}

QString MultiLineTextBox::text() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

} // namespace hexaloom::inline controls
