#pragma once

#include "frmIChingTarotDisplay.h"
#include "ReadingWindow.h"
#include "TarotReading.h"

#include <QPointer>

class QPushButton;

namespace hexaloom::tarot {

// The Tarot program's reading window: the I Ching reading window with the
// Tarot's blurb, every control lower to make room for it, the reading's cards
// chosen by the sixth toss, and a button that opens the card viewer.
class FrmIChingTarotMain : public reading::ReadingWindow {
    Q_OBJECT
public:
    // Its name in the window registry, and its object name.
    static inline const QString kName = kTarotReadingWindow;

    explicit FrmIChingTarotMain(Forms &forms);

    void Form_Unload(CloseCause cause) override;
    // Shows the hexagram's texts, then makes its cards the reading's card list.
    void Display_Judgement(const QString &strVal) override;

protected:
    // Once the reading shows, the keyboard waits on the card viewer's button.
    QWidget *focusReading() const override;

public:
    // Opens the card viewer modally on the reading's first card.
    void cmdTarotIChing_Click();

    // The viewer while it is open, else null.
    frmIChingTarotDisplay *viewer() const { return m_viewer; }

    static constexpr int kOpeningClientHeight = 3000;

protected:
    // A Tarot reading, with the cards the sixth toss chose.
    void describeReading(record::Reading &reading) const override;

private:
    void moveBelowBlurb();

    QPushButton *m_cmdTarotIChing = nullptr;
    // The hexagram of this cast when it is complete, and whether the card table gave it cards.
    QString m_hexagramTitle;
    bool m_castHasCards = false;
    QPointer<frmIChingTarotDisplay> m_viewer;
};

} // namespace hexaloom::tarot
