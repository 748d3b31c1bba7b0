#pragma once

#include "Form.h"

class QCheckBox;
class QPushButton;

namespace hexaloom::inline controls {
class Label;
class MultiLineTextBox;
class TextBox;
} // namespace hexaloom::inline controls

namespace hexaloom::inline shell {

// The farewell window: a support message, the maker's other programs, the
// "Refer A Friend" form and the forum link; closing it ends the suite.
class frmNagScreen2 : public Form {
    Q_OBJECT
public:
    // Its name in the window registry, and its object name.
    static inline const QString kName = QStringLiteral("frmNagScreen2");

    explicit frmNagScreen2(Forms &forms, QWidget *parent = nullptr);

    // The support message of the given number, 1 to 4; each names the forum's site.
    static QString supportMessage(const Services &services, int number);

    void Form_Load() override;
    void Form_Unload(CloseCause cause) override;

    void cmdSubmit_Click();
    void cmdClose_Click();
    void Check1_Click();
    void lblGoToHome_Click();

private:
    TextBox *addTextBox(QWidget *frame, const QString &name, const QString &placeholder, int left, int top);
    void setPlaceholderHandling(QWidget *box, const QString &placeholder);
    void refuseBlank(TextBox *box, int &keyAscii);
    void messageLimitReached();

    Label *m_message = nullptr;
    QCheckBox *m_check = nullptr;
    TextBox *m_name = nullptr;
    TextBox *m_email = nullptr;
    TextBox *m_friendName = nullptr;
    TextBox *m_friendEmail = nullptr;
    MultiLineTextBox *m_messageBox = nullptr;
    QPushButton *m_submit = nullptr;
};

} // namespace hexaloom::inline shell
