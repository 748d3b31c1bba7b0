// Tarot Spreads: the chooser with its fifth button at three screen widths, a
// Celtic Cross with a reversed card shown large, the user's own cards being
// entered, and The Deck searched.
#include "FakeServices.h"
#include "frmTarotSpreads.h"
#include "Shots.h"
#include "SpreadsProgram.h"
#include "Suite.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace hexaloom::spreads;

namespace {

// The suite's main window at that size with Tarot Spreads open on its start page.
hexaloom::Form *mainWindow(hexaloom::test::FakeSuite &suite, int width, int height)
{
    // The screen width has to be in place before the form is loaded. It follows the window's
    // width: 1024 gives 15360, 1600 gives 24000.
    suite.environment.screenWidth = width * 15;
    hexaloom::shots::usePictures(suite);
    hexaloom::registerSuiteForms(*suite.forms);
    hexaloom::Form *main = suite.forms->load(QStringLiteral("frmMDI"));
    if (!main)
        return nullptr;
    main->resize(width, height);
    main->show();
    // Lets the events that resize and show have posted run now, so callers click and picture a
    // window that is already laid out.
    QApplication::processEvents();
    return main;
}

// Opens Tarot Spreads from the chooser and fills in its start page, but lays no cards; the caller
// does that. The main window must not be null. The result is null if the click has opened no
// spreads window.
frmTarotSpreads *openSpreads(hexaloom::test::FakeSuite &suite, hexaloom::Form *main, const char *spread)
{
    // The button's number comes from the program's own entry, so an index of 4 would look up
    // cmdSelectOption_4.
    main->findChild<QAbstractButton *>(QStringLiteral("cmdSelectOption_%1").arg(spreadsProgram().index))->click();
    auto *window = suite.forms->find<frmTarotSpreads>(frmTarotSpreads::kName);
    if (!window)
        return nullptr;
    window->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Mei Lin"));
    window->findChild<QLineEdit *>(QStringLiteral("txtQuestion"))
        ->setText(QStringLiteral("What should I keep in mind as I start the new job?"));
    // The spread's short name completes the button's name: "celtic" checks optSpread_celtic.
    window->findChild<QRadioButton *>(QStringLiteral("optSpread_") + QLatin1String(spread))->setChecked(true);
    return window;
}

} // namespace

// Each picture gets a fresh suite and main window. A chooser width whose window fails to load is
// skipped and the next is still tried, while a failure in a later block ends the callback.
static hexaloom::shots::Registrar spreadsShots("spreads", [](const QString &folder) {
    for (const auto &[width, height] : {std::pair{1024, 768}, std::pair{1280, 800}, std::pair{1600, 900}}) {
        hexaloom::test::FakeSuite suite;
        if (hexaloom::Form *main = mainWindow(suite, width, height))
            hexaloom::shots::save(main, folder, QStringLiteral("chooser-%1.png").arg(width));
    }
    {
        hexaloom::test::FakeSuite suite;
        hexaloom::Form *main = mainWindow(suite, 1280, 800);
        frmTarotSpreads *window = main ? openSpreads(suite, main, "celtic") : nullptr;
        if (!window)
            return;
        // Fixed cards instead of a shuffle, so the picture comes out the same on each run. Each
        // pair is a card's number and whether it is reversed.
        window->laySpread({{17, false},
                           {19, false},
                           {51, false},
                           {62, true},
                           {10, false},
                           {5, false},
                           {71, true},
                           {25, false},
                           {1, false},
                           {68, false}},
                          false);
        // Counted from zero, 3 is the fourth pair above, {62, true}, which is the reversed card.
        window->showCard(3);
        hexaloom::shots::save(main, folder, QStringLiteral("spreads-celtic-cross.png"));
    }
    {
        hexaloom::test::FakeSuite suite;
        hexaloom::Form *main = mainWindow(suite, 1280, 800);
        frmTarotSpreads *window = main ? openSpreads(suite, main, "three") : nullptr;
        if (!window)
            return;
        window->cmdOwn_Click();
        auto *box = window->findChild<QLineEdit *>(QStringLiteral("txtOwnCard"));
        box->setText(QStringLiteral("The Star"));
        // Checked before cmdOwnPlace_Click, so that The Star is entered as reversed.
        window->findChild<QCheckBox *>(QStringLiteral("chkOwnReversed"))->setChecked(true);
        window->cmdOwnPlace_Click();
        // Typed but not placed, so the picture catches the second card while it is still being
        // entered.
        box->setText(QStringLiteral("hanged"));
        hexaloom::shots::save(main, folder, QStringLiteral("spreads-own-cards.png"));
    }
    {
        hexaloom::test::FakeSuite suite;
        hexaloom::Form *main = mainWindow(suite, 1280, 800);
        frmTarotSpreads *window = main ? openSpreads(suite, main, "one") : nullptr;
        if (!window)
            return;
        window->mnuDeck_Click();
        window->findChild<QLineEdit *>(QStringLiteral("txtDeckSearch"))->setText(QStringLiteral("cups"));
        // Read after the search text is set, so entry 3 comes from the cards found for "cups".
        // With no such entry, value() gives a default instead of failing.
        window->showDeckCard(window->deckShown().value(3));
        hexaloom::shots::save(main, folder, QStringLiteral("spreads-deck.png"));
    }
});
