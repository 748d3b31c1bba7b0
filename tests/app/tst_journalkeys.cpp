// The journal from everywhere: F9, sent to the main window as the keyboard sends
// it, opens the journal window from the chooser and from every program window
// (the card viewer too), with no name box's key filter in its way; and each File
// menu's "&Journal..." entry opens it.
#include "SuiteFixture.h"

#include "ProgramWindow.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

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

    void f9InTheJournalOpensNoSecondOne()
    {
        SuiteFixture suite;
        int journals = 0;
        suite.fakes.dialogs.onModal = [&](QDialog &dialog) {
            ++journals;
            // The main window's F9 while the journal is open (it is modal, so this
            // only happens through a direct call) opens nothing more.
            suite.forms().openJournal();
            Q_UNUSED(dialog);
            return int(QDialog::Rejected);
        };
        suite.key(Qt::Key_F9);
        QCOMPARE(journals, 1);
    }
};

QTEST_MAIN(TestJournalKeys)
#include "tst_journalkeys.moc"
