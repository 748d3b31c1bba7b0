#pragma once

#include "Form.h"
#include "NameReading.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace hexaloom {
class TextBox;
}

// The numerology window: the input page with the three names and the result
// page with the nine lines of the name reading.
class frmIChingNumerologyMain : public hexaloom::Form
{
    Q_OBJECT
public:
    explicit frmIChingNumerologyMain(hexaloom::Forms &forms);

    bool isProgramWindow() const override { return true; }
    void Form_Load() override;
    void Form_Unload(hexaloom::CloseCause cause) override;

    // Also run by the saved-reading import.
    void cmdNext_Click();
    void cmdBack_Click();
    void txtNameFirst_KeyPress(int &keyAscii);
    void txtNameMiddle_KeyPress(int &keyAscii);
    void txtNameLast_KeyPress(int &keyAscii);

    const NameReading &reading() const { return m_reading; }

private:
    void buildMenus();
    void buildBanners();
    void buildInputPage();
    void buildResultPage();
    bool Check_Names();
    void filterNameKey(hexaloom::TextBox *box, int &keyAscii);
    void bringToFront(QGroupBox *page);

    NameReading m_reading;

    QGroupBox *m_frame1 = nullptr;
    QGroupBox *m_frame2 = nullptr;
    hexaloom::TextBox *m_txtNameFirst = nullptr;
    hexaloom::TextBox *m_txtNameMiddle = nullptr;
    hexaloom::TextBox *m_txtNameLast = nullptr;
    std::array<QLabel *, NameReading::ResultLineCount> m_lblResult{};
};
