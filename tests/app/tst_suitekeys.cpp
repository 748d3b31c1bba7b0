// Keys as a user presses them, sent to the main window with a program window
// open: menus and access keys reach the window in view, no shortcut bypasses a
// name box's filter, and nothing typed in a program window ends the suite.
#include "SuiteFixture.h"
#include "TestHelpers.h"

#include "EnergyCycle.h"
#include "frmIChingAstrologyMain.h"
#include "Journal.h"
#include "modHelp.h"
#include "ProgramWindow.h"
#include "ReadingWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

// Sends key presses to a suite of windows and checks what they change: focus, open menu, shown
// program, and what the fixture's fakes recorded. Test rows carry a state as an int, cast back to
// this enum, with -1 for the chooser where a test covers it. Each row builds its own SuiteFixture,
// and reach() opens the program and types until the wanted state is shown. Fake answers and cast
// lines are queued before the key that uses them, since that key acts at once.
enum Program { Astrology, AstrologyResult, Numerology, NumerologyResult, ReadingStart, Reading, TarotStart, Tarot };

// Gives the object name of the window a state is shown in. The input and result pages of astrology
// share one window, as do those of numerology, so a name alone cannot tell which page is in view.
const char *windowName(Program program)
{
    // With no default case, a compiler that checks enum switches can point out a new state that
    // has no name here.
    switch (program) {
    case Astrology:
    case AstrologyResult: return "frmIChingAstrologyMain";
    case Numerology:
    case NumerologyResult: return "frmIChingNumerologyMain";
    case ReadingStart: return "frmIChingSoftwareStart";
    case Reading: return "FrmIChingSoftwareMain";
    case TarotStart: return "frmIChingTarotStart";
    case Tarot: return "FrmIChingTarotMain";
    }
    return "";
}

// Opens the program and brings it to the state the row names, with the keyboard.
ProgramWindow *reach(SuiteFixture &suite, Program program)
{
    // Astrology and AstrologyResult match none of the tests below and keep button 0.
    int button = 0;
    if (program == Numerology || program == NumerologyResult)
        button = 1;
    else if (program == ReadingStart || program == Reading)
        button = 2;
    else if (program == TarotStart || program == Tarot)
        button = 3;
    ProgramWindow *window = suite.open(button);
    if (!window)
        return nullptr;
    // The plain input and start states match no branch: opening the program is enough for them.
    if (program == AstrologyResult) {
        suite.type(QStringLiteral("Ann"));
        suite.key(Qt::Key_G, Qt::AltModifier); // Get My IChing Astrology Reading
    } else if (program == NumerologyResult) {
        suite.type(QStringLiteral("Ann"));
        // Two Tabs, because one other stop lies between the box that takes "Ann" and the one that
        // takes "Lee".
        suite.key(Qt::Key_Tab);
        suite.key(Qt::Key_Tab);
        suite.type(QStringLiteral("Lee"));
        suite.key(Qt::Key_G, Qt::AltModifier); // Get My IChing Numerology Reading
    } else if (program == Reading || program == Tarot) {
        suite.type(QStringLiteral("Ann"));
        suite.key(Qt::Key_Tab);
        suite.type(QStringLiteral("Why?"));
        suite.key(Qt::Key_N, Qt::AltModifier); // Next
    }
    // Alt+N puts the reading window in place of the start window, so the pointer from open() is
    // out of date and the shown window is asked for again.
    window = suite.shownProgram();
    // A window of another name is logged but still returned, so a caller's QVERIFY fails only on
    // null. Callers that need a certain class cast the result and check that.
    if (!window || window->objectName() != QLatin1String(windowName(program)))
        qWarning("expected %s, found %s", windowName(program), window ? qPrintable(window->objectName()) : "none");
    return window;
}

// The controls Tab stops on, from the one with the focus round to it again.
QStringList tabStops(SuiteFixture &suite)
{
    // The list leaves out the starting control at the front and ends with it once the round is
    // complete: from cmdToss, with one other stop, it is txtUserInfo, cmdToss. Tests that compare
    // against it must write their lists in that order.
    QStringList stops;
    QWidget *first = QApplication::focusWidget();
    // The limit of 40 ends the walk if focus never comes back to where it began, for instance when
    // Tab is caught in a ring without that control.
    for (int k = 0; k < 40; ++k) {
        suite.key(Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        stops.append(now ? now->objectName() : QStringLiteral("(none)"));
        if (now == first)
            break;
    }
    return stops;
}

// Six tosses of a reading window through its access key.
void castSix(SuiteFixture &suite)
{
    for (int value : {7, 6, 8, 8, 9, 7}) {
        // The line is queued before the key because the toss draws it while the key is handled.
        // One value goes in per toss, so none is left over for a later draw.
        suite.fakes.random.queueLine(value);
        suite.key(Qt::Key_T, Qt::AltModifier);
    }
}

// Whether a widget belongs to a window, through the parents of popups too.
bool belongsTo(QWidget *widget, QWidget *window)
{
    // The walk starts at the widget itself, so a window belongs to itself, and a null widget gives
    // false. QWidget::isAncestorOf would not do here, as it stops at window borders and a menu is
    // a window of its own.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == window)
            return true;
    }
    return false;
}

} // namespace

// Qt Test runs the slots in the order they are declared. A slot ending in _data fills the table
// for the slot of the same name, which then runs once for each row.
class TestSuiteKeys : public QObject {
    Q_OBJECT

private slots:
    void menuKeysOpenTheMenusOfTheWindowInView_data()
    {
        QTest::addColumn<int>("program"); // -1: the chooser
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::newRow("chooser: Alt+F") << -1 << int(Qt::Key_F) << "mnuFile";
        QTest::newRow("chooser: Alt+H") << -1 << int(Qt::Key_H) << "mnuHelp";
        for (Program program : {Astrology, AstrologyResult, Numerology, ReadingStart, Reading, TarotStart, Tarot}) {
            // The suffix keeps the row names apart, since both astrology states give the same
            // window name.
            const QByteArray name = windowName(program) + QByteArray(program == AstrologyResult ? " result" : "");
            QTest::newRow(name + ": Alt+F") << int(program) << int(Qt::Key_F) << "mnuFile";
            QTest::newRow(name + ": Alt+H") << int(program) << int(Qt::Key_H) << "mnuHelp";
        }
    }

    // The main window and the program windows use the same object names for their menus, so a
    // matching name does not show whose menu opened. The walk up the parents in belongsTo()
    // settles that.
    void menuKeysOpenTheMenusOfTheWindowInView()
    {
        QFETCH(int, program);
        QFETCH(int, key);
        QFETCH(QString, menu);
        SuiteFixture suite;
        QWidget *owner = suite.main;
        // A negative value leaves the main window as the expected owner, with no program opened.
        if (program >= 0) {
            owner = reach(suite, Program(program));
            QVERIFY(owner);
        }

        suite.key(key, Qt::AltModifier);
        QWidget *opened = SuiteFixture::openMenu();
        QVERIFY2(opened, "no menu opened");
        QCOMPARE(opened->objectName(), menu);
        // A popup is its own window, so the failure text names the window its parent sits in, or
        // nothing if it has no parent.
        QVERIFY2(belongsTo(opened, owner),
                 qPrintable(QStringLiteral("the menu belongs to %1")
                                .arg(opened->window()->parentWidget() ? opened->parentWidget()->window()->objectName()
                                                                      : QString())));
        // One Escape has to close the menu and do no more: the suite must still be running
        // afterwards.
        suite.key(Qt::Key_Escape);
        QVERIFY(!SuiteFixture::openMenu());
        QVERIFY(!suite.ending());
    }

    void tabFollowsTheButtonsAsTheyStand()
    {
        SuiteFixture suite;
        // The list begins with the control focused at the start, so five Tabs are enough to name
        // all six stops.
        QStringList order{QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()};
        for (int k = 0; k < 5; ++k) {
            suite.key(Qt::Key_Tab);
            order.append(QApplication::focusWidget()->objectName());
        }
        // The order follows the layout and not the numbers in the names: option 2 comes first,
        // then 0 and 1.
        QCOMPARE(order, (QStringList{"cmdSelectOption_2", "cmdSelectOption_0", "cmdSelectOption_1", "cmdSelectOption_3",
                                     "cmdSelectOption_4", "cmdMdiExit"}));
        // Enter presses the button the keyboard is on, as Space does.
        suite.key(Qt::Key_Tab);
        // The sixth Tab closes the ring, which shows there is no further stop and puts Enter on a
        // known button.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdSelectOption_2"));
        suite.key(Qt::Key_Return);
        QVERIFY(suite.shownProgram());
        QCOMPARE(suite.shownProgram()->objectName(), QStringLiteral("frmIChingSoftwareStart"));
    }

    void fileExitOfAProgramLeavesTheProgramOnly()
    {
        SuiteFixture suite;
        QVERIFY(reach(suite, AstrologyResult));
        suite.key(Qt::Key_F, Qt::AltModifier);
        // The File menu is open by now, so the plain letter picks its entry and needs no Alt.
        suite.key(Qt::Key_X); // E&xit
        QVERIFY(!suite.shownProgram());
        QVERIFY(suite.picMain()->isVisible());
        QVERIFY(!suite.ending());
        // Back on the chooser, the main window's own menus and Exit key return.
        suite.key(Qt::Key_F, Qt::AltModifier);
        // The menu's name would be the same for a program window, so the owner is checked.
        QVERIFY(SuiteFixture::openMenu() && belongsTo(SuiteFixture::openMenu(), suite.main));
        suite.key(Qt::Key_Escape);
        // The ampersand is taken off this button while a program is open and has to be back once
        // the chooser is in view.
        QCOMPARE(suite.main->findChild<QAbstractButton *>(QStringLiteral("cmdMdiExit"))->text(),
                 QStringLiteral("&Exit"));
    }

    void theChooserTakesTheKeyboardBack_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<bool>("closeBox"); // else File, Exit
        QTest::newRow("astrology, opened and left with the keyboard") << int(Astrology) << false;
        QTest::newRow("Tarot reading, close box") << int(Tarot) << true;
        QTest::newRow("I Ching start, close box") << int(ReadingStart) << true;
    }

    // A program window that closes gives the keyboard back to the chooser's first
    // program, where Space opens that program.
    void theChooserTakesTheKeyboardBack()
    {
        QFETCH(int, program);
        QFETCH(bool, closeBox);
        SuiteFixture suite;
        if (program == Astrology) {
            // One Tab moves from option 2 to option 0, which is then pressed. Focus was thus last
            // on another button, and finding it on option 2 at the end shows that closing the
            // window moved it there.
            suite.key(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdSelectOption_0"));
            suite.key(Qt::Key_Space);
            QVERIFY(suite.shownProgram());
            QCOMPARE(suite.shownProgram()->objectName(), QStringLiteral("frmIChingAstrologyMain"));
        } else {
            QVERIFY(reach(suite, Program(program)));
        }

        if (closeBox) {
            // Ctrl+F4 stands in for a click on the close box; ctrlF4ClosesTheWindowAsItsCloseBox
            // checks that both report the same cause.
            suite.key(Qt::Key_F4, Qt::ControlModifier);
        } else {
            suite.key(Qt::Key_F, Qt::AltModifier);
            suite.key(Qt::Key_X); // E&xit
        }
        QVERIFY(!suite.shownProgram());
        QVERIFY(suite.picMain()->isVisible());

        QWidget *first = suite.main->findChild<QAbstractButton *>(QStringLiteral("cmdSelectOption_2"));
        QVERIFY(first);
        QCOMPARE(QApplication::focusWidget(), first);
        // Focus alone could sit on a button that does not respond, so Space is pressed to show
        // that the chooser really works again.
        suite.key(Qt::Key_Space);
        QVERIFY(suite.shownProgram());
        QCOMPARE(suite.shownProgram()->objectName(), QStringLiteral("frmIChingSoftwareStart"));
    }

    void accessKeysActInTheProgramWindow()
    {
        SuiteFixture suite;
        auto *astrology = qobject_cast<astrology::frmIChingAstrologyMain *>(reach(suite, AstrologyResult));
        QVERIFY(astrology);
        // The chart opens at count 0 and each Alt+E adds one. The literal is cast to qint16
        // because QCOMPARE wants both sides of the same type.
        QCOMPARE(astrology->reading().intNextCount, qint16(0));
        // Next: Alt+E steps to the next year, not to the main window's Exit.
        suite.key(Qt::Key_E, Qt::AltModifier);
        QCOMPARE(astrology->reading().intNextCount, qint16(1));
        suite.key(Qt::Key_E, Qt::AltModifier);
        QCOMPARE(astrology->reading().intNextCount, qint16(2));
        QVERIFY(!suite.ending());
        // Without its ampersand the main window's Exit claims no Alt+E, which would otherwise
        // clash with Next in the program window.
        QCOMPARE(suite.main->findChild<QAbstractButton *>(QStringLiteral("cmdMdiExit"))->text(),
                 QStringLiteral("Exit"));
    }

    // Alt+P goes back a page of the chart, as far as the first, which it shows as
    // it was: its year list, its texts and "Base Year Chart".
    void previousGoesBackAPage()
    {
        SuiteFixture suite;
        auto *astrology = qobject_cast<astrology::frmIChingAstrologyMain *>(reach(suite, AstrologyResult));
        QVERIFY(astrology);
        auto *previous = astrology->findChild<QAbstractButton *>(QStringLiteral("cmdPrevious"));
        QVERIFY(previous);
        QCOMPARE(previous->text(), QStringLiteral("&Previous"));
        const QStringList shown{"lblResult", "lblLabel_2", "lblLabel_3", "lblSideDesc", "lblOrder_0", "lblOrder_1"};
        // Takes a snapshot of the page as strings: the six texts, then "once" or "-" for whether
        // lblOnce is visible. That mark is the last entry, so last() reads it alone.
        const auto page = [&] {
            QStringList texts;
            for (const QString &name : shown)
                texts.append(textOf(astrology->findChild<QWidget *>(name)));
            texts.append(astrology->findChild<QWidget *>(QStringLiteral("lblOnce"))->isVisible() ? "once" : "-");
            return texts;
        };
        const QStringList first = page();
        QCOMPARE(first.last(), QStringLiteral("once"));
        // On the first page there is nothing to go back to, so the button is disabled and its
        // access key must leave both the texts and the count alone.
        QVERIFY(!previous->isEnabled());
        suite.key(Qt::Key_P, Qt::AltModifier); // greyed: nothing happens
        QCOMPARE(page(), first);
        QCOMPARE(astrology->reading().intNextCount, qint16(0));

        suite.key(Qt::Key_E, Qt::AltModifier);
        const QStringList second = page();
        // The two pages have to differ, or the later comparisons could pass without any page
        // having changed.
        QVERIFY(second != first);
        QCOMPARE(second.last(), QStringLiteral("-"));
        QVERIFY(previous->isEnabled());
        // Goes on to count 2 and back to 1, so the second page has to be shown anew from a later
        // one and still match its first snapshot.
        suite.key(Qt::Key_E, Qt::AltModifier);
        suite.key(Qt::Key_P, Qt::AltModifier);
        QCOMPARE(page(), second);
        QCOMPARE(astrology->reading().intNextCount, qint16(1));
        suite.key(Qt::Key_P, Qt::AltModifier);
        QCOMPARE(page(), first);
        QCOMPARE(astrology->reading().intNextCount, qint16(0));
        QVERIFY(!previous->isEnabled());
        // The base number stays that of the year of birth all the way.
        const qint16 base = astrology->reading().intBaseNumber;
        // Eight steps from count 0 reach 8, and one step back gives the 7 expected below.
        for (int k = 0; k < 8; ++k)
            suite.key(Qt::Key_E, Qt::AltModifier);
        suite.key(Qt::Key_P, Qt::AltModifier);
        QCOMPARE(astrology->reading().intNextCount, qint16(7));
        QCOMPARE(astrology->reading().intBaseNumber, base);
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
        // The journal keeps the reading once, as its first page showed.
        QCOMPARE(suite.fakes.journal.journal()->list()->size(), 1);
    }

    // Online Help when the desktop cannot open a web page: a box says so and
    // shows the address; the window stays as it was.
    void aPageThatCannotOpenIsSaid_data()
    {
        QTest::addColumn<int>("program"); // -1: the chooser
        QTest::newRow("chooser") << -1;
        QTest::newRow("I Ching reading") << int(Reading);
        QTest::newRow("astrology") << int(Astrology);
    }

    void aPageThatCannotOpenIsSaid()
    {
        QFETCH(int, program);
        SuiteFixture suite;
        // For the chooser this stays null, which is also what shownProgram() must give at the end,
        // so one comparison serves all rows.
        ProgramWindow *window = program >= 0 ? reach(suite, Program(program)) : nullptr;
        QVERIFY(program < 0 || window);
        // Both the failure and the answer to the box are set before the menu is used, because the
        // box comes up while the key is still being handled.
        suite.fakes.browser.failing = true;
        suite.fakes.dialogs.answer(MsgAnswer::Ok);
        suite.key(Qt::Key_H, Qt::AltModifier);
        suite.key(Qt::Key_O); // Online Help
        const QString help = modHelp::address(suite.fakes.services, modHelp::Page::OnlineHelpPage);
        // The browser records the address even though it fails, so this shows that one attempt was
        // made, with the right page.
        QCOMPARE(suite.fakes.browser.opened, QStringList{help});
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        // The text is split at carriage returns so that the address has to stand on a line by
        // itself, not merely somewhere within a sentence.
        QVERIFY(suite.fakes.dialogs.boxes.first().text.split(QLatin1Char('\r')).contains(help));
        QCOMPARE(suite.shownProgram(), window);
        QVERIFY(!suite.ending());
    }

    void altOImportsOnEitherPage_data()
    {
        QTest::addColumn<int>("program");
        QTest::newRow("astrology input") << int(Astrology);
        QTest::newRow("astrology chart") << int(AstrologyResult);
        QTest::newRow("numerology input") << int(Numerology);
        QTest::newRow("numerology result") << int(NumerologyResult);
    }

    void altOImportsOnEitherPage()
    {
        QFETCH(int, program);
        SuiteFixture suite;
        ProgramWindow *window = reach(suite, Program(program));
        QVERIFY(window);
        // The file dialog is answered with no file, as if cancelled. Nothing is imported, so the
        // same window must stay in view and no box may appear.
        suite.fakes.dialogs.chooseFile(std::nullopt);
        suite.key(Qt::Key_O, Qt::AltModifier);
        QCOMPARE(suite.fakes.dialogs.fileDialogs.size(), 1);
        // The fake records a dialog as one string with its title first, so the part up to the bar
        // is enough to tell which dialog opened.
        QVERIFY(suite.fakes.dialogs.fileDialogs.first().startsWith(QStringLiteral("Select the source file|")));
        QCOMPARE(suite.shownProgram(), window);
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    void theSixthTossHandsTheKeyboardOn_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("press"); // a key that then presses the focused button, or 0
        QTest::newRow("I Ching: the judgement to read") << int(Reading) << "txtJudgement" << 0;
        QTest::newRow("Tarot: the card viewer's button, Space") << int(Tarot) << "cmdTarotIChing" << int(Qt::Key_Space);
        QTest::newRow("Tarot: the card viewer's button, Enter")
            << int(Tarot) << "cmdTarotIChing" << int(Qt::Key_Return);
    }

    void theSixthTossHandsTheKeyboardOn()
    {
        QFETCH(int, program);
        QFETCH(QString, focus);
        QFETCH(int, press);
        SuiteFixture suite;
        QVERIFY(reach(suite, Program(program)));
        castSix(suite);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // The I Ching row has 0 here and ends with the focus check, since its focus goes to a text
        // and not to a button.
        if (press) {
            suite.key(press);
            // The whole list is compared, so a key that opened the card viewer twice would fail as
            // well.
            QCOMPARE(suite.fakes.dialogs.modals, QStringList{QStringLiteral("frmIChingTarotDisplay")});
        }
    }

    // While the lines are cast the window shows its upper band only: Tab stops
    // on what it shows, and no key reaches the Exit, Start Again and Generate
    // buttons below it, which would throw the reading away.
    void castingWindowsTabOnlyToWhatTheyShow_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<bool>("ownCoins");
        QTest::addColumn<int>("press"); // pressed after each run of Tabs
        QTest::addColumn<QStringList>("stops");
        // The lists are written as tabStops() returns them, with the control that has the focus at
        // the start in last place.
        const QStringList tossing{"txtUserInfo", "cmdToss"};
        // The coins come right after the button that records them.
        const QStringList byHand{"picCoin_0", "picCoin_1", "picCoin_2", "txtUserInfo", "cmdRecordCoins"};
        for (Program program : {Reading, Tarot}) {
            for (int press : {int(Qt::Key_Space), int(Qt::Key_Return)}) {
                const QByteArray name = QByteArray(program == Reading ? "I Ching" : "Tarot") +
                                        (press == Qt::Key_Space ? ", Space" : ", Enter");
                QTest::newRow(name) << int(program) << false << press << tossing;
                QTest::newRow(name + ", own coins") << int(program) << true << press << byHand;
            }
        }
    }

    void castingWindowsTabOnlyToWhatTheyShow()
    {
        QFETCH(int, program);
        QFETCH(bool, ownCoins);
        QFETCH(int, press);
        QFETCH(QStringList, stops);
        SuiteFixture suite;
        // A QPointer turns null when its window is deleted, so the loop below can notice a closed
        // window without touching freed memory.
        QPointer<ProgramWindow> window = reach(suite, Program(program));
        auto *cast = qobject_cast<reading::ReadingWindow *>(window.data());
        QVERIFY(cast);
        // One line is cast first, so that there is a reading to lose if a key goes astray.
        suite.fakes.random.queueLine(7);
        suite.key(Qt::Key_T, Qt::AltModifier); // one line cast
        if (ownCoins) {
            suite.key(Qt::Key_F, Qt::AltModifier);
            suite.key(Qt::Key_C); // Use My Own Coins
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), stops.last());
        QCOMPARE(tabStops(suite), stops);
        // Shift+Tab takes the same stops the other way round.
        QStringList back;
        for (qsizetype k = 0; k < stops.size(); ++k) {
            suite.key(Qt::Key_Backtab, Qt::ShiftModifier);
            back.prepend(QApplication::focusWidget()->objectName());
        }
        // Going backwards, the starting stop is reached last and so lands at the front. From
        // cmdToss the list is cmdToss, txtUserInfo, and moving the first entry to the end gives
        // txtUserInfo, cmdToss, the order of stops.
        back.append(back.takeFirst());
        QCOMPARE(back, stops);

        // The key after any number of Tabs keeps the reading; the sixth line, which
        // brings the lower part into view, is left uncast.
        for (int tabs = 1; tabs <= 9 && cast->intLineNo() < 5; ++tabs) {
            for (int k = 0; k < tabs; ++k)
                suite.key(Qt::Key_Tab);
            suite.fakes.random.queueLine(8); // should the key press Toss Coins
            suite.key(press);
            // If the key did not toss, the queued line is still waiting and is dropped here, or it
            // would be drawn by a later toss and the queue would grow with each run.
            suite.fakes.random.draws.clear();
            QVERIFY2(window, qPrintable(QStringLiteral("closed after %1 Tabs").arg(tabs)));
            QCOMPARE(suite.shownProgram(), window.data());
        }
        QVERIFY(suite.fakes.dialogs.modals.isEmpty()); // no card viewer opened early
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
        QVERIFY(!suite.ending());
    }

    // Each stop of the Tab key looks different with the focus than without it.
    void everyTabStopShowsTheFocus_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<bool>("complete"); // a reading cast to its sixth line
        // Only the two reading states can be complete, as castSix() works through the Toss key of
        // a reading window.
        QTest::newRow("I Ching start") << int(ReadingStart) << false;
        QTest::newRow("I Ching, complete") << int(Reading) << true;
        QTest::newRow("Tarot start") << int(TarotStart) << false;
        QTest::newRow("Tarot, complete") << int(Tarot) << true;
        QTest::newRow("astrology input") << int(Astrology) << false;
        QTest::newRow("astrology chart") << int(AstrologyResult) << false;
        QTest::newRow("numerology input") << int(Numerology) << false;
        QTest::newRow("numerology result") << int(NumerologyResult) << false;
    }

    void everyTabStopShowsTheFocus()
    {
        QFETCH(int, program);
        QFETCH(bool, complete);
        SuiteFixture suite;
        QVERIFY(reach(suite, Program(program)));
        if (complete)
            castSix(suite);
        QWidget *first = QApplication::focusWidget();
        QVERIFY(first);
        QStringList seen;
        // The walk ends when focus is back at the first stop, or nowhere; the limit of 30 covers a
        // ring that never returns there.
        for (int k = 0; k < 30; ++k) {
            QWidget *stop = QApplication::focusWidget();
            // The picture has to be taken before Tab is sent, while the control still has the
            // focus, so that the one taken afterwards differs by the focus alone.
            const QImage focused = stop->grab().toImage();
            suite.key(Qt::Key_Tab);
            // In a window with a single stop, Tab comes back to the same control, so focus is
            // taken away by hand to get the picture without it. No control has the focus then,
            // which also ends the loop below.
            if (QApplication::focusWidget() == stop)
                stop->clearFocus(); // the window's one stop
            QVERIFY2(stop->grab().toImage() != focused,
                     qPrintable(stop->objectName() + QStringLiteral(" looks the same without the focus")));
            seen.append(stop->objectName());
            if (!QApplication::focusWidget() || QApplication::focusWidget() == first)
                break;
        }
    }

    void nothingTypedInAReadingEndsTheSuite()
    {
        SuiteFixture suite;
        QPointer<ProgramWindow> reading = reach(suite, Reading);
        QVERIFY(reading);
        // The reading window's Exit has no access key, and the main window's has none while it is open.
        // (Space or Enter would press the focused Toss Coins, as they should.)
        for (int key : {Qt::Key_E, Qt::Key_X, Qt::Key_Q, Qt::Key_W})
            for (Qt::KeyboardModifier modifier : {Qt::AltModifier, Qt::ControlModifier})
                suite.key(key, modifier);
        // Escape closes a dialog by default in Qt, so it is tried along with the letter keys.
        suite.key(Qt::Key_Escape);
        QVERIFY2(reading, "the reading window was closed");
        QCOMPARE(suite.shownProgram(), reading.data());
        QVERIFY(!suite.ending());
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    void ctrlWIsTypedIntoTheNameBox_data()
    {
        // The programs word their refusal differently, so each row carries the message its own
        // name box gives.
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("message");
        QTest::newRow("I Ching start") << int(ReadingStart) << "txtName"
                                       << "Please Enter Only Characters";
        QTest::newRow("astrology") << int(Astrology) << "txtName"
                                   << "Please enter character only";
        QTest::newRow("numerology") << int(Numerology) << "txtNameFirst"
                                    << "Please enter character only";
        QTest::newRow("Tarot start") << int(TarotStart) << "txtName"
                                     << "Please Enter Only Characters";
    }

    void ctrlWIsTypedIntoTheNameBox()
    {
        QFETCH(int, program);
        QFETCH(QString, box);
        QFETCH(QString, message);
        SuiteFixture suite;
        ProgramWindow *window = reach(suite, Program(program));
        QVERIFY(window);
        auto *name = window->findChild<QLineEdit *>(box);
        QVERIFY(name);
        // The name box must have the focus from the start, since the text and the key below go to
        // whatever control has it.
        QCOMPARE(QApplication::focusWidget(), name);
        suite.type(QStringLiteral("Ann"));

        suite.fakes.dialogs.answer(MsgAnswer::Ok);
        suite.key(Qt::Key_W, Qt::ControlModifier);

        // The box shows that Ctrl+W reached the name box's filter as input and was not taken as a
        // shortcut to close the window. The unchanged text below shows that the filter refused it.
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        QCOMPARE(suite.fakes.dialogs.boxes.first().text, message);
        QCOMPARE(suite.shownProgram(), window);
        QCOMPARE(name->text(), QStringLiteral("Ann"));
        QVERIFY(!suite.ending());
    }

    void altWithAKeyThatIsNoAccessKeyTypesNothing_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::newRow("numerology, a digit in a name") << int(Numerology) << "txtNameFirst" << int(Qt::Key_5);
        QTest::newRow("astrology, a letter") << int(Astrology) << "txtName" << int(Qt::Key_Q);
        QTest::newRow("I Ching start, the question") << int(ReadingStart) << "txtQuestion" << int(Qt::Key_Z);
    }

    void altWithAKeyThatIsNoAccessKeyTypesNothing()
    {
        QFETCH(int, program);
        QFETCH(QString, box);
        QFETCH(int, key);
        SuiteFixture suite;
        ProgramWindow *window = reach(suite, Program(program));
        QVERIFY(window);
        // Looked up as a plain QWidget because the rows name boxes that need not be of one class;
        // textOf() reads the text from either kind.
        auto *field = window->findChild<QWidget *>(box);
        QVERIFY(field);
        field->setFocus();
        // A focus change may take effect only after events are handled, so the comparison is
        // retried until it holds or times out.
        QTRY_COMPARE(QApplication::focusWidget(), field);
        suite.type(QStringLiteral("Ann"));

        suite.key(key, Qt::AltModifier);

        // A key that got through would show as an added character or as a box from the filter, so
        // both are checked.
        QCOMPARE(textOf(field), QStringLiteral("Ann"));
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
        QCOMPARE(suite.shownProgram(), window);
    }

    void ctrlF4ClosesTheWindowAsItsCloseBox_data()
    {
        QTest::addColumn<int>("program");
        // The result states are left out: they live in the same windows as their input pages, and
        // their rows would have the same names.
        for (Program program : {Astrology, Numerology, ReadingStart, Reading, TarotStart, Tarot})
            QTest::newRow(windowName(program)) << int(program);
    }

    void ctrlF4ClosesTheWindowAsItsCloseBox()
    {
        QFETCH(int, program);
        SuiteFixture suite;
        ProgramWindow *window = reach(suite, Program(program));
        QVERIFY(window);
        // The causes go into a list, not a flag, so that a second signal or one with another cause
        // fails the comparison. The connection has to be made before the key, which closes the
        // window at once.
        QList<CloseCause> causes;
        connect(window, &ProgramWindow::closed, this, [&causes](CloseCause cause) { causes.append(cause); });

        suite.key(Qt::Key_F4, Qt::ControlModifier);

        QCOMPARE(causes, QList<CloseCause>{CloseCause::CloseBox});
        QVERIFY(!suite.shownProgram());
        QVERIFY(suite.picMain()->isVisible());
        QVERIFY(!suite.ending());
    }
};

// Supplies main() with the application object the widgets need. The class is declared in a source
// file, so the moc output has to be included after it.
QTEST_MAIN(TestSuiteKeys)
#include "tst_suitekeys.moc"
