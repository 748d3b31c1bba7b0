// The casting methods of the I Ching and Tarot reading windows, through the
// whole suite with keys sent to the top-level window: File > Casting Method
// chooses three coins, yarrow stalks or entered line values before the first
// line, the choice is kept for the next reading, and the figures, texts and the
// journal follow exactly as after six tosses of the coins. The Full Reading
// button comes into view with the reading.
#include "CastRecord.h"
#include "SuiteFixture.h"

#include "frmFullReading.h"
#include "Journal.h"
#include "modHelp.h"
#include "MultiLineTextBox.h"
#include "ReadingTestSupport.h"
#include "ReadingWindow.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace hexaloom;
using namespace hexaloom::test;
using core::CastingMethod;
using reading::ReadingWindow;

namespace {

const QString kMethodSetting = modHelp::kSettingsApp + QStringLiteral("/Reading/Casting Method");

// Lines 2 and 5 change: 42 I Increase, becoming 41 Sun Decrease.
const QList<int> kCast{7, 6, 8, 8, 9, 7};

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

// File, Casting Method, then the method's access key, as the keyboard chooses it.
void chooseMethod(SuiteFixture &suite, CastingMethod method)
{
    suite.key(Qt::Key_F, Qt::AltModifier);
    suite.key(Qt::Key_M);
    // Greyed, the submenu does not open: the File menu stays open without it.
    QWidget *open = SuiteFixture::openMenu();
    if (open && open->objectName() == QLatin1String("mnuCastingMethod"))
        suite.key(QKeySequence::mnemonic(core::castingMethodMenuText(method))[0].key());
    while (SuiteFixture::openMenu())
        suite.key(Qt::Key_Escape); // a greyed entry leaves its menu open
}

QAction *action(QWidget *window, const QString &name)
{
    return window->findChild<QAction *>(name);
}

template <class T = QWidget>
T *control(QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

// What the window shows of a cast: the line captions, the title, the texts.
QStringList shownReading(ReadingWindow *window)
{
    QStringList shown = lineCaptions(window);
    shown << control<QLabel>(window, QStringLiteral("lblJudgement"))->text();
    for (const char *box : {"txtJudgement", "txtImage", "txtChangeLines"})
        shown << control<MultiLineTextBox>(window, QString::fromLatin1(box))->text();
    shown << QString::number(window->heightTwips());
    return shown;
}

// The reading as six tosses of the coins show it, in a suite of its own.
QStringList tossedReading(int button, const QList<int> &lines)
{
    SuiteFixture suite;
    ReadingWindow *window = startReading(suite, button);
    if (!window)
        return {};
    for (int value : lines) {
        suite.fakes.random.queueLine(value);
        suite.key(Qt::Key_T, Qt::AltModifier);
    }
    return shownReading(window);
}

bool belongsToWindow(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == window)
            return true;
    }
    return false;
}

reading::CastRecord keptCast(SuiteFixture &suite)
{
    const std::optional<QList<record::Reading>> kept = suite.fakes.journal.journal()->list();
    if (!kept || kept->size() != 1) {
        qWarning("expected one reading kept");
        return {};
    }
    return reading::CastRecord::of(kept->first());
}

// The access keys of every entry the window offers: its buttons, the menus of
// its bar and all their entries, submenus included, and the main window's menus
// and buttons beside them.
QList<QKeySequence> accessKeys(SuiteFixture &suite, QWidget *window)
{
    QList<QKeySequence> keys;
    for (QAction *menu : suite.main->menuBar()->actions()) {
        if (menu->isVisible() && !belongsToWindow(menu->menu(), window))
            keys << QKeySequence::mnemonic(menu->text());
    }
    for (QAbstractButton *button : suite.main->findChildren<QAbstractButton *>()) {
        if (!belongsToWindow(button, window))
            keys << QKeySequence::mnemonic(button->text());
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        keys << QKeySequence::mnemonic(button->text());
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        keys << QKeySequence::mnemonic(menu->title());
        for (QAction *entry : menu->actions())
            keys << QKeySequence::mnemonic(entry->text());
    }
    keys.removeAll(QKeySequence());
    return keys;
}

} // namespace

class TestCastingMethods : public QObject {
    Q_OBJECT

private slots:
    void enteredLineValues_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("I Ching") << 2;
        QTest::newRow("Tarot") << 3;
    }

    void enteredLineValues()
    {
        QFETCH(int, button);
        const QStringList tossed = tossedReading(button, kCast);
        QVERIFY(!tossed.isEmpty());

        SuiteFixture suite;
        ReadingWindow *window = startReading(suite, button);
        QVERIFY(window);
        const int openingHeight = window->heightTwips();
        chooseMethod(suite, CastingMethod::EnteredValues);
        QCOMPARE(window->castingMethod(), CastingMethod::EnteredValues);
        QCOMPARE(suite.fakes.settings.values.value(kMethodSetting), QStringLiteral("entered-values"));

        // Four buttons, two by two, inside the coins' frame, in the coins' place.
        auto *frame = control(window, QStringLiteral("fraCoins"));
        QStringList captions;
        QList<QRect> places;
        for (int value = 6; value <= 9; ++value) {
            auto *entry = control<QPushButton>(window, QStringLiteral("cmdLineValue_%1").arg(value));
            QVERIFY(entry && entry->isVisible() && entry->isEnabled());
            QCOMPARE(entry->parentWidget(), frame);
            QVERIFY(frame->rect().contains(entry->geometry()));
            QCOMPARE(entry->accessibleName(), entry->text()); // a screen reader reads the caption
            captions << entry->text();
            places << entry->geometry();
        }
        QCOMPARE(captions, (QStringList{"6 old yin", "7 young yang", "8 young yin", "9 old yang"}));
        QCOMPARE(places[0].top(), places[1].top());
        QCOMPARE(places[2].top(), places[3].top());
        QCOMPARE(places[0].left(), places[2].left());
        QCOMPARE(places[1].left(), places[3].left());
        QVERIFY(!places[0].intersects(places[1]) && !places[0].intersects(places[2]));
        for (int i = 0; i < 3; ++i)
            QVERIFY(!control(window, QStringLiteral("picCoin_%1").arg(i))->isVisible());
        auto *toss = control<QPushButton>(window, QStringLiteral("cmdToss"));
        QVERIFY(toss->isVisible() && !toss->isEnabled());
        QVERIFY(!action(window, QStringLiteral("mnuOwnCoins"))->isEnabled());

        // Backspace before the first line takes back nothing.
        suite.key(Qt::Key_Backspace);
        QCOMPARE(int(window->intLineNo()), 0);

        // Keys typed into the window make the lines from the bottom; a digit
        // in a text box stays there.
        suite.key(Qt::Key_7);
        suite.key(Qt::Key_6);
        QVERIFY(!action(window, QStringLiteral("mnuCastingMethod"))->isEnabled());
        auto *userInfo = control(window, QStringLiteral("txtUserInfo"));
        userInfo->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), userInfo);
        suite.key(Qt::Key_9);
        QCOMPARE(int(window->intLineNo()), 2);
        control(window, QStringLiteral("cmdLineValue_6"))->setFocus();
        suite.key(Qt::Key_9);
        QCOMPARE(int(window->intLineNo()), 3);
        QCOMPARE(lineCaptions(window).at(3), QStringLiteral("------ o ------")); // Label4: line 3, old yang
        // Backspace takes the 9 back: its line is empty again, in both figures.
        suite.key(Qt::Key_Backspace);
        QCOMPARE(int(window->intLineNo()), 2);
        QCOMPARE(int(window->intLines()[2]), 0);
        QVERIFY(lineCaptions(window).at(3).isEmpty());
        QVERIFY(lineCaptions(window).at(8).isEmpty());
        QCOMPARE(control<MultiLineTextBox>(window, QStringLiteral("txtChangeLines"))->text(),
                 QStringLiteral("Line 2 Changed\r\n"));
        // The keypad's digits and the buttons enter lines too.
        suite.key(Qt::Key_8, Qt::KeypadModifier);
        PRESS(window, QStringLiteral("cmdLineValue_8"));
        suite.key(Qt::Key_9);
        QCOMPARE(window->heightTwips(), openingHeight);
        suite.key(Qt::Key_7);

        // The sixth line shows the reading as the sixth toss does.
        QCOMPARE(shownReading(window), tossed);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(int(window->intLines()[size_t(i)]), kCast.at(i));
        // Nothing more is entered or taken back.
        suite.key(Qt::Key_Backspace);
        suite.key(Qt::Key_6);
        QCOMPARE(shownReading(window), tossed);
        for (int value = 6; value <= 9; ++value)
            QVERIFY(!control(window, QStringLiteral("cmdLineValue_%1").arg(value))->isEnabled());
        QVERIFY(suite.fakes.random.draws.isEmpty());
        QCOMPARE(suite.fakes.random.reseeds, 0);

        const reading::CastRecord cast = keptCast(suite);
        QCOMPARE(cast.method, CastingMethod::EnteredValues);
        QCOMPARE(cast.lines, (std::array<int, 6>{7, 6, 8, 8, 9, 7}));
        QVERIFY(!suite.fakes.journal.journal()->list()->first().castByHand);
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    void yarrowStalks_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("I Ching") << 2;
        QTest::newRow("Tarot") << 3;
    }

    void yarrowStalks()
    {
        QFETCH(int, button);
        const QStringList tossed = tossedReading(button, kCast);
        QVERIFY(!tossed.isEmpty());

        SuiteFixture suite;
        ReadingWindow *window = startReading(suite, button);
        QVERIFY(window);
        chooseMethod(suite, CastingMethod::YarrowStalks);
        QCOMPARE(window->castingMethod(), CastingMethod::YarrowStalks);
        QVERIFY(!action(window, QStringLiteral("mnuOwnCoins"))->isEnabled());
        auto *toss = control<QPushButton>(window, QStringLiteral("cmdToss"));
        QCOMPARE(toss->text(), QStringLiteral("&Toss Coins"));
        QVERIFY(toss->isEnabled());

        // Counts that make 7, 6, 8, 8, 9, 7: a small count (5 or 4) counts 3, a large one 2.
        const QList<std::array<int, 3>> counts{{5, 8, 8}, {9, 8, 8}, {5, 8, 4}, {9, 4, 4}, {5, 4, 4}, {9, 4, 8}};
        const QStringList texts{"5 · 8 · 8", "9 · 8 · 8", "5 · 8 · 4", "9 · 4 · 4", "5 · 4 · 4", "9 · 4 · 8"};
        auto *shown = control<QLabel>(window, QStringLiteral("lblYarrowCounts"));
        QVERIFY(shown && !shown->isVisible());
        for (int line = 0; line < 6; ++line) {
            const std::array<int, 3> &c = counts.at(line);
            suite.fakes.random.queueStalks(c[0], c[1], c[2]);
            suite.key(Qt::Key_T, Qt::AltModifier);
            QVERIFY(suite.fakes.random.draws.isEmpty()); // three draws a line
            QCOMPARE(suite.fakes.random.reseeds, line + 1);
            QCOMPARE(int(window->intLines()[size_t(line)]), kCast.at(line));
            // In the coins' place, as a screen reader reads it.
            QVERIFY(shown->isVisible());
            QCOMPARE(shown->text(), texts.at(line));
            QCOMPARE(shown->accessibleName(), texts.at(line));
            for (int i = 0; i < 3; ++i)
                QVERIFY(!control(window, QStringLiteral("picCoin_%1").arg(i))->isVisible());
            QVERIFY(!action(window, QStringLiteral("mnuCastingMethod"))->isEnabled());
        }
        QCOMPARE(shown->parentWidget(), control(window, QStringLiteral("fraCoins")));
        QCOMPARE(shownReading(window), tossed);
        QVERIFY(!toss->isEnabled());
        QCOMPARE(keptCast(suite).method, CastingMethod::YarrowStalks);
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    // The method is chosen before the first line and kept for the next reading;
    // the menu shows it checked and is greyed from the first line until Start Again.
    void theMethodIsKeptAndGreyedDuringACast_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("method");
        QTest::newRow("I Ching, three coins") << 2 << int(CastingMethod::ThreeCoins);
        QTest::newRow("I Ching, yarrow stalks") << 2 << int(CastingMethod::YarrowStalks);
        QTest::newRow("Tarot, entered values") << 3 << int(CastingMethod::EnteredValues);
        QTest::newRow("Tarot, yarrow stalks") << 3 << int(CastingMethod::YarrowStalks);
    }

    void theMethodIsKeptAndGreyedDuringACast()
    {
        QFETCH(int, button);
        QFETCH(int, method);
        const auto chosen = CastingMethod(method);
        const QMap<CastingMethod, QString> entries{{CastingMethod::ThreeCoins, "mnuThreeCoins"},
                                                   {CastingMethod::YarrowStalks, "mnuYarrowStalks"},
                                                   {CastingMethod::EnteredValues, "mnuEnterLineValues"}};
        SuiteFixture suite;
        ReadingWindow *window = startReading(suite, button);
        QVERIFY(window);
        // Three coins until another method is chosen.
        QCOMPARE(window->castingMethod(), CastingMethod::ThreeCoins);
        QVERIFY(action(window, QStringLiteral("mnuThreeCoins"))->isChecked());
        // A method tried and left again before the first line changes nothing.
        chooseMethod(suite, CastingMethod::EnteredValues);
        chooseMethod(suite, CastingMethod::YarrowStalks);
        chooseMethod(suite, chosen);
        QCOMPARE(window->castingMethod(), chosen);
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            QCOMPARE(action(window, it.value())->isChecked(), it.key() == chosen);
        QCOMPARE(action(window, QStringLiteral("mnuOwnCoins"))->isEnabled(), chosen == CastingMethod::ThreeCoins);
        QCOMPARE(control(window, QStringLiteral("cmdToss"))->isEnabled(), chosen != CastingMethod::EnteredValues);
        QCOMPARE(control(window, QStringLiteral("picCoin_0"))->isVisible(), chosen != CastingMethod::EnteredValues);
        QVERIFY(!control(window, QStringLiteral("cmdLineValue_6"))->isVisible() ||
                chosen == CastingMethod::EnteredValues);
        QVERIFY(action(window, QStringLiteral("mnuCastingMethod"))->isEnabled());

        // The first line greys the menu: choosing another method then changes nothing.
        if (chosen == CastingMethod::EnteredValues) {
            suite.key(Qt::Key_8);
        } else {
            if (chosen == CastingMethod::YarrowStalks)
                suite.fakes.random.queueStalks(5, 4, 8);
            else
                suite.fakes.random.queueLine(8);
            suite.key(Qt::Key_T, Qt::AltModifier);
        }
        QCOMPARE(int(window->intLines()[0]), 8);
        QVERIFY(suite.fakes.random.draws.isEmpty());
        if (chosen == CastingMethod::ThreeCoins) {
            // The toss it always was, the coins showing heads, heads, tails; a digit casts nothing.
            QCOMPARE(suite.fakes.random.reseeds, 1);
            QCOMPARE(window->coinFaces(), (std::array<int, 3>{1, 1, 0}));
            suite.key(Qt::Key_7);
            QCOMPARE(int(window->intLineNo()), 1);
        }
        QVERIFY(!action(window, QStringLiteral("mnuCastingMethod"))->isEnabled());
        const CastingMethod other =
            chosen == CastingMethod::ThreeCoins ? CastingMethod::EnteredValues : CastingMethod::ThreeCoins;
        chooseMethod(suite, other);
        window->setCastingMethod(other); // nor from the code
        QCOMPARE(window->castingMethod(), chosen);
        QVERIFY(action(window, entries.value(chosen))->isChecked());

        // Start Again: the next reading starts with the same method, and it can be changed again.
        const QPointer<ReadingWindow> first(window);
        PRESS(window, QStringLiteral("cmdStartAgain"));
        QTRY_VERIFY(!first); // the window goes once the events are handled
        suite.type(QStringLiteral("Bo"));
        suite.key(Qt::Key_Tab);
        suite.type(QStringLiteral("How?"));
        suite.key(Qt::Key_N, Qt::AltModifier);
        auto *next = qobject_cast<ReadingWindow *>(suite.shownProgram());
        QVERIFY(next);
        QCOMPARE(int(next->intLineNo()), 0);
        QCOMPARE(next->castingMethod(), chosen);
        QVERIFY(action(next, entries.value(chosen))->isChecked());
        QVERIFY(action(next, QStringLiteral("mnuCastingMethod"))->isEnabled());
        QCOMPARE(suite.fakes.settings.values.value(kMethodSetting), core::castingMethodName(chosen));
        if (chosen == CastingMethod::EnteredValues) {
            // The keyboard is in the window from the start, where a digit enters a line.
            suite.key(Qt::Key_9);
            QCOMPARE(int(next->intLines()[0]), 9);
        }
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    // A kept name the menu does not offer, or none, starts with three coins;
    // the user's own coins are switched off by another method.
    void keptNamesAndOwnCoins()
    {
        SuiteFixture suite;
        suite.fakes.settings.values.insert(kMethodSetting, QStringLiteral("own-coins"));
        ReadingWindow *window = startReading(suite, 2);
        QVERIFY(window);
        QCOMPARE(window->castingMethod(), CastingMethod::ThreeCoins);
        // Own coins on, then yarrow: the coins go back to the program and Toss Coins returns.
        suite.key(Qt::Key_F, Qt::AltModifier);
        suite.key(Qt::Key_C);
        QVERIFY(window->ownCoins());
        chooseMethod(suite, CastingMethod::YarrowStalks);
        QVERIFY(!window->ownCoins());
        QVERIFY(!action(window, QStringLiteral("mnuOwnCoins"))->isChecked());
        QVERIFY(control(window, QStringLiteral("cmdToss"))->isVisible());
        QVERIFY(!control(window, QStringLiteral("cmdRecordCoins"))->isVisible());
        window->setOwnCoins(true); // refused, and the entry stays unchecked
        QVERIFY(!window->ownCoins());
        QVERIFY(!action(window, QStringLiteral("mnuOwnCoins"))->isChecked());
    }

    void fullReadingButton_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("I Ching") << 2;
        QTest::newRow("Tarot") << 3;
    }

    void fullReadingButton()
    {
        QFETCH(int, button);
        SuiteFixture suite;
        ReadingWindow *window = startReading(suite, button);
        QVERIFY(window);
        auto *full = control<QPushButton>(window, QStringLiteral("cmdFullReading"));
        QVERIFY(full);
        QCOMPARE(full->text(), QStringLiteral("Full Rea&ding"));
        QCOMPARE(full->parentWidget(), window->client());

        // Before the sixth toss Tab never comes to it, nor does its key open anything.
        QStringList opened;
        suite.fakes.dialogs.onModal = [&opened](QDialog &dialog) {
            opened << dialog.objectName();
            return int(QDialog::Rejected);
        };
        for (int line = 0; line < 6; ++line) {
            QVERIFY(!full->isEnabled() || !window->isInShownArea(full));
            for (int k = 0; k < 12; ++k) {
                suite.key(Qt::Key_Tab);
                QVERIFY(QApplication::focusWidget() != full);
            }
            suite.key(Qt::Key_D, Qt::AltModifier);
            QVERIFY(opened.isEmpty());
            suite.fakes.random.queueLine(kCast.at(line));
            PRESS(window, QStringLiteral("cmdToss"));
        }

        // In the lower band, in view, overlapping no other control at its caption's width.
        QVERIFY(full->isEnabled() && full->isVisible());
        QVERIFY(window->isInShownArea(full));
        QVERIFY(window->client()->rect().contains(full->geometry()));
        auto *exit = control(window, QStringLiteral("cmdExit_1"));
        QCOMPARE(full->y(), exit->y());
        QVERIFY(full->sizeHint().width() <= full->width());
        for (QWidget *other : window->client()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other != full && other->isVisible())
                QVERIFY2(!other->geometry().intersects(full->geometry()), qPrintable(other->objectName()));
        }
        // Its access key is the only one of its letter in the window, menus included.
        const QList<QKeySequence> keys = accessKeys(suite, window);
        QCOMPARE(keys.count(QKeySequence::mnemonic(full->text())), 1);

        // It takes the focus now, and Alt+D opens the reading just cast.
        full->setFocus();
        QCOMPARE(QApplication::focusWidget(), full);
        suite.key(Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(opened, QStringList{"frmFullReading"});
        QCOMPARE(suite.shownProgram(), window);
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }
};

QTEST_MAIN(TestCastingMethods)
#include "tst_castingmethods.moc"
