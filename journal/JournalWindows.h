#pragma once

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::journal {

// Makes the journal window what every window's "&Journal..." entry and F9 open,
// and the full reading window what "Full &Reading..." and F5 open.
void registerJournalWindows(Forms &forms);

// Opens the journal window modally over the active window and returns when it closes.
void showJournal(Forms &forms);

} // namespace hexaloom::journal
