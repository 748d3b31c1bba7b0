#pragma once

#include "Journal.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class QTreeView;

namespace hexaloom {
class Forms;
}

namespace hexaloom::journal {

class JournalListModel;

// The reading journal: every kept reading of the four programs, newest first,
// a search over their words, a filter by program, the selected reading in full
// as its program showed it, its notes (saved as they are typed), and delete,
// export and print. Modal, a window of its own over the one it was opened from.
class frmJournal : public QDialog {
    Q_OBJECT
public:
    explicit frmJournal(Forms &forms, QWidget *parent = nullptr);

    void txtSearch_Change();
    void cboProgram_Click();
    void lstReadings_Click();
    void txtNotes_Change();
    void cmdDelete_Click();
    void cmdExport_Click();
    void cmdPrint_Click();
    // The selected I Ching or Tarot reading in the full reading window; also F5.
    void cmdFullReading_Click();

    // The reading the list has selected, or null.
    const Reading *selectedReading() const;
    JournalListModel *model() const { return m_model; }

    static QString caption() { return QStringLiteral("TW Hexaloom Journal"); }
    static constexpr int kClientWidth = 14700;
    static constexpr int kClientHeight = 9600;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    ReadingFilter filter() const;
    // Reads the list again, selecting the reading with keepId if it is still
    // listed, else the row closest to fallbackRow.
    void refresh(qint64 keepId, int fallbackRow);
    void showSelected();
    void showCount();
    void updateButtons();
    // The readings export and print act on: the selected one, or all shown.
    QList<Reading> chosenReadings();

    Forms &m_forms;
    Journal *m_journal = nullptr;
    JournalListModel *m_model = nullptr;
    QLineEdit *m_txtSearch = nullptr;
    QComboBox *m_cboProgram = nullptr;
    QLabel *m_lblCount = nullptr;
    QTreeView *m_lstReadings = nullptr;
    QTextBrowser *m_txtReading = nullptr;
    QPlainTextEdit *m_txtNotes = nullptr;
    QPushButton *m_cmdDelete = nullptr;
    QPushButton *m_cmdExport = nullptr;
    QPushButton *m_cmdPrint = nullptr;
    QPushButton *m_cmdFullReading = nullptr;
    QCheckBox *m_chkAllShown = nullptr;
    qint64 m_notesFor = 0; // the reading whose notes the box shows
    QString m_notesKept;   // its notes as the journal held them when last read or written here
    bool m_toldNotesElsewhere = false;
    bool m_filling = false;    // the box is being filled, not typed in
    bool m_refreshing = false; // the list is being read again
};

} // namespace hexaloom::journal
