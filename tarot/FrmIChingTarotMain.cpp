#include "FrmIChingTarotMain.h"

#include "ControlFactories.h"
#include "Fonts.h"
#include "Forms.h"
#include "frmIChingTarotDisplay.h"
#include "HexagramTable.h"
#include "Label.h"
#include "modTarotIChing.h"
#include "Reading.h"
#include "TarotReading.h"
#include "TarotRecord.h"
#include "Twips.h"

#include <QPushButton>
#include <QWindow>

namespace hexaloom::tarot {

namespace {

// The blurb takes the top of the window: what the reading window holds directly
// stands this much lower, but for the controls placed on their own below.
constexpr int kBlurbShift = 480;

struct Place {
    const char *name;
    int left;
    int top;
    int width;  // -1: as built
    int height; // -1: as built
};
constexpr Place kOwnPlaces[] = {
    {"Label14", 450, 0, 9390, 195},     {"fraCoins", 1995, 1140, -1, -1},   {"cmdExit_1", 5630, 5430, -1, -1},
    {"txtJudgement", 68, 3420, -1, -1}, {"fraFullBrand", 68, 5800, -1, -1},
};

} // namespace

FrmIChingTarotMain::FrmIChingTarotMain(Forms &forms)
    : ReadingWindow(forms, kTarotReading)
{
    moveBelowBlurb();

    QWidget *area = client();
    auto *blurb = new Label(area);
    blurb->setObjectName(QStringLiteral("Label16"));
    blurb->setTextFormat(Qt::PlainText);
    blurb->setText(kTarotBlurb);
    blurb->setWordWrap(true);
    placeTwips(blurb, 60, 360, 7095, 615);
    blurb->setShrinkToFit(true);

    // In the row of Exit and Start Again, so it comes into view with them.
    m_cmdTarotIChing =
        makeButton(area, QStringLiteral("cmdTarotIChing"), QStringLiteral("Generate IChing Tarot Reading"),
                   verdana(8.25, true), 60, 5430, 3765, 375);
    connect(m_cmdTarotIChing, &QPushButton::clicked, this, &FrmIChingTarotMain::cmdTarotIChing_Click);

    setClientSizeTwips(kOpeningClientWidth, kOpeningClientHeight);
}

void FrmIChingTarotMain::moveBelowBlurb()
{
    QWidget *area = client();
    const QList<QWidget *> held = area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *widget : held) {
        const Place *own = nullptr;
        for (const Place &place : kOwnPlaces) {
            if (widget->objectName() == QLatin1String(place.name))
                own = &place;
        }
        if (!own) {
            widget->move(widget->x(), widget->y() + px(kBlurbShift));
            continue;
        }
        const int width = own->width < 0 ? widget->width() : px(own->width);
        const int height = own->height < 0 ? widget->height() : px(own->height);
        widget->setGeometry(px(own->left), px(own->top), width, height);
    }
}

void FrmIChingTarotMain::Display_Judgement(const QString &strVal)
{
    ReadingWindow::Display_Judgement(strVal);
    // Only a complete cast has a hexagram; before it the card list stays as it
    // was. A hexagram that the card table gives no cards leaves it too, and
    // this cast has none.
    const core::Hexagram *hexagram = core::findHexagram(strVal);
    m_hexagramTitle = hexagram ? hexagram->title : QString();
    m_castHasCards = hexagram && modTarotIChing::selectReadingCards(strVal);
}

QWidget *FrmIChingTarotMain::focusReading() const
{
    return m_cmdTarotIChing;
}

void FrmIChingTarotMain::describeReading(record::Reading &reading) const
{
    reading.program = kTarotProgramId;
    if (!m_castHasCards)
        return;
    // The list holds the cards and a closing 0: its upper bound is the number of cards.
    const TarotCardArray &cards = modTarotIChing::TarotCards;
    QList<CardRef> chosen;
    for (int i = 0; i < cards.upperBound(); ++i)
        chosen << CardRef{cards.at(i), catalogueName(cards.at(i))};
    setReadingCards(reading, chosen);
}

void FrmIChingTarotMain::cmdTarotIChing_Click()
{
    if (m_viewer)
        return;
    // The button is there from the start, only out of view: reached early (by
    // the keyboard), the card list would still be the previous reading's.
    if (intLines()[5] == 0) {
        services().dialogs.message(QStringLiteral("Please toss the coins six times first."), MsgIcon::Information);
        return;
    }
    // Never another reading's cards.
    if (!m_castHasCards) {
        services().dialogs.message(QStringLiteral("\"%1\" has no Tarot cards in this copy of TW Hexaloom: its row of "
                                                  "the card table is missing or damaged.")
                                       .arg(m_hexagramTitle),
                                   MsgIcon::Information);
        return;
    }

    // A fresh viewer at every opening, a window of its own over this one. It
    // belongs to no window: this one may go while it is open, and closes it then.
    frmIChingTarotDisplay viewer(forms());
    viewer.winId();
    if (QWindow *owner = window()->windowHandle(); owner && viewer.windowHandle())
        viewer.windowHandle()->setTransientParent(owner);
    viewer.Form_Load();
    m_viewer = &viewer;
    QPointer<FrmIChingTarotMain> self(this);
    forms().services().dialogs.execModal(viewer);
    if (self)
        self->m_viewer = nullptr;
}

void FrmIChingTarotMain::Form_Unload(CloseCause cause)
{
    // Whatever closes this window closes the card viewer over it.
    if (m_viewer)
        m_viewer->reject();
    ReadingWindow::Form_Unload(cause);
}

} // namespace hexaloom::tarot
