#include "Controls.h"

#include "Twips.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QValidator>

namespace hexaloom {

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                        int height)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(captionText(caption));
    // Enter presses the button that has the focus, in every window, as Space does.
    button->setAutoDefault(true);
    placeTwips(button, left, top, width, height);
    return button;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QFont &font, int left,
                        int top, int width, int height)
{
    QPushButton *button = makeButton(parent, name, caption, left, top, width, height);
    button->setFont(font);
    return button;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width, int height)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    placeTwips(label, left, top, width, height);
    return label;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

int typedCharCode(const QKeyEvent *event)
{
    const int key = event->key();
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    // Alt with a key is a menu or access key, and Delete edits: neither types a character.
    if (event->modifiers().testFlag(Qt::AltModifier) || key == Qt::Key_Delete)
        return 0;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return ctrl ? 127 : 8;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    const QString text = event->text();
    if (text.isEmpty())
        return 0;
    const QChar c = text.at(0);
    if (c == QChar(0x7f))
        return 127;
    if (c.unicode() < 32 && c != QLatin1Char('\t'))
        return c.unicode();
    if (c == QLatin1Char('\t'))
        return 0;
    return c.unicode();
}

QString captionText(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        shown += caption.at(i);
    }
    return shown;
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
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    event->accept();
    emit mouseMoved();
}

TextBoxKeys::TextBoxKeys(QWidget *box)
    : QObject(box)
{
    box->installEventFilter(this);
}

bool TextBoxKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // A key that types a character goes to the filter, not to a shortcut
        // of the window (Ctrl+W would close it); keys that type nothing
        // (Alt with a letter, Ctrl+F4) stay shortcuts.
        if (m_keyPress && typedCharCode(static_cast<QKeyEvent *>(event)) != 0) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        // Alt with a key that is no access key here reaches the box, which would
        // take its character past the filter; it types nothing, as in a dialog.
        // (AltGr, which some keyboards send as Ctrl+Alt, still types.)
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers().testFlag(Qt::AltModifier) && !key->modifiers().testFlag(Qt::ControlModifier) &&
            !key->text().isEmpty()) {
            event->accept();
            return true;
        }
        if (m_keyPress) {
            int code = typedCharCode(key);
            if (code != 0) {
                m_keyPress(code);
                if (code == 0) {
                    event->accept();
                    return true; // discarded
                }
            }
        }
        break;
    }
    case QEvent::FocusIn:
        // After the box has taken the focus itself.
        watched->event(event);
        emit gotFocus();
        return true;
    case QEvent::FocusOut:
        watched->event(event);
        emit lostFocus();
        return true;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

namespace {
// Keeps a single-line box on one line. The toolkit keeps the line breaks of
// pasted or dropped text, and the lines then wrap over each other where the
// text is shown; each break (CR LF counts as one) becomes a blank, so that
// nothing pasted is lost.
class OneLine : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        static const QRegularExpression breaks(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}\\x{85}]"));
        if (input.contains(breaks)) {
            // The cursor stays after the same character: a CR LF before it is one character less.
            const qsizetype pairsBefore = input.left(pos).count(QStringLiteral("\r\n"));
            input.replace(breaks, QStringLiteral(" "));
            pos = int(qBound<qsizetype>(0, pos - pairsBefore, input.size()));
        }
        return Acceptable;
    }
};
} // namespace

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
    , m_keys(new TextBoxKeys(this))
{
    setValidator(new OneLine(this));
}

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

namespace {
// The editable multi-line box that an event for this object reaches: the box
// itself (keys) or the box around its viewport (the mouse, drops).
QWidget *editableBoxOf(QObject *object)
{
    for (QObject *candidate : {object, object ? object->parent() : nullptr}) {
        if (auto *edit = qobject_cast<QTextEdit *>(candidate); edit && !edit->isReadOnly())
            return edit;
        if (auto *plain = qobject_cast<QPlainTextEdit *>(candidate); plain && !plain->isReadOnly())
            return plain;
    }
    return nullptr;
}

bool holdsText(const QMimeData *data)
{
    return data && data->hasText();
}

bool clipboardHoldsText(QClipboard::Mode mode)
{
    return holdsText(QGuiApplication::clipboard()->mimeData(mode));
}

const char kPasteGuardName[] = "hexaloomPasteGuard";

class PasteGuard : public QObject {
public:
    explicit PasteGuard(QObject *parent)
        : QObject(parent)
    {
        setObjectName(QLatin1String(kPasteGuardName));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool paste = key->matches(QKeySequence::Paste) ||
                               (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ShiftModifier);
            if (paste && editableBoxOf(watched) && !clipboardHoldsText(QClipboard::Clipboard))
                return swallow(event);
            break;
        }
        case QEvent::MouseButtonRelease:
            // The middle button pastes the selection where the desktop keeps one.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton && editableBoxOf(watched) &&
                QGuiApplication::clipboard()->supportsSelection() && !clipboardHoldsText(QClipboard::Selection))
                return swallow(event);
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            if (editableBoxOf(watched) && !holdsText(static_cast<QDropEvent *>(event)->mimeData())) {
                static_cast<QDropEvent *>(event)->ignore();
                return true;
            }
            break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool swallow(QEvent *event)
    {
        event->accept();
        return true;
    }
};
} // namespace

void guardPastes()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || app->findChild<QObject *>(QLatin1String(kPasteGuardName), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new PasteGuard(app));
}

namespace {
// Enables a window-wide copy of an access key exactly while its button's page is hidden.
class AccessKeyKeeper : public QObject {
public:
    AccessKeyKeeper(QAbstractButton *button, QShortcut *shortcut)
        : QObject(shortcut)
        , m_page(button->parentWidget())
        , m_shortcut(shortcut)
    {
        m_page->installEventFilter(this);
        update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            update();
        return QObject::eventFilter(watched, event);
    }

private:
    void update() { m_shortcut->setEnabled(m_page->isHidden()); }
    QWidget *m_page;
    QShortcut *m_shortcut;
};
} // namespace

namespace {
// Fills the widget with its colour before the widget paints itself.
class BackgroundPainter : public QObject {
public:
    BackgroundPainter(QWidget *widget, const QColor &colour)
        : QObject(widget)
        , m_colour(colour)
    {
        setObjectName(QStringLiteral("backgroundPainter"));
        widget->installEventFilter(this);
    }
    QColor colour() const { return m_colour; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) {
            auto *widget = static_cast<QWidget *>(watched);
            QPainter painter(widget);
            painter.fillRect(widget->rect(), m_colour);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QColor m_colour;
};
} // namespace

void paintBackground(QWidget *widget, const QColor &colour)
{
    widget->setAutoFillBackground(false);
    new BackgroundPainter(widget, colour);
    widget->update();
}

QColor paintedBackground(const QWidget *widget)
{
    for (QObject *child : widget->children()) {
        if (auto *painter = dynamic_cast<BackgroundPainter *>(child))
            return painter->colour();
    }
    return {};
}

void keepAccessKey(QAbstractButton *button, QWidget *window)
{
    auto *shortcut = new QShortcut(QKeySequence::mnemonic(button->text()), window);
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    new AccessKeyKeeper(button, shortcut);
}

void showPage(QWidget *page, QWidget *behind)
{
    page->show();
    page->raise();
    behind->hide();
}

} // namespace hexaloom
