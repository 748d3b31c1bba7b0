#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace hexaloom::inline controls {
class Label;
} // namespace hexaloom::inline controls

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::tarot {

// The card viewer: the reading's cards one at a time, each with its picture,
// name, description and reverse description. Modal, a window of its own.
class frmIChingTarotDisplay : public QDialog {
    Q_OBJECT
public:
    // Its name in the window registry, and its object name.
    static inline const QString kName = QStringLiteral("frmIChingTarotDisplay");

    explicit frmIChingTarotDisplay(Forms &forms, QWidget *parent = nullptr);

    // Starts at the reading's first card.
    void Form_Load();
    // Shows the card at CurrentCard.
    void Display_Tarot_IChing_Reading();
    void cmdNext_Click();

    static constexpr int kClientWidth = 8085;
    static constexpr int kClientHeight = 5685;

private:
    void buildControls();
    void addJournalKey();
    void placeCentred();
    void showCardName(const QString &name);

    Forms &m_forms;
    QLabel *m_picCard = nullptr;
    Label *m_lblCardName = nullptr;
    QLabel *m_lblDesc = nullptr;
    QLabel *m_lblReverseDesc = nullptr;
};

} // namespace hexaloom::tarot
