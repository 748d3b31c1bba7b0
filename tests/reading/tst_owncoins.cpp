// A reading cast with the user's own coins: chosen in the File menu, each coin
// set to heads or tails by a click, Alt with its number, or Space on it, and
// "Record My Coins" casting the line by the same rule as a toss; the journal
// marks the reading cast by hand. Left unused, the reading windows are as they
// were, and a click on a coin or Alt with its number changes nothing.
#include "CastRecord.h"
#include "SuiteFixture.h"

#include "Journal.h"
#include "MultiLineTextBox.h"
#include "ReadingTestSupport.h"
#include "ReadingWindow.h"
#include "TestHelpers.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace hexaloom;
using namespace hexaloom::test;
using reading::ReadingWindow;

namespace {

enum Method { Mouse, AltNumber, Space };

ReadingWindow *startReading(SuiteFixture &suite, int button)
{
    if (!suite.open(button))
        return nullptr;
    suite.type(QStringLiteral("Ann"));
    suite.key(Qt::Key_Tab);
    suite.type(QStringLiteral("Why?"));
    suite.key(Qt::Key_N, Qt::AltModifier);
    return qobject_cast<ReadingWindow *>(suite.shownProgram());
}

QLabel *coin(ReadingWindow *window, int index)
{
    return window->findChild<QLabel *>(QStringLiteral("picCoin_%1").arg(index));
}

// File, Use My Own Coins, with the keyboard.
void useOwnCoins(SuiteFixture &suite)
{
    suite.key(Qt::Key_F, Qt::AltModifier);
    suite.key(Qt::Key_C);
}

// Turns coin i over the way the row says.
void turn(SuiteFixture &suite, ReadingWindow *window, int index, Method method)
{
    switch (method) {
    case Mouse: QTest::mouseClick(coin(window, index), Qt::LeftButton, {}, QPoint(30, 30)); break;
    case AltNumber: suite.key(Qt::Key_1 + index, Qt::AltModifier); break;
    case Space:
        coin(window, index)->setFocus();
        suite.key(Qt::Key_Space);
        break;
    }
}

// The coins that cast a line value: value - 6 of them heads.
std::array<int, 3> coinsFor(int value)
{
    const int heads = value - 6;
    return {heads > 0 ? 1 : 0, heads > 1 ? 1 : 0, heads > 2 ? 1 : 0};
}

} // namespace

class TestOwnCoins : public QObject {
    Q_OBJECT

private slots:
    void unusedTheWindowIsAsBefore_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("I Ching") << 2;
        QTest::newRow("Tarot") << 3;
    }

    void unusedTheWindowIsAsBefore()
    {
        QFETCH(int, button);
        SuiteFixture suite;
        ReadingWindow *window = startReading(suite, button);
        QVERIFY(window);
        auto *toss = window->findChild<QPushButton *>(QStringLiteral("cmdToss"));
        auto *record = window->findChild<QPushButton *>(QStringLiteral("cmdRecordCoins"));
        QVERIFY(toss->isVisible());
        QVERIFY(!record->isVisible());
        QCOMPARE(record->geometry(), toss->geometry()); // in its place, covering nothing else
        QVERIFY(!window->ownCoins());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(coin(window, i)->focusPolicy(), Qt::NoFocus);
        QVERIFY(!window->findChild<QAction *>(QStringLiteral("mnuOwnCoins"))->isChecked());

        // Tossing six times is the reading it always was: not cast by hand.
        for (int value : {7, 7, 7, 7, 7, 7}) {
            suite.fakes.random.queueLine(value);
            PRESS(window, QStringLiteral("cmdToss"));
        }
        QVERIFY(!window->castByHand());
        QVERIFY(!suite.fakes.journal.journal()->list()->first().castByHand);
    }

    void castWithOwnCoins_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("method");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QString>("title"); // after the changing lines have turned
        QTest::addColumn<QString>("changes");
        const QList<int> decrease{7, 9, 8, 8, 6, 7}; // 41 Sun Decrease, lines 2 and 5 changing
        QTest::newRow("I Ching, by mouse") << 2 << int(Mouse) << decrease << "42 I Increase"
                                           << "Line 2 Changed\r\nLine 5 Changed\r\n";
        QTest::newRow("I Ching, Alt and the coin's number") << 2 << int(AltNumber) << decrease << "42 I Increase"
                                                            << "Line 2 Changed\r\nLine 5 Changed\r\n";
        QTest::newRow("Tarot, Space on the coin")
            << 3 << int(Space) << QList<int>{8, 8, 8, 8, 8, 8} << "2 K'un The Receptive"
            << "";
        QTest::newRow("Tarot, all changing")
            << 3 << int(Mouse) << QList<int>{6, 9, 6, 9, 6, 9} << "63 Chi Chi After Completion"
            << "Line 1 Changed\r\nLine 2 Changed\r\nLine 3 Changed\r\n"
               "Line 4 Changed\r\nLine 5 Changed\r\nLine 6 Changed\r\n";
    }

    void castWithOwnCoins()
    {
        QFETCH(int, button);
        QFETCH(int, method);
        QFETCH(QList<int>, lines);
        QFETCH(QString, title);
        QFETCH(QString, changes);
        SuiteFixture suite;
        ReadingWindow *window = startReading(suite, button);
        QVERIFY(window);
        const int openingHeight = window->heightTwips();
        useOwnCoins(suite);
        QVERIFY(window->ownCoins());

        for (int line = 0; line < 6; ++line) {
            const std::array<int, 3> wanted = coinsFor(lines.at(line));
            for (int i = 0; i < 3; ++i) {
                // A click shows the other face; a coin with no face yet shows heads.
                for (int turns = 0; turns < 2 && window->coinFaces()[size_t(i)] != wanted[size_t(i)]; ++turns)
                    turn(suite, window, i, Method(method));
                QCOMPARE(window->coinFaces()[size_t(i)], wanted[size_t(i)]);
                QCOMPARE(coin(window, i)->accessibleName(),
                         QStringLiteral("Coin %1, %2").arg(i + 1).arg(wanted[size_t(i)] ? "heads" : "tails"));
            }
            QVERIFY(window->ownCoins());
            QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("cmdToss"))->isVisible());
            if (line < 5)
                QCOMPARE(window->heightTwips(), openingHeight);
            PRESS(window, QStringLiteral("cmdRecordCoins"));
            QCOMPARE(int(window->intLines()[size_t(line)]), lines.at(line));
        }
        // No draw of the random source was made.
        QVERIFY(suite.fakes.random.draws.isEmpty());

        // The sixth line completes the reading as a toss does.
        QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblJudgement"))->text(), title);
        QCOMPARE(window->findChild<MultiLineTextBox *>(QStringLiteral("txtChangeLines"))->text(), changes);
        QVERIFY(window->heightTwips() > openingHeight);
        QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("cmdRecordCoins"))->isEnabled());
        // More clicks change nothing.
        const std::array<int, 3> faces = window->coinFaces();
        turn(suite, window, 0, Mouse);
        QCOMPARE(window->coinFaces(), faces);

        const std::optional<QList<record::Reading>> kept = suite.fakes.journal.journal()->list();
        QVERIFY(kept && kept->size() == 1);
        QVERIFY(kept->first().castByHand);
        const reading::CastRecord cast = reading::CastRecord::of(kept->first());
        for (int i = 0; i < 6; ++i)
            QCOMPARE(cast.lines[size_t(i)], lines.at(i));
        QCOMPARE(cast.second.isEmpty() ? cast.first.title : cast.second.title, title);
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    void tossesAndOwnCoinsMix()
    {
        SuiteFixture suite;
        writeTellTaleFaces(suite.fakes.folder.path());
        ReadingWindow *window = startReading(suite, 2);
        QVERIFY(window);
        // A toss of heads, tails, tails; then the user takes over: the faces stay.
        suite.fakes.random.queueCoins(true, false, false);
        PRESS(window, QStringLiteral("cmdToss"));
        QCOMPARE(window->coinFaces(), (std::array<int, 3>{1, 0, 0}));
        QVERIFY(!window->castByHand());

        useOwnCoins(suite);
        suite.key(Qt::Key_3, Qt::AltModifier); // the third coin turns to heads
        QCOMPARE(window->coinFaces(), (std::array<int, 3>{1, 0, 1}));
        QCOMPARE(coinColour(coin(window, 2)), QColor(Qt::red));
        QCOMPARE(coinColour(coin(window, 1)), QColor(Qt::blue));
        PRESS(window, QStringLiteral("cmdRecordCoins"));
        QCOMPARE(int(window->intLines()[1]), 8);
        QVERIFY(window->castByHand());

        // Switched off in the File menu, Toss Coins is back in its place.
        auto *menu = window->findChild<QAction *>(QStringLiteral("mnuOwnCoins"));
        QVERIFY(menu->isChecked());
        menu->trigger();
        QVERIFY(!window->ownCoins());
        QVERIFY(window->findChild<QPushButton *>(QStringLiteral("cmdToss"))->isVisible());
        QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("cmdRecordCoins"))->isVisible());
        QCOMPARE(coin(window, 0)->focusPolicy(), Qt::NoFocus);
        for (int value : {7, 7, 7, 7}) {
            suite.fakes.random.queueLine(value);
            PRESS(window, QStringLiteral("cmdToss"));
        }
        // One line by hand makes the reading one cast by hand.
        QVERIFY(suite.fakes.journal.journal()->list()->first().castByHand);
    }

    void aCoinLeftToTheProgramIgnoresClicks_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("method");
        QTest::newRow("I Ching, a click") << 2 << int(Mouse);
        QTest::newRow("I Ching, Alt and the coin's number") << 2 << int(AltNumber);
        QTest::newRow("Tarot, a click") << 3 << int(Mouse);
        QTest::newRow("Tarot, Alt and the coin's number") << 3 << int(AltNumber);
    }

    void aCoinLeftToTheProgramIgnoresClicks()
    {
        QFETCH(int, button);
        QFETCH(int, method);
        SuiteFixture suite;
        ReadingWindow *window = startReading(suite, button);
        QVERIFY(window);
        auto *toss = window->findChild<QPushButton *>(QStringLiteral("cmdToss"));
        // Before any toss and after one, each coin in turn.
        for (int round = 0; round < 2; ++round) {
            const std::array<int, 3> faces = window->coinFaces();
            for (int i = 0; i < 3; ++i)
                turn(suite, window, i, Method(method));
            QCOMPARE(window->coinFaces(), faces);
            QVERIFY(!window->ownCoins());
            QVERIFY(toss->isVisible());
            QVERIFY(!window->findChild<QAction *>(QStringLiteral("mnuOwnCoins"))->isChecked());
            // Alt+T still tosses.
            suite.fakes.random.queueCoins(true, false, true);
            suite.key(Qt::Key_T, Qt::AltModifier);
            QCOMPARE(int(window->intLineNo()), round + 1);
            QCOMPARE(window->coinFaces(), (std::array<int, 3>{1, 0, 1}));
        }
        QVERIFY(!window->castByHand());
        // The tooltip says where the coins are set by hand, and then how.
        QVERIFY(coin(window, 0)->toolTip().contains(QStringLiteral("File > Use My Own Coins")));
        useOwnCoins(suite);
        QVERIFY(coin(window, 0)->toolTip().startsWith(QStringLiteral("Click")));
        turn(suite, window, 1, Method(method));
        QCOMPARE(window->coinFaces(), (std::array<int, 3>{1, 1, 1}));
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    void theKeyboardReachesTheCoins()
    {
        SuiteFixture suite;
        ReadingWindow *window = startReading(suite, 2);
        QVERIFY(window);
        auto *toss = window->findChild<QPushButton *>(QStringLiteral("cmdToss"));
        auto *record = window->findChild<QPushButton *>(QStringLiteral("cmdRecordCoins"));
        toss->setFocus();
        // File, Use My Own Coins: the keyboard stays where it was, now on Record My Coins.
        suite.key(Qt::Key_F, Qt::AltModifier);
        suite.key(Qt::Key_C);
        QVERIFY(window->ownCoins());
        QCOMPARE(QApplication::focusWidget(), record);
        QCOMPARE(window->coinFaces(), (std::array<int, 3>{1, 1, 1}));
        // Tab goes on over the three coins, right after it, and Space turns the one it is on.
        for (int i = 0; i < 3; ++i) {
            suite.key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), coin(window, i));
        }
        suite.key(Qt::Key_Space);
        QCOMPARE(window->coinFaces(), (std::array<int, 3>{1, 1, 0}));
        suite.key(Qt::Key_Backtab, Qt::ShiftModifier);
        suite.key(Qt::Key_Backtab, Qt::ShiftModifier);
        suite.key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), record);
        // Alt+R is Record My Coins' own key.
        suite.key(Qt::Key_R, Qt::AltModifier);
        QCOMPARE(int(window->intLines()[0]), 8);
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }
};

QTEST_MAIN(TestOwnCoins)
#include "tst_owncoins.moc"
