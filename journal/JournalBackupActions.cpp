/*
 * Adds the backup, restore, export and import commands to the journal window's File menu, and the
 * dialog that picks a backup to restore. A command checks again that it may run, asks for a path
 * or a choice, hands the work to the journal functions and reports back: failures in a message
 * box, success on the status line. Restore and import also have the window read the journal again,
 * as its contents may have changed underneath. The dialog merely records a path; checking that
 * file, asking for confirmation and replacing the journal happen in the restore command after the
 * dialog closes. The automatic daily copy is started once, by the window's first paint.
 */
#include "JournalBackupActions.h"

#include "ControlFactories.h"
#include "DialogSetUp.h"
#include "ExportFolder.h"
#include "Forms.h"
#include "frmJournal.h"
#include "JournalExchange.h"
#include "JournalImport.h"
#include "JournalListModel.h"
#include "JournalService.h"
#include "ReadingExport.h"
#include "Services.h"
#include "Twips.h"
#include "WholeFile.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace hexaloom::journal {

namespace {

// The path as messages and tooltips give it: made absolute, so a relative one is resolved against
// the working folder, with the platform's separators.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// One is the single case without a plural: 1 gives "1 reading", while 0 gives "0 readings".
QString readingsText(qint64 count)
{
    return count == 1 ? QStringLiteral("1 reading") : QStringLiteral("%1 readings").arg(groupedNumber(count));
}

QString madeBy(const BackupName &name)
{
    switch (name.kind) {
    case BackupKind::Daily: return QStringLiteral("The day's first opening");
    case BackupKind::BeforeMigration: return QStringLiteral("Before the upgrade to version %1").arg(name.toVersion);
    case BackupKind::BeforeRestore: return QStringLiteral("Before a restore");
    }
    // Reached only by a value outside the enumerators. With no default above, a compiler that
    // warns of unhandled enumerators can point here when a kind is added.
    return QString();
}

// Shared by the save dialog for a backup and the open dialog for a restore, so both offer the same
// files.
const QString kJournalFilter = QStringLiteral("Journal files (*.sqlite);;All files (*)");

} // namespace

// Compares the two folders in canonical form, so that "..", links and relative spellings of the
// journal's folder still match, then compares the file names. Both backing up and exporting ask
// this before they write, since either could otherwise put its output over the open journal.
bool isJournalItself(const QString &target, const QString &journalPath)
{
    const QFileInfo journal(journalPath);
    const QFileInfo chosen(target);
    // canonicalFilePath() is empty for a folder that does not exist; the check below must catch
    // that, or two missing folders would compare equal.
    const QString folder = QFileInfo(chosen.absolutePath()).canonicalFilePath();
    if (folder.isEmpty() || folder != QFileInfo(journal.absolutePath()).canonicalFilePath())
        return false;
    // A link to the journal is the journal.
    const QString name = chosen.exists() ? QFileInfo(chosen.canonicalFilePath()).fileName() : chosen.fileName();
    // Besides the journal's own name, the names SQLite gives its rollback journal, write-ahead log
    // and shared-memory file are refused. With a journal called journal.sqlite, the target
    // journal.sqlite-wal gives true even while no such file exists, because the name as typed is
    // then compared.
    for (const QString &suffix :
         {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (name == journal.fileName() + suffix)
            return true;
    }
    return false;
}

// The window is the QObject parent and so deletes this object with itself; the references to the
// window and the forms are kept for as long as this object lives.
JournalBackupActions::JournalBackupActions(frmJournal &window, Forms &forms)
    : QObject(&window)
    , m_window(window)
    , m_forms(forms)
{
    QMenu *menu = window.fileMenu();
    // Adds one menu item bound to a slot of this object and gives it an object name by which it
    // can be found.
    const auto add = [&](const char *name, const QString &text, void (JournalBackupActions::*slot)()) {
        QAction *action = menu->addAction(text, this, slot);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    m_backUp = add("mnuBackUp", QStringLiteral("&Back Up Journal..."), &JournalBackupActions::backUp);
    m_restore = add("mnuRestore", QStringLiteral("&Restore From Backup..."), &JournalBackupActions::restore);
    menu->addSeparator();
    m_exportJson = add("mnuExportJson", QStringLiteral("Export as &JSON..."), &JournalBackupActions::exportJson);
    m_exportCsv = add("mnuExportCsv", QStringLiteral("Export as &CSV..."), &JournalBackupActions::exportCsv);
    m_import = add("mnuImport", QStringLiteral("&Import..."), &JournalBackupActions::import);
    // The enabled states are worked out afresh when the menu opens, as the journal, the selection
    // or a running job may have changed since.
    connect(menu, &QMenu::aboutToShow, this, &JournalBackupActions::updateActions);
    updateActions();
    // The day's copy waits until the window has painted.
    window.installEventFilter(this);
}

bool JournalBackupActions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::Paint && !m_backupStarted) {
        // The flag and the filter's removal both come before the timer is set, so a further paint
        // cannot start a second backup.
        m_backupStarted = true;
        m_window.removeEventFilter(this);
        // After the events of this paint, the rest of the window's included.
        QTimer::singleShot(0, this, &JournalBackupActions::backUpIfDue);
    }
    // The paint itself goes on to the window: the filter watches and swallows nothing.
    return QObject::eventFilter(watched, event);
}

// Called when the menu opens and also first thing by the commands, which then test their own
// action's state. That state is thus the single rule for whether a command may run, however it was
// triggered.
void JournalBackupActions::updateActions()
{
    // While a delete or an undo goes on, the journal is not replaced or added to under it.
    const bool open = m_window.journal() && !m_window.busy();
    m_backUp->setEnabled(open);
    m_restore->setEnabled(open);
    m_import->setEnabled(open);
    // An export needs at least one reading. When the whole list is chosen the model's total
    // decides, otherwise the selection does; with no open journal, neither is asked for.
    const bool any =
        open && (m_window.allShownChosen() ? m_window.model()->total() > 0 : !m_window.selectedReadings().isEmpty());
    m_exportJson->setEnabled(any);
    m_exportCsv->setEnabled(any);
}

// Runs from the timer after the first paint, so the journal is looked up here and may be absent. A
// failure goes to the status line and interrupts nothing.
void JournalBackupActions::backUpIfDue()
{
    Journal *journal = m_window.journal();
    if (!journal)
        return;
    QStringList problems;
    // A copy that could not be made before the tables were upgraded, when this
    // opening upgraded them.
    if (const QString before = journal->file().backupProblem(); !before.isEmpty())
        problems << before;
    // When no copy is due the result is ok with an empty path, and nothing is shown.
    const BackupResult result = journal::backupIfDue(*journal, m_forms.services().clock.now());
    if (!result.ok && !result.message.isEmpty())
        problems << result.message;
    // Both problems can occur in one opening, so they are joined into one text; a second setStatus
    // call would replace the first. With no problem, the status line keeps what it shows.
    if (!problems.isEmpty())
        m_window.setStatus(problems.join(QLatin1Char(' ')));
}

void JournalBackupActions::backUp()
{
    updateActions();
    Journal *journal = m_window.journal();
    if (!journal || !m_backUp->isEnabled())
        return;
    Services &services = m_forms.services();
    // The local date is used, so the suggestion matches the user's calendar: on 16 December 2026
    // it is journal-2026-12-16.sqlite.
    const QString suggested = QStringLiteral("journal-%1.sqlite")
                                  .arg(services.clock.now().toLocalTime().toString(QStringLiteral("yyyy-MM-dd")));
    const std::optional<QString> path =
        services.dialogs.saveFile(QStringLiteral("Back Up Journal"), kJournalFilter, QStringLiteral("sqlite"),
                                  QDir(exportFolder(services.settings)).filePath(suggested));
    if (!path)
        return;
    // Must come before writeBackup, which replaces whatever file stands at the target.
    if (isJournalItself(*path, journal->path())) {
        services.dialogs.message(
            QStringLiteral("\"%1\" is the journal itself: a backup needs a name of its own.").arg(shown(*path)),
            MsgIcon::Critical);
        return;
    }
    const BackupResult result = writeBackup(journal->file(), *path);
    if (!result.ok) {
        services.dialogs.message(result.message, MsgIcon::Critical);
        return;
    }
    // The folder is remembered only once the copy is written, so a failed or cancelled backup
    // leaves the next suggestion as it was.
    keepExportFolder(services.settings, *path);
    m_window.setStatus(QStringLiteral("The journal was backed up to \"%1\".").arg(shown(*path)));
}

// Goes through choosing, checking, confirming and replacing, in that order; leaving at any step
// before the last keeps the journal as it is.
void JournalBackupActions::restore()
{
    updateActions();
    Journal *journal = m_window.journal();
    if (!journal || !m_restore->isEnabled())
        return;
    Services &services = m_forms.services();
    // The list's entries were not read whole, so a backup shown there with a count of readings can
    // still be refused by the full check below.
    frmRestoreJournal list(listBackups(journal->path()), backupsFolder(journal->path()), services.dialogs, &m_window);
    if (services.dialogs.execModal(list) != QDialog::Accepted || list.chosenPath().isEmpty())
        return;
    const QString path = list.chosenPath();
    // Read whole before anything is asked: a file that is no sound journal is refused outright.
    const JournalCheck check = checkJournalCopy(path, true);
    if (check.verdict != JournalCheck::Sound) {
        services.dialogs.message(check.message + QStringLiteral(" Nothing was changed."), MsgIcon::Critical);
        return;
    }
    const qint64 held = journal->count().value_or(0);
    // The three texts are filled in by one arg() call. Chained calls would search the text already
    // inserted, and a path containing "%1" would be altered.
    const QString question =
        QStringLiteral("The backup holds %1; the journal holds %2. Restoring it replaces the journal with the "
                       "backup; the journal now is kept in the backups folder. Restore the journal from \"%3\"?")
            .arg(readingsText(check.readings), readingsText(held), shown(path));
    // No is the default: Enter on its own replaces nothing.
    if (services.dialogs.message(question, MsgIcon::Question, MsgButtons::YesNo, kAppTitle, MsgAnswer::No) !=
        MsgAnswer::Yes)
        return;
    const RestoreResult result = restoreFromBackup(*journal, path, services.clock.now());
    // Done before the result is looked at: the restore closes the journal and opens one again, so
    // the window's list may be stale even when it failed.
    m_window.readAgain();
    if (!result.ok) {
        services.dialogs.message(result.message, MsgIcon::Critical);
        return;
    }
    m_window.setStatus(result.message);
}

void JournalBackupActions::exportJson()
{
    exportAs(Format::Json);
}

void JournalBackupActions::exportCsv()
{
    exportAs(Format::Csv);
}

// Carries out both export commands; the format decides the action tested, the extension, the
// dialog's texts and the writer called.
void JournalBackupActions::exportAs(Format format)
{
    updateActions();
    QAction *command = format == Format::Json ? m_exportJson : m_exportCsv;
    Journal *journal = m_window.journal();
    if (!journal || !command->isEnabled())
        return;
    // As the other exports: every reading the list shows, or the ones selected.
    const bool all = m_window.allShownChosen();
    // Fixed before the save dialog opens, so the suggested name and the readings written come from
    // the same selection. It stays empty when the whole list is exported, which goes by the filter
    // instead.
    const QList<Reading> selected = all ? QList<Reading>() : m_window.selectedReadings();
    const bool json = format == Format::Json;
    const QString extension = json ? QStringLiteral("jsonl") : QStringLiteral("csv");
    // A single selected reading names the file after its local time: one created on 16 December
    // 2026 at 14:30 suggests reading-2026-12-16-1430.jsonl. Several readings, or the whole list,
    // suggest journal.jsonl or journal.csv.
    const QString stem = !all && selected.size() == 1
                             ? QStringLiteral("reading-") +
                                   selected.first().created.toLocalTime().toString(QStringLiteral("yyyy-MM-dd-HHmm"))
                             : QStringLiteral("journal");
    Services &services = m_forms.services();
    const std::optional<QString> path = services.dialogs.saveFile(
        json ? QStringLiteral("Export as JSON") : QStringLiteral("Export as CSV"),
        json ? QStringLiteral("JSON Lines (*.jsonl)") : QStringLiteral("CSV (*.csv)"), extension,
        QDir(exportFolder(services.settings)).filePath(stem + QLatin1Char('.') + extension));
    if (!path)
        return;
    if (isJournalItself(*path, journal->path())) {
        services.dialogs.message(
            QStringLiteral("\"%1\" is the journal itself: an export needs a name of its own.").arg(shown(*path)),
            MsgIcon::Critical);
        return;
    }
    // In the journal's own folder it is as private as the journal.
    const ExportAccess access =
        isInsideFolder(*path, privateJournalFolder(m_forms)) ? ExportAccess::OwnerOnly : ExportAccess::Usual;
    const QDateTime now = services.clock.now();
    ExchangeResult result;
    // For the whole list, the journal and the window's filter are passed on and no readings are
    // gathered here. The JSON writers also take the time of the export; the CSV ones do not.
    if (all)
        result = json ? journal::exportJson(*journal, m_window.shownFilter(), *path, now, access)
                      : journal::exportCsv(*journal, m_window.shownFilter(), *path, access);
    else
        result = json ? journal::exportJson(selected, *path, now, access) : journal::exportCsv(selected, *path, access);
    if (!result.ok) {
        services.dialogs.message(result.message, MsgIcon::Critical);
        return;
    }
    keepExportFolder(services.settings, *path);
    m_window.setStatus(
        QStringLiteral("%1 exported as %2 to \"%3\".")
            .arg(readingsText(result.readings), json ? QStringLiteral("JSON") : QStringLiteral("CSV"), shown(*path)));
}

void JournalBackupActions::import()
{
    updateActions();
    Journal *journal = m_window.journal();
    if (!journal || !m_import->isEnabled())
        return;
    Services &services = m_forms.services();
    const std::optional<QString> path = services.dialogs.openFile(
        QStringLiteral("Import"),
        QStringLiteral("Journal exports and files (*.jsonl *.json *.sqlite);;JSON Lines (*.jsonl *.json);;"
                       "Journal files (*.sqlite);;All files (*)"),
        QStringLiteral("jsonl"), HideReadOnly | FileMustExist);
    if (!path)
        return;
    const ImportSummary summary = importFile(*journal, *path);
    // What was written before a stop is in the journal too.
    m_window.readAgain();
    // The summary is shown in a box whether or not the import succeeded; the status line repeats
    // it only on success.
    services.dialogs.message(summary.message, summary.ok ? MsgIcon::Information : MsgIcon::Critical);
    if (summary.ok)
        m_window.setStatus(summary.message);
}

// Lists the given backups, and offers a file from elsewhere. When it is accepted, the caller reads
// chosenPath(); nothing is opened or changed here.
frmRestoreJournal::frmRestoreJournal(const QList<BackupInfo> &backups, const QString &folder, Dialogs &dialogs,
                                     QWidget *parent)
    : QDialog(parent)
    , m_backups(backups)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("frmRestoreJournal"));
    setUpDialog(*this, caption());

    m_lstBackups = new QTreeWidget(this);
    m_lstBackups->setObjectName(QStringLiteral("lstBackups"));
    m_lstBackups->setAccessibleName(QStringLiteral("Backups"));
    m_lstBackups->setRootIsDecorated(false);
    m_lstBackups->setUniformRowHeights(true);
    m_lstBackups->setAllColumnsShowFocus(true);
    m_lstBackups->setHeaderLabels({QStringLiteral("Made"), QStringLiteral("Made by"), QStringLiteral("Readings"),
                                   QStringLiteral("Newest reading")});
    // Rows are added in the order of m_backups, and cmdRestore_Click uses the row's index to look
    // up the backup. Sorting or filtering the rows alone would restore a different file from the
    // one highlighted.
    for (const BackupInfo &backup : m_backups) {
        const bool sound = backup.check.verdict == JournalCheck::Sound;
        auto *row = new QTreeWidgetItem(m_lstBackups);
        row->setText(0, shownTime(backup.name.made));
        row->setText(1, madeBy(backup.name));
        // An unsound copy is still listed and can be chosen; the restore command then refuses it
        // and says why.
        row->setText(2, sound ? groupedNumber(backup.check.readings) : QStringLiteral("cannot be read"));
        row->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // Three cases: the newest reading's time, "none" for a sound journal without readings, and
        // blank when the copy could not be read.
        row->setText(3, sound
                            ? (backup.check.newest.isValid() ? shownTime(backup.check.newest) : QStringLiteral("none"))
                            : QString());
        row->setToolTip(0, shown(backup.path));
    }
    for (int column = 0; column < m_lstBackups->columnCount(); ++column)
        m_lstBackups->resizeColumnToContents(column);
    m_lstBackups->setMinimumSize(px(7800), px(3000));

    auto *lblBackups = new QLabel(QStringLiteral("&Backups in \"%1\":").arg(QDir::toNativeSeparators(folder)), this);
    lblBackups->setObjectName(QStringLiteral("lblBackups"));
    // Plain text keeps a folder name that contains markup characters from being rendered as rich
    // text.
    lblBackups->setTextFormat(Qt::PlainText);
    lblBackups->setBuddy(m_lstBackups);
    auto *lblNone = new QLabel(this);
    lblNone->setObjectName(QStringLiteral("lblNone"));
    lblNone->setTextFormat(Qt::PlainText);
    if (m_backups.isEmpty())
        lblNone->setText(QStringLiteral("No backup has been made yet. Other File... restores from a journal file "
                                        "of your choice."));
    lblNone->setVisible(m_backups.isEmpty());

    m_cmdRestore = makeButton(this, QStringLiteral("cmdRestore"), QStringLiteral("&Restore..."), 0, 0, 1500, 375);
    connect(m_cmdRestore, &QPushButton::clicked, this, &frmRestoreJournal::cmdRestore_Click);
    QPushButton *other =
        makeButton(this, QStringLiteral("cmdOtherFile"), QStringLiteral("&Other File..."), 0, 0, 1500, 375);
    connect(other, &QPushButton::clicked, this, &frmRestoreJournal::cmdOtherFile_Click);
    QPushButton *cancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), 0, 0, 1500, 375);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton *button : {m_cmdRestore, other, cancel})
        button->setMinimumWidth(qMax(px(1200), button->sizeHint().width()));
    m_cmdRestore->setDefault(true);
    // With no backups there is no row to restore, and Other File... remains the way to go on.
    m_cmdRestore->setEnabled(!m_backups.isEmpty());
    // Activating a row, by double-click or Enter depending on the platform, does the same as the
    // Restore button.
    connect(m_lstBackups, &QTreeWidget::itemActivated, this, &frmRestoreJournal::cmdRestore_Click);
    // The first row is chosen beforehand; as listBackups gives the newest first, that is the
    // latest copy.
    if (!m_backups.isEmpty())
        m_lstBackups->setCurrentItem(m_lstBackups->topLevelItem(0));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(other);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdRestore);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(120), px(120), px(120), px(120));
    layout->addWidget(lblBackups);
    layout->addWidget(m_lstBackups, 1);
    layout->addWidget(lblNone);
    layout->addLayout(buttons);
    // The keyboard order differs from the layout: Other File... stands leftmost in the row but is
    // reached last, after Restore and Cancel.
    setTabOrder(m_lstBackups, m_cmdRestore);
    setTabOrder(m_cmdRestore, cancel);
    setTabOrder(cancel, other);
    m_lstBackups->setFocus();
}

void frmRestoreJournal::cmdRestore_Click()
{
    // With no current item the index is -1, and the dialog stays open.
    const int row = m_lstBackups->indexOfTopLevelItem(m_lstBackups->currentItem());
    if (row < 0 || row >= m_backups.size())
        return;
    // Set before accept(), because the caller reads the path as soon as the dialog has closed.
    m_chosen = m_backups.at(row).path;
    accept();
}

// Cancelling the file dialog returns to the list. A chosen file closes this dialog at once and
// gets the same full check as a listed backup.
void frmRestoreJournal::cmdOtherFile_Click()
{
    const std::optional<QString> path = m_dialogs.openFile(QStringLiteral("Restore From Backup"), kJournalFilter,
                                                           QStringLiteral("sqlite"), HideReadOnly | FileMustExist);
    if (!path)
        return;
    m_chosen = *path;
    accept();
}

} // namespace hexaloom::journal
