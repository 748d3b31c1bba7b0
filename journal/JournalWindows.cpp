#include "JournalWindows.h"

#include "Forms.h"
#include "frmFullReading.h"
#include "frmJournal.h"

#include <QApplication>
#include <QWindow>

namespace hexaloom::journal {

void registerJournalWindows(Forms &forms)
{
    Forms *f = &forms;
    forms.hooks().setJournalHandler([f] { showJournal(*f); });
    forms.hooks().setFullReadingHandler([f](const Reading &reading) { showFullReading(*f, reading); });
}

void showJournal(Forms &forms)
{
    // A fresh window each time, which reads the journal as it is now. It belongs
    // to no window, so that the one it was opened from may go while it is open.
    frmJournal journal(forms);
    journal.winId();
    if (QWidget *over = QApplication::activeWindow(); over && over->windowHandle() && journal.windowHandle())
        journal.windowHandle()->setTransientParent(over->windowHandle());
    forms.services().dialogs.execModal(journal);
}

} // namespace hexaloom::journal
