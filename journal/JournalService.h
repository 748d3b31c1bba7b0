#pragma once

#include "Services.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class QTimer;

namespace hexaloom::journal {
class Journal;
struct OpenResult;
} // namespace hexaloom::journal

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom {

// The reading journal kept in one journal file: the suite's own in the user's
// data folder, a test's in a temporary folder. The file is opened when the first
// reading is kept or the journal window first asks for it; what became of a file
// that could not be used is told through the dialogs service, once. When the
// file's check is due, it runs a step at a time whenever the event loop waits.
class JournalService : public ReadingJournal {
public:
    // The journal reads the time from clock (the services' clock) when one is
    // given: when a reading was kept, when the file was last checked.
    JournalService(QString path, Dialogs &dialogs, const Clock *clock = nullptr);
    ~JournalService() override;

    std::optional<qint64> save(const record::Reading &reading) override;
    // The journal, opened on first use; null while no journal can be kept.
    journal::Journal *journal();
    // Where the journal file is (or would be).
    QString path() const { return m_path; }
    // Closes the journal file, its last readings written into it; the next use opens it again.
    void close();
    // Whether the check of the journal file is still running, a step at a time
    // while the event loop waits.
    bool checking() const;
    // Called after the journal file was put aside in use (the check found it
    // damaged, say) and another took its place, so that a window showing its
    // readings reads them again; empty for none.
    void setReplacedHandler(std::function<void()> handler) { m_replaced = std::move(handler); }

private:
    bool ensureOpen();
    void tell(const journal::OpenResult &result);
    // Runs the check of the whole file in steps, when it is due.
    void startCheck();

    QString m_path;
    Dialogs &m_dialogs;
    const Clock *m_clock = nullptr;
    std::unique_ptr<journal::Journal> m_journal;
    std::unique_ptr<QTimer> m_check;
    std::function<void()> m_replaced;
    bool m_toldUnavailable = false;
    bool m_toldNotSaved = false;
    QSet<QString> m_toldSetAside;
};

// Where the suite keeps its journal: journal.sqlite in the user's data folder.
QString defaultJournalPath();

// The journal service the windows of these forms keep their readings through;
// null when they keep them elsewhere (a benchmark's quiet services).
JournalService *journalService(Forms &forms);

} // namespace hexaloom
