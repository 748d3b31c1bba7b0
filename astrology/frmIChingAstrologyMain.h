#pragma once

#include "EnergyCycle.h"
#include "ProgramWindow.h"

#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace hexaloom::inline controls {
class TextBox;
} // namespace hexaloom::inline controls

namespace hexaloom::astrology {

class EnergyChart;

// The astrology window: the input page with name and date of birth, and the
// result page with the energy cycle chart of the year of birth and the eight
// years after it.
class frmIChingAstrologyMain : public ProgramWindow {
    Q_OBJECT
public:
    // Its name in the window registry, and its object name.
    static inline const QString kName = QStringLiteral("frmIChingAstrologyMain");

    explicit frmIChingAstrologyMain(Forms &forms);

    void Form_Load() override;

    // Also run by the saved-reading import once it has set the date lists.
    void cmdProceed_Click();
    void cmdNext_Click();
    // Back one page of the chart; greyed on the page of the year of birth.
    void cmdPrevious_Click();
    // Takes the date of birth from a saved reading, then runs the reading.
    void cmdOpen_Click();
    void cmdBack_Click();
    void txtName_KeyPress(int &keyAscii);

    const EnergyCycle &reading() const { return m_cycle; }

private:
    void buildMenus();
    void buildInputPage();
    void buildResultPage();
    bool Check_Name();
    void showPage(const EnergyChartPage &page);
    void keepReading();

    EnergyCycle m_cycle;

    QFrame *m_frame1 = nullptr;
    QFrame *m_frame2 = nullptr;
    TextBox *m_txtName = nullptr;
    QComboBox *m_cboMonth = nullptr;
    QComboBox *m_cboDate = nullptr;
    QComboBox *m_cboYear = nullptr;
    EnergyChart *m_chart = nullptr;
    QLabel *m_lblResult = nullptr;
    QLabel *m_lblOnce = nullptr;
    QLabel *m_lblHeadline = nullptr;
    QLabel *m_lblPresence = nullptr;
    QLabel *m_lblSideDesc = nullptr;
    QPushButton *m_cmdPrevious = nullptr;
};

} // namespace hexaloom::astrology
