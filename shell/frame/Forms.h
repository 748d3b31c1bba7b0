#pragma once

#include "Form.h"
#include "Programs.h"

#include <functional>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QDialog;
#include <QMdiArea>

namespace hexaloom::journal {
struct Reading;
}

namespace hexaloom {

struct Services;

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

    // Shows and hides the main window's program chooser; the main window installs both.
    void setChooserHandler(std::function<void()> show, std::function<void()> hide = {})
    {
        m_showChooser = std::move(show);
        m_hideChooser = std::move(hide);
    }
    void showChooser();
    void hideChooser();

    // The programs registered from their folders; opening one goes through here.
    Programs &programs() { return m_programs; }
    const Programs &programs() const { return m_programs; }

    // Runs a modal window through the dialogs service.
    int execModal(QDialog &dialog);

    // The journal window, which the journal's library installs; every window's
    // "&Journal..." entry and F9 open it through here. One at a time.
    void setJournalHandler(std::function<void()> handler) { m_openJournal = std::move(handler); }
    bool hasJournal() const { return bool(m_openJournal); }
    void openJournal();

    // The full reading window, which the journal's library installs; the reading
    // windows' "Full &Reading..." entry, F5 and the journal open it through here.
    // One at a time.
    void setFullReadingHandler(std::function<void(const journal::Reading &)> handler)
    {
        m_openFullReading = std::move(handler);
    }
    bool hasFullReading() const { return bool(m_openFullReading); }
    void openFullReading(const journal::Reading &reading);

    // A check of a program's own data, which start-up runs once: what is wrong,
    // in plain words for the user, or an empty string when all is well.
    void addDataCheck(std::function<QString()> check) { m_dataChecks.append(std::move(check)); }
    const QList<std::function<QString()>> &dataChecks() const { return m_dataChecks; }

    // Set by EndProgram: from here on nothing loads.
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
    std::function<void()> m_showChooser;
    std::function<void()> m_hideChooser;
    Programs m_programs{*this};
    std::function<void()> m_openJournal;
    std::function<void(const journal::Reading &)> m_openFullReading;
    QList<std::function<QString()>> m_dataChecks;
    bool m_journalOpen = false;
    bool m_fullReadingOpen = false;
    bool m_ending = false;
};

} // namespace hexaloom
