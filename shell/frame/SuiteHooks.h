#pragma once

#include <functional>
#include <QList>
#include <QString>

namespace hexaloom::record {
struct Reading;
} // namespace hexaloom::record

namespace hexaloom::inline frame {

class Forms;

// What other libraries install for every window to reach: the main window's
// program chooser, the journal and full-reading windows, and the checks of the
// programs' own data that start-up runs. Nothing opens once the suite is ending.
class SuiteHooks {
public:
    explicit SuiteHooks(const Forms &forms)
        : m_forms(forms)
    {}

    // Shows and hides the main window's program chooser; the main window installs both.
    void setChooserHandler(std::function<void()> show, std::function<void()> hide = {})
    {
        m_showChooser = std::move(show);
        m_hideChooser = std::move(hide);
    }
    void showChooser();
    void hideChooser();

    // The journal window, which the journal's library installs; every window's
    // "&Journal..." entry and F9 open it through here. One at a time.
    void setJournalHandler(std::function<void()> handler) { m_openJournal = std::move(handler); }
    bool hasJournal() const { return bool(m_openJournal); }
    void openJournal();

    // The full reading window, which the journal's library installs; the reading
    // windows' "Full &Reading..." entry, F5 and the journal open it through here.
    // One at a time.
    void setFullReadingHandler(std::function<void(const record::Reading &)> handler)
    {
        m_openFullReading = std::move(handler);
    }
    bool hasFullReading() const { return bool(m_openFullReading); }
    void openFullReading(const record::Reading &reading);

    // A check of a program's own data, which start-up runs once: what is wrong,
    // in plain words for the user, or an empty string when all is well.
    void addDataCheck(std::function<QString()> check) { m_dataChecks.append(std::move(check)); }
    const QList<std::function<QString()>> &dataChecks() const { return m_dataChecks; }

private:
    const Forms &m_forms;
    std::function<void()> m_showChooser;
    std::function<void()> m_hideChooser;
    std::function<void()> m_openJournal;
    std::function<void(const record::Reading &)> m_openFullReading;
    QList<std::function<QString()>> m_dataChecks;
    bool m_journalOpen = false;
    bool m_fullReadingOpen = false;
};

} // namespace hexaloom::inline frame
