// The full reading window on fakes: it shows the reading's full text with its
// headings in order for a screen reader, keeps the size it was left at, closes
// with Escape, copies its text and prints the reading as the journal does.
#include "FakeServices.h"

#include "frmFullReading.h"
#include "FullReading.h"
#include "JournalSamples.h"
#include "modHelp.h"
#include "ReadingExport.h"
#include "TestHelpers.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

using namespace hexaloom;
using namespace hexaloom::test;
using journal::frmFullReading;
namespace samples = journalsamples;

namespace {

const QString kSizeKey = modHelp::kSettingsApp + QStringLiteral("/Full Reading/Size");

QString accessibleText(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTextInterface *text = face ? face->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QString();
}

} // namespace

class TestFullReadingWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { samples::registerProgramKinds(); }

    void init() { QApplication::clipboard()->clear(); }

    void readsAsOneTextWithItsHeadingsInOrder()
    {
        FakeSuite fakes;
        frmFullReading window(*fakes.forms, samples::iching());
        window.show();
        auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtFullReading"));
        QVERIFY(text);
        QCOMPARE(window.accessibleName(), QStringLiteral("Full Reading"));
        const QString read = accessibleText(text);
        qsizetype at = 0;
        for (const char *heading : {"Full Reading", "Cast: 41 損 Sǔn, Decrease", "Above: 艮 Gèn, mountain",
                                    "The Judgement", "The Changing Lines", "Line 2: yang, changing to yin",
                                    "Line 5: yin, changing to yang", "Becomes: 42 益 Yì, Increase", "The Image"}) {
            const qsizetype next = read.indexOf(QString::fromUtf8(heading), at);
            QVERIFY2(next >= 0, heading);
            at = next;
        }
        // Headings are headings: a screen reader can move among them.
        QTextBlock block = text->document()->begin();
        QStringList levels;
        for (; block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() > 0)
                levels << QString::number(block.blockFormat().headingLevel());
        }
        QCOMPARE(levels.mid(0, 4), (QStringList{"1", "2", "3", "3"}));
    }

    void keepsItsSize_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("asKept");
        QTest::newRow("the size it was left at") << QStringLiteral("700x500") << true;
        QTest::newRow("nothing kept yet") << QString() << false;
        QTest::newRow("not a size") << QStringLiteral("wide") << false;
    }

    void keepsItsSize()
    {
        QFETCH(QString, kept);
        QFETCH(bool, asKept);
        FakeSuite fakes;
        if (!kept.isEmpty())
            fakes.settings.values.insert(kSizeKey, kept);
        QSize opened;
        {
            frmFullReading window(*fakes.forms, samples::tarot());
            opened = window.size();
            if (asKept)
                QCOMPARE(opened, QSize(700, 500));
            QVERIFY(window.minimumSize() != window.maximumSize()); // the user may resize it
            window.show();
            window.resize(640, 480);
            window.reject();
        }
        QCOMPARE(fakes.settings.values.value(kSizeKey), QStringLiteral("640x480"));
        frmFullReading again(*fakes.forms, samples::tarot());
        QCOMPARE(again.size(), QSize(640, 480));
    }

    // Left maximized, it opens maximized, and comes back to the size it had before.
    void keepsItsMaximizedState()
    {
        FakeSuite fakes;
        {
            frmFullReading window(*fakes.forms, samples::tarot());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.resize(640, 480);
            QTRY_COMPARE(window.size(), QSize(640, 480));
            window.showMaximized();
            QTRY_VERIFY(window.isMaximized());
            window.reject();
        }
        QCOMPARE(fakes.settings.values.value(kSizeKey), QStringLiteral("640x480"));
        frmFullReading again(*fakes.forms, samples::tarot());
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QTRY_VERIFY(again.isMaximized());
        again.showNormal();
        QTRY_COMPARE(again.size(), QSize(640, 480));
    }

    void neverOpensLargerThanTheScreen()
    {
        FakeSuite fakes;
        fakes.settings.values.insert(kSizeKey, QStringLiteral("30000x20000"));
        frmFullReading window(*fakes.forms, samples::iching());
        const QSize screen = window.screen()->availableGeometry().size();
        QVERIFY(window.width() <= screen.width());
        QVERIFY(window.height() <= screen.height());
    }

    void escapeCloses()
    {
        FakeSuite fakes;
        frmFullReading window(*fakes.forms, samples::iching());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    void copiesItsText()
    {
        FakeSuite fakes;
        frmFullReading window(*fakes.forms, samples::iching());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier); // C&opy All
        QTRY_COMPARE(QApplication::clipboard()->text(), window.plainText());
        const QString copied = QApplication::clipboard()->text();
        QVERIFY(copied.startsWith(QStringLiteral("Full Reading\n\nCast: 41 損 Sǔn, Decrease\n\n")));
        QVERIFY(copied.contains(QStringLiteral("Line 5: yin, changing to yang\n")));
    }

    // The page the journal prints for the reading, with who asked and when.
    void printsAsTheJournalDoes()
    {
        FakeSuite fakes;
        frmFullReading window(*fakes.forms, samples::iching());
        PRESS(&window, QStringLiteral("cmdPrint"));
        QCOMPARE(fakes.dialogs.printedParts, QList<int>{1});
        const QString printed = fakes.dialogs.printedTexts.value(0);
        QVERIFY(printed.contains(QStringLiteral("Zoë Haddad")));
        QVERIFY(printed.contains(QStringLiteral("Line 2: yang, changing to yin")));
        QVERIFY(printed.contains(QStringLiteral("Becomes: 42 益 Yì, Increase")));
        QVERIFY(fakes.dialogs.boxes.isEmpty());

        fakes.dialogs.onPrint = [](const PrintJob &) {
            return PrintResult{PrintOutcome::Failed, QStringLiteral("out of paper")};
        };
        fakes.dialogs.answer(MsgAnswer::Ok);
        PRESS(&window, QStringLiteral("cmdPrint"));
        QCOMPARE(fakes.dialogs.boxes.size(), 1);
        QVERIFY(fakes.dialogs.boxes.first().text.contains(QStringLiteral("out of paper")));
    }

    // A name and notes of 10 MB each, as another version or a damaged file may
    // have kept them, print as the journal shows them: each cut at its bound,
    // with how much more there is, and no run of letters too long to break.
    void hugeTextsPrintBounded()
    {
        FakeSuite fakes;
        journal::Reading reading = samples::iching();
        constexpr qsizetype huge = 10 * 1000 * 1000;
        reading.name = QString(huge, QLatin1Char('n'));
        reading.notes = QString(huge, QLatin1Char('x'));
        frmFullReading window(*fakes.forms, reading);
        PRESS(&window, QStringLiteral("cmdPrint"));
        const QString printed = fakes.dialogs.printedTexts.value(0);
        QVERIFY2(printed.size() < 2 * journal::kNotesMaxLength, qPrintable(QString::number(printed.size())));
        QVERIFY(printed.contains(QStringLiteral("9,967,233 characters more")));
        QVERIFY(printed.contains(QStringLiteral("9,000,000 characters more")));
        QVERIFY(!printed.contains(QString(101, QLatin1Char('x'))));
        QVERIFY(printed.contains(QStringLiteral("Line 2: yang, changing to yin")));
    }
};

QTEST_MAIN(TestFullReadingWindow)
#include "tst_fullreadingwindow.moc"
