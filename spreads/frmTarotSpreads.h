#pragma once

#include "CardPicture.h"
#include "Dealing.h"
#include "ProgramWindow.h"

#include <QList>
#include <QPointer>

class QCheckBox;
class QCompleter;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QStringListModel;

namespace hexaloom::spreads {

class CardSpot;
struct Spread;

// The Tarot Spreads window: its start page (name, question, spread, reversed
// cards), the page where the user names their own cards one position at a
// time, the spread laid out with the card chosen shown large beside it, and
// The Deck, all 78 cards to browse and search. It fills the main window's work
// area.
class frmTarotSpreads : public ProgramWindow {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("frmTarotSpreads");

    explicit frmTarotSpreads(Forms &forms);

    void Form_Load() override;
    void startProgram() override;

    void cmdLay_Click();
    void cmdOwn_Click();
    void cmdOwnPlace_Click();
    void cmdOwnCancel_Click();
    void cmdNewReading_Click();
    void mnuDeck_Click();
    void cmdDeckBack_Click();
    void mnuExit_Click();

    // The spread chosen on the start page.
    const Spread &chosenSpread() const;
    // The spread laid, and its cards by position; empty before a reading.
    const Spread *laidSpread() const { return m_spread; }
    const QList<LaidCard> &laidCards() const { return m_cards; }
    // Lays the cards given on the chosen spread, keeps the reading and shows it.
    void laySpread(const QList<LaidCard> &cards, bool own);
    // Shows the card of that position large beside the spread.
    void showCard(int position);
    int shownPosition() const { return m_shown; }
    QList<CardSpot *> spreadSpots() const { return m_spots; }
    // The height the spread's cards are drawn at.
    int cardHeight() const { return m_cardHeight; }

    // The Deck: the cards its search shows, and the card opened.
    void searchDeck(const QString &query);
    QList<int> deckShown() const;
    void showDeckCard(int index);
    int deckCard() const { return m_deckCard; }
    QList<CardSpot *> deckSpots() const { return m_deckSpots; }

    CardPictureCache &pictures() { return m_pictures; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildStartPage();
    QWidget *buildOwnPage();
    QWidget *buildSpreadPage();
    QWidget *buildDeckPage();
    void fillWorkArea();
    void layOutSpread();
    void layOutDeck();
    void showOwnPosition();
    bool startChecked();
    void moveBetween(const QList<CardSpot *> &spots, CardSpot *from, Qt::Key direction);

    QStackedWidget *m_pages = nullptr;
    QWidget *m_pageStart = nullptr, *m_pageOwn = nullptr, *m_pageSpread = nullptr, *m_pageDeck = nullptr;
    QWidget *m_deckCameFrom = nullptr;
    // The work area the window fills, followed as it changes size.
    QPointer<QWidget> m_host;
    bool m_refillQueued = false;
    // The start page.
    QLineEdit *m_txtName = nullptr;
    QLineEdit *m_txtQuestion = nullptr;
    QList<QRadioButton *> m_optSpread;
    QCheckBox *m_chkReversed = nullptr;
    // Own cards.
    QLabel *m_lblOwnPosition = nullptr;
    QLabel *m_lblOwnMeaning = nullptr;
    QLabel *m_lblOwnPlaced = nullptr;
    QLineEdit *m_txtOwnCard = nullptr;
    QCompleter *m_completer = nullptr;
    QStringListModel *m_unused = nullptr;
    QCheckBox *m_chkOwnReversed = nullptr;
    QList<LaidCard> m_ownCards;
    // The spread.
    QScrollArea *m_scrSpread = nullptr;
    QWidget *m_board = nullptr;
    QList<CardSpot *> m_spots;
    QLabel *m_lblLargeCard = nullptr;
    QLabel *m_lblPositionName = nullptr;
    QLabel *m_lblPositionMeaning = nullptr;
    QLabel *m_lblCardName = nullptr;
    QLabel *m_lblCardText = nullptr;
    const Spread *m_spread = nullptr;
    QList<LaidCard> m_cards;
    int m_shown = -1;
    int m_cardHeight = 0;
    // The Deck.
    QLineEdit *m_txtDeckSearch = nullptr;
    QLabel *m_lblDeckCount = nullptr;
    QScrollArea *m_scrDeck = nullptr;
    QWidget *m_deckGrid = nullptr;
    QList<CardSpot *> m_deckSpots;
    QLabel *m_lblDeckPicture = nullptr;
    QLabel *m_lblDeckName = nullptr;
    QLabel *m_lblDeckUpright = nullptr;
    QLabel *m_lblDeckReversed = nullptr;
    int m_deckCard = -1;

    CardPictureCache m_pictures;
};

} // namespace hexaloom::spreads
