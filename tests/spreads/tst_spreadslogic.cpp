// The spreads' data, the deal and The Deck's search, on QtCore alone.
#include "CardCatalogue.h"
#include "Dealing.h"
#include "DeckSearch.h"
#include "SpreadData.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace hexaloom::spreads;
namespace tarot = hexaloom::tarot;

namespace {

// A source that hands out the draws given, then fails the test.
Uniform scripted(QList<double> &draws)
{
    // Captures the caller's list by reference, so each draw shortens it and the caller can check
    // afterwards that none is left. The list must outlive the returned function.
    return [&draws] {
        if (draws.isEmpty()) {
            // qFail() records the failure but does not leave the running code, so a value still
            // has to be returned for the deal to finish.
            QTest::qFail("a draw more than scripted", __FILE__, __LINE__);
            return 0.0;
        }
        return draws.takeFirst();
    };
}

} // namespace

// The tests share no state and fall into three groups: the spreads' layout and its parser, the
// deal, and the search by words or by name. deal() takes its source of chance as an argument, so
// scripted draws or a seeded generator make each run the same.
class TestSpreadsLogic : public QObject {
    Q_OBJECT

private slots:
    void theFourSpreads_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("positions");
        // The name of the position at index 2, which catches positions read out of order. One Card
        // has no third position and leaves it empty.
        QTest::addColumn<QString>("third");
        QTest::newRow("one") << "one"
                             << "One Card" << 1 << QString();
        QTest::newRow("three") << "three"
                               << "Three Cards" << 3 << "The Future";
        QTest::newRow("horseshoe") << "horseshoe"
                                   << "Horseshoe" << 7 << "Hidden Influences";
        QTest::newRow("celtic") << "celtic"
                                << "Celtic Cross" << 10 << "The Foundation";
    }

    // Every position named and explained, and no card covering another but
    // the one laid across the first.
    void theFourSpreads()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(int, positions);
        QFETCH(QString, third);
        // A null pointer stands for an unknown id. QVERIFY leaves the test then, before anything
        // is read through it.
        const Spread *spread = spreadById(id);
        QVERIFY(spread);
        QCOMPARE(spread->name, name);
        QVERIFY(!spread->about.isEmpty());
        QCOMPARE(spread->positions.size(), positions);
        // Without this guard, at(2) would run past the end of the one-card spread.
        if (!third.isEmpty())
            QCOMPARE(spread->positions.at(2).name, third);
        QSet<QString> names;
        for (int a = 0; a < spread->positions.size(); ++a) {
            const SpreadPosition &p = spread->positions.at(a);
            QVERIFY2(!p.name.isEmpty() && p.meaning.size() > 40, qPrintable(p.name));
            names.insert(p.name);
            // Nothing may reach left of or above the origin, from which the layout is measured.
            QVERIFY(p.rect().left() >= 0 && p.rect().top() >= 0);
            // Starting at a + 1 takes each pair once: 45 pairs for the ten positions of the Celtic
            // Cross.
            for (int b = a + 1; b < spread->positions.size(); ++b) {
                const SpreadPosition &q = spread->positions.at(b);
                // Both conditions are needed: two cards with the same centre and the same turn
                // would hide one another, and a turned card off the centre would be a plain
                // overlap.
                const bool crossing = p.turn != q.turn && p.rect().center() == q.rect().center();
                QVERIFY2(crossing || !p.rect().intersects(q.rect()),
                         qPrintable(QStringLiteral("%1 covers %2").arg(p.name, q.name)));
            }
        }
        // A repeated name would leave the set smaller than the list.
        QCOMPARE(names.size(), spread->positions.size());
    }

    void theCelticCrossCrossesItsFirstCard()
    {
        const Spread *spread = spreadById(QStringLiteral("celtic"));
        QVERIFY(spread);
        QCOMPARE(spread->positions.at(0).turn, 0);
        QCOMPARE(spread->positions.at(1).turn, 90);
        QCOMPARE(spread->positions.at(1).rect().center(), spread->positions.at(0).rect().center());
        // rect() allows for the turn: a card is higher than it is wide, so one turned by 90
        // degrees must come out wider than high.
        QVERIFY(spread->positions.at(1).rect().width() > spread->positions.at(1).rect().height());
        for (int k = 2; k < 10; ++k)
            QCOMPARE(spread->positions.at(k).turn, 0);
    }

    void parsingSkipsWhatItCannotRead()
    {
        // Spread lines hold id, name and description; position lines hold x, y and turn, then name
        // and meaning. Bad lines stand between good ones, to show that each is passed over without
        // ending the parse, and the last two end in CR LF.
        const QList<Spread> read = parseSpreads(QStringLiteral("# comment\n"
                                                               "position: 1 1 0 | Before any spread | skipped\n"
                                                               "spread: a | A | first\n"
                                                               "position: 0.5 0.88 0 | One | its meaning\n"
                                                               "position: x 0.88 0 | Bad | not a number\n"
                                                               "position: 1 1 45 | Bad | a turn of 45\n"
                                                               "position: 1 1 0 | | no name\n"
                                                               "spread: empty | Empty | no positions\n"
                                                               "spread: a | Again | an id met before\n"
                                                               "position: 0.5 0.88 0 | Two | its meaning\n"
                                                               "spread: b | B | second\r\n"
                                                               "position: 0.5 0.88 90 | Across | laid across\r\n"));
        // Only "a" and "b" remain: "empty" is dropped for having no positions, and the second "a"
        // for its repeated id.
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.at(0).id, QStringLiteral("a"));
        // Of the four position lines under the first "a", three are refused. "Two", under the
        // repeated "a", must not be added to the first one either, which would make this 2.
        QCOMPARE(read.at(0).positions.size(), 1);
        QCOMPARE(read.at(0).positions.at(0).name, QStringLiteral("One"));
        QCOMPARE(read.at(1).positions.at(0).turn, 90);
        // Coordinates give a card's centre, in card widths. Turned by 90, the card reaches half
        // its height to the right of 0.5 and half its width, 0.5, below 0.88, so the bottom is at
        // 1.38. The size runs from the origin to the furthest edges, not from the card's own left
        // edge.
        QCOMPARE(read.at(1).size(), QSizeF(0.5 + kCardHeightInWidths / 2, 0.88 + 0.5));
    }

    void aScriptedDeal_data()
    {
        QTest::addColumn<bool>("reversals");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<QList<bool>>("reversed");
        // The first draw picks from 78, the next from the 77 left, and so on.
        QTest::newRow("upright") << false << QList<double>{0.0, 0.0, 0.999999} << QList<int>{0, 1, 77}
                                 << QList<bool>{false, false, false};
        // Each card takes a second draw. 0.5 of 78 picks card 39, which swaps
        // places with card 0; the next 0.5 of the 77 left lands on that place.
        QTest::newRow("reversals") << true << QList<double>{0.5, 0.49, 0.5, 0.5, 0.0, 0.99} << QList<int>{39, 0, 2}
                                   << QList<bool>{true, false, false};
        // Draws outside 0 to 1 are held to the nearest end. 1.5 takes the last place, card 77,
        // which swaps with card 0; -0.2 then takes the first place still open, which holds card 1.
        QTest::newRow("a source out of range")
            << false << QList<double>{1.5, -0.2} << QList<int>{77, 1} << QList<bool>{false, false};
    }

    void aScriptedDeal()
    {
        QFETCH(bool, reversals);
        QFETCH(QList<double>, draws);
        QFETCH(QList<int>, cards);
        QFETCH(QList<bool>, reversed);
        // The number of cards asked for is the length of the expected list, so each row sets its
        // own. The draws are a fetched copy, so using them up leaves the table as it was.
        const QList<LaidCard> laid = deal(int(cards.size()), reversals, scripted(draws));
        // Together with the failure in scripted() this fixes the exact number of draws: one for
        // each card, or two with reversals on, the pick first and the turn second.
        QVERIFY(draws.isEmpty());
        QCOMPARE(laid.size(), cards.size());
        for (int k = 0; k < laid.size(); ++k) {
            // In the "upright" row 0.0 of 78 gives place 0 and 0.0 of 77 gives place 1. Then
            // 0.999999 of the 76 left is 75.99, cut to 75, and counted from place 2 that is 77.
            QCOMPARE(laid.at(k).index, cards.at(k));
            // The "reversals" row tests the limit: 0.49 turns the card, while exactly 0.5 leaves
            // it upright.
            QCOMPARE(laid.at(k).reversed, reversed.at(k));
        }
    }

    void theWholeDeckDealtHasEveryCardOnce()
    {
        QRandomGenerator random(7);
        // Asking for more cards than there are gives the whole deck, neither repeating cards nor
        // failing.
        const QList<LaidCard> laid = deal(200, true, [&random] { return random.generateDouble(); });
        QCOMPARE(laid.size(), 78);
        QSet<int> seen;
        for (const LaidCard &card : laid)
            seen.insert(card.index);
        QCOMPARE(seen.size(), 78);
    }

    // Over many seeded deals of the Celtic Cross each card comes to each
    // position, and lies reversed, as often as chance allows: a chi-square
    // bound on the counts (77 degrees of freedom; 130 is beyond the 0.9999 point).
    void seededDealsAreFair_data()
    {
        QTest::addColumn<bool>("reversals");
        QTest::newRow("reversals on") << true;
        QTest::newRow("reversals off") << false;
    }

    void seededDealsAreFair()
    {
        QFETCH(bool, reversals);
        // A multiple of 78, so each card is expected exactly 500 times in each position.
        constexpr int deals = 39000;
        QRandomGenerator random(20270104);
        // Indexed by position, then by card.
        QList<QList<int>> counts(10, QList<int>(78, 0));
        int reversedCount = 0;
        for (int d = 0; d < deals; ++d) {
            const QList<LaidCard> laid = deal(10, reversals, [&random] { return random.generateDouble(); });
            QSet<int> seen;
            for (int position = 0; position < 10; ++position) {
                ++counts[position][laid.at(position).index];
                seen.insert(laid.at(position).index);
                reversedCount += laid.at(position).reversed ? 1 : 0;
            }
            QCOMPARE(seen.size(), 10);
        }
        const double expected = deals / 78.0;
        // Each position is tested on its own, since its counts come from separate deals, whereas
        // the cards within one deal depend on each other: a card laid once cannot come again.
        for (int position = 0; position < 10; ++position) {
            double chi = 0;
            // A card counted 520 times instead of 500 adds 20 * 20 / 500 = 0.8 to the sum.
            for (int count : counts.at(position))
                chi += (count - expected) * (count - expected) / expected;
            QVERIFY2(chi < 130, qPrintable(QStringLiteral("position %1: chi-square %2").arg(position + 1).arg(chi)));
        }
        if (!reversals) {
            QCOMPARE(reversedCount, 0);
        } else {
            // Half of 390,000 cards, within five standard deviations (about 1,600).
            QVERIFY2(qAbs(reversedCount - deals * 10 / 2) < 1600, qPrintable(QString::number(reversedCount)));
        }
    }

    void suitsAndNumbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("suit");
        // The Major Arcana count from 0 and the suits from the ace as 1. A court card has no
        // number, which is given as -1.
        QTest::addColumn<int>("number");
        QTest::newRow("The Fool") << "The Fool"
                                  << "Major Arcana" << 0;
        QTest::newRow("The Star") << "The Star"
                                  << "Major Arcana" << 17;
        QTest::newRow("The World") << "The World"
                                   << "Major Arcana" << 21;
        QTest::newRow("Ace of Cups") << "Ace of Cups"
                                     << "Cups" << 1;
        QTest::newRow("Two of Pentacles") << "Two of Pentacles"
                                          << "Pentacles" << 2;
        QTest::newRow("Ten of Wands") << "Ten of Wands"
                                      << "Wands" << 10;
        QTest::newRow("Queen of Swords") << "Queen of Swords"
                                         << "Swords" << -1;
    }

    void suitsAndNumbers()
    {
        QFETCH(QString, name);
        QFETCH(QString, suit);
        QFETCH(int, number);
        int index = -1;
        for (int k = 0; k < tarot::kCardCount; ++k) {
            if (tarot::catalogueName(k) == name)
                index = k;
        }
        // Stops on a name the catalogue lacks, before -1 is passed on as a card index.
        QVERIFY(index >= 0);
        QCOMPARE(cardSuit(index), suit);
        QCOMPARE(cardNumber(index), number);
    }

    void everyMajorCardHasItsOwnNumber()
    {
        QSet<int> numbers;
        for (int k = 0; k < tarot::kCardCount; ++k) {
            if (cardSuit(k) == QLatin1String("Major Arcana"))
                numbers.insert(cardNumber(k));
        }
        // A set keeps equal numbers once, so 22 entries mean that no two major cards share one.
        // The next check rules out that one of them is the -1 of a card without a number.
        QCOMPARE(numbers.size(), 22);
        QVERIFY(!numbers.contains(-1));
    }

    void theDecksSearch_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("some"); // cards it must find
        QTest::addColumn<QStringList>("none"); // cards it must not
        QTest::addColumn<int>("count");        // how many, or -1 for any
        QTest::newRow("empty") << "" << QStringList{"Death"} << QStringList{} << 78;
        // The count is left open because words are sought in the meanings too, as the "stillnes"
        // row shows, so the total depends on the card texts.
        QTest::newRow("a suit") << "cups" << QStringList{"Ace of Cups", "Queen of Cups"} << QStringList{"Ace of Swords"}
                                << -1;
        // Every word has to match, in any case: the Queen of Wands has only the first and the King
        // of Cups only the second.
        QTest::newRow("a suit and a rank")
            << "queen CUPS" << QStringList{"Queen of Cups"} << QStringList{"Queen of Wands", "King of Cups"} << -1;
        // The four suits' Twos and The High Priestess, whose number is 2, make five.
        QTest::newRow("a number") << "2" << QStringList{"Two of Cups", "Two of Pentacles", "The High Priestess"}
                                  << QStringList{"Ten of Cups"} << 5;
        // A number is compared whole, so 12 finds none of the Twos. The suits' numbers stop at
        // ten, which leaves one major card.
        QTest::newRow("twelve is not two") << "12" << QStringList{"The Hanged Man"} << QStringList{} << 1;
        QTest::newRow("the Major Arcana")
            << "major arcana" << QStringList{"The Star"} << QStringList{"Ace of Cups"} << 22;
        // The last letter is missing on purpose: the beginning of a word is enough, so results can
        // appear while the user is still typing.
        QTest::newRow("a word of a meaning, begun") << "stillnes" << QStringList{"The Hermit"} << QStringList{} << -1;
        QTest::newRow("nothing") << "zzzz" << QStringList{} << QStringList{} << 0;
    }

    void theDecksSearch()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, some);
        QFETCH(QStringList, none);
        QFETCH(int, count);
        QStringList found;
        for (int index : findCards(query))
            found << tarot::catalogueName(index);
        for (const QString &name : some)
            QVERIFY2(found.contains(name), qPrintable(name));
        for (const QString &name : none)
            QVERIFY2(!found.contains(name), qPrintable(name));
        // Rows with -1 rely on the two lists above alone.
        if (count >= 0)
            QCOMPARE(found.size(), count);
    }

    void aCardByWhatWasTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("used");
        QTest::addColumn<QString>("card"); // empty: none
        QTest::newRow("whole name, any case") << "the star" << QStringList{} << "The Star";
        QTest::newRow("the one name with it") << "hanged" << QStringList{} << "The Hanged Man";
        // Four queens fit, so the answer is none rather than the first of them.
        QTest::newRow("several have it") << "queen" << QStringList{} << "";
        // Cards already used are left out before the matches are counted, so the one queen
        // remaining is no longer ambiguous.
        QTest::newRow("the others used") << "queen" << QStringList{"Queen of Cups", "Queen of Swords", "Queen of Wands"}
                                         << "Queen of Pentacles";
        // Even a whole name gives nothing once its card is used, which keeps a card from being
        // entered twice in a spread.
        QTest::newRow("used itself") << "The Star" << QStringList{"The Star"} << "";
        QTest::newRow("a name within others") << "The Sun" << QStringList{} << "The Sun";
        QTest::newRow("blank") << "   " << QStringList{} << "";
    }

    void aCardByWhatWasTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, used);
        QFETCH(QString, card);
        // The table names the used cards for the reader's sake; cardByName() wants their indices.
        QList<int> excluded;
        for (int k = 0; k < tarot::kCardCount; ++k) {
            if (used.contains(tarot::catalogueName(k)))
                excluded << k;
        }
        const int index = cardByName(typed, excluded);
        // A negative index means no card, and is turned into an empty name here because
        // catalogueName() must not be asked for it.
        QCOMPARE(index < 0 ? QString() : tarot::catalogueName(index), card);
    }
};

QTEST_GUILESS_MAIN(TestSpreadsLogic)
#include "tst_spreadslogic.moc"
