/*
 * Sizes and places a window in twips, whether it stands alone or sits in an MDI sub-window, and
 * hands its closing to the shared Forms object. Geometry calls go through frameWidget(), which
 * picks the widget that carries the outer frame. unload() and an ordinary close event both lead to
 * Forms::unload().
 */
#include "Form.h"

#include "Forms.h"
#include "Services.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QLayout>
#include <QMenuBar>

namespace hexaloom {

Form::Form(Forms &forms, const QString &name, QWidget *parent)
    : QMainWindow(parent)
    , m_forms(forms)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("client"));
    setCentralWidget(area);
}

Services &Form::services() const
{
    return m_forms.services();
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
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    const QMargins frame = frameMargins();
    // In pixels, a client height of 300 with a 20 menu and margins of 25 and 5 makes a sub-window
    // 350 high.
    frameWidget()->resize(px(width) + frame.left() + frame.right(),
                          px(height) + menuHeight + frame.top() + frame.bottom());
}

QMargins Form::frameMargins() const
{
    // A hosted window's frame and title bar are the margins of its sub-window.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        if (sub->layout())
            return sub->layout()->contentsMargins();
        return sub->contentsMargins();
    }
    // resize() on a top-level window already leaves out the desktop's frame, so nothing is added.
    return {};
}

QWidget *Form::frameWidget() const
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        return sub;
    return const_cast<Form *>(this);
}

int Form::leftTwips() const { return twips(frameWidget()->x()); }
int Form::topTwips() const { return twips(frameWidget()->y()); }
int Form::widthTwips() const { return twips(frameWidget()->frameGeometry().width()); }
int Form::heightTwips() const { return twips(frameWidget()->frameGeometry().height()); }

void Form::moveTwips(int left, int top)
{
    frameWidget()->move(px(left), px(top));
}

void Form::resizeTwips(int width, int height)
{
    // The outer size: the client area takes what the frame and the menu leave.
    QWidget *frame = frameWidget();
    // Outer 816 over inner 800 gives 16, so asking for 616 pixels resizes to 600.
    const int extraW = frame->frameGeometry().width() - frame->width();
    const int extraH = frame->frameGeometry().height() - frame->height();
    frame->resize(px(width) - extraW, px(height) - extraH);
}

void Form::placeTopCentre()
{
    // Centres by the current outer width, so set the size first.
    moveTwips(centredLeft(services().environment->screenWidthTwips(), widthTwips()), 0);
}

void Form::closeEvent(QCloseEvent *event)
{
    // During an unload, or when Forms finds another window or none under this name, the close goes
    // ahead normally.
    if (!m_unloading && m_forms.find(objectName()) == this) {
        event->ignore(); // unload hides and deletes the window itself
        m_forms.unload(this, CloseCause::CloseBox);
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace hexaloom
