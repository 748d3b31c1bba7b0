#pragma once

#include "Form.h"
#include "Programs.h"
#include "SuiteHooks.h"

#include <functional>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <QMdiArea>

namespace hexaloom::inline services {
struct Services;
} // namespace hexaloom::inline services

namespace hexaloom::inline frame {

// The suite's windows by name: asking for one that is not loaded creates it and
// runs its Form_Load; unloading runs Form_Unload and deletes it.
class Forms : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<Form *(Forms &)>;

    explicit Forms(Services &services);
    ~Forms() override;

    Services &services() const { return m_services; }

    void registerForm(const QString &name, Factory factory);
    bool isRegistered(const QString &name) const { return m_factories.contains(name); }

    // The loaded window of that name, loading it first if needed. Null when the
    // name is unknown or the suite is ending (also when Form_Load ended it).
    Form *load(const QString &name);
    template <class T>
    T *load(const QString &name)
    {
        return qobject_cast<T *>(load(name));
    }

    // The loaded window of that name, or null; never loads.
    Form *find(const QString &name) const;
    template <class T>
    T *find(const QString &name) const
    {
        return qobject_cast<T *>(find(name));
    }
    bool isLoaded(const QString &name) const { return find(name) != nullptr; }

    // Shows a window modeless, loading it first; program windows go into the
    // main window's client area when there is one.
    Form *show(const QString &name);
    void show(Form *form);

    void unload(const QString &name, CloseCause cause);
    void unload(Form *form, CloseCause cause);

    // Windows in the order they were loaded.
    QList<Form *> loaded() const;

    // The main window's client area that hosts program windows.
    void setHost(QMdiArea *area) { m_host = area; }
    QMdiArea *host() const { return m_host; }

    // The programs registered from their folders; opening one goes through here.
    Programs &programs() { return m_programs; }
    const Programs &programs() const { return m_programs; }

    // The chooser, the journal and full-reading windows and the data checks
    // that other libraries install.
    SuiteHooks &hooks() { return m_hooks; }
    const SuiteHooks &hooks() const { return m_hooks; }

    // Set by EndProgram: from here on nothing loads, and no hook opens a window.
    bool isEnding() const { return m_ending; }
    void setEnding() { m_ending = true; }

signals:
    void formLoaded(const QString &name);
    void formShown(hexaloom::Form *form);
    void formUnloaded(const QString &name);

private:
    Services &m_services;
    QHash<QString, Factory> m_factories;
    QList<QPointer<Form>> m_loaded;
    QPointer<QMdiArea> m_host;
    Programs m_programs{*this};
    SuiteHooks m_hooks{*this};
    bool m_ending = false;
};

} // namespace hexaloom::inline frame
