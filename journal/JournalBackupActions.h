#pragma once

#include "JournalBackup.h"

#include <QDialog>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace hexaloom::inline services {
class Dialogs;
} // namespace hexaloom::inline services

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::journal {

class frmJournal;

// The journal window's commands for copies of the journal and for files that
// carry its readings elsewhere, in its File menu: Back Up Journal, Restore From
// Backup, Export as JSON, Export as CSV and Import; and the day's automatic
// copy, made once the window has painted. What each did is said in the
// window's status line, what went wrong in a message box; none of them stops a
// reading or a save.
class JournalBackupActions : public QObject {
    Q_OBJECT
public:
    // Adds the commands to the window's File menu.
    JournalBackupActions(frmJournal &window, Forms &forms);

    void backUp();
    void restore();
    void exportJson();
    void exportCsv();
    void import();
    // The day's copy, when one is due, and a copy that opening the journal
    // could not make before an upgrade: a problem with either is said once in
    // the status line.
    void backUpIfDue();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Format { Json, Csv };
    void exportAs(Format format);
    // The commands that need a journal, or readings to export, are offered only then.
    void updateActions();

    frmJournal &m_window;
    Forms &m_forms;
    QAction *m_backUp = nullptr;
    QAction *m_restore = nullptr;
    QAction *m_exportJson = nullptr;
    QAction *m_exportCsv = nullptr;
    QAction *m_import = nullptr;
    bool m_backupStarted = false; // the automatic copy has been started, after the first paint
};

// The list of the journal's backups to restore one from, newest first, with
// when each was made, what made it, how many readings it holds and its newest
// reading; Other File... picks any journal file instead.
class frmRestoreJournal : public QDialog {
    Q_OBJECT
public:
    frmRestoreJournal(const QList<BackupInfo> &backups, const QString &folder, Dialogs &dialogs,
                      QWidget *parent = nullptr);

    // The file chosen to restore from; empty until one is.
    QString chosenPath() const { return m_chosen; }

    static QString caption() { return QStringLiteral("Restore From Backup"); }

private:
    void cmdRestore_Click();
    void cmdOtherFile_Click();

    QList<BackupInfo> m_backups;
    Dialogs &m_dialogs;
    QTreeWidget *m_lstBackups = nullptr;
    QPushButton *m_cmdRestore = nullptr;
    QString m_chosen;
};

// Whether writing a file at `target` would write over the journal at
// `journalPath` or one of the files SQLite keeps beside it.
bool isJournalItself(const QString &target, const QString &journalPath);

} // namespace hexaloom::journal
