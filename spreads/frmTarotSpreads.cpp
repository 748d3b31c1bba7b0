/*
 * Runs the Tarot Spreads window as four pages in one stack: start, own cards, the laid spread and
 * The Deck. Cards come from deal or are entered one by one into m_ownCards; both ways end in
 * laySpread, which saves the reading, rebuilds the card widgets and shows the first card. The
 * spread page reads m_spread, m_cards and m_spots, which share one order, that of the spread's
 * positions. Pictures come from one cache, and eventFilter lays the cards out again when their
 * scroll area changes size.
 */
#include "frmTarotSpreads.h"

#include "CardCatalogue.h"
#include "CardSpot.h"
#include "CommonMenus.h"
#include "DeckSearch.h"
#include "Forms.h"
#include "modHelp.h"
#include "Reading.h"
#include "Services.h"
#include "SpreadData.h"
#include "SpreadRecord.h"
#include "SpreadsProgram.h"
#include "Twips.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCompleter>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStringListModel>
#include <QUuid>
#include <QVBoxLayout>

namespace hexaloom::spreads {

namespace {

// The section and keys under which the user's choices are kept; under other names the choices
// already stored would not be found.
const QString kSection = QStringLiteral("Spreads");
const QString kReversedKey = QStringLiteral("Reversed");
const QString kSpreadKey = QStringLiteral("Spread");

// A spread's cards are never drawn smaller than this; below it the spread scrolls.
constexpr int kMinCardHeight = 120;
// Without an upper bound a spread of one card would grow with the window's full height.
constexpr int kMaxCardHeight = 500;
constexpr int kDeckCardHeight = 120;
constexpr int kMargin = 12;
constexpr int kGap = 8;
// The large card beside the spread, and the width of its texts.
constexpr int kLargeCardHeight = 250;
constexpr int kTextWidth = 280;

QLabel *textLabel(QWidget *parent, const QString &name, bool bold = false)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.2);
        label->setFont(font);
    }
    return label;
}

// The texts beside a card shown large, one under another in a column of the
// texts' width that scrolls when they are longer than the window.
QScrollArea *textColumn(QWidget *parent, const QString &name, std::initializer_list<QLabel *> labels)
{
    auto *texts = new QVBoxLayout;
    for (QLabel *label : labels) {
        // With a fixed width the label's wrapped height is settled, and the column scrolls down
        // only, never sideways.
        label->setFixedWidth(kTextWidth);
        texts->addWidget(label);
    }
    // Takes up the spare height, so that short texts stay together at the top.
    texts->addStretch(1);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    auto *textsBox = new QWidget;
    textsBox->setLayout(texts);
    auto *textsScroll = new QScrollArea(parent);
    textsScroll->setObjectName(name);
    textsScroll->setWidget(textsBox);
    textsScroll->setWidgetResizable(true);
    textsScroll->setFrameShape(QFrame::NoFrame);
    textsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The 24 pixels beyond the texts leave room for the layout's margins and the vertical scroll
    // bar.
    textsScroll->setFixedWidth(kTextWidth + 24);
    return textsScroll;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(name);
    // Lets Enter press the button that has the focus, as Space does.
    made->setAutoDefault(true);
    return made;
}

QScrollArea *scrollArea(QWidget *parent, const QString &name, QWidget *inside)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(name);
    area->setWidget(inside);
    // The inner widget keeps the size that layOutSpread or layOutDeck gives it; a resizable one
    // would be stretched to the viewport.
    area->setWidgetResizable(false);
    area->setAlignment(Qt::AlignCenter);
    area->setBackgroundRole(QPalette::Dark);
    return area;
}

// Expects an index from 0 to 77, as the array is read unchecked. A court card has no number to
// tell: the text begins "Cups, 7. Upright:" for the Seven of Cups, but "Cups. Upright:" for a
// King.
QString deckDescription(int index)
{
    const tarot::CardText &text = tarot::cardTexts()[static_cast<size_t>(index)];
    const int number = cardNumber(index);
    QString about = cardSuit(index);
    if (number >= 0)
        about += QStringLiteral(", %1").arg(number);
    return about + QStringLiteral(". Upright: ") + text.description + QStringLiteral(" Reversed: ") +
           text.reverseDescription;
}

} // namespace

frmTarotSpreads::frmTarotSpreads(Forms &forms)
    : ProgramWindow(forms, kName)
{
    setProgramWindowLook(QStringLiteral("TW Tarot Spreads"));
    // The pages scroll inside themselves and follow the focus there.
    setTabReachesUnseen(true);

    QMenu *file = CommonMenus::addFileMenu(menuBar());
    QAction *deck = CommonMenus::addEntry(file, QStringLiteral("mnuDeck"), QStringLiteral("The &Deck"));
    connect(deck, &QAction::triggered, this, &frmTarotSpreads::mnuDeck_Click);
    CommonMenus::addJournalEntry(file, forms);
    file->addSeparator()->setObjectName(QStringLiteral("mnuSep"));
    QAction *exit = CommonMenus::addEntry(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"));
    connect(exit, &QAction::triggered, this, &frmTarotSpreads::mnuExit_Click);
    CommonMenus::addHelpMenu(menuBar(), forms);

    m_pages = new QStackedWidget(client());
    m_pages->setObjectName(QStringLiteral("pages"));
    auto *layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    // The stack has to exist before the pages, which are made as its children. The start page is
    // added first and so is the one the stack shows at first.
    m_pageStart = buildStartPage();
    m_pageOwn = buildOwnPage();
    m_pageSpread = buildSpreadPage();
    m_pageDeck = buildDeckPage();
    for (QWidget *page : {m_pageStart, m_pageOwn, m_pageSpread, m_pageDeck})
        m_pages->addWidget(page);
    // Just a first size: once the window has a host, fillWorkArea replaces it.
    setClientSizeTwips(twips(640), twips(420));
}

QWidget *frmTarotSpreads::buildStartPage()
{
    auto *page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("pageStart"));
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(24, 16, 24, 16);

    auto *title = textLabel(page, QStringLiteral("lblTitle"), true);
    title->setText(QStringLiteral("Tarot Spreads"));
    outer->addWidget(title);

    auto *nameLabel = new QLabel(QStringLiteral("Your &Name:"), page);
    nameLabel->setObjectName(QStringLiteral("lblName"));
    m_txtName = new QLineEdit(page);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setAccessibleName(QStringLiteral("Your Name"));
    // Letters of any script with their marks, spaces, hyphens and apostrophes.
    m_txtName->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[\\p{L}\\p{M} '\\x{2019}-]*$")), m_txtName));
    nameLabel->setBuddy(m_txtName);
    auto *questionLabel = new QLabel(QStringLiteral("Your &Question:"), page);
    questionLabel->setObjectName(QStringLiteral("lblQuestion"));
    m_txtQuestion = new QLineEdit(page);
    m_txtQuestion->setObjectName(QStringLiteral("txtQuestion"));
    m_txtQuestion->setAccessibleName(QStringLiteral("Your Question"));
    questionLabel->setBuddy(m_txtQuestion);
    outer->addWidget(nameLabel);
    outer->addWidget(m_txtName);
    outer->addWidget(questionLabel);
    outer->addWidget(m_txtQuestion);

    auto *group = new QGroupBox(QStringLiteral("Spread"), page);
    group->setObjectName(QStringLiteral("fraSpread"));
    auto *choices = new QVBoxLayout(group);
    const QString kept = services().settings.value(modHelp::kSettingsApp, kSection, kSpreadKey);
    // One button for each spread, in the order of spreads(): chosenSpread uses a button's place in
    // m_optSpread as the place in that list.
    for (const Spread &spread : spreads()) {
        auto *option = new QRadioButton(spread.name, group);
        option->setObjectName(QStringLiteral("optSpread_") + spread.id);
        option->setToolTip(spread.about);
        option->setAccessibleDescription(spread.about);
        option->setChecked(spread.id == kept);
        auto *row = new QHBoxLayout;
        row->addWidget(option);
        auto *about = new QLabel(spread.about, group);
        about->setObjectName(QStringLiteral("lblSpreadAbout_") + spread.id);
        row->addWidget(about, 1);
        choices->addLayout(row);
        m_optSpread << option;
    }
    // With nothing kept yet, or an id that no longer exists, the last spread is chosen, the same
    // one chosenSpread falls back on.
    if (!m_optSpread.isEmpty() &&
        std::none_of(m_optSpread.cbegin(), m_optSpread.cend(), [](QRadioButton *o) { return o->isChecked(); }))
        m_optSpread.constLast()->setChecked(true);
    outer->addWidget(group);

    m_chkReversed = new QCheckBox(QStringLiteral("&Reversed cards"), page);
    m_chkReversed->setObjectName(QStringLiteral("chkReversed"));
    // Anything but "1", a missing setting included, leaves the box clear. The tick is set before
    // the signal is connected, so that loading it does not write it back.
    m_chkReversed->setChecked(services().settings.value(modHelp::kSettingsApp, kSection, kReversedKey) ==
                              QLatin1String("1"));
    connect(m_chkReversed, &QCheckBox::toggled, this, [this](bool on) {
        services().settings.setValue(modHelp::kSettingsApp, kSection, kReversedKey,
                                     on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    outer->addWidget(m_chkReversed);

    auto *buttons = new QHBoxLayout;
    QPushButton *lay = button(page, QStringLiteral("cmdLay"), QStringLiteral("&Lay the cards"));
    connect(lay, &QPushButton::clicked, this, &frmTarotSpreads::cmdLay_Click);
    QPushButton *own = button(page, QStringLiteral("cmdOwn"), QStringLiteral("Enter &My Own Cards"));
    connect(own, &QPushButton::clicked, this, &frmTarotSpreads::cmdOwn_Click);
    buttons->addWidget(lay);
    buttons->addWidget(own);
    buttons->addStretch(1);
    outer->addLayout(buttons);
    outer->addStretch(1);
    return page;
}

QWidget *frmTarotSpreads::buildOwnPage()
{
    auto *page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("pageOwn"));
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(24, 16, 24, 16);
    m_lblOwnPosition = textLabel(page, QStringLiteral("lblOwnPosition"), true);
    m_lblOwnMeaning = textLabel(page, QStringLiteral("lblOwnMeaning"));
    outer->addWidget(m_lblOwnPosition);
    outer->addWidget(m_lblOwnMeaning);

    auto *cardLabel = new QLabel(QStringLiteral("&Card (type part of its name):"), page);
    cardLabel->setObjectName(QStringLiteral("lblOwnCard"));
    m_txtOwnCard = new QLineEdit(page);
    m_txtOwnCard->setObjectName(QStringLiteral("txtOwnCard"));
    m_txtOwnCard->setAccessibleName(QStringLiteral("Card"));
    cardLabel->setBuddy(m_txtOwnCard);
    // The completer offers what this model holds; showOwnPosition refills it for each position
    // with the cards still free.
    m_unused = new QStringListModel(this);
    m_completer = new QCompleter(m_unused, this);
    m_completer->setObjectName(QStringLiteral("completerOwnCard"));
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Offers names with the typed text anywhere in them, as cardByName also accepts them: "star"
    // offers The Star.
    m_completer->setFilterMode(Qt::MatchContains);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    m_txtOwnCard->setCompleter(m_completer);
    // Enter in the box places the card, unless it only took a completion.
    connect(m_txtOwnCard, &QLineEdit::returnPressed, this, [this] {
        // With the list open, Enter picks a completion and must not place the card in the same
        // stroke.
        if (!m_completer->popup()->isVisible())
            cmdOwnPlace_Click();
    });
    outer->addWidget(cardLabel);
    outer->addWidget(m_txtOwnCard);

    m_chkOwnReversed = new QCheckBox(QStringLiteral("Re&versed"), page);
    m_chkOwnReversed->setObjectName(QStringLiteral("chkOwnReversed"));
    outer->addWidget(m_chkOwnReversed);

    auto *buttons = new QHBoxLayout;
    QPushButton *place = button(page, QStringLiteral("cmdOwnPlace"), QStringLiteral("&Place the Card"));
    connect(place, &QPushButton::clicked, this, &frmTarotSpreads::cmdOwnPlace_Click);
    QPushButton *cancel = button(page, QStringLiteral("cmdOwnCancel"), QStringLiteral("&Back"));
    connect(cancel, &QPushButton::clicked, this, &frmTarotSpreads::cmdOwnCancel_Click);
    buttons->addWidget(place);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    outer->addLayout(buttons);
    m_lblOwnPlaced = textLabel(page, QStringLiteral("lblOwnPlaced"));
    outer->addWidget(m_lblOwnPlaced);
    outer->addStretch(1);
    return page;
}

QWidget *frmTarotSpreads::buildSpreadPage()
{
    auto *page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("pageSpread"));
    auto *outer = new QHBoxLayout(page);
    outer->setContentsMargins(6, 6, 6, 6);
    // Made without a parent, as the scroll area takes it over. It has no layout: layOutSpread
    // sizes it and places each card by hand.
    m_board = new QWidget;
    m_board->setObjectName(QStringLiteral("picSpread"));
    m_board->setAccessibleName(QStringLiteral("The spread"));
    m_scrSpread = scrollArea(page, QStringLiteral("scrSpread"), m_board);
    // The viewport's resizes arrive in eventFilter, which fits the cards to the new room.
    m_scrSpread->viewport()->installEventFilter(this);
    outer->addWidget(m_scrSpread, 1);

    auto *panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("picLarge"));
    auto *side = new QVBoxLayout(panel);
    side->setContentsMargins(6, 0, 0, 0);
    auto *top = new QHBoxLayout;
    m_lblLargeCard = new QLabel(panel);
    m_lblLargeCard->setObjectName(QStringLiteral("lblLargeCard"));
    m_lblLargeCard->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // 250 / 1.76 gives 142 across. The size is fixed so that the texts beside it don't shift, even
    // before a card is shown.
    m_lblLargeCard->setFixedSize(qRound(kLargeCardHeight / kCardHeightInWidths), kLargeCardHeight);
    top->addWidget(m_lblLargeCard, 0, Qt::AlignTop);
    m_lblPositionName = textLabel(panel, QStringLiteral("lblPositionName"), true);
    m_lblPositionMeaning = textLabel(panel, QStringLiteral("lblPositionMeaning"));
    m_lblCardName = textLabel(panel, QStringLiteral("lblCardName"), true);
    m_lblCardText = textLabel(panel, QStringLiteral("lblCardText"));
    top->addWidget(textColumn(panel, QStringLiteral("scrCardText"),
                              {m_lblPositionName, m_lblPositionMeaning, m_lblCardName, m_lblCardText}));
    side->addLayout(top, 1);
    auto *buttons = new QHBoxLayout;
    QPushButton *again = button(panel, QStringLiteral("cmdNewReading"), QStringLiteral("&New Reading"));
    connect(again, &QPushButton::clicked, this, &frmTarotSpreads::cmdNewReading_Click);
    buttons->addStretch(1);
    buttons->addWidget(again);
    side->addLayout(buttons);
    outer->addWidget(panel);
    return page;
}

QWidget *frmTarotSpreads::buildDeckPage()
{
    auto *page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("pageDeck"));
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(6, 6, 6, 6);
    auto *row = new QHBoxLayout;
    auto *title = textLabel(page, QStringLiteral("lblDeckTitle"), true);
    title->setText(QStringLiteral("The Deck"));
    title->setWordWrap(false);
    row->addWidget(title);
    auto *searchLabel = new QLabel(QStringLiteral("&Search:"), page);
    searchLabel->setObjectName(QStringLiteral("lblDeckSearch"));
    m_txtDeckSearch = new QLineEdit(page);
    m_txtDeckSearch->setObjectName(QStringLiteral("txtDeckSearch"));
    m_txtDeckSearch->setAccessibleName(QStringLiteral("Search the deck"));
    m_txtDeckSearch->setPlaceholderText(QStringLiteral("name, suit, number or a word of the meanings"));
    // Emptying the box changes its text, so searchDeck runs with an empty query and brings back
    // all the cards.
    m_txtDeckSearch->setClearButtonEnabled(true);
    searchLabel->setBuddy(m_txtDeckSearch);
    connect(m_txtDeckSearch, &QLineEdit::textChanged, this, &frmTarotSpreads::searchDeck);
    m_lblDeckCount = new QLabel(page);
    m_lblDeckCount->setObjectName(QStringLiteral("lblDeckCount"));
    QPushButton *back = button(page, QStringLiteral("cmdDeckBack"), QStringLiteral("&Back"));
    connect(back, &QPushButton::clicked, this, &frmTarotSpreads::cmdDeckBack_Click);
    row->addSpacing(12);
    row->addWidget(searchLabel);
    row->addWidget(m_txtDeckSearch, 1);
    row->addWidget(m_lblDeckCount);
    row->addWidget(back);
    outer->addLayout(row);

    auto *body = new QHBoxLayout;
    m_deckGrid = new QWidget;
    m_deckGrid->setObjectName(QStringLiteral("picDeck"));
    m_scrDeck = scrollArea(page, QStringLiteral("scrDeck"), m_deckGrid);
    // Replaces the centring from scrollArea, so that a search with few results starts at the top.
    m_scrDeck->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // layOutDeck picks as many columns as fit the width, so a bar across would only take height
    // from the rows.
    m_scrDeck->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrDeck->viewport()->installEventFilter(this);
    // The 78 spots are made once and kept; a search hides and shows them. They get no picture
    // here: layOutDeck loads it when a card is first laid out, which keeps opening the window
    // quick.
    for (int index = 0; index < tarot::kCardCount; ++index) {
        auto *spot = new CardSpot(m_deckGrid);
        spot->setObjectName(QStringLiteral("cmdDeckCard_%1").arg(index));
        spot->card = index;
        spot->setAccessibleName(tarot::catalogueName(index));
        spot->setAccessibleDescription(deckDescription(index));
        spot->setToolTip(tarot::catalogueName(index));
        // Gives the spot its card size before it has a picture.
        spot->resize(qRound(kDeckCardHeight / kCardHeightInWidths), kDeckCardHeight);
        connect(spot, &CardSpot::clicked, this, [this, index] { showDeckCard(index); });
        connect(spot, &CardSpot::moveRequested, this,
                [this](CardSpot *from, Qt::Key key) { moveBetween(m_deckSpots, from, key); });
        m_deckSpots << spot;
    }
    body->addWidget(m_scrDeck, 1);

    auto *panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("picDeckCard"));
    auto *side = new QHBoxLayout(panel);
    m_lblDeckPicture = new QLabel(panel);
    m_lblDeckPicture->setObjectName(QStringLiteral("lblDeckPicture"));
    m_lblDeckPicture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    side->addWidget(m_lblDeckPicture, 0, Qt::AlignTop);
    m_lblDeckName = textLabel(panel, QStringLiteral("lblDeckName"), true);
    m_lblDeckUpright = textLabel(panel, QStringLiteral("lblDeckUpright"));
    m_lblDeckReversed = textLabel(panel, QStringLiteral("lblDeckReversed"));
    side->addWidget(
        textColumn(panel, QStringLiteral("scrDeckText"), {m_lblDeckName, m_lblDeckUpright, m_lblDeckReversed}));
    body->addWidget(panel);
    outer->addLayout(body, 1);
    return page;
}

void frmTarotSpreads::Form_Load()
{
    placeTopCentre();
}

void frmTarotSpreads::startProgram()
{
    // The window is sized before the focus goes to the name, the first thing startChecked asks
    // for.
    fillWorkArea();
    m_pages->setCurrentWidget(m_pageStart);
    m_txtName->setFocus();
}

// The window takes the whole work area of the main window that hosts it, from
// its top left (centred on the screen it could stand out of an area a little
// narrower than the screen).
void frmTarotSpreads::fillWorkArea()
{
    QWidget *frame = frameWidget();
    // When the window is its own frame there is no host to fill, and its size is left alone.
    QWidget *host = frame == this ? nullptr : frame->parentWidget();
    if (!host)
        return;
    // The filter follows the window to a new host and is taken off the old one, so that only the
    // present host's resizes count.
    if (m_host != host) {
        if (m_host)
            m_host->removeEventFilter(this);
        m_host = host;
        host->installEventFilter(this);
    }
    // Size and position are set only where they differ, which spares needless resize and move
    // events when the window already fills the area.
    if (frame->size() != host->size())
        resizeTwips(twips(host->width()), twips(host->height()));
    if (frame->pos() != QPoint(0, 0))
        moveTwips(0, 0);
}

// The reference leads to a spread that lasts as long as the program, either in spreads() or the
// empty one below. laySpread relies on this when it keeps the address.
const Spread &frmTarotSpreads::chosenSpread() const
{
    // Works because the start page made the buttons in the order of spreads().
    for (int at = 0; at < m_optSpread.size(); ++at) {
        if (m_optSpread.at(at)->isChecked())
            return spreads().at(at);
    }
    // None when the built-in spreads could not be read (start-up has said so).
    static const Spread none;
    return spreads().isEmpty() ? none : spreads().constLast();
}

bool frmTarotSpreads::startChecked()
{
    // Without positions there is nothing to lay. This also keeps showOwnPosition from asking an
    // empty list for its first position.
    if (chosenSpread().positions.isEmpty())
        return false;
    // The I Ching start window's messages.
    if (m_txtName->text().trimmed().isEmpty()) {
        services().dialogs.message(QStringLiteral("Please Enter Your Name"), MsgIcon::Information);
        m_txtName->setFocus();
        return false;
    }
    if (m_txtQuestion->text().trimmed().isEmpty()) {
        services().dialogs.message(QStringLiteral("Please Enter Your Question"), MsgIcon::Information);
        m_txtQuestion->setFocus();
        return false;
    }
    // The choice is kept only when a reading really begins, not at each click on an option.
    services().settings.setValue(modHelp::kSettingsApp, kSection, kSpreadKey, chosenSpread().id);
    return true;
}

void frmTarotSpreads::cmdLay_Click()
{
    if (!startChecked())
        return;
    // Comes before the deal, so that the draws below start from the new seed.
    services().random.reseed();
    Random &random = services().random;
    // For three positions deal takes three random numbers, or six when reversed cards are on,
    // since each card's turn needs a draw of its own.
    const QList<LaidCard> cards =
        deal(int(chosenSpread().positions.size()), m_chkReversed->isChecked(), [&random] { return random.next(); });
    laySpread(cards, false);
}

void frmTarotSpreads::cmdOwn_Click()
{
    if (!startChecked())
        return;
    // Has to be emptied before showOwnPosition, which takes the number of cards placed as the
    // position to ask for.
    m_ownCards.clear();
    m_pages->setCurrentWidget(m_pageOwn);
    showOwnPosition();
}

// The position in turn, and the names of the cards not yet used to complete.
void frmTarotSpreads::showOwnPosition()
{
    const Spread &spread = chosenSpread();
    // The cards placed so far also tell which position is next: after two cards this is 2, shown
    // as position 3. There must be a position left, which cmdOwn_Click and cmdOwnPlace_Click see
    // to.
    const int at = int(m_ownCards.size());
    const SpreadPosition &position = spread.positions.at(at);
    m_lblOwnPosition->setText(QStringLiteral("%1: position %2 of %3, %4")
                                  .arg(spread.name)
                                  .arg(at + 1)
                                  .arg(spread.positions.size())
                                  .arg(position.name));
    m_lblOwnMeaning->setText(position.meaning);
    QStringList names;
    for (int index = 0; index < tarot::kCardCount; ++index) {
        // A card lies in a spread once, so those placed are no longer offered.
        if (std::none_of(m_ownCards.cbegin(), m_ownCards.cend(),
                         [index](const LaidCard &c) { return c.index == index; }))
            names << tarot::catalogueName(index);
    }
    names.sort(Qt::CaseInsensitive);
    m_unused->setStringList(names);
    QStringList placed;
    for (int k = 0; k < m_ownCards.size(); ++k)
        placed << spokenCard(spread, k, m_ownCards.at(k));
    m_lblOwnPlaced->setText(placed.join(QLatin1Char('\n')));
    // The box and the tick belong to one card; left as they were, a reversed card would make the
    // next one reversed too.
    m_txtOwnCard->clear();
    m_chkOwnReversed->setChecked(false);
    m_txtOwnCard->setFocus();
}

void frmTarotSpreads::cmdOwnPlace_Click()
{
    QList<int> used;
    for (const LaidCard &card : m_ownCards)
        used << card.index;
    const QString typed = m_txtOwnCard->text();
    // Cards already placed are left out of the search, so a part of a name that fits several cards
    // may be enough once the others are used.
    const int index = cardByName(typed, used);
    if (index < 0) {
        // Asked again with no card left out, to tell the two failures apart: with The Star placed,
        // typing "The Star" fails above and is found here, so the message says it is already in
        // the spread.
        const bool already = cardByName(typed, {}) >= 0;
        services().dialogs.message(already ? QStringLiteral("That Card Is Already in the Spread")
                                           : QStringLiteral("Please Choose One of the Cards Offered"),
                                   MsgIcon::Information);
        // The text stays and is selected, so that the user can correct it or type over it.
        m_txtOwnCard->setFocus();
        m_txtOwnCard->selectAll();
        return;
    }
    m_ownCards << LaidCard{index, m_chkOwnReversed->isChecked()};
    // For a spread of three, the first two cards lead back to the page and the third goes on to
    // laySpread.
    if (m_ownCards.size() < chosenSpread().positions.size()) {
        showOwnPosition();
        return;
    }
    laySpread(m_ownCards, true);
}

void frmTarotSpreads::cmdOwnCancel_Click()
{
    m_ownCards.clear();
    m_pages->setCurrentWidget(m_pageStart);
    m_txtName->setFocus();
}

// Both ways of choosing cards end here, from controls on the start and own cards pages, so no card
// of the old spread is in the middle of a click when it is deleted below.
void frmTarotSpreads::laySpread(const QList<LaidCard> &cards, bool own)
{
    const Spread &spread = chosenSpread();
    // Kept apart from the option buttons, so that the spread shown stays what it is when the user
    // picks another on the start page.
    m_spread = &spread;
    // No more cards than positions, so that a card's place in m_cards can be used for the spread's
    // positions unchecked.
    m_cards = cards.mid(0, spread.positions.size());

    record::Reading reading;
    // Each laying gets a key of its own, so the same name and question asked again make a new
    // reading.
    reading.key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    reading.program = kSpreadsProgramId;
    reading.created = services().clock.now();
    reading.name = m_txtName->text().trimmed();
    reading.question = m_txtQuestion->text().trimmed();
    // Writes m_cards, the list that is shown, and it is saved before the page appears, so leaving
    // the page loses nothing.
    SpreadRecord{spread.id, own, m_cards}.writeTo(reading);
    services().journal.save(reading);

    qDeleteAll(m_spots);
    // The pointers are dead after the deletion above and must not be met by a later layout.
    m_spots.clear();
    for (int at = 0; at < m_cards.size(); ++at) {
        const LaidCard &card = m_cards.at(at);
        auto *spot = new CardSpot(m_board);
        spot->setObjectName(QStringLiteral("cmdCard_%1").arg(at + 1));
        spot->setNumber(at + 1);
        spot->card = card.index;
        spot->reversed = card.reversed;
        spot->turn = spread.positions.at(at).turn;
        // The tick is what marks the card shown large; showCard sets it.
        spot->setCheckable(true);
        spot->setAccessibleName(spokenCard(spread, at, card));
        spot->setAccessibleDescription(spread.positions.at(at).meaning + QLatin1Char(' ') + cardTextAsLaid(card));
        // The position is captured by value, so each card opens its own place.
        connect(spot, &CardSpot::clicked, this, [this, at] { showCard(at); });
        connect(spot, &CardSpot::moveRequested, this,
                [this](CardSpot *from, Qt::Key key) { moveBetween(m_spots, from, key); });
        spot->show();
        m_spots << spot;
    }
    // m_spread, m_cards and m_spots are complete by now, as bringing the page forward can resize
    // the viewport and so call layOutSpread. The call that follows measures the scroll area of a
    // page that is in front.
    m_pages->setCurrentWidget(m_pageSpread);
    layOutSpread();
    showCard(0);
    if (!m_spots.isEmpty())
        m_spots.constFirst()->setFocus();
}

// The cards as large as the spread's area lets the whole spread be, never
// smaller than kMinCardHeight (the spread then scrolls).
void frmTarotSpreads::layOutSpread()
{
    // The viewport can be resized before a spread has been laid, and then there is nothing to
    // place.
    if (!m_spread)
        return;
    // The size the viewport has without scroll bars. Measured with them, the cards would shrink
    // when a bar came, the bar would go, and the layout could swing between the two.
    const QSize room = m_scrSpread->maximumViewportSize() - QSize(2 * kMargin, 2 * kMargin);
    const QSizeF size = m_spread->size();
    // Pixels to one card width, by the tighter direction. A spread 3 wide and 1.76 high in a room
    // of 630 × 600 gives 210 and about 340, so 210 is taken and the cards become 369 high.
    const double unit = qMin(room.width() / size.width(), room.height() / size.height());
    m_cardHeight = qBound(kMinCardHeight, int(unit * kCardHeightInWidths), kMaxCardHeight);
    // Worked out again from the height after rounding and bounds, so that the distances between
    // the cards fit the size the cards really have.
    const double u = m_cardHeight / kCardHeightInWidths;
    m_board->resize(qCeil(size.width() * u) + 2 * kMargin, qCeil(size.height() * u) + 2 * kMargin);
    for (int at = 0; at < m_spots.size(); ++at) {
        CardSpot *spot = m_spots.at(at);
        const QRectF place = m_spread->positions.at(at).rect();
        // Both turns add up: a reversed card laid across is turned by 270 degrees.
        spot->setPicture(m_pictures.picture(spot->card, m_cardHeight, spot->turn + (spot->reversed ? 180 : 0)));
        const QPoint centre(kMargin + qRound(place.center().x() * u), kMargin + qRound(place.center().y() * u));
        // setPicture has just resized the spot, so the half sizes are those of the new picture and
        // its centre lands on the position's centre. Moving it first would use the old size.
        spot->move(centre - QPoint(spot->width() / 2, spot->height() / 2));
        // A card laid across lies on top of the one it crosses.
        if (spot->turn != 0)
            spot->raise();
    }
}

void frmTarotSpreads::showCard(int position)
{
    if (!m_spread || position < 0 || position >= m_cards.size())
        return;
    // Remembered so that the way back from The Deck can give this card the focus.
    m_shown = position;
    const LaidCard &card = m_cards.at(position);
    const SpreadPosition &place = m_spread->positions.at(position);
    // Turned for a reversed card only, not for its place: a card laid across in the spread is
    // shown here along its height.
    m_lblLargeCard->setPixmap(m_pictures.picture(card.index, kLargeCardHeight, card.reversed ? 180 : 0));
    m_lblLargeCard->setAccessibleName(spokenCard(*m_spread, position, card));
    m_lblPositionName->setText(QStringLiteral("%1, %2").arg(position + 1).arg(place.name));
    m_lblPositionMeaning->setText(place.meaning);
    m_lblCardName->setText(card.reversed ? tarot::catalogueName(card.index) + QStringLiteral(", reversed")
                                         : tarot::catalogueName(card.index));
    m_lblCardText->setText(cardTextAsLaid(card));
    // Each mark is set anew, also on the card clicked: clicking the one already shown has just
    // taken its tick away, and this puts it back.
    for (int at = 0; at < m_spots.size(); ++at)
        m_spots.at(at)->setChecked(at == position);
}

void frmTarotSpreads::moveBetween(const QList<CardSpot *> &spots, CardSpot *from, Qt::Key direction)
{
    if (CardSpot *to = spotToward(spots, from, direction)) {
        // With no card that way the focus stays where it is. The new card is focused but not
        // opened: that takes Enter, Space or a click.
        to->setFocus(Qt::TabFocusReason);
        // Both pages use this method; the parent of the card tells which area has to scroll.
        QScrollArea *area = from->parentWidget() == m_board ? m_scrSpread : m_scrDeck;
        area->ensureWidgetVisible(to, kMargin, kMargin);
    }
}

// The name stays, and the question is selected for typing over. The old spread's cards are kept
// until laySpread replaces them.
void frmTarotSpreads::cmdNewReading_Click()
{
    m_pages->setCurrentWidget(m_pageStart);
    m_txtQuestion->setFocus();
    m_txtQuestion->selectAll();
}

void frmTarotSpreads::mnuDeck_Click()
{
    // Choosing The Deck while it is open must not record it as the page to go back to, or Back
    // would lead nowhere.
    if (m_pages->currentWidget() != m_pageDeck)
        m_deckCameFrom = m_pages->currentWidget();
    m_pages->setCurrentWidget(m_pageDeck);
    // Has to follow the page change, since layOutDeck does nothing while another page is in front.
    layOutDeck();
    // The first opening shows the first card; later ones keep the card last looked at.
    if (m_deckCard < 0)
        showDeckCard(0);
    m_txtDeckSearch->setFocus();
}

void frmTarotSpreads::cmdDeckBack_Click()
{
    // Back where The Deck was opened from, the focus where it was left.
    QWidget *page = m_deckCameFrom ? m_deckCameFrom : m_pageStart;
    m_pages->setCurrentWidget(page);
    // The place is tested against the cards there are now, so that no missing spot is asked for.
    if (page == m_pageSpread && m_shown >= 0 && m_shown < m_spots.size())
        m_spots.at(m_shown)->setFocus();
    else if (page == m_pageOwn)
        m_txtOwnCard->setFocus();
    else if (page == m_pageStart)
        m_txtName->setFocus();
}

void frmTarotSpreads::searchDeck(const QString &query)
{
    const QList<int> found = findCards(query);
    // Hidden spots are passed over by layOutDeck and by the arrow keys, so both keep to the search
    // result.
    for (CardSpot *spot : m_deckSpots)
        spot->setHidden(!found.contains(spot->card));
    m_lblDeckCount->setText(found.size() == 1 ? QStringLiteral("1 card")
                                              : QStringLiteral("%1 cards").arg(found.size()));
    // Closes the gaps the hidden cards leave.
    layOutDeck();
}

QList<int> frmTarotSpreads::deckShown() const
{
    QList<int> shown;
    for (CardSpot *spot : m_deckSpots) {
        // Asks whether the spot itself was hidden, not whether it can be seen, so that the answer
        // also holds while another page is in front.
        if (!spot->isHidden())
            shown << spot->card;
    }
    return shown;
}

// The cards the search shows, in rows as wide as the grid's area.
void frmTarotSpreads::layOutDeck()
{
    // A resize behind another page needs no work: mnuDeck_Click lays the cards out when the page
    // comes forward.
    if (m_pages->currentWidget() != m_pageDeck)
        return;
    const int cardWidth = qRound(kDeckCardHeight / kCardHeightInWidths);
    // The width of the vertical bar is always taken off, whether it shows or not, so that its
    // coming and going does not change the number of columns.
    const int room = m_scrDeck->maximumViewportSize().width() - m_scrDeck->verticalScrollBar()->sizeHint().width();
    // The added gap stands for the one the last column doesn't need. A room of 600 with cards 68
    // wide gives 584 / 76, so 7 columns. At least one remains in a very narrow window, which also
    // keeps the divisions below from dividing by zero.
    const int columns = qMax(1, (room - 2 * kMargin + kGap) / (cardWidth + kGap));
    int shown = 0;
    for (CardSpot *spot : m_deckSpots) {
        if (spot->isHidden())
            continue;
        // The height here never changes, so a picture once loaded serves each later layout.
        if (spot->picture().isNull())
            spot->setPicture(m_pictures.picture(spot->card, kDeckCardHeight));
        // Counts shown cards only. With 7 columns the ninth has shown at 8, so it goes to column 1
        // of row 1, at 88, 140.
        spot->move(kMargin + (shown % columns) * (cardWidth + kGap),
                   kMargin + (shown / columns) * (kDeckCardHeight + kGap));
        ++shown;
    }
    // Rounds up: 15 cards in 7 columns need 3 rows.
    const int rows = (shown + columns - 1) / columns;
    // One gap less than there are columns and rows, as none follows the last. When nothing is
    // found the grid keeps the height of one row.
    m_deckGrid->resize(2 * kMargin + columns * (cardWidth + kGap) - kGap,
                       2 * kMargin + qMax(1, rows) * (kDeckCardHeight + kGap) - kGap);
    // Until the first search nothing else has filled the count; after that searchDeck keeps it.
    if (m_lblDeckCount->text().isEmpty())
        m_lblDeckCount->setText(QStringLiteral("%1 cards").arg(shown));
}

void frmTarotSpreads::showDeckCard(int index)
{
    if (index < 0 || index >= tarot::kCardCount)
        return;
    m_deckCard = index;
    const tarot::CardText &text = tarot::cardTexts()[static_cast<size_t>(index)];
    // The picture at its full size.
    const QPixmap picture = m_pictures.picture(index, 0);
    m_lblDeckPicture->setPixmap(picture);
    m_lblDeckPicture->setAccessibleName(tarot::catalogueName(index));
    const int number = cardNumber(index);
    // Gives "Seven of Cups (Cups, 7)", and for a court card just "King of Cups (Cups)".
    m_lblDeckName->setText(
        number >= 0 ? QStringLiteral("%1 (%2, %3)").arg(tarot::catalogueName(index), cardSuit(index)).arg(number)
                    : QStringLiteral("%1 (%2)").arg(tarot::catalogueName(index), cardSuit(index)));
    m_lblDeckUpright->setText(QStringLiteral("Upright: ") + text.description);
    m_lblDeckReversed->setText(QStringLiteral("Reversed: ") + text.reverseDescription);
    for (CardSpot *spot : m_deckSpots) {
        // Has to come before setChecked, which has no effect on a button that can't be checked. As
        // in showCard, setting each mark restores the tick that a click on the open card takes
        // away.
        spot->setCheckable(true);
        spot->setChecked(spot->card == index);
    }
}

void frmTarotSpreads::mnuExit_Click()
{
    unload(CloseCause::Exit);
}

bool frmTarotSpreads::eventFilter(QObject *watched, QEvent *event)
{
    // The scroll areas are tested for null in the branches below, because the pages are built one
    // after another and a resize can come before the later ones exist.
    if (event->type() == QEvent::Resize) {
        // The work area grew or shrank (the main window was resized, or its
        // scroll bars came or went): the window follows once the area has settled.
        if (watched == m_host && !m_refillQueued) {
            // However many resizes come before the queued call runs, they lead to one refill.
            m_refillQueued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Cleared first, so that a resize of the host from here on queues a call of
                    // its own.
                    m_refillQueued = false;
                    if (!isUnloading())
                        fillWorkArea();
                },
                Qt::QueuedConnection);
        } else if (m_scrSpread && watched == m_scrSpread->viewport())
            layOutSpread();
        else if (m_scrDeck && watched == m_scrDeck->viewport())
            layOutDeck();
    }
    // The event is only watched, not taken: the widget it was meant for still gets its resize.
    return ProgramWindow::eventFilter(watched, event);
}

} // namespace hexaloom::spreads
