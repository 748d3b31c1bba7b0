/*
 * Builds the menus, entries and link labels that the suite's windows share. The larger builders
 * are put together from the small ones, and entries appear in the order of the calls. Handlers
 * hold a plain pointer to Forms and ask it for services or hooks only when chosen, so Forms has to
 * outlive the menus and labels made here. The windows pass in their own commands as functions.
 */
#include "CommonMenus.h"

#include "Fonts.h"
#include "Forms.h"
#include "Label.h"
#include "modHelp.h"
#include "Services.h"
#include "Twips.h"

#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace hexaloom::inline shell::CommonMenus {

QMenu *addFileMenu(QMenuBar *bar)
{
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // The action that stands for the menu in the bar is an object of its own, so it needs the name
    // as well.
    file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    return file;
}

QMenu *addReadingFileMenu(QMenuBar *bar, const QString &entryName, const QString &entryCaption,
                          std::function<void()> entry, std::function<void()> exit,
                          const std::function<void(QMenu *)> &moreEntries)
{
    QMenu *file = addFileMenu(bar);
    QAction *command = addEntry(file, entryName, entryCaption);
    // A disabled action does not trigger, so the connection below stays idle unless the window
    // enables the entry.
    command->setEnabled(false);
    QObject::connect(command, &QAction::triggered, file, std::move(entry));
    // The default argument is an empty function, and calling that would throw.
    if (moreEntries)
        moreEntries(file);
    file->addSeparator()->setObjectName(QStringLiteral("mnuSep"));
    QObject::connect(addEntry(file, QStringLiteral("mnuExit"), QStringLiteral("&Exit")), &QAction::triggered, file,
                     std::move(exit));
    return file;
}

void addOneWindowMenus(QMenuBar *bar, Forms &forms, std::function<void()> exit)
{
    // The calls run in bar order: File first, then Help. The last one adds nothing visible.
    QMenu *file = addFileMenu(bar);
    addJournalEntry(file, forms);
    file->addSeparator()->setObjectName(QStringLiteral("mnuSep"));
    QObject::connect(addEntry(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit")), &QAction::triggered, file,
                     std::move(exit));
    addHelpMenu(bar, forms, QStringLiteral("&Check for Software Update"));
    addMakeMoney(bar, forms);
}

QAction *addEntry(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QAction *addJournalEntry(QMenu *menu, Forms &forms)
{
    QAction *entry = addEntry(menu, QStringLiteral("mnuJournal"), QStringLiteral("&Journal..."));
    entry->setShortcut(QKeySequence(Qt::Key_F9));
    // Asked once, while the menu is built: a journal that became available later would not enable
    // this entry by itself.
    entry->setEnabled(forms.hooks().hasJournal());
    // The handler outlives this call, so it captures a pointer to the window's Forms and makes no
    // copy.
    Forms *f = &forms;
    QObject::connect(entry, &QAction::triggered, menu, [f] { f->hooks().openJournal(); });
    return entry;
}

QAction *addFullReadingEntry(QMenu *menu, Forms &forms, std::function<const record::Reading *()> reading)
{
    QAction *entry = addEntry(menu, QStringLiteral("mnuFullReading"), QStringLiteral("Full &Reading..."));
    entry->setShortcut(QKeySequence(Qt::Key_F5));
    // While the entry is disabled its F5 shortcut does nothing either.
    entry->setEnabled(false);
    Forms *f = &forms;
    // The function is called at each trigger, not here, so the entry opens whatever reading the
    // window holds at that moment; a null result opens nothing.
    QObject::connect(entry, &QAction::triggered, menu, [f, reading = std::move(reading)] {
        if (const record::Reading *shown = reading())
            f->hooks().openFullReading(*shown);
    });
    return entry;
}

namespace {
void addSeparator(QMenu *menu, const QString &name)
{
    // QMenu returns the new separator as an action, which is what takes the name.
    menu->addSeparator()->setObjectName(name);
}
} // namespace

QMenu *addHelpMenu(QMenuBar *bar, Forms &forms, const QString &updateCaption)
{
    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    Forms *f = &forms;
    // The menu is the context object of these connections, so they end when it is destroyed.
    QObject::connect(addEntry(help, QStringLiteral("mnuOnline"), QStringLiteral("&Online Help")), &QAction::triggered,
                     help, [f] { modHelp::OpenWebPage(f->services(), modHelp::Page::OnlineHelpPage); });
    QObject::connect(addEntry(help, QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online")),
                     &QAction::triggered, help, [f] { modHelp::OpenWebPage(f->services(), modHelp::Page::HomePage); });
    addSeparator(help, QStringLiteral("mnuSep1"));
    QObject::connect(addEntry(help, QStringLiteral("mnuUpdate"), updateCaption), &QAction::triggered, help,
                     [f] { modHelp::OpenWebPage(f->services(), modHelp::Page::DownloadPage); });
    addSeparator(help, QStringLiteral("mnuSep2"));
    QObject::connect(addEntry(help, QStringLiteral("mnuAbout"), QStringLiteral("&About Software")), &QAction::triggered,
                     help, [f] { modHelp::ShowAbout(*f); });
    return help;
}

QAction *addMakeMoney(QMenuBar *bar, Forms &forms, const QString &objectName)
{
    // Nothing ever enables it, so it is not shown at all: it belongs to the bar
    // but stands in it nowhere, and its access key stays free for the window's
    // own (Alt+O opens a saved reading).
    auto *item = new QAction(QStringLiteral("Make Money &Online"), bar);
    item->setObjectName(objectName);
    item->setEnabled(false);
    item->setVisible(false);
    Forms *f = &forms;
    QObject::connect(item, &QAction::triggered, bar,
                     [f] { modHelp::OpenWebPage(f->services(), modHelp::Page::FullBrandPage); });
    return item;
}

Label *addForumBanner(QWidget *parent, Forms &forms, const QString &objectName, bool clickable, bool discussionBoard)
{
    const Services &services = forms.services();
    const QString caption =
        discussionBoard ? modHelp::discussionBoardBannerCaption(services) : modHelp::forumBannerCaption(services);
    Forms *f = &forms;
    // Stays empty for a banner that is not clickable, so the label is then given no handler.
    std::function<void()> open;
    if (clickable)
        open = [f] { modHelp::OpenWebPage(f->services(), modHelp::Page::HomePage); };
    // The address comes from the settings: a literal "&" in it stays one.
    QString shown = caption;
    // In a label's text a single ampersand would mark an access key: "Q&A" has to go in as "Q&&A"
    // to show as written.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    Label *label = makeLinkLabel(parent, objectName, shown, verdana(9.75, true, true), true, std::move(open));
    label->setAlignment(Qt::AlignCenter);
    label->setShrinkToFit(true);
    return label;
}

QWidget *addBrandFrame(QWidget *parent, Forms &forms, int left, int top, int width, int height)
{
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(QStringLiteral("fraFullBrand"));
    frame->setFlat(true);
    placeTwips(frame, left, top, width, height);
    Forms *f = &forms;

    Label *fullBrand =
        makeLinkLabel(frame, QStringLiteral("lblFullBrand"), modHelp::fullBrandCaption(), verdana(8.25, true, true),
                      true, [f] { modHelp::OpenWebPage(f->services(), modHelp::Page::FullBrandPage); });
    Label *coBrand =
        makeLinkLabel(frame, QStringLiteral("lblCobrand"), modHelp::coBrandCaption(), verdana(8.25, false, true), true,
                      [f] { modHelp::OpenWebPage(f->services(), modHelp::Page::CoBrandPage); });
    fullBrand->setShrinkToFit(true);
    coBrand->setShrinkToFit(true);

    // Two columns, full branding on the left, co-branding on the right.
    const int half = width / 2;
    // The margins are 120 twips at the sides and between the columns, and 60 above and below. With
    // a width of 6000, half is 3000: the left label runs from 120 to 2940, the right one from 3060
    // to 5880.
    placeTwips(fullBrand, 120, 60, half - 180, height - 120);
    // Taking width - half, not half again, gives the odd twip to the right column, so its margin
    // stays 120 when the width is odd.
    placeTwips(coBrand, half + 60, 60, width - half - 180, height - 120);
    return frame;
}

} // namespace hexaloom::inline shell::CommonMenus
