// The full reading window on fakes: it shows the reading's full text with its
// headings in order for a screen reader, keeps the size it was left at, closes
// with Escape, copies its text and prints the reading as the journal does.
#include "FakeServices.h"

#include "CastRecord.h"
#include "LinesToWeigh.h"
#include "LineTexts.h"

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
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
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
const QString kWeighKey = modHelp::kSettingsApp + QStringLiteral("/Full Reading/Weigh the Lines");
const QString kZhuXi = QStringLiteral("Zhu Xi's Rules");

QString accessibleText(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTextInterface *text = face ? face->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QString();
}

// An I Ching reading of these lines, line 1 first.
record::Reading castOf(const QList<int> &lines)
{
    record::Reading reading = samples::iching();
    reading::CastRecord cast = reading::CastRecord::of(reading);
    for (size_t i = 0; i < 6; ++i)
        cast.lines[i] = lines.at(static_cast<qsizetype>(i));
    cast.writeTo(reading);
    return reading;
}

// "The hexagram cast / The Judgement — to weigh first": each heading the window marks to
// weigh, under the first word of the section it stands in, in the order shown.
QStringList markedHeadings(QTextBrowser *text)
{
    QStringList marked;
    QString section;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 2)
            section = block.text().section(QLatin1Char(':'), 0, 0);
        if (level > 0 && block.text().contains(QStringLiteral(" — to weigh")))
            marked << section + QStringLiteral(" / ") + block.text();
    }
    return marked;
}

QStringList headings(QTextBrowser *text, int level)
{
    QStringList found;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == level)
            found << block.text();
    }
    return found;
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
        for (const char *heading :
             {"Full Reading", "Zoë Haddad", "The Figures", "The hexagram cast: 41 損 Sǔn, Decrease",
              "Above: 艮 Gèn, Mountain", "The Judgement", "The Changing Lines",
              "Nine in the second place — Line 2: yang, changing to yin",
              "Six in the fifth place — Line 5: yin, changing to yang", "Becomes: 42 益 Yì, Increase", "The Image",
              "Hexagrams of Context", "Inverse: 42 益 Yì, Increase"}) {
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
        QCOMPARE(levels.mid(0, 5), (QStringList{"1", "2", "2", "3", "3"}));
    }

    // At its top, as on a page of the book: who asked what, when, and how it was cast.
    void showsWhoAskedWhatWhenAndHow_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("said");
        QTest::newRow("three coins") << int(core::CastingMethod::ThreeCoins) << QStringLiteral("with three coins");
        QTest::newRow("yarrow stalks") << int(core::CastingMethod::YarrowStalks)
                                       << QStringLiteral("with yarrow stalks");
    }

    void showsWhoAskedWhatWhenAndHow()
    {
        QFETCH(int, method);
        QFETCH(QString, said);
        record::Reading reading = samples::iching();
        reading::CastRecord cast = reading::CastRecord::of(reading);
        cast.method = core::CastingMethod(method);
        cast.writeTo(reading);
        FakeSuite fakes;
        frmFullReading window(*fakes.forms, reading);
        const QString top = QStringLiteral("Full Reading\n\nName: Zoë Haddad\nQuestion: Should I take the new post "
                                           "in Lisbon?\nDate: %1\nMethod: %2\n\nThe Figures\n")
                                .arg(journal::shownTime(reading.created), said);
        QVERIFY2(window.plainText().startsWith(top), qPrintable(window.plainText().left(300)));
        // Shown above the first section.
        const QString shown = window.findChild<QTextBrowser *>(QStringLiteral("txtFullReading"))->toPlainText();
        QVERIFY(shown.indexOf(said) > shown.indexOf(QStringLiteral("Should I take the new post in Lisbon?")));
        QVERIFY(shown.indexOf(said) < shown.indexOf(QStringLiteral("The Figures")));
    }

    // Under Zhu Xi's rules the reading starts with what to weigh and why, and
    // marks each text to weigh where it stands, in its order.
    void zhuXiMarksTheTextsToWeigh_data()
    {
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("none changes: the cast judgement")
            << QList<int>{7, 7, 7, 7, 7, 7} << QStringList{"The hexagram cast / The Judgement — to weigh"};
        QTest::newRow("one changes: that line")
            << QList<int>{7, 9, 8, 8, 8, 7}
            << QStringList{"The Changing Lines / Nine in the second place — Line 2: yang, changing to yin — to weigh"};
        QTest::newRow("two change: both, the upper first")
            << QList<int>{7, 9, 8, 8, 6, 7}
            << QStringList{"The Changing Lines / Nine in the second place — Line 2: yang, changing to yin — to weigh "
                           "second",
                           "The Changing Lines / Six in the fifth place — Line 5: yin, changing to yang — to weigh "
                           "first"};
        QTest::newRow("three change: both judgements, the cast first")
            << QList<int>{9, 9, 6, 8, 8, 7}
            << QStringList{"The hexagram cast / The Judgement — to weigh first",
                           "Becomes / The Judgement — to weigh second"};
        QTest::newRow("four change: the two still lines of the relating hexagram, the lower first")
            << QList<int>{9, 9, 6, 6, 8, 7}
            << QStringList{"Becomes / Six in the fifth place — Line 5, unchanging — to weigh first",
                           "Becomes / Nine at the top — Line 6, unchanging — to weigh second"};
        QTest::newRow("five change: the one still line")
            << QList<int>{9, 9, 6, 6, 6, 7} << QStringList{"Becomes / Nine at the top — Line 6, unchanging — to weigh"};
        QTest::newRow("all six change in 2: the statement for all six")
            << QList<int>{6, 6, 6, 6, 6, 6} << QStringList{"The Changing Lines / All Six Lines Changing — to weigh"};
        QTest::newRow("all six change in 63: the relating judgement")
            << QList<int>{9, 6, 9, 6, 9, 6} << QStringList{"Becomes / The Judgement — to weigh"};
    }

    void zhuXiMarksTheTextsToWeigh()
    {
        QFETCH(QList<int>, lines);
        QFETCH(QStringList, marked);
        FakeSuite fakes;
        fakes.settings.values.insert(kWeighKey, kZhuXi);
        const record::Reading reading = castOf(lines);
        frmFullReading window(*fakes.forms, reading);
        auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtFullReading"));
        QCOMPARE(markedHeadings(text), marked);
        QCOMPARE(headings(text, 2).value(0), QStringLiteral("Lines to Weigh: Zhu Xi's Rules"));
        const std::optional<core::LinesToWeigh> rule =
            core::zhuXiLinesToWeigh(reading::CastRecord::of(reading).lineValues());
        QVERIFY(rule);
        QVERIFY(window.plainText().contains(QStringLiteral("Lines to Weigh: Zhu Xi's Rules\n") + rule->reason +
                                            QStringLiteral("\n\nWeigh first ")));
        // A still line of the hexagram the cast becomes is shown with its statement.
        const core::LineStatements *relating = core::findLineStatements(rule->relatingPattern);
        for (const core::TextToWeigh &weighed : rule->texts) {
            if (weighed.kind != core::WeighedText::RelatingLine)
                continue;
            QVERIFY(relating);
            const QRegularExpression shown(
                QStringLiteral("Line %1, unchanging — to weigh[a-z ]*\n").arg(weighed.place) +
                QRegularExpression::escape(relating->lines[size_t(weighed.place - 1)].join(QLatin1Char('\n'))));
            QVERIFY(window.plainText().contains(shown));
        }
    }

    // "All Changing Lines" is the default; the choice is made with the keys,
    // changes the text at once, prints as shown and is remembered.
    void weighTheLinesIsRemembered()
    {
        FakeSuite fakes;
        {
            frmFullReading window(*fakes.forms, samples::iching());
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            auto *weigh = window.findChild<QComboBox *>(QStringLiteral("cboWeighTheLines"));
            QVERIFY(weigh);
            QCOMPARE(weigh->currentText(), QStringLiteral("All Changing Lines"));
            QVERIFY(!window.plainText().contains(QStringLiteral("to weigh")));
            QVERIFY(!window.plainText().contains(QStringLiteral("Lines to Weigh")));
            QTest::keyClick(window.windowHandle(), Qt::Key_W, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), weigh);
            QTest::keyClick(window.windowHandle(), Qt::Key_Down);
            QCOMPARE(weigh->currentText(), kZhuXi);
            QCOMPARE(fakes.settings.values.value(kWeighKey), kZhuXi);
            QVERIFY(window.plainText().contains(QStringLiteral("Line 5: yin, changing to yang — to weigh first")));
            PRESS(&window, QStringLiteral("cmdPrint"));
            QVERIFY(fakes.dialogs.printedTexts.value(0).contains(QStringLiteral("Lines to Weigh: Zhu Xi")));
            window.reject();
        }
        frmFullReading again(*fakes.forms, samples::iching());
        QCOMPARE(again.findChild<QComboBox *>(QStringLiteral("cboWeighTheLines"))->currentText(), kZhuXi);
        QVERIFY(again.plainText().contains(QStringLiteral("Lines to Weigh: Zhu Xi's Rules")));
    }

    // Every access key of the window is its own.
    void accessKeysAreUnique()
    {
        FakeSuite fakes;
        frmFullReading window(*fakes.forms, samples::iching());
        QStringList keys;
        for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
            keys << button->text();
        for (const QLabel *label : window.findChildren<QLabel *>())
            keys << label->text();
        QStringList letters;
        static const QRegularExpression accessKey(QStringLiteral("&([^&])"));
        for (const QString &caption : keys) {
            const QRegularExpressionMatch found = accessKey.match(caption);
            if (found.hasMatch())
                letters << found.captured(1).toLower();
        }
        QCOMPARE(letters.size(), 6); // Weigh the Lines, Print, Copy All, Save as Picture, Copy Picture, Close
        QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
    }

    // The ends of the text with the keys, as the keyboard sends them to the window.
    void ctrlHomeAndCtrlEndReachTheEnds()
    {
        FakeSuite fakes;
        frmFullReading window(*fakes.forms, samples::iching());
        window.resize(480, 360);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtFullReading"));
        QCOMPARE(QApplication::focusWidget(), text);
        QScrollBar *bar = text->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(window.windowHandle(), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(bar->value(), bar->maximum());
        QTest::keyClick(window.windowHandle(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);
    }

    // The text shows that it has the focus, as every other Tab stop does.
    void showsAFocusFrame()
    {
        FakeSuite fakes;
        frmFullReading window(*fakes.forms, samples::iching());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtFullReading"));
        const QColor highlight = text->palette().color(QPalette::Highlight);
        auto edgeIsHighlighted = [text, &highlight] {
            const QImage shot = text->grab().toImage();
            return QColor(shot.pixel(1, shot.height() / 2)) == highlight &&
                   QColor(shot.pixel(shot.width() / 2, 1)) == highlight;
        };
        QVERIFY(text->hasFocus());
        QVERIFY(edgeIsHighlighted());
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QVERIFY(!text->hasFocus());
        QVERIFY(!edgeIsHighlighted());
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
        QVERIFY(copied.startsWith(QStringLiteral("Full Reading\n\nName: Zoë Haddad\n")));
        QVERIFY(copied.contains(QStringLiteral("\n\nThe hexagram cast: 41 損 Sǔn, Decrease\n\n")));
        QVERIFY(copied.contains(QStringLiteral("Line 5: yin, changing to yang\n")));
    }

    // Keys sent to the window save the picture where exports start, under the
    // reading's date, and copy it; in the journal's folder it is its owner's alone.
    void savesAndCopiesItsPicture()
    {
        FakeSuite fakes;
        const record::Reading reading = samples::iching();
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
        record::Reading reading = samples::iching();
        constexpr qsizetype huge = 10 * 1000 * 1000;
        reading.name = QString(huge, QLatin1Char('n'));
        reading.notes = QString(huge, QLatin1Char('x'));
        frmFullReading window(*fakes.forms, reading);
        PRESS(&window, QStringLiteral("cmdPrint"));
        const QString printed = fakes.dialogs.printedTexts.value(0);
        QVERIFY2(printed.size() < 2 * record::kNotesMaxLength, qPrintable(QString::number(printed.size())));
        QVERIFY(printed.contains(QStringLiteral("9,967,233 characters more")));
        QVERIFY(printed.contains(QStringLiteral("9,000,000 characters more")));
        QVERIFY(!printed.contains(QString(101, QLatin1Char('x'))));
        QVERIFY(printed.contains(QStringLiteral("Line 2: yang, changing to yin")));
    }
};

QTEST_MAIN(TestFullReadingWindow)
#include "tst_fullreadingwindow.moc"
