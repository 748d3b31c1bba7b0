#include "Form.h"

#include "Fonts.h"
#include "Forms.h"
#include "Services.h"
#include "Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace hexaloom::inline frame {

Form::Form(Forms &forms, const QString &name, QWidget *parent)
    : QMainWindow(parent)
    , m_forms(forms)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("client"));
    setCentralWidget(area);
    area->installEventFilter(this);
}

Services &Form::services() const
{
    return m_forms.services();
}

void Form::setProgramWindowLook(const QString &caption)
{
    setWindowTitle(caption);
    setFont(verdana(8.25));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette own = QApplication::palette();
    own.setResolveMask(~QPalette::ResolveMask(0));
    setPalette(own);
    setAutoFillBackground(true);
}

void Form::unload(CloseCause cause)
{
    m_forms.unload(this, cause);
}

QWidget *Form::client() const
{
    return centralWidget();
}

void Form::setClientSizeTwips(int width, int height)
{
    m_askedClient = QSize(width, height);
    // The frame first: laying it out fits this window into it. Then the menu bar,
    // when the window shows its own, takes what it takes; the client area gets
    // the size asked for.
    const QSize extra = frameExtra();
    int menu = 0;
    if (QWidget *bar = menuWidget(); bar && !bar->isHidden())
        menu = bar->sizeHint().height();
    frameWidget()->resize(QSize(px(width), px(height) + menu) + extra);
    if (layout())
        layout()->activate();
}

QSize Form::frameExtra() const
{
    // A hosted window's frame and title bar are what its sub-window adds round it.
    QWidget *frame = frameWidget();
    if (frame == this)
        return QSize(0, 0);
    if (frame->layout())
        frame->layout()->activate();
    return frame->size() - size();
}

QWidget *Form::frameWidget() const
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        return sub;
    return const_cast<Form *>(this);
}

namespace {
// The twips last asked for while the pixels still match them, so that a value
// set in twips reads back the same; otherwise the pixels in twips.
int asTwips(int pixels, int lastTwips)
{
    return px(lastTwips) == pixels ? lastTwips : twips(pixels);
}
} // namespace

int Form::leftTwips() const
{
    return asTwips(frameWidget()->x(), m_asked.left());
}
int Form::topTwips() const
{
    return asTwips(frameWidget()->y(), m_asked.top());
}
int Form::widthTwips() const
{
    return asTwips(frameWidget()->frameGeometry().width(), m_asked.width());
}
int Form::heightTwips() const
{
    return asTwips(frameWidget()->frameGeometry().height(), m_asked.height());
}

void Form::moveTwips(int left, int top)
{
    m_asked.moveTo(left, top);
    frameWidget()->move(px(left), px(top));
}

void Form::resizeTwips(int width, int height)
{
    // The outer size: the client area takes what the frame and the menu leave.
    QWidget *frame = frameWidget();
    const int extraW = frame->frameGeometry().width() - frame->width();
    const int extraH = frame->frameGeometry().height() - frame->height();
    frame->resize(px(width) - extraW, px(height) - extraH);
    m_asked.setSize(QSize(width, height));
    m_askedClient = QSize();
}

void Form::reapplySize()
{
    if (m_askedClient.isValid())
        setClientSizeTwips(m_askedClient.width(), m_askedClient.height());
    else if (m_asked.size().isValid() && !m_asked.size().isEmpty())
        resizeTwips(m_asked.width(), m_asked.height());
}

void Form::placeTopCentre()
{
    m_centred = true;
    moveTwips(centredLeft(services().environment.screenWidthTwips(), widthTwips()), 0);
}

void Form::filterNameKey(int &keyAscii, core::NameKeyRule rule, QWidget *box, const QString &message, MsgIcon icon)
{
    if (core::nameKeyAccepted(rule, keyAscii))
        return;
    keyAscii = 0;
    services().dialogs.message(message, icon);
    box->setFocus();
}

namespace {
// The focus policy a control had before it went out of sight.
const char *const kPolicyOutOfSight = "hexaloomPolicyOutOfSight";

// The window a control belongs to among the suite's windows: the nearest Form.
const Form *owningForm(const QWidget *control)
{
    for (const QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        if (auto *form = qobject_cast<const Form *>(w))
            return form;
    }
    return nullptr;
}
} // namespace

bool Form::isInShownArea(const QWidget *control) const
{
    const QWidget *area = client();
    // Clipped by every container on the way to the client area, in the
    // container's own coordinates at each step.
    QRect shown = control->rect();
    for (const QWidget *w = control; w != area; w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        if (!parent)
            return false;
        shown = shown.translated(w->pos()) & parent->rect();
        if (shown.isEmpty())
            return false;
    }
    return true;
}

void Form::updateFocusReach()
{
    QWidget *area = client();
    if (!area || m_tabReachesUnseen)
        return;
    const QList<QWidget *> controls = area->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        // Each window of the suite sees to its own controls (the main window hosts others).
        if (control->isWindow() || owningForm(control) != this)
            continue;
        const QVariant saved = control->property(kPolicyOutOfSight);
        const bool inSight = isInShownArea(control);
        if (!inSight && !saved.isValid() && control->focusPolicy() != Qt::NoFocus) {
            control->setProperty(kPolicyOutOfSight, int(control->focusPolicy()));
            control->setFocusPolicy(Qt::NoFocus);
        } else if (inSight && saved.isValid()) {
            control->setFocusPolicy(Qt::FocusPolicy(saved.toInt()));
            control->setProperty(kPolicyOutOfSight, QVariant());
        }
    }
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == client() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        updateFocusReach();
    return QMainWindow::eventFilter(watched, event);
}

bool Form::focusNextPrevChild(bool next)
{
    updateFocusReach();
    return QMainWindow::focusNextPrevChild(next);
}

void Form::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange)
        setAccessibleName(windowTitle());
    QMainWindow::changeEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    if (!m_unloading && m_forms.find(objectName()) == this) {
        event->ignore(); // unload hides and deletes the window itself
        m_forms.unload(this, CloseCause::CloseBox);
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace hexaloom::inline frame
