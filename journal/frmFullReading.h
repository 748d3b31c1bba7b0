#pragma once

#include "Reading.h"

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::journal {

// The full reading of an I Ching or Tarot reading in a window of its own:
// resizable (its size is remembered), scrolling, printed as the journal prints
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

    void done(int result) override;

private:
    void restoreSize();

    Forms &m_forms;
    Reading m_reading;
    QTextBrowser *m_txtFullReading = nullptr;
};

// Opens the full reading of the reading modally over the active window and
// returns when it closes.
void showFullReading(Forms &forms, const Reading &reading);

} // namespace hexaloom::journal
