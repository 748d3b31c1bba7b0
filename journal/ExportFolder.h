#pragma once

#include <QString>

namespace hexaloom::inline services {
class SettingsStore;
} // namespace hexaloom::inline services

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::journal {

// The folder the export and print dialogs start in: the one a file was last
// written into, while it is there, else the user's documents folder, else the
// home folder (never the folder the suite was started from).
QString exportFolder(const SettingsStore &settings);

// Keeps the folder of a file just exported or printed, for the next dialog.
void keepExportFolder(SettingsStore &settings, const QString &file);

// The folder of the journal these forms keep their readings in, whose files are
// for their owner alone: an export or a PDF written there is made so too. Empty
// when they keep no journal file.
QString privateJournalFolder(Forms &forms);

} // namespace hexaloom::journal
