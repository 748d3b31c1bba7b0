#pragma once

#include "ProgramWindow.h"
#include "ReadingWindow.h"

#include <QString>

namespace hexaloom::inline controls {
class MultiLineTextBox;
class TextBox;
} // namespace hexaloom::inline controls

namespace hexaloom::reading {

// A reading program's start window: the user's name and question, then Next.
// Built with the I Ching reading's layout; the Tarot's window moves what differs.
class ReadingStartWindow : public ProgramWindow {
    Q_OBJECT
public:
    ReadingStartWindow(Forms &forms, const ReadingDesign &design);

    void Form_Load() override;

    void cmdProceed_Click();
    void cmdExit_Click();
    void txtName_KeyPress(int &keyAscii);

    // Set by Next, trimmed, and handed to the reading window.
    QString userName;
    QString userQuestion;

protected:
    const ReadingDesign &design() const { return m_design; }

private:
    void buildMenus();
    void buildControls();

    const ReadingDesign &m_design;
    TextBox *m_txtName = nullptr;
    MultiLineTextBox *m_txtQuestion = nullptr;
};

} // namespace hexaloom::reading
