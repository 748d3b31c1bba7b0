#pragma once

#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace hexaloom::record {
struct Reading;
} // namespace hexaloom::record

namespace hexaloom::inline controls {
class Label;
} // namespace hexaloom::inline controls

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::inline shell {

// The Help menu, the "Make Money Online" item and the promotional link labels
// that every window of the suite carries.
namespace CommonMenus {

// Adds "&File" (mnuFile) for the window's own entries.
QMenu *addFileMenu(QMenuBar *bar);
// Adds "&File" (mnuFile) as a reading program's windows have it: the window's
// own command, reached through its button and so shown greyed, then a separator
// (mnuSep) and "&Exit" (mnuExit).
// moreEntries, if given, adds the window's further entries before the separator.
QMenu *addReadingFileMenu(QMenuBar *bar, const QString &entryName, const QString &entryCaption,
                          std::function<void()> entry, std::function<void()> exit,
                          const std::function<void(QMenu *)> &moreEntries = {});
// The menus of a program with one window (astrology, numerology): "&File" with
// the journal and "E&xit", "&Help" with the update entry worded
// "&Check for Software Update", and the unshown Make Money Online item.
void addOneWindowMenus(QMenuBar *bar, Forms &forms, std::function<void()> exit);
// Adds an entry with its control name.
QAction *addEntry(QMenu *menu, const QString &name, const QString &caption);

// Adds "&Journal..." (mnuJournal), which opens the reading journal, also with F9
// from anywhere in the window: F9 types no character, so no name box's key filter
// stands in its way. Unavailable when the suite has no journal window.
QAction *addJournalEntry(QMenu *menu, Forms &forms);

// Adds "Full &Reading..." (mnuFullReading), which opens the full reading of
// what reading() returns, also with F5 from anywhere in the window (F5 types no
// character). Created greyed: the window enables it once it has a reading, and
// it stays greyed when the suite has no full reading window.
QAction *addFullReadingEntry(QMenu *menu, Forms &forms, std::function<const record::Reading *()> reading);

// Adds "&Help" (mnuHelp: mnuOnline, mnuVisit, mnuSep1, mnuUpdate, mnuSep2, mnuAbout)
// to the bar, wired to their pages and the About window. Some windows word the
// update entry their own way.
QMenu *addHelpMenu(QMenuBar *bar, Forms &forms,
                   const QString &updateCaption = QStringLiteral("Check for Software &Update"));

// Makes the "Make Money &Online" item of the bar. It is created unavailable and,
// since nothing enables it, not shown in the bar; were it chosen it would open
// the full-branding page.
QAction *addMakeMoney(QMenuBar *bar, Forms &forms, const QString &objectName = QStringLiteral("mnuMakeMoney"));

// A link label that opens the forum home page (Label14, Label61, lblTallowinBanner).
Label *addForumBanner(QWidget *parent, Forms &forms, const QString &objectName, bool clickable = true,
                      bool discussionBoard = false);

// The frame fraFullBrand with lblFullBrand and lblCobrand, placed at the given twips.
QWidget *addBrandFrame(QWidget *parent, Forms &forms, int left, int top, int width, int height);

} // namespace CommonMenus
} // namespace hexaloom::inline shell
