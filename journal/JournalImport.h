#pragma once

#include "Journal.h"

#include <QString>

#include <functional>
#include <optional>

namespace hexaloom::journal {

// What an import did.
struct ImportSummary {
    bool ok = false;
    qint64 added = 0;       // not in the journal, nor deleted here
    qint64 broughtBack = 0; // deleted here, added again
    qint64 skipped = 0;     // in the journal already, nothing to bring over
    qint64 merged = 0;      // in the journal, their notes or fields brought together
    qint64 line = 0;        // the line of a JSON export that was refused; 0 for none
    QString message;        // the summary, or why the import stopped
};

// Brings the readings of a JSON export (docs/journal-json.md), a journal file or
// a backup into the journal, matched by their keys: a new one is added (brought
// back, when it was deleted here), an equal
// one skipped, and where both hold the reading its notes are brought together
// (mergeNotes: the file's are theirs, the journal's yours) and the fields only
// the file has are added. A JSON export is read through once to check every
// line and field before anything is written (a file past a bound, or with a
// field of the wrong type, is refused with its line number, and nothing
// changes), then again in batches (options.batchSize readings), each written in one
// step: a process killed or a disk that fills up during the import leaves the
// journal as it was before that batch, and importing the file again finishes
// the job. Importing a file twice adds nothing the second time.
struct ImportOptions {
    int batchSize = 1000;
    // Called after each batch is written, with the readings written so far.
    std::function<void(qint64 readings)> afterBatch;
};
ImportSummary importFile(Journal &journal, const QString &path, const ImportOptions &options = {});

// The reading to store when `incoming` meets `stored` under the same key, or
// nothing when the journal has all of it already.
std::optional<Reading> mergeImported(const Reading &stored, const Reading &incoming);

} // namespace hexaloom::journal
