// The full reading window on fakes: it shows the reading's full text with its
// headings in order for a screen reader, keeps the size it was left at, closes
// with Escape, copies its text and prints the reading as the journal does.
#include "FakeServices.h"

#include "frmFullReading.h"
#include "FullReading.h"
#include "JournalSamples.h"
#include "modHelp.h"
#include "ReadingExport.h"
#include "ReadingPicture.h"
#include "TestHelpers.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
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

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

    // Keys sent to the window save the picture where exports start, under the
    // reading's date, and copy it; in the journal's folder it is its owner's alone.
    void savesAndCopiesItsPicture()
    {
        FakeSuite fakes;
        const journal::Reading reading = samples::iching();
        frmFullReading window(*fakes.forms, reading);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("decrease.png"));
        fakes.dialogs.chooseFile(path);
        QTest::keyClick(&window, Qt::Key_V, Qt::AltModifier); // Sa&ve as Picture...
        QTRY_VERIFY(QFileInfo::exists(path));
        const QString suggested =
            reading.created.toLocalTime().toString(QStringLiteral("'reading-'yyyy-MM-dd-HHmm'.png'"));
        QCOMPARE(fakes.dialogs.fileDialogs.size(), 1);
        QVERIFY2(fakes.dialogs.fileDialogs.first().startsWith(QStringLiteral("Save as Picture|PNG image (*.png)|png|")),
                 qPrintable(fakes.dialogs.fileDialogs.first()));
        QVERIFY(fakes.dialogs.fileDialogs.first().endsWith(QLatin1Char('/') + suggested));
        QImage saved;
        QVERIFY(saved.loadFromData(fileBytes(path), "PNG"));
        QCOMPARE(saved.width(), kReadingPictureWidth * kReadingPictureScale);
        QVERIFY(fakes.dialogs.boxes.isEmpty());

        QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier); // Copy Pic&ture
        QTRY_VERIFY(!QApplication::clipboard()->image().isNull());
        QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 saved.convertToFormat(QImage::Format_RGB32));

        QVERIFY(fakes.journal.journal()); // its folder made
        const QString inJournal = QFileInfo(fakes.journal.path()).absoluteDir().filePath(QStringLiteral("p.png"));
        fakes.dialogs.chooseFile(inJournal);
        PRESS(&window, QStringLiteral("cmdSavePicture"));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(inJournal) & (others | QFile::ReadOwner | QFile::WriteOwner),
                 QFile::ReadOwner | QFile::WriteOwner);

        // No two buttons share an access key.
        QSet<QChar> keys;
        for (const QPushButton *button : window.findChildren<QPushButton *>()) {
            const qsizetype at = button->text().indexOf(QLatin1Char('&'));
            QVERIFY2(at >= 0, qPrintable(button->text()));
            const QChar key = button->text().at(at + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(button->text()));
            keys.insert(key);
        }
        QCOMPARE(keys.size(), 5);
    }

    void aFullDiskLeavesNoPicture_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::newRow("a new file") << false;
        QTest::newRow("over an earlier picture") << true;
    }

    void aFullDiskLeavesNoPicture()
    {
        QFETCH(bool, earlier);
        FakeSuite fakes;
        frmFullReading window(*fakes.forms, samples::iching());
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("reading.png"));
        const QByteArray before = "the picture of last week";
        if (earlier) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
        }
        fakes.dialogs.chooseFile(path);
        fakes.dialogs.answer(MsgAnswer::Ok);
        {
            FileSizeLimit full(0);
            PRESS(&window, QStringLiteral("cmdSavePicture"));
        }
        QCOMPARE(fakes.dialogs.boxes.size(), 1);
        const MessageBoxRecord told = fakes.dialogs.boxes.first();
        QCOMPARE(told.icon, MsgIcon::Critical);
        QCOMPARE(told.title, frmFullReading::caption());
        QVERIFY2(told.text.startsWith(QStringLiteral("The picture could not be written to \"%1\": the file is larger "
                                                     "than the system allows there.")
                                          .arg(QDir::toNativeSeparators(path))),
                 qPrintable(told.text));
        QCOMPARE(told.text.contains(QStringLiteral("kept as it was")), earlier);
        if (earlier)
            QCOMPARE(fileBytes(path), before);
        else
            QVERIFY(!QFileInfo::exists(path));
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), earlier ? 1 : 0);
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
