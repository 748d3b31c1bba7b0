// The Tarot Spreads window in the suite: its start page's checks, the deal
// from the random source, the user's own cards, the spread with its keys and
// its large card, The Deck and its search. Keys go to the main window, as the
// keyboard sends them.
#include "CardCatalogue.h"
#include "CardPicture.h"
#include "CardSpot.h"
#include "frmTarotSpreads.h"
#include "Journal.h"
#include "JournalService.h"
#include "SpreadData.h"
#include "SpreadRecord.h"
#include "SpreadsProgram.h"
#include "SuiteFixture.h"
#include "TestHelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QRadioButton>
#include <QStringListModel>
#include <QTest>

using namespace hexaloom;
using namespace hexaloom::spreads;
using namespace hexaloom::test;

namespace {

int cardNamed(const QString &name)
{
    for (int k = 0; k < tarot::kCardCount; ++k) {
        if (tarot::catalogueName(k) == name)
            return k;
    }
    return -1;
}

// The draw that picks the card of that index as the deal's next card, when the
// cards dealt before it had indices below it (the deal swaps them forward).
float drawFor(int index, int dealt)
{
    const int left = tarot::kCardCount - dealt;
    return (float(index - dealt) + 0.5f) / float(left);
}

struct SpreadsSuite : SuiteFixture {
    SpreadsSuite()
        : SuiteFixture(1280)
    {}

    frmTarotSpreads *open() { return qobject_cast<frmTarotSpreads *>(SuiteFixture::open(spreadsProgram().index)); }
    // Types the text as the keyboard would, to the main window.
    void typeKeys(const QString &text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCoreApplication::processEvents();
    }
    template <class T = QWidget>
    T *control(frmTarotSpreads *w, const char *name) const
    {
        return w->findChild<T *>(QString::fromLatin1(name));
    }
    QList<record::Reading> kept()
    {
        journal::Journal *store = fakes.journal.journal();
        return store ? store->list().value_or(QList<record::Reading>()) : QList<record::Reading>();
    }
    // Fills the start page and chooses the spread.
    void fillIn(frmTarotSpreads *w, const char *spread)
    {
        control<QLineEdit>(w, "txtName")->setFocus();
        typeKeys(QStringLiteral("Ann"));
        key(Qt::Key_Q, Qt::AltModifier);
        typeKeys(QStringLiteral("What now?"));
        control<QRadioButton>(w, (QByteArray("optSpread_") + spread).constData())->setChecked(true);
    }
};

} // namespace

class TestTarotSpreads : public QObject {
    Q_OBJECT

private slots:
    void itOpensFromItsButton()
    {
        SpreadsSuite suite;
        frmTarotSpreads *w = suite.open();
        QVERIFY(w);
        QCOMPARE(suite.shownProgram(), w);
        // It fills the main window's work area.
        QWidget *frame = w->parentWidget();
        QCOMPARE(frame->size(), frame->parentWidget()->size());
        QCOMPARE(frame->pos(), QPoint(0, 0));
        QCOMPARE(QApplication::focusWidget(), suite.control<QLineEdit>(w, "txtName"));
        // And follows it when the main window changes size.
        const QSize before = frame->size();
        suite.main->showNormal();
        suite.main->resize(1100, 700);
        QTRY_VERIFY(frame->size() != before);
        QTRY_COMPARE(frame->size(), frame->parentWidget()->size());
        // Its File menu and the common Help menu, in the main menu bar.
        QString why;
        QVERIFY2(choose(suite.main, QStringLiteral("mnuDeck"), &why), qPrintable(why));
        QVERIFY(suite.control(w, "pageDeck")->isVisible());
    }

    void theStartPagesChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("message"); // empty: the cards are laid
        QTest::addColumn<QString>("focus");
        QTest::newRow("no name") << ""
                                 << "What now?"
                                 << "Please Enter Your Name"
                                 << "txtName";
        QTest::newRow("spaces only") << "   "
                                     << "What now?"
                                     << "Please Enter Your Name"
                                     << "txtName";
        QTest::newRow("no question") << "Ann"
                                     << ""
                                     << "Please Enter Your Question"
                                     << "txtQuestion";
        QTest::newRow("both") << "Ann"
                              << "What now?"
                              << ""
                              << "cmdCard_1";
    }

    void theStartPagesChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, question);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        SpreadsSuite suite;
        frmTarotSpreads *w = suite.open();
        QVERIFY(w);
        suite.typeKeys(name);
        suite.key(Qt::Key_Q, Qt::AltModifier);
        suite.typeKeys(question);
        suite.control<QRadioButton>(w, "optSpread_one")->setChecked(true);
        suite.fakes.random.draws = {0.5f};
        if (!message.isEmpty())
            suite.fakes.dialogs.answer(MsgAnswer::Ok);
        suite.key(Qt::Key_L, Qt::AltModifier);
        if (message.isEmpty()) {
            QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
            QCOMPARE(w->laidCards().size(), 1);
        } else {
            QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
            QCOMPARE(suite.fakes.dialogs.boxes.at(0).text, message);
            QCOMPARE(suite.fakes.dialogs.boxes.at(0).icon, MsgIcon::Information);
            QVERIFY(w->laidCards().isEmpty());
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    // Letters of any script, spaces, hyphens and apostrophes; nothing else.
    void theNameTakesLettersOfAnyScript_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("accents, hyphen, apostrophe") << "Zoë O'Brien-Łukasz"
                                                     << "Zoë O'Brien-Łukasz";
        QTest::newRow("other scripts, a typographic apostrophe") << "李 Анна ‘Ἀλέξης’"
                                                                 << "李 Анна Ἀλέξης’";
        QTest::newRow("digits and signs left out") << "Ann3 #1!"
                                                   << "Ann ";
    }

    void theNameTakesLettersOfAnyScript()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        SpreadsSuite suite;
        frmTarotSpreads *w = suite.open();
        QVERIFY(w);
        suite.typeKeys(typed);
        QCOMPARE(suite.control<QLineEdit>(w, "txtName")->text(), kept);
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    // The Celtic Cross dealt from the services' random source: each card picked
    // by one draw, turned by the next; kept in the journal as laid.
    void theCelticCrossDealt()
    {
        SpreadsSuite suite;
        frmTarotSpreads *w = suite.open();
        QVERIFY(w);
        suite.fillIn(w, "celtic");
        if (!suite.control<QCheckBox>(w, "chkReversed")->isChecked())
            suite.key(Qt::Key_R, Qt::AltModifier);
        QCOMPARE(suite.fakes.settings.values.value(QStringLiteral("TWFreeHexaloom/Spreads/Reversed")),
                 QStringLiteral("1"));
        const QList<int> cards{10, 20, 30, 40, 50, 55, 60, 65, 70, 77};
        QList<float> draws;
        for (int k = 0; k < cards.size(); ++k)
            draws << drawFor(cards.at(k), k) << (k == 2 ? 0.25f : 0.75f); // the third reversed
        suite.fakes.random.draws = draws;
        suite.key(Qt::Key_L, Qt::AltModifier);
        QVERIFY(suite.fakes.random.draws.isEmpty());
        QCOMPARE(w->laidSpread()->id, QStringLiteral("celtic"));
        QCOMPARE(w->laidCards().size(), 10);
        for (int k = 0; k < 10; ++k)
            QCOMPARE(w->laidCards().at(k), (LaidCard{cards.at(k), k == 2}));

        const QList<record::Reading> kept = suite.kept();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.at(0).program, kSpreadsProgramId);
        QCOMPARE(kept.at(0).name, QStringLiteral("Ann"));
        const SpreadRecord record = SpreadRecord::of(kept.at(0));
        QCOMPARE(record.cards, w->laidCards());
        QVERIFY(!record.ownCards);

        // Each card a spot with its number, as a screen reader hears it.
        const QList<CardSpot *> spots = w->spreadSpots();
        QCOMPARE(spots.size(), 10);
        QCOMPARE(spots.at(2)->number(), 3);
        QCOMPARE(spots.at(2)->accessibleName(),
                 QStringLiteral("3, The Foundation: %1, reversed").arg(tarot::catalogueName(30)));
        QCOMPARE(spots.at(5)->accessibleName(), QStringLiteral("6, The Near Future: %1").arg(tarot::catalogueName(55)));
        QVERIFY(spots.at(2)->accessibleDescription().contains(tarot::cardTexts()[30].reverseDescription));
        // The reversed card upside down, the crossing card across the first.
        const int h = w->cardHeight();
        QVERIFY(h >= 120);
        QCOMPARE(spots.at(2)->picture().toImage(),
                 cardPicture(30, h).transformed(QTransform().rotate(180), Qt::SmoothTransformation).toImage());
        QCOMPARE(spots.at(0)->picture().toImage(), cardPicture(10, h).toImage());
        QVERIFY(spots.at(1)->width() > spots.at(1)->height());
        QVERIFY(spots.at(0)->height() > spots.at(0)->width());
        QCOMPARE(spots.at(1)->geometry().center(), spots.at(0)->geometry().center());
    }

    void reversalsOffDrawOncePerCard()
    {
        SpreadsSuite suite;
        suite.fakes.settings.values.insert(QStringLiteral("TWFreeHexaloom/Spreads/Reversed"), QStringLiteral("0"));
        frmTarotSpreads *w = suite.open();
        QVERIFY(w);
        QVERIFY(!suite.control<QCheckBox>(w, "chkReversed")->isChecked());
        suite.fillIn(w, "three");
        suite.fakes.random.draws = {drawFor(5, 0), drawFor(6, 1), drawFor(7, 2)};
        suite.key(Qt::Key_L, Qt::AltModifier);
        QVERIFY(suite.fakes.random.draws.isEmpty());
        QCOMPARE(w->laidCards(), (QList<LaidCard>{{5, false}, {6, false}, {7, false}}));
        // The spread chosen is remembered too.
        QCOMPARE(suite.fakes.settings.values.value(QStringLiteral("TWFreeHexaloom/Spreads/Spread")),
                 QStringLiteral("three"));
    }

    // Arrow keys move between the cards as they lie; Enter shows one large.
    void arrowsAndEnterOnTheSpread()
    {
        SpreadsSuite suite;
        frmTarotSpreads *w = suite.open();
        QVERIFY(w);
        suite.fillIn(w, "celtic");
        if (suite.control<QCheckBox>(w, "chkReversed")->isChecked())
            suite.key(Qt::Key_R, Qt::AltModifier);
        QList<float> draws;
        for (int k = 0; k < 10; ++k)
            draws << drawFor(k, k);
        suite.fakes.random.draws = draws;
        suite.key(Qt::Key_L, Qt::AltModifier);
        const QList<CardSpot *> spots = w->spreadSpots();
        QCOMPARE(spots.size(), 10);
        QCOMPARE(QApplication::focusWidget(), spots.at(0));
        QCOMPARE(w->shownPosition(), 0);
        // From the heart of the cross: across to the crossing card, then to the
        // near future, up the staff, and back left.
        const QList<std::pair<Qt::Key, int>> steps{{Qt::Key_Right, 2}, {Qt::Key_Right, 6}, {Qt::Key_Right, 8},
                                                   {Qt::Key_Up, 9},    {Qt::Key_Up, 10},   {Qt::Key_Down, 9},
                                                   {Qt::Key_Left, 6},  {Qt::Key_Left, 1},  {Qt::Key_Up, 5},
                                                   {Qt::Key_Down, 1},  {Qt::Key_Down, 3},  {Qt::Key_Left, 4}};
        for (const auto &[key, number] : steps) {
            suite.key(key);
            auto *spot = qobject_cast<CardSpot *>(QApplication::focusWidget());
            QVERIFY(spot);
            QCOMPARE(spot->number(), number);
        }
        // Moving shows nothing new; Enter does.
        QCOMPARE(w->shownPosition(), 0);
        suite.key(Qt::Key_Return);
        QCOMPARE(w->shownPosition(), 3);
        const SpreadPosition &place = spreadById(QStringLiteral("celtic"))->positions.at(3);
        QCOMPARE(suite.control<QLabel>(w, "lblPositionName")->text(), QStringLiteral("4, ") + place.name);
        QCOMPARE(suite.control<QLabel>(w, "lblPositionMeaning")->text(), place.meaning);
        QCOMPARE(suite.control<QLabel>(w, "lblCardName")->text(), tarot::catalogueName(3));
        QCOMPARE(suite.control<QLabel>(w, "lblCardText")->text(), tarot::cardTexts()[3].description);
        QVERIFY(spots.at(3)->isChecked() && !spots.at(0)->isChecked());
        // A click shows another.
        QTest::mouseClick(spots.at(8), Qt::LeftButton);
        QCOMPARE(w->shownPosition(), 8);
        QCOMPARE(suite.control<QLabel>(w, "lblLargeCard")->accessibleName(),
                 QStringLiteral("9, Hopes and Fears: %1").arg(tarot::catalogueName(8)));
    }

    // The user names each position's card in turn from the completer, no card
    // twice, and marks it reversed; the reading is kept as theirs.
    void ownCards()
    {
        SpreadsSuite suite;
        frmTarotSpreads *w = suite.open();
        QVERIFY(w);
        suite.fillIn(w, "three");
        suite.key(Qt::Key_M, Qt::AltModifier);
        QVERIFY(suite.control(w, "pageOwn")->isVisible());
        auto *box = suite.control<QLineEdit>(w, "txtOwnCard");
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(suite.control<QLabel>(w, "lblOwnPosition")->text().contains(QStringLiteral("The Past")));
        QCompleter *completer = box->completer();
        QVERIFY(completer);

        // Part of a name offers the cards that have it.
        suite.typeKeys(QStringLiteral("star"));
        QTRY_VERIFY(completer->popup()->isVisible());
        QCOMPARE(completer->completionCount(), 1);
        QCOMPARE(completer->currentCompletion(), QStringLiteral("The Star"));
        suite.key(Qt::Key_Down);
        suite.key(Qt::Key_Return);
        QCOMPARE(box->text(), QStringLiteral("The Star"));
        suite.key(Qt::Key_V, Qt::AltModifier);
        QVERIFY(suite.control<QCheckBox>(w, "chkOwnReversed")->isChecked());
        suite.key(Qt::Key_P, Qt::AltModifier);
        QVERIFY(suite.control<QLabel>(w, "lblOwnPosition")->text().contains(QStringLiteral("The Present")));
        QVERIFY(!suite.control<QCheckBox>(w, "chkOwnReversed")->isChecked());

        // The card used is no longer offered, nor taken when typed whole.
        QVERIFY(!completer->model()
                     ->match(completer->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("The Star"), 1,
                             Qt::MatchExactly)
                     .size());
        QCOMPARE(qobject_cast<QStringListModel *>(completer->model())->stringList().size(), 77);
        suite.typeKeys(QStringLiteral("The Star"));
        suite.key(Qt::Key_Escape); // the popup, if any
        suite.fakes.dialogs.answer(MsgAnswer::Ok, 2);
        suite.key(Qt::Key_P, Qt::AltModifier);
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        QCOMPARE(suite.fakes.dialogs.boxes.at(0).text, QStringLiteral("That Card Is Already in the Spread"));
        // Nor a part of a name several cards have.
        box->clear();
        suite.typeKeys(QStringLiteral("queen"));
        suite.key(Qt::Key_Escape);
        suite.key(Qt::Key_P, Qt::AltModifier);
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 2);
        QCOMPARE(suite.fakes.dialogs.boxes.at(1).text, QStringLiteral("Please Choose One of the Cards Offered"));

        // A part only one card has is enough, and Enter places it.
        box->clear();
        suite.typeKeys(QStringLiteral("hanged"));
        suite.key(Qt::Key_Escape);
        suite.key(Qt::Key_Return);
        suite.typeKeys(QStringLiteral("the sun"));
        suite.key(Qt::Key_Escape);
        suite.key(Qt::Key_Return);
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 2);

        QVERIFY(suite.control(w, "pageSpread")->isVisible());
        const QList<LaidCard> expected{{cardNamed(QStringLiteral("The Star")), true},
                                       {cardNamed(QStringLiteral("The Hanged Man")), false},
                                       {cardNamed(QStringLiteral("The Sun")), false}};
        QCOMPARE(w->laidCards(), expected);
        const QList<record::Reading> kept = suite.kept();
        QCOMPARE(kept.size(), 1);
        QVERIFY(SpreadRecord::of(kept.at(0)).ownCards);
        QCOMPARE(SpreadRecord::of(kept.at(0)).cards, expected);
        QCOMPARE(w->spreadSpots().at(0)->accessibleName(), QStringLiteral("1, The Past: The Star, reversed"));
    }

    void theDeck()
    {
        SpreadsSuite suite;
        frmTarotSpreads *w = suite.open();
        QVERIFY(w);
        w->mnuDeck_Click();
        QCOMPARE(w->deckShown().size(), 78);
        QCOMPARE(suite.control<QLabel>(w, "lblDeckCount")->text(), QStringLiteral("78 cards"));
        QCOMPARE(QApplication::focusWidget(), suite.control<QLineEdit>(w, "txtDeckSearch"));
        suite.typeKeys(QStringLiteral("queen cups"));
        QCOMPARE(w->deckShown(), QList<int>{cardNamed(QStringLiteral("Queen of Cups"))});
        QCOMPARE(suite.control<QLabel>(w, "lblDeckCount")->text(), QStringLiteral("1 card"));
        suite.control<QLineEdit>(w, "txtDeckSearch")->clear();
        suite.typeKeys(QStringLiteral("swords"));
        const QList<int> swords = w->deckShown();
        QCOMPARE(swords.size(), 14);
        // Each shown card in its grid, laid left to right; the arrows move, Enter opens.
        CardSpot *first = w->deckSpots().at(swords.at(0));
        CardSpot *second = w->deckSpots().at(swords.at(1));
        QCOMPARE(first->y(), second->y());
        QVERIFY(first->x() < second->x());
        first->setFocus();
        suite.key(Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), second);
        suite.key(Qt::Key_Return);
        QCOMPARE(w->deckCard(), swords.at(1));
        const tarot::CardText &text = tarot::cardTexts()[static_cast<size_t>(swords.at(1))];
        QCOMPARE(suite.control<QLabel>(w, "lblDeckUpright")->text(), QStringLiteral("Upright: ") + text.description);
        QCOMPARE(suite.control<QLabel>(w, "lblDeckReversed")->text(),
                 QStringLiteral("Reversed: ") + text.reverseDescription);
        // At its full size.
        QCOMPARE(suite.control<QLabel>(w, "lblDeckPicture")->pixmap().size(), QSize(142, 250));
        QCOMPARE(second->accessibleName(), tarot::catalogueName(swords.at(1)));
        QVERIFY(second->accessibleDescription().contains(text.reverseDescription));
        suite.key(Qt::Key_B, Qt::AltModifier);
        QVERIFY(suite.control(w, "pageStart")->isVisible());
    }

    // Each picture is decoded once for each size and turn while the window is open.
    void picturesAreCached()
    {
        CardPictureCache cache;
        const QPixmap a = cache.picture(3, 150, 180);
        QCOMPARE(cache.picture(3, 150, 180).cacheKey(), a.cacheKey());
        QCOMPARE(cache.picture(3, 150, -180).cacheKey(), a.cacheKey());
        QCOMPARE(cache.size(), 2); // the upright picture it was turned from, and the turned one
        QCOMPARE(a.height(), 150);
        cache.picture(3, 120);
        QCOMPARE(cache.size(), 3);
    }

    // Closed by a switch to another program, as the others are.
    void aSwitchClosesIt()
    {
        SpreadsSuite suite;
        QVERIFY(suite.open());
        QVERIFY(suite.forms().find(frmTarotSpreads::kName));
        QVERIFY(suite.SuiteFixture::open(3));
        QVERIFY(!suite.forms().find(frmTarotSpreads::kName));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestTarotSpreads test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frmtarotspreads.moc"
