#pragma once

#include "Form.h"

#include <QString>

namespace hexaloom {
class MultiLineTextBox;
class TextBox;
}

// The I Ching reading's start window: the user's name and question, then Next.
class frmIChingSoftwareStart : public hexaloom::Form
{
    Q_OBJECT
public:
    explicit frmIChingSoftwareStart(hexaloom::Forms &forms);

    bool isProgramWindow() const override { return true; }
    void Form_Load() override;
    void Form_Unload(hexaloom::CloseCause cause) override;

    void cmdProceed_Click();
    void cmdExit_Click();
    void txtName_KeyPress(int &keyAscii);

    // Set by Next, trimmed; the reading window copies them as it loads.
    QString userName;
    QString userQuestion;

private:
    void buildMenus();
    void buildControls();

    hexaloom::TextBox *m_txtName = nullptr;
    hexaloom::MultiLineTextBox *m_txtQuestion = nullptr;
};
