#include "frmIChingTarotDisplay.h"

#include "CardPictures.h"
#include "CommonMenus.h"
#include "ControlFactories.h"
#include "DialogSetUp.h"
#include "Fonts.h"
#include "Forms.h"
#include "Label.h"
#include "modTarotIChing.h"
#include "Services.h"
#include "TarotReading.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace hexaloom::tarot {

namespace {

QFont cardNameFont()
{
    return verdana(9, true);
}

QLabel *resultLabel(QWidget *parent, const QString &name, const QString &context, const QFont &font, int left, int top,
                    int width, int height)
{
    // A result keeps its text as what a screen reader reads; the context is a description.
    QLabel *label = makeLabel(parent, name, QString(), left, top, width, height);
    label->setFont(font);
    label->setAccessibleDescription(context);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

frmIChingTarotDisplay::frmIChingTarotDisplay(Forms &forms, QWidget *parent)
    : QDialog(parent)
    , m_forms(forms)
{
    setObjectName(kName);
    // A close box only: no minimize, no maximize, no resizing, no menu.
    setUpDialog(*this, kTarotReading.caption);
    setFixedSize(px(kClientWidth), px(kClientHeight));
    buildControls();
    addJournalKey();
    placeCentred();
}

void frmIChingTarotDisplay::buildControls()
{
    QLabel *banner = CommonMenus::addForumBanner(this, m_forms, QStringLiteral("Label14"));
    placeTwips(banner, 1245, 0, 5520, 465);

    auto *frame = new QGroupBox(QStringLiteral("TW IChing Tarot Interpretation"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFont(verdana(9, true));
    placeTwips(frame, 90, 600, 7905, 4215);

    m_picCard = new QLabel(frame);
    m_picCard->setObjectName(QStringLiteral("picCard"));
    m_picCard->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(m_picCard, 120, 360, 2130, 3750);

    const QFont caption = verdana(8.25, true);
    const QFont text = verdana(8.25);
    makeLabel(frame, QStringLiteral("lblLabel_0"), QStringLiteral("Card Name"), 2340, 360, 1065, 195)->setFont(caption);
    m_lblCardName = new Label(frame);
    m_lblCardName->setObjectName(QStringLiteral("lblCardName"));
    m_lblCardName->setTextFormat(Qt::PlainText);
    m_lblCardName->setFont(cardNameFont());
    m_lblCardName->setAccessibleDescription(QStringLiteral("Card Name"));
    m_lblCardName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(m_lblCardName, 3780, 352, 1905, 210);
    makeLabel(frame, QStringLiteral("lblLabel_1"), QStringLiteral("Description"), 2340, 720, 1110, 195)
        ->setFont(caption);
    m_lblDesc =
        resultLabel(frame, QStringLiteral("lblDesc"), QStringLiteral("Description"), text, 2340, 915, 5450, 1215);
    m_lblDesc->setWordWrap(true);
    makeLabel(frame, QStringLiteral("lblLabel_2"), QStringLiteral("Reverse Description"), 2340, 2280, 1965, 195)
        ->setFont(caption);
    m_lblReverseDesc = resultLabel(frame, QStringLiteral("lblReverseDesc"), QStringLiteral("Reverse Description"), text,
                                   2340, 2475, 5450, 1215);
    m_lblReverseDesc->setWordWrap(true);

    QPushButton *next =
        makeButton(frame, QStringLiteral("cmdNext"), QStringLiteral("Ne&xt"), caption, 6690, 3765, 1000, 350);
    connect(next, &QPushButton::clicked, this, &frmIChingTarotDisplay::cmdNext_Click);
    next->setFocus();

    QWidget *brand = CommonMenus::addBrandFrame(this, m_forms, 90, 4800, 7905, 855);
    // The co-branding offer lies over the full-branding one, in one place.
    for (const QString &name : {QStringLiteral("lblFullBrand"), QStringLiteral("lblCobrand")}) {
        auto *label = brand->findChild<QLabel *>(name);
        if (!label)
            continue;
        label->setAutoFillBackground(true);
        placeTwips(label, 120, 165, 7665, 615);
        label->raise();
    }
}

void frmIChingTarotDisplay::addJournalKey()
{
    // The viewer has no menu: F9 opens the journal over it, as it does everywhere.
    if (!m_forms.hooks().hasJournal())
        return;
    auto *key = new QShortcut(QKeySequence(Qt::Key_F9), this);
    key->setObjectName(QStringLiteral("journalKey"));
    Forms *forms = &m_forms;
    connect(key, &QShortcut::activated, this, [forms] { forms->hooks().openJournal(); });
}

void frmIChingTarotDisplay::placeCentred()
{
    // Centred on the screen, across by the suite's screen width and down by the
    // screen the window stands on.
    const QScreen *shownOn = screen();
    centreIn(*this, QRect(0, 0, px(m_forms.services().environment.screenWidthTwips()),
                          shownOn ? shownOn->geometry().height() : 0));
}

void frmIChingTarotDisplay::Form_Load()
{
    modTarotIChing::CurrentCard = 0;
    Display_Tarot_IChing_Reading();
}

void frmIChingTarotDisplay::Display_Tarot_IChing_Reading()
{
    using namespace modTarotIChing;
    Load_Tarot_Cards();
    // Only the cards of the list are shown, never its closing 0.
    if (CurrentCard < 0 || CurrentCard >= TarotCards.upperBound()) {
        showCardName(QString());
        m_lblDesc->clear();
        m_lblReverseDesc->clear();
        m_picCard->clear();
        m_picCard->setAccessibleName(QString());
        return;
    }
    const int card = TarotCards.at(CurrentCard);
    showCardName(CardName[static_cast<size_t>(card)]);
    m_lblDesc->setText(CardDesc[static_cast<size_t>(card)]);
    m_lblReverseDesc->setText(CardReverseDesc[static_cast<size_t>(card)]);
    // Only the card shown is decoded.
    m_picCard->setPixmap(QPixmap(cardPicturePath(card)));
    m_picCard->setAccessibleName(CardName[static_cast<size_t>(card)]);
    m_picCard->setAccessibleDescription(QStringLiteral("The picture of ") + CardName[static_cast<size_t>(card)]);
}

void frmIChingTarotDisplay::showCardName(const QString &name)
{
    // A long name in a wider face than Verdana gets a smaller size rather than
    // being cut off; each name is fitted from the design size again.
    m_lblCardName->setFont(cardNameFont());
    m_lblCardName->setText(name);
    m_lblCardName->setShrinkToFit(true);
}

void frmIChingTarotDisplay::cmdNext_Click()
{
    using namespace modTarotIChing;
    ++CurrentCard;
    // The list's upper bound is its number of cards: past the last one, stay on it.
    if (CurrentCard >= TarotCards.upperBound()) {
        --CurrentCard;
        m_forms.services().dialogs.message(QStringLiteral("You are at the last record"), MsgIcon::Critical);
        return;
    }
    Display_Tarot_IChing_Reading();
}

} // namespace hexaloom::tarot
