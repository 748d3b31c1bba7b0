#pragma once

#include "Reading.h"
#include "ReadingKinds.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QTextBrowser;

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::journal {

// The full reading of an I Ching or Tarot reading in a window of its own, as a
// page of a book: who asked what, when and how at its top, then the reading;
// "Weigh the Lines" chooses which texts it marks to weigh first (remembered).
// Resizable (its size is remembered), scrolling, printed as the journal prints
// the reading, copied as plain text, saved or copied as a picture, closed with
// Escape.
class frmFullReading : public QDialog {
    Q_OBJECT
public:
    frmFullReading(Forms &forms, const Reading &reading, QWidget *parent = nullptr);

    void cmdPrint_Click();
    void cmdCopy_Click();
    // The reading as a picture, to a PNG file or onto the clipboard.
    void cmdSavePicture_Click();
    void cmdCopyPicture_Click();

    // What the window shows, as plain text.
    QString plainText() const;

    static QString caption() { return QStringLiteral("Full Reading"); }

    // The rule the window weighs the texts by, from "Weigh the Lines".
    WeighRule weighRule() const;

    void done(int result) override;

private:
    void restoreSize();
    void cboWeighTheLines_Click();
    // The reading's document under the window's rule, and who asked what, when and how.
    ReadingText shownText() const;
    QList<std::pair<QString, QString>> header() const;

    Forms &m_forms;
    Reading m_reading;
    QTextBrowser *m_txtFullReading = nullptr;
    QComboBox *m_cboWeighTheLines = nullptr; // null for a reading without a rule to weigh by
};

// Opens the full reading of the reading modally over the active window and
// returns when it closes.
void showFullReading(Forms &forms, const Reading &reading);

} // namespace hexaloom::journal
