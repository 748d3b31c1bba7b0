#pragma once

#include "Casting.h"
#include "ProgramWindow.h"

#include <QString>
#include <array>

class QLabel;
class QPushButton;

namespace hexaloom {
class MultiLineTextBox;
}

namespace hexaloom::reading {

// What sets the windows of one coin reading program (the I Ching reading, the
// Tarot) apart from the other's, beyond the places of their controls.
struct ReadingDesign {
    QString startWindow;   // the start window, which Start Again shows
    QString readingWindow; // the reading window, which Next shows
    QString caption;
    QString coinExtension; // of the coin faces in pics/: "gif" or "jpg"
    MsgIcon entryIcon;     // of the start window's messages about an empty name or question
    int fullHeight;        // the reading window's outer height after the sixth toss, in twips
};

// A reading window: six tosses of three coins, the cast and changed figures,
// and the hexagram's title, judgement, image and changing lines. Built with the
// I Ching reading's layout; the Tarot's window moves what differs.
class ReadingWindow : public ProgramWindow
{
    Q_OBJECT
public:
    ReadingWindow(Forms &forms, const ReadingDesign &design);

    void Form_Load() override;
    void Form_Unload(CloseCause cause) override;
    // A new program: the twelve line labels are emptied before the window shows,
    // and Start Again is pressed once it has.
    void prepareProgram() override;
    void startProgram() override;

    // The start window hands over the trimmed name and question before it shows this window.
    void setReading(const QString &name, const QString &question);

    void cmdToss_Click();
    void cmdStartAgain_Click();
    void cmdExit_Click(int index);

    void DisplayChangedLines(const core::LineValues &marksArray);
    void Find_Hexagrams1(const std::array<QString, 3> &Bottom_H1, const std::array<QString, 3> &Top_H1);
    // Shows the title, judgement and image of the hexagram whose pattern this is.
    virtual void Display_Judgement(const QString &strVal);

    const core::LineValues &intLines() const { return m_cast.intLines; }
    qint16 intLineNo() const { return m_cast.intLineNo; }
    const QString &userName() const { return m_userName; }
    const QString &userQuestion() const { return m_userQuestion; }

    // The opening client area and the outer size after the sixth toss, in twips.
    static constexpr int kOpeningClientWidth = 10290;
    static constexpr int kOpeningClientHeight = 2535;
    static constexpr int kFullWidth = 10400;

protected:
    const ReadingDesign &design() const { return m_design; }
    // Where the keyboard goes once the sixth toss has shown the reading.
    virtual QWidget *focusReading() const;

private:
    void buildMenus();
    void buildControls();
    void showCoin(int index, bool heads);

    const ReadingDesign &m_design;
    core::CastState m_cast;
    QString m_userName;
    QString m_userQuestion;

    std::array<QLabel *, 3> m_picCoin{};
    std::array<QLabel *, 12> m_lineLabels{}; // Label1 .. Label12
    QPushButton *m_cmdToss = nullptr;
    QPushButton *m_cmdStartAgain = nullptr;
    MultiLineTextBox *m_txtUserInfo = nullptr;
    QLabel *m_lblJudgement = nullptr;
    MultiLineTextBox *m_txtJudgement = nullptr;
    MultiLineTextBox *m_txtImage = nullptr;
    MultiLineTextBox *m_txtChangeLines = nullptr;
};

} // namespace hexaloom::reading
