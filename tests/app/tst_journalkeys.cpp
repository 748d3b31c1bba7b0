// The journal from everywhere: F9, sent to the main window as the keyboard sends
// it, opens the journal window from the chooser and from every program window
// (the card viewer too), with no name box's key filter in its way; and each File
// menu's "&Journal..." entry opens it. In the journal window, keys sent to it as
// the keyboard sends them select several readings, delete them and put them back.
#include "SuiteFixture.h"

#include "frmJournal.h"
#include "Journal.h"
#include "JournalSamples.h"
#include "ProgramWindow.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

enum State {
    Chooser,
    AstrologyInput,
    AstrologyResult,
    NumerologyInput,
    NumerologyResult,
    IChingStart,
    IChingReading,
    TarotStart,
    TarotReading,
};

const char *stateName(State state)
{
    switch (state) {
    case Chooser: return "chooser";
    case AstrologyInput: return "astrology input";
    case AstrologyResult: return "astrology result";
    case NumerologyInput: return "numerology input";
    case NumerologyResult: return "numerology result";
    case IChingStart: return "I Ching start";
    case IChingReading: return "I Ching reading";
    case TarotStart: return "Tarot start";
    case TarotReading: return "Tarot reading";
    }
    return "";
}

// Brings the suite to the state with the keyboard; the window in view, or null on the chooser.
ProgramWindow *reach(SuiteFixture &suite, State state)
{
    switch (state) {
    case Chooser: return nullptr;
    case AstrologyInput:
    case AstrologyResult:
        suite.open(0);
        suite.type(QStringLiteral("Ann"));
        if (state == AstrologyResult)
            suite.key(Qt::Key_G, Qt::AltModifier);
        break;
    case NumerologyInput:
    case NumerologyResult:
        suite.open(1);
        suite.type(QStringLiteral("Ann"));
        if (state == NumerologyResult) {
            suite.key(Qt::Key_Tab);
            suite.key(Qt::Key_Tab);
            suite.type(QStringLiteral("Lee"));
            suite.key(Qt::Key_G, Qt::AltModifier);
        }
        break;
    case IChingStart:
    case IChingReading:
    case TarotStart:
    case TarotReading:
        suite.open(state <= IChingReading ? 2 : 3);
        suite.type(QStringLiteral("Ann"));
        if (state == IChingReading || state == TarotReading) {
            suite.key(Qt::Key_Tab);
            suite.type(QStringLiteral("Why?"));
            suite.key(Qt::Key_N, Qt::AltModifier);
        }
        break;
    }
    return suite.shownProgram();
}

// The journal window opened with F9, shown and active; whileOpen acts on it.
bool withJournal(SuiteFixture &suite, const std::function<void(journal::frmJournal &)> &whileOpen)
{
    return suite.withJournal([&suite] { suite.key(Qt::Key_F9); }, whileOpen);
}

QStringList selectedKeys(const journal::frmJournal &window)
{
    QStringList keys;
    for (const record::Reading &reading : window.selectedReadings())
        keys << reading.key;
    return keys;
}

} // namespace

class TestJournalKeys : public QObject {
    Q_OBJECT

private slots:
    void f9OpensTheJournal_data()
    {
        QTest::addColumn<int>("state");
        for (int state = Chooser; state <= TarotReading; ++state)
            QTest::newRow(stateName(State(state))) << state;
    }

    void f9OpensTheJournal()
    {
        QFETCH(int, state);
        SuiteFixture suite;
        ProgramWindow *window = reach(suite, State(state));
        QVERIFY(state == Chooser || window);
        // Where a name box has the keyboard, F9 types nothing into it and is not refused.
        auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        const QString typed = box ? box->text() : QString();

        QStringList opened;
        suite.fakes.dialogs.onModal = [&opened](QDialog &dialog) {
            opened << dialog.objectName();
            return int(QDialog::Rejected);
        };
        suite.key(Qt::Key_F9);
        QCOMPARE(opened, QStringList{QStringLiteral("frmJournal")});
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
        QCOMPARE(suite.shownProgram(), window);
        if (box)
            QCOMPARE(box->text(), typed);
        QVERIFY(!suite.ending());
    }

    void fileMenuOpensTheJournal_data() { f9OpensTheJournal_data(); }

    void fileMenuOpensTheJournal()
    {
        QFETCH(int, state);
        SuiteFixture suite;
        ProgramWindow *window = reach(suite, State(state));
        QStringList opened;
        suite.fakes.dialogs.onModal = [&opened](QDialog &dialog) {
            opened << dialog.objectName();
            return int(QDialog::Rejected);
        };
        suite.key(Qt::Key_F, Qt::AltModifier);
        QVERIFY(SuiteFixture::openMenu());
        suite.key(Qt::Key_J); // &Journal...
        QCOMPARE(opened, QStringList{QStringLiteral("frmJournal")});
        QCOMPARE(suite.shownProgram(), window);
        QVERIFY(!SuiteFixture::openMenu());
    }

    void f9OpensTheJournalOverTheCardViewer()
    {
        SuiteFixture suite;
        ProgramWindow *reading = reach(suite, TarotReading);
        QVERIFY(reading);
        for (int k = 0; k < 6; ++k) {
            suite.fakes.random.queueLine(7);
            PRESS(reading, QStringLiteral("cmdToss"));
        }
        QStringList opened;
        suite.fakes.dialogs.onModal = [&opened](QDialog &dialog) {
            opened << dialog.objectName();
            if (dialog.objectName() == QLatin1String("frmIChingTarotDisplay")) {
                dialog.show();
                dialog.activateWindow();
                if (QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }))
                    QTest::keyClick(&dialog, Qt::Key_F9);
                dialog.hide();
            }
            return int(QDialog::Rejected);
        };
        PRESS(reading, QStringLiteral("cmdTarotIChing"));
        QCOMPARE(opened, (QStringList{QStringLiteral("frmIChingTarotDisplay"), QStringLiteral("frmJournal")}));
    }

    // Shift+Down, Ctrl+Space, Delete, Ctrl+Z and Alt+U as a user presses them,
    // sent to the journal's window: shortcuts first, then the control with the focus.
    void journalKeysSelectDeleteAndUndo()
    {
        SuiteFixture suite;
        journal::Journal *kept = suite.fakes.journal.journal();
        QVERIFY(kept);
        for (int i = 0; i < 5; ++i)
            QVERIFY(kept->save(journalsamples::numbered(i)));
        const auto count = [kept] { return kept->count().value_or(-1); };
        QVERIFY(withJournal(suite, [&](journal::frmJournal &journal) {
            QWindow *window = journal.windowHandle();
            const auto press = [window](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
                QTest::keyClick(window, Qt::Key(key), modifiers);
            };
            auto *undo = journal.findChild<QPushButton *>(QStringLiteral("cmdUndoDelete"));
            // Newest first: run-4 down to run-0.
            press(Qt::Key_E, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lstReadings"));
            QCOMPARE(selectedKeys(journal), QStringList{"run-4"});
            press(Qt::Key_Down, Qt::ShiftModifier);
            QCOMPARE(selectedKeys(journal), (QStringList{"run-4", "run-3"}));
            // Ctrl with the arrows moves without selecting; Ctrl+Space toggles the one there.
            press(Qt::Key_Down, Qt::ControlModifier);
            press(Qt::Key_Down, Qt::ControlModifier);
            QCOMPARE(selectedKeys(journal), (QStringList{"run-4", "run-3"}));
            QCOMPARE(journal.selectedReading()->key, QStringLiteral("run-1"));
            press(Qt::Key_Space, Qt::ControlModifier);
            QCOMPARE(selectedKeys(journal), (QStringList{"run-4", "run-3", "run-1"}));
            press(Qt::Key_Space, Qt::ControlModifier);
            QCOMPARE(selectedKeys(journal), (QStringList{"run-4", "run-3"}));
            press(Qt::Key_Space, Qt::ControlModifier);
            QCOMPARE(selectedKeys(journal), (QStringList{"run-4", "run-3", "run-1"}));

            // Delete asks once for the three; Ctrl+Z in the list puts them back, selected.
            suite.fakes.dialogs.answer(MsgAnswer::Yes);
            press(Qt::Key_Delete);
            QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
            QVERIFY2(suite.fakes.dialogs.boxes.last().text.startsWith(
                         QStringLiteral("Delete the 3 selected readings from the journal?")),
                     qPrintable(suite.fakes.dialogs.boxes.last().text));
            QCOMPARE(count(), 2);
            QVERIFY(undo->isEnabled());
            press(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(count(), 5);
            QCOMPARE(selectedKeys(journal), (QStringList{"run-4", "run-3", "run-1"}));
            QVERIFY(!undo->isEnabled());

            // Alt+U does the same from anywhere in the window.
            suite.fakes.dialogs.answer(MsgAnswer::Yes);
            press(Qt::Key_Delete);
            QCOMPARE(count(), 2);
            press(Qt::Key_S, Qt::AltModifier);
            press(Qt::Key_U, Qt::AltModifier);
            QTRY_COMPARE(count(), 5);
            QCOMPARE(selectedKeys(journal), (QStringList{"run-4", "run-3", "run-1"}));
            QCOMPARE(journal.findChild<QLabel *>(QStringLiteral("lblStatus"))->text(),
                     QStringLiteral("3 readings put back."));

            // In the notes, Ctrl+Z takes back what was typed and puts back no reading.
            press(Qt::Key_E, Qt::AltModifier);
            suite.fakes.dialogs.answer(MsgAnswer::Yes);
            press(Qt::Key_Delete);
            QCOMPARE(count(), 2);
            press(Qt::Key_N, Qt::AltModifier);
            auto *notes = journal.findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"));
            QCOMPARE(QApplication::focusWidget(), notes);
            const QString before = notes->toPlainText();
            press(Qt::Key_X);
            QCOMPARE(notes->toPlainText().size(), before.size() + 1);
            QCOMPARE(kept->reading(journal.selectedReading()->id)->notes, notes->toPlainText());
            press(Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(notes->toPlainText(), before);
            QCOMPARE(kept->reading(journal.selectedReading()->id)->notes, before);
            QCOMPARE(count(), 2);
            QVERIFY(undo->isEnabled());
        }));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 3);
    }

    // The count beside the search says how many readings are selected when
    // more than one is, as the selection grows and shrinks with the keys.
    void theCountSaysHowManyAreSelected()
    {
        SuiteFixture suite;
        journal::Journal *kept = suite.fakes.journal.journal();
        QVERIFY(kept);
        for (int i = 0; i < 5; ++i)
            QVERIFY(kept->save(journalsamples::numbered(i)));
        QVERIFY(withJournal(suite, [&](journal::frmJournal &journal) {
            QWindow *window = journal.windowHandle();
            const auto press = [window](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
                QTest::keyClick(window, Qt::Key(key), modifiers);
            };
            auto *count = journal.findChild<QLabel *>(QStringLiteral("lblCount"));
            press(Qt::Key_E, Qt::AltModifier);
            QCOMPARE(count->text(), QStringLiteral("5 readings kept"));
            press(Qt::Key_Down, Qt::ShiftModifier);
            QCOMPARE(count->text(), QStringLiteral("5 readings kept, 2 selected"));
            press(Qt::Key_Down, Qt::ShiftModifier);
            QCOMPARE(count->text(), QStringLiteral("5 readings kept, 3 selected"));
            press(Qt::Key_Up, Qt::ShiftModifier);
            QCOMPARE(count->text(), QStringLiteral("5 readings kept, 2 selected"));
            press(Qt::Key_Down);
            QCOMPARE(count->text(), QStringLiteral("5 readings kept"));
            // A search keeps saying it.
            press(Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(count->text(), QStringLiteral("5 readings kept, 5 selected"));
            press(Qt::Key_S, Qt::AltModifier);
            suite.type(QStringLiteral("run"));
            QVERIFY2(count->text().endsWith(QStringLiteral(" found, 5 selected")), qPrintable(count->text()));
        }));
    }

    void f9InTheJournalOpensNoSecondOne()
    {
        SuiteFixture suite;
        int journals = 0;
        suite.fakes.dialogs.onModal = [&](QDialog &dialog) {
            ++journals;
            // The main window's F9 while the journal is open (it is modal, so this
            // only happens through a direct call) opens nothing more.
            suite.forms().hooks().openJournal();
            Q_UNUSED(dialog);
            return int(QDialog::Rejected);
        };
        suite.key(Qt::Key_F9);
        QCOMPARE(journals, 1);
    }
};

QTEST_MAIN(TestJournalKeys)
#include "tst_journalkeys.moc"
