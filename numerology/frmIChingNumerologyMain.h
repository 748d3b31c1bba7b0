#pragma once

#include "NameReading.h"
#include "ProgramWindow.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace hexaloom::inline controls {
class TextBox;
} // namespace hexaloom::inline controls

namespace hexaloom::numerology {

// The numerology window: the input page with the three names and the result
// page with the nine lines of the name reading.
class frmIChingNumerologyMain : public ProgramWindow {
    Q_OBJECT
public:
    // Its name in the window registry, and its object name.
    static inline const QString kName = QStringLiteral("frmIChingNumerologyMain");

    explicit frmIChingNumerologyMain(Forms &forms);

    void Form_Load() override;

    // Also run by the saved-reading import.
    void cmdNext_Click();
    void cmdBack_Click();
    // Runs the reading from the saved-reading import.
    void cmdOpen_Click();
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
    void keepReading(const QStringList &lines);
    void refuseNameKey(TextBox *box, int &keyAscii);

    NameReading m_reading;

    QGroupBox *m_frame1 = nullptr;
    QGroupBox *m_frame2 = nullptr;
    TextBox *m_txtNameFirst = nullptr;
    TextBox *m_txtNameMiddle = nullptr;
    TextBox *m_txtNameLast = nullptr;
    std::array<QLabel *, NameReading::ResultLineCount> m_lblResult{};
};

} // namespace hexaloom::numerology
