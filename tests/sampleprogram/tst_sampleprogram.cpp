// A program added to the suite's list of programs, after the suite's own, with nothing changed
// outside its own folder: the suite's own registration registers it, it gets its
// button, icon and link after theirs, opens and closes as they do, takes its turn
// in a switch of programs, and its readings are kept, listed, found and exported
// by the journal.
#include "CastRecord.h"
#include "SampleProgram.h"

#include "FakeServices.h"
#include "TestHelpers.h"

#include "frmJournal.h"
#include "frmMDI.h"
#include "Icons.h"
#include "Journal.h"
#include "JournalListModel.h"
#include "Label.h"
#include "Suite.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

// The suite as the program builds it, from a list of programs that names the
// sample program after the four.
struct SampleSuite {
    SampleSuite()
    {
        fakes.environment.screenWidth = 1280 * 15;
        fakes.makePics();
        registerSuiteForms(*fakes.forms);
        main = fakes.forms->load<frmMDI>(QStringLiteral("frmMDI"));
        if (main) {
            main->showMaximized();
            if (QTest::qWaitForWindowExposed(main))
                main->activateWindow();
        }
    }
    Forms &forms() { return *fakes.forms; }
    template <class T = QWidget>
    T *control(const QString &name) const
    {
        return main->findChild<T *>(name);
    }
    bool chooserShown() const { return main->picMain()->isVisible(); }

    FakeSuite fakes;
    // Does not own the window, and turns null by itself if the window is destroyed.
    QPointer<frmMDI> main;
};

// Runs the journal window as the suite opens it; whileOpen acts on it before it
// closes. False when none opened.
bool withJournal(SampleSuite &suite, const std::function<void(journal::frmJournal &)> &whileOpen)
{
    bool opened = false;
    suite.fakes.dialogs.onModal = [&](QDialog &dialog) {
        auto *window = qobject_cast<journal::frmJournal *>(&dialog);
        if (!window)
            return int(QDialog::Rejected);
        opened = true;
        window->show();
        whileOpen(*window);
        window->hide();
        return int(QDialog::Rejected);
    };
    suite.forms().hooks().openJournal();
    suite.fakes.dialogs.onModal = {};
    return opened;
}

QString cell(journal::frmJournal &window, int row, int column)
{
    return window.model()->data(window.model()->index(row, column)).toString();
}

} // namespace

class TestSampleProgram : public QObject {
    Q_OBJECT

private slots:
    void itsButtonIconAndLinkFollowTheFour()
    {
        SampleSuite suite;
        QVERIFY(suite.main);
        auto *button = suite.control<QPushButton>(QStringLiteral("cmdSelectOption_5"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Sample Program"));
        // After the suite's fifth, on the bar's second row: under the button
        // of the second place, in a bar grown for it, which stays centred.
        const QList<ProgramDescriptor> byPlace = suite.forms().programs().byPlace();
        QCOMPARE(byPlace.size(), 6);
        QCOMPARE(byPlace.constLast().index, 5);
        auto *above = suite.control<QPushButton>(QStringLiteral("cmdSelectOption_%1").arg(byPlace.at(1).index));
        QCOMPARE(button->geometry(), above->geometry().translated(0, px(660)));
        auto *fifth = suite.control<QPushButton>(QStringLiteral("cmdSelectOption_%1").arg(byPlace.at(4).index));
        QVERIFY(fifth->geometry().right() < button->x());
        QWidget *bar = button->parentWidget();
        QVERIFY(bar->rect().contains(button->geometry()));
        // Centred, once shown, on the main window's own width.
        const int width = twips(suite.main->client()->width());
        QCOMPARE(bar->x(), px(centredLeft(width, twips(bar->width()))));

        auto *icon = suite.control<QLabel>(QStringLiteral("picProgramIcon_5"));
        QVERIFY(icon);
        QCOMPARE(icon->parentWidget(), bar);
        QCOMPARE(icon->pixmap().size(), QSize(32, 32));
        QVERIFY(icon->geometry().right() < button->x());
        QVERIFY(icon->x() > fifth->geometry().right());

        auto *link = suite.control<Label>(QStringLiteral("lblCaption_8"));
        QVERIFY(link);
        QCOMPARE(link->text(), QStringLiteral("Sample Program"));
        QCOMPARE(link->y(), suite.control<Label>(QStringLiteral("lblCaption_7"))->y() + px(600));
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0x80, 0xC0, 0xFF));
        QCOMPARE(link->x(), px(centredLeft(width, twips(link->width()))));

        // Tab reaches it after the fifth and before Exit.
        QVERIFY(QTest::qWaitForWindowActive(suite.main));
        fifth->setFocus();
        QTest::keyClick(suite.main->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(suite.main->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), suite.control(QStringLiteral("cmdMdiExit")));

        // Moving over its link underlines it, as over the others.
        QTest::mouseMove(link, link->rect().center());
        QCoreApplication::processEvents();
        QVERIFY(link->font().underline());
    }

    void itOpensAndClosesAsTheOthersDo_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("button") << "cmdSelectOption_5";
        QTest::newRow("link") << "lblCaption_8";
    }

    void itOpensAndClosesAsTheOthersDo()
    {
        QFETCH(QString, control);
        SampleSuite suite;
        // The name's prefix picks the way in: cmdSelectOption_4 is pressed as a button, while
        // lblCaption_7 is a Label and gets a plain mouse click.
        if (control.startsWith(QLatin1String("cmd")))
            PRESS(suite.main, control);
        else
            QTest::mouseClick(suite.control<Label>(control), Qt::LeftButton);

        Form *window = suite.forms().find(QStringLiteral("frmSampleMain"));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!suite.chooserShown());
        // A window inside an MDI area has a QMdiSubWindow as its parent; a free-standing one would
        // give null here and fail the next check.
        auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        QVERIFY(frame);
        QCOMPARE(frame->mdiArea(), suite.main->mdiArea());
        // Form_Load calls placeTopCentre, which is what these two positions test: top at 0, and
        // centred on the 19200 twips the fake screen was given.
        QCOMPARE(window->topTwips(), 0);
        QCOMPARE(window->leftTwips(), centredLeft(1280 * 15, window->widthTwips()));

        // Its own Exit brings the chooser back.
        PRESS(window, QStringLiteral("cmdExit"));
        // Asked by name, because the window pointer may no longer be valid once Exit has unloaded
        // it.
        QVERIFY(!suite.forms().isLoaded(QStringLiteral("frmSampleMain")));
        QVERIFY(suite.chooserShown());
    }

    void aSwitchClosesItAndOpeningItClosesTheOthers()
    {
        SampleSuite suite;
        PRESS(suite.main, QStringLiteral("cmdSelectOption_5"));
        QPointer<Form> sample = suite.forms().find(QStringLiteral("frmSampleMain"));
        QVERIFY(sample);

        PRESS(suite.main, QStringLiteral("cmdSelectOption_3"));
        QVERIFY(!suite.forms().isLoaded(QStringLiteral("frmSampleMain")));
        QVERIFY(suite.forms().isLoaded(QStringLiteral("frmIChingTarotStart")));
        QVERIFY(!suite.chooserShown());

        PRESS(suite.main, QStringLiteral("cmdSelectOption_5"));
        QVERIFY(!suite.forms().isLoaded(QStringLiteral("frmIChingTarotStart")));
        QVERIFY(suite.forms().isLoaded(QStringLiteral("frmSampleMain")));
        QVERIFY(!suite.chooserShown());

        // The main window closing takes it along, and the farewell follows.
        suite.fakes.random.draws.append(0.1f);
        PRESS(suite.main, QStringLiteral("cmdMdiExit"));
        QVERIFY(!suite.forms().isLoaded(QStringLiteral("frmSampleMain")));
        QVERIFY(suite.forms().isLoaded(QStringLiteral("frmNagScreen2")));
    }

    void itsReadingIsKeptListedFoundAndExported()
    {
        SampleSuite suite;
        // A reading of the I Ching beside it, which its filter and search leave out.
        record::Reading other;
        other.key = QStringLiteral("other");
        other.program = reading::kIChingProgramId;
        other.created = QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC);
        reading::CastRecord{{}, {1, QStringLiteral("1 Ch'ien The Creative")}, {}}.writeTo(other);
        QVERIFY(suite.fakes.journal.journal()->save(other));

        PRESS(suite.main, QStringLiteral("cmdSelectOption_5"));
        Form *window = suite.forms().find(QStringLiteral("frmSampleMain"));
        QVERIFY(window);
        auto *word = window->findChild<QLineEdit *>(QStringLiteral("txtWord"));
        QVERIFY(word);
        word->setText(QStringLiteral("quincunx"));
        PRESS(window, QStringLiteral("cmdKeep"));

        const std::optional<QList<record::Reading>> kept = suite.fakes.journal.journal()->list();
        QVERIFY(kept);
        QCOMPARE(kept->size(), 2);
        const record::Reading &reading = kept->first();
        QCOMPARE(int(reading.program), 5);
        QCOMPARE(reading.fields.value(QStringLiteral("word")).toString(), QStringLiteral("quincunx"));

        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("sample.md"));
        suite.fakes.dialogs.chooseFile(path);
        QVERIFY(withJournal(suite, [&](journal::frmJournal &journal) {
            using Model = journal::JournalListModel;
            QCOMPARE(journal.model()->rowCount(), 2);
            const int row = journal.model()->rowOf(reading.id);
            QCOMPARE(cell(journal, row, Model::ProgramColumn), QStringLiteral("Sample Program"));
            QCOMPARE(cell(journal, row, Model::SummaryColumn), QStringLiteral("The word quincunx"));

            // Its own place in the program filter, after the four.
            auto *programs = journal.findChild<QComboBox *>(QStringLiteral("cboProgram"));
            const int sample = programs->findText(QStringLiteral("Sample Program"));
            QVERIFY(sample > 4);
            programs->setCurrentIndex(sample);
            QCOMPARE(journal.model()->rowCount(), 1);
            programs->setCurrentIndex(0);

            // Its word is found, from its first letters on.
            auto *search = journal.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
            search->setText(QStringLiteral("quinc"));
            QTRY_COMPARE(journal.model()->rowCount(), 1);
            QCOMPARE(journal.model()->readingAt(0)->id, reading.id);

            journal.findChild<QTreeView *>(QStringLiteral("lstReadings"))
                ->setCurrentIndex(journal.model()->index(0, 0));
            journal.findChild<QCheckBox *>(QStringLiteral("chkAllShown"))->setChecked(false);
            PRESS(&journal, QStringLiteral("cmdExport"));
        }));
        QFile exported(path);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(exported.readAll());
        QVERIFY2(text.contains(QStringLiteral("Sample Program reading")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Word")) && text.contains(QStringLiteral("quincunx")), qPrintable(text));
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after the
// class because Q_OBJECT is used in a .cpp file.
QTEST_MAIN(TestSampleProgram)
#include "tst_sampleprogram.moc"
