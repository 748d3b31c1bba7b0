#pragma once

#include "Journal.h"

#include <QList>
#include <QString>

#include <optional>

namespace hexaloom::inline services {
struct PrintJob;
} // namespace hexaloom::inline services

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::journal {

// "1 reading", "3 readings".
QString readingsText(qint64 count);

// The journal window's export and print: readings written to a file the user
// names (Markdown or HTML) or printed, the dialogs starting in the folder last
// written to, a file in the journal's own folder as private as the journal, a
// failure said. Each returns the status line that says what was done, or
// nothing when nothing was (cancelled, or failed and said).
class JournalOutput {
public:
    // title: what a print job is called.
    JournalOutput(Forms &forms, QString title);

    // selected: the readings are the ones selected, not all those shown; one
    // selected alone is offered as a file of its own.
    std::optional<QString> exportReadings(const QList<Reading> &readings, bool selected);
    std::optional<QString> printReadings(const QList<Reading> &readings);
    // Every reading the filter takes in the journal, as many as total, read a
    // page at a time as they print, so that printing thousands never holds them all.
    std::optional<QString> printAll(Journal *journal, const ReadingFilter &filter, qint64 total);

private:
    std::optional<QString> print(PrintJob &job);

    Forms &m_forms;
    QString m_title;
};

} // namespace hexaloom::journal
