#pragma once

#include "Casting.h"
#include "Form.h"

#include <QString>
#include <array>

class QLabel;
class QPushButton;

namespace hexaloom {
class MultiLineTextBox;
}

// The I Ching reading window: six tosses of three coins, the cast and changed
// figures, and the hexagram's title, judgement, image and changing lines.
class FrmIChingSoftwareMain : public hexaloom::Form
{
    Q_OBJECT
public:
    explicit FrmIChingSoftwareMain(hexaloom::Forms &forms);

    bool isProgramWindow() const override { return true; }
    void Form_Load() override;
    void Form_Unload(hexaloom::CloseCause cause) override;

    void cmdToss_Click();
    void cmdStartAgain_Click();
    void cmdExit_Click(int index);

    void DisplayChangedLines(const hexaloom::core::LineValues &marksArray);
    void Find_Hexagrams1(const std::array<QString, 3> &Bottom_H1, const std::array<QString, 3> &Top_H1);
    void Display_Judgement(const QString &strVal);

    const hexaloom::core::LineValues &intLines() const { return m_cast.intLines; }
    qint16 intLineNo() const { return m_cast.intLineNo; }
    const QString &userName() const { return m_userName; }
    const QString &userQuestion() const { return m_userQuestion; }

    // The opening client area and the outer size after the sixth toss, in twips.
    static constexpr int kOpeningClientWidth = 10290;
    static constexpr int kOpeningClientHeight = 2535;
    static constexpr int kFullWidth = 10400;
    static constexpr int kFullHeight = 6800;

private:
    void buildMenus();
    void buildControls();
    void showCoin(int index, bool heads);

    hexaloom::core::CastState m_cast;
    QString m_userName;
    QString m_userQuestion;

    std::array<QLabel *, 3> m_picCoin{};
    std::array<QLabel *, 12> m_lineLabels{}; // Label1 .. Label12
    QPushButton *m_cmdToss = nullptr;
    hexaloom::MultiLineTextBox *m_txtUserInfo = nullptr;
    QLabel *m_lblJudgement = nullptr;
    hexaloom::MultiLineTextBox *m_txtJudgement = nullptr;
    hexaloom::MultiLineTextBox *m_txtImage = nullptr;
    hexaloom::MultiLineTextBox *m_txtChangeLines = nullptr;
};
