// The full reading from everywhere, with keys sent to the top-level window as
// the keyboard sends them: F5 and the File menu's "Full &Reading..." in the I
// Ching and Tarot reading windows do nothing before the sixth toss and open the
// reading just cast after it; in the journal they open the selected I Ching or
// Tarot reading and nothing for the other programs.
#include "SuiteFixture.h"

#include "frmFullReading.h"
#include "frmJournal.h"
#include "ProgramWindow.h"
#include "TestHelpers.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTreeView>

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

enum ProgramButton { AstrologyButton = 0, IChingButton = 2, TarotButton = 3 };

// The reading window of the program after as many tosses as given, each cast
// from the values in turn.
ProgramWindow *castLines(SuiteFixture &suite, int button, const QList<int> &values, int tosses)
{
    suite.open(button);
    suite.type(QStringLiteral("Ann"));
    suite.key(Qt::Key_Tab);
    suite.type(QStringLiteral("Why?"));
    suite.key(Qt::Key_N, Qt::AltModifier);
    ProgramWindow *window = suite.shownProgram();
    for (int k = 0; window && k < tosses; ++k) {
        suite.fakes.random.queueLine(values.at(k));
        QString why;
        if (!press(window, QStringLiteral("cmdToss"), &why))
            qWarning("%s", qPrintable(why));
    }
    return window;
}

// Records each modal window opened, and the text of each full reading shown.
struct Opened {
    QStringList windows;
    QStringList texts;
};

void recordModals(SuiteFixture &suite, Opened &opened)
{
    suite.fakes.dialogs.onModal = [&opened](QDialog &dialog) {
        opened.windows << dialog.objectName();
        if (auto *full = qobject_cast<journal::frmFullReading *>(&dialog))
            opened.texts << full->plainText();
        return int(QDialog::Rejected);
    };
}

const QList<int> kCast{7, 9, 8, 8, 6, 7}; // 41 changing into 42

} // namespace

class TestFullReadingKeys : public QObject {
    Q_OBJECT

private slots:
    void fromTheReadingWindows_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("tosses");
        QTest::addColumn<bool>("opens");
        for (int button : {IChingButton, TarotButton}) {
            const char *program = button == IChingButton ? "I Ching" : "Tarot";
            QTest::addRow("%s, no toss yet", program) << button << 0 << false;
            QTest::addRow("%s, five tosses", program) << button << 5 << false;
            QTest::addRow("%s, the sixth toss", program) << button << 6 << true;
        }
    }

    void fromTheReadingWindows()
    {
        QFETCH(int, button);
        QFETCH(int, tosses);
        QFETCH(bool, opens);
        SuiteFixture suite;
        ProgramWindow *window = castLines(suite, button, kCast, tosses);
        QVERIFY(window);
        auto *entry = window->findChild<QAction *>(QStringLiteral("mnuFullReading"));
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("Full &Reading..."));
        QCOMPARE(entry->isEnabled(), opens);

        Opened opened;
        recordModals(suite, opened);
        suite.key(Qt::Key_F5);
        suite.key(Qt::Key_F, Qt::AltModifier);
        QVERIFY(SuiteFixture::openMenu());
        suite.key(Qt::Key_R); // Full &Reading...
        if (SuiteFixture::openMenu())
            suite.key(Qt::Key_Escape); // a greyed entry leaves the menu open
        const QStringList expected = opens ? QStringList{"frmFullReading", "frmFullReading"} : QStringList{};
        QCOMPARE(opened.windows, expected);
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
        QCOMPARE(suite.shownProgram(), window);
        if (!opens)
            return;
        // The reading just cast, and for the Tarot its cards.
        for (const QString &text : opened.texts) {
            QVERIFY(text.contains(QStringLiteral("The hexagram cast: 41 損 Sǔn, Decrease")));
            QVERIFY(text.contains(QStringLiteral("Line 2: yang, changing to yin")));
            QVERIFY(text.contains(QStringLiteral("Becomes: 42 益 Yì, Increase")));
            QCOMPARE(text.contains(QStringLiteral("The Cards")), button == TarotButton);
        }
    }

    void fromTheJournal_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opens");
        QTest::newRow("I Ching") << int(IChingButton) << true;
        QTest::newRow("Tarot") << int(TarotButton) << true;
        QTest::newRow("astrology: none") << int(AstrologyButton) << false;
    }

    void fromTheJournal()
    {
        QFETCH(int, button);
        QFETCH(bool, opens);
        SuiteFixture suite;
        if (button == AstrologyButton) {
            suite.open(AstrologyButton);
            suite.type(QStringLiteral("Ann"));
            suite.key(Qt::Key_G, Qt::AltModifier);
        } else {
            QVERIFY(castLines(suite, button, kCast, 6));
        }

        Opened opened;
        bool fullReadingEnabled = false;
        QList<int> fullReadingKeys; // windows opened after F5, then after Alt+R
        suite.fakes.dialogs.onModal = [&](QDialog &dialog) {
            opened.windows << dialog.objectName();
            if (auto *full = qobject_cast<journal::frmFullReading *>(&dialog)) {
                opened.texts << full->plainText();
                return int(QDialog::Rejected);
            }
            dialog.show();
            dialog.activateWindow();
            if (!QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }))
                qWarning("the journal did not become active");
            auto *list = dialog.findChild<QTreeView *>(QStringLiteral("lstReadings"));
            list->setFocus();
            list->setCurrentIndex(list->model()->index(0, 0));
            fullReadingEnabled = dialog.findChild<QWidget *>(QStringLiteral("cmdFullReading"))->isEnabled();
            QTest::keyClick(&dialog, Qt::Key_F5);
            const qsizetype afterF5 = opened.windows.size();
            // An access key presses its button a moment later, as a click shows it going down.
            QTest::keyClick(&dialog, Qt::Key_R, Qt::AltModifier); // Full &Reading...
            QTest::qWait(300);
            fullReadingKeys = {int(afterF5), int(opened.windows.size())};
            dialog.hide();
            return int(QDialog::Rejected);
        };
        suite.key(Qt::Key_F9);
        QCOMPARE(fullReadingEnabled, opens);
        const QStringList expected =
            opens ? QStringList{"frmJournal", "frmFullReading", "frmFullReading"} : QStringList{"frmJournal"};
        QCOMPARE(opened.windows, expected);
        QCOMPARE(fullReadingKeys, opens ? (QList<int>{2, 3}) : (QList<int>{1, 1}));
        for (const QString &text : opened.texts)
            QVERIFY(text.contains(QStringLiteral("Line 5: yin, changing to yang")));
    }
};

QTEST_MAIN(TestFullReadingKeys)
#include "tst_fullreadingkeys.moc"
