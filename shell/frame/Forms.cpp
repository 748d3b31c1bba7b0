/*
 * Keeps the windows that are loaded, at most one live window per name, and takes them from factory
 * to deletion. Showing a window by name loads it first if need be; a program window is then framed
 * inside the host when there is one. Unloading runs the window's own handler, drops it from the
 * list and deletes it later. Handlers can unload or destroy windows, so the list holds guarded
 * pointers and each step checks them again.
 */
#include "Forms.h"

#include "PasteGuard.h"

#include "ProgramFrame.h"
#include "ProgramWindow.h"

#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace hexaloom::inline frame {

Forms::Forms(Services &services)
    : m_services(services)
{
    // Every text box of every window the suite makes.
    guardPastes();
}

Forms::~Forms()
{
    // Windows still loaded when the registry goes (tests) are deleted without handlers.
    m_ending = true;
    for (const QPointer<Form> &form : std::as_const(m_loaded)) {
        if (!form)
            continue;
        // A hosted window is a child of its sub-window, so deleting the sub-window deletes both.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget()))
            delete sub;
        else
            delete form.data();
    }
}

void Forms::registerForm(const QString &name, Factory factory)
{
    m_factories.emplace(name, std::move(factory));
}

Form *Forms::find(const QString &name) const
{
    for (const QPointer<Form> &form : m_loaded) {
        if (form && !form->m_unloading && form->objectName() == name)
            return form;
    }
    return nullptr;
}

Form *Forms::load(const QString &name)
{
    if (m_ending)
        return nullptr;
    if (Form *form = find(name))
        return form;
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.constEnd())
        return nullptr;
    Form *form = (*factory)(*this);
    if (!form)
        return nullptr;
    form->setObjectName(name);
    // Listed before Form_Load runs, so that a lookup of the same name from inside the handler
    // finds this window instead of making a second one.
    m_loaded.append(form);
    QPointer<Form> guard(form);
    form->Form_Load();
    // Form_Load may have unloaded its own window; the caller then gets null and formLoaded is not
    // emitted.
    if (!guard || m_ending || guard->m_unloading)
        return nullptr;
    emit formLoaded(name);
    return form;
}

Form *Forms::show(const QString &name)
{
    Form *form = load(name);
    if (form)
        show(form);
    return form;
}

void Forms::show(Form *form)
{
    if (!form || form->m_unloading)
        return;
    if (form->isProgramWindow() && m_host && !qobject_cast<QMdiSubWindow *>(form->parentWidget())) {
        // Read before framing, while the position is still the window's own; the frame is moved
        // there afterwards.
        const QPoint at = form->pos();
        auto *frame = new ProgramFrame;
        frame->frame(form);
        m_host->addSubWindow(frame);
        frame->show();
        // Its menus stand in the main window's menu bar while it is open; the
        // window keeps its design size inside the frame.
        form->menuBar()->hide();
        // Comes after the menu bar is hidden, since a visible bar's height would be added to the
        // client size.
        form->reapplySize();
        frame->move(at);
        // Centred before it had a frame: centre it again with the frame.
        if (form->m_centred)
            form->placeTopCentre();
    }
    form->show();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget())) {
        sub->show();
        sub->raise();
        m_host->setActiveSubWindow(sub);
    } else {
        form->raise();
        form->activateWindow();
    }
    emit formShown(form);
}

void Forms::unload(const QString &name, CloseCause cause)
{
    unload(find(name), cause);
}

void Forms::unload(Form *form, CloseCause cause)
{
    if (!form || form->m_unloading || !m_loaded.contains(form))
        return;
    // Set before the handler runs: a nested unload of this window returns at once, and find no
    // longer gives it out.
    form->m_unloading = true;
    QPointer<Form> guard(form);
    const QString name = form->objectName();
    form->Form_Unload(cause);
    m_loaded.removeAll(guard);
    m_loaded.removeAll(QPointer<Form>());
    if (!guard)
        return;
    if (auto *program = qobject_cast<ProgramWindow *>(form)) {
        emit program->closed(cause);
        if (returnsToChooser(cause))
            m_hooks.showChooser();
    }
    // Deletion waits for the event loop, because the call may come from the window's own
    // closeEvent.
    form->hide();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget())) {
        sub->hide();
        sub->deleteLater();
    } else {
        form->deleteLater();
    }
    emit formUnloaded(name);
}

QList<Form *> Forms::loaded() const
{
    QList<Form *> forms;
    for (const QPointer<Form> &form : m_loaded) {
        if (form && !form->m_unloading)
            forms.append(form);
    }
    return forms;
}

} // namespace hexaloom::inline frame
