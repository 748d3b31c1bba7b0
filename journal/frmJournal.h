#pragma once

#include "DeleteHistory.h"
#include "Journal.h"

#include <QDialog>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTextBrowser;
class QTimer;
class QTreeView;

namespace hexaloom::inline controls {
class WindowGeometry;
} // namespace hexaloom::inline controls

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::journal {

class JournalListModel;

// The reading journal: every kept reading of the four programs, newest first,
// a search over their words, a filter by program, the current reading in full
// as its program showed it, its notes (saved as they are typed), and delete
// (of several readings at once, put back with Undo Delete while the window is
// open), export and print. Modal, a window of its own over the one it was
// opened from; resizable, its size and its panes' sizes remembered.
class frmJournal : public QDialog {
    Q_OBJECT
public:
    explicit frmJournal(Forms &forms, QWidget *parent = nullptr);
    ~frmJournal() override;

    void txtSearch_Change();
    void cboProgram_Click();
    void lstReadings_Click();
    void txtNotes_Change();
    // Deletes the selected readings after one question; also the Delete key in the list.
    void cmdDelete_Click();
    // Puts the readings deleted last back, notes and all; also Ctrl+Z in the list.
    void cmdUndoDelete_Click();
    void cmdExport_Click();
    void cmdPrint_Click();
    // The selected I Ching or Tarot reading in the full reading window; also F5.
    void cmdFullReading_Click();
    // The selected I Ching or Tarot reading as a picture, to a PNG file or onto
    // the clipboard (the File menu's entries).
    void mnuSavePicture_Click();
    void mnuCopyPicture_Click();

    // The current reading of the list (the one the view shows), or null.
    const Reading *selectedReading() const;
    // The readings selected in the list, in the list's order.
    QList<Reading> selectedReadings() const;
    JournalListModel *model() const { return m_model; }
    // Whether a delete or an undo of many readings is still going, a batch at a
    // time while the window paints.
    bool busy() const { return m_history->busy(); }

    // The File menu of the window's menu bar, made on the first call.
    QMenu *fileMenu();
    // What the File menu's commands (JournalBackupActions) work with: the
    // journal, or null while none can be kept; the readings the list shows;
    // whether export takes them all or only those selected.
    Journal *journal() const { return m_journal; }
    ReadingFilter shownFilter() const { return filter(); }
    bool allShownChosen() const;
    // Says what a command did, in the line above the list.
    void setStatus(const QString &text);
    // Reads the list again after the journal changed under it.
    void readAgain() { refreshKeeping(); }

    static QString caption() { return QStringLiteral("TW Hexaloom Journal"); }
    // The size it opens at the first time.
    static constexpr int kClientWidth = 14700;
    static constexpr int kClientHeight = 9600;
    // Where its size and its panes' sizes are kept.
    static QString settingsSection() { return QStringLiteral("Journal"); }

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    ReadingFilter filter() const;
    // Reads the list again, selecting the readings with these keys that are
    // listed, with current as the current one when it is; when none is, the row
    // closest to fallbackRow. Pages are read as far as lastRow to find them.
    void refresh(const QStringList &keys, const QString &current, int fallbackRow, int lastRow = 0);
    // refresh() keeping the selection and the current reading.
    void refreshKeeping();
    QList<int> selectedRows() const;
    void showSelected();
    // Fills the notes box with a reading's notes (as much as it takes), saving nothing.
    void showNotes(const QString &notes);
    // Wraps the notes box's lines anywhere when a run of letters is too long to wrap at a space.
    void fitNotesWrap(const QString &notes);
    void showCount();
    void updateButtons();
    // Runs the delete or the undo begun: its first batch now, the others from
    // the event loop, the controls that could start other work idle meanwhile.
    void runWork();
    void workStep();
    void workEnded();
    void showProgress();
    // What is idle while a delete or an undo goes on.
    QList<QWidget *> workControls() const;
    // The readings export and print act on: the selected ones, or all shown.
    QList<Reading> chosenReadings();
    // The size and the panes' sizes it was left with, never larger than the screen.
    void restoreSizes();
    // The list's columns shared out as the list is made wider or narrower.
    void fitColumns();

    Forms &m_forms;
    Journal *m_journal = nullptr;
    JournalListModel *m_model = nullptr;
    QLineEdit *m_txtSearch = nullptr;
    QComboBox *m_cboProgram = nullptr;
    QLabel *m_lblCount = nullptr;
    QTreeView *m_lstReadings = nullptr;
    QTextBrowser *m_txtReading = nullptr;
    QPlainTextEdit *m_txtNotes = nullptr;
    QLabel *m_lblNotesCut = nullptr;
    QLabel *m_lblStatus = nullptr;
    QSplitter *m_splList = nullptr;
    QSplitter *m_splNotes = nullptr;
    QPushButton *m_cmdDelete = nullptr;
    QPushButton *m_cmdUndoDelete = nullptr;
    QPushButton *m_cmdExport = nullptr;
    QPushButton *m_cmdPrint = nullptr;
    QPushButton *m_cmdFullReading = nullptr;
    QCheckBox *m_chkAllShown = nullptr;
    QMenu *m_mnuFile = nullptr;
    QAction *m_mnuSavePicture = nullptr;
    QAction *m_mnuCopyPicture = nullptr;
    qint64 m_notesFor = 0; // the reading whose notes the box shows
    QString m_notesKept;   // its notes as the journal held them when last read or written here
    bool m_toldNotesElsewhere = false;
    bool m_toldNotesCut = false; // the user was told the notes were cut to what the journal keeps
    bool m_filling = false;      // the box is being filled, not typed in
    bool m_refreshing = false;   // the list is being read again
    bool m_fitted = false;       // it was fitted to the screen on the first show
    bool m_fittingColumns = false;
    bool m_nameSetByHand = false;               // the user has set the name column's width
    std::unique_ptr<DeleteHistory> m_history;   // the deletes Undo Delete can put back, and the one in hand
    QTimer *m_workTimer = nullptr;              // the next batch of the delete or undo in hand
    bool m_working = false;                     // a delete or undo goes on from the event loop
    int m_deleteAsked = 0;                      // how many readings the delete in hand was asked for
    std::unique_ptr<WindowGeometry> m_geometry; // its size and its panes', kept in the settings
};

} // namespace hexaloom::journal
