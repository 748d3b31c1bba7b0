#pragma once

#include "ProgramWindow.h"

#include <QString>

namespace hexaloom {
class MultiLineTextBox;
class TextBox;
}

namespace hexaloom::reading {

// The I Ching reading's start window: the user's name and question, then Next.
class frmIChingSoftwareStart : public ProgramWindow
{
    Q_OBJECT
public:
    explicit frmIChingSoftwareStart(Forms &forms);

    void Form_Load() override;

    void cmdProceed_Click();
    void cmdExit_Click();
    void txtName_KeyPress(int &keyAscii);

    // Set by Next, trimmed, and handed to the reading window.
    QString userName;
    QString userQuestion;

private:
    void buildMenus();
    void buildControls();

    TextBox *m_txtName = nullptr;
    MultiLineTextBox *m_txtQuestion = nullptr;
};

} // namespace hexaloom::reading
