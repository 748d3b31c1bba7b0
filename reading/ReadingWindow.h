#pragma once

#include "Casting.h"
#include "CastingMethod.h"
#include "ProgramWindow.h"
#include "Reading.h"

#include <array>
#include <QString>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;

namespace hexaloom::inline controls {
class MultiLineTextBox;
} // namespace hexaloom::inline controls

namespace hexaloom::reading {

class CoinPicture;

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
class ReadingWindow : public ProgramWindow {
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
    // Casts the next line from the three coins as the user set them by hand.
    void cmdRecordCoins_Click();
    // While the coins are set by hand, a click on a coin (or Alt+1, Alt+2, Alt+3)
    // turns it to its other face; otherwise it changes nothing.
    void picCoin_Click(int index);
    // Setting the coins by hand ("Use My Own Coins"): the coins take the keyboard,
    // and "Record My Coins" stands in the place of "Toss Coins".
    void setOwnCoins(bool on);
    bool ownCoins() const { return m_ownCoins; }
    // The face each coin shows: 1 heads, 0 tails, -1 none yet.
    const std::array<int, 3> &coinFaces() const { return m_coinFaces; }
    bool castByHand() const { return m_castByHand; }

    // How the lines are made: three coins (tossed, or set by hand), yarrow
    // stalks, or values the user enters. Chosen in File > Casting Method before
    // the first line, and kept in the settings for the next reading.
    core::CastingMethod castingMethod() const { return m_method; }
    void setCastingMethod(core::CastingMethod method);
    // A line value entered by the user (6 to 9) as the next line, while the
    // method is Enter Line Values; anything else changes nothing.
    void enterLineValue(int value);
    // Takes back the last line entered, before the sixth.
    void takeBackLine();
    // Once shown in the start window's place: while the lines are entered and
    // nothing in this window has the keyboard, the first value button takes it.
    void takeKeyboard();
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
    // Fills in what the journal keeps of a completed reading beyond the cast:
    // the program, and for the Tarot its cards.
    virtual void describeReading(record::Reading &reading) const;
    // Line values typed anywhere in the window but a text box, and Backspace,
    // while the lines are entered.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildMenus();
    void buildControls();
    void showCoin(int index, bool heads);
    // Stores a line cast from these coins; the sixth grows the window and keeps the reading.
    void castLine(const core::Toss &toss, bool byHand);
    // Stores a line however it was made; the sixth grows the window and keeps the reading.
    void storeLine(qint16 value);
    // Shows the controls of the chosen method: coins, the stalks' counts or the value buttons.
    void showMethod();
    bool hasKeyboard() const;
    // Whether the user types the lines rather than the random source making them.
    bool linesTyped() const;
    void showCoinFace(int index, int face);
    QString coinToolTip() const;
    void keepReading();
    bool isComplete() const { return m_cast.intLines[5] != 0; }

    const ReadingDesign &m_design;
    core::CastState m_cast;
    QString m_userName;
    QString m_userQuestion;

    bool m_ownCoins = false;
    bool m_castByHand = false;
    std::array<int, 3> m_coinFaces{-1, -1, -1};

    std::array<CoinPicture *, 3> m_picCoin{};
    std::array<QLabel *, 12> m_lineLabels{}; // Label1 .. Label12
    QPushButton *m_cmdToss = nullptr;
    QPushButton *m_cmdRecordCoins = nullptr;
    QAction *m_mnuOwnCoins = nullptr;
    QMenu *m_mnuCastingMethod = nullptr;
    std::array<QAction *, 3> m_mnuMethods{}; // in the order of core::kMenuCastingMethods
    core::CastingMethod m_method = core::CastingMethod::ThreeCoins;
    QLabel *m_lblYarrowCounts = nullptr;
    std::array<QPushButton *, 4> m_cmdLineValue{}; // 6, 7, 8, 9
    QPushButton *m_cmdFullReading = nullptr;
    QAction *m_mnuFullReading = nullptr;
    record::Reading m_kept; // the completed reading, as the journal keeps it
    QPushButton *m_cmdStartAgain = nullptr;
    MultiLineTextBox *m_txtUserInfo = nullptr;
    QLabel *m_lblJudgement = nullptr;
    MultiLineTextBox *m_txtJudgement = nullptr;
    MultiLineTextBox *m_txtImage = nullptr;
    MultiLineTextBox *m_txtChangeLines = nullptr;
};

} // namespace hexaloom::reading
