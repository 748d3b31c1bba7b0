// The whole road of an I Ching reading through the suite's main window.
#include "FrmIChingSoftwareMain.h"
#include "frmIChingSoftwareStart.h"
#include "ReadingProgram.h"

#include "FakeServices.h"
#include "HexagramTable.h"
#include "MultiLineTextBox.h"
#include "ReadingTestSupport.h"
#include "Startup.h"
#include "TestHelpers.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

using namespace hexaloom::reading;

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

// Forms are found, listed and counted by these names, so they have to match the names the windows
// are registered under.
const QString kStart = QStringLiteral("frmIChingSoftwareStart");
const QString kReading = QStringLiteral("FrmIChingSoftwareMain");

// The suite as the program builds it, with fakes: main window shown, both
// reading windows registered.
struct Suite {
    // Passing false skips making the pictures, which missingPicsFolderEndsTheSuite depends on.
    explicit Suite(bool withPics = true)
    {
        if (withPics) {
            fakes.makePics();
            writeTellTaleFaces(fakes.folder.path());
        }
        registerShellForms(*fakes.forms);
        registerReadingProgram(*fakes.forms);
        // Registering has to come before this load. If it fails, main stays null, so each test
        // checks s.main before going on.
        main = fakes.forms->load(QStringLiteral("frmMDI"));
        if (main)
            main->show();
    }

    Forms &forms() { return *fakes.forms; }
    QWidget *picMain() const { return main ? main->findChild<QWidget *>(QStringLiteral("picMain")) : nullptr; }
    // Looked up afresh on each call, because choosing the program again brings new windows and a
    // kept pointer can go stale.
    frmIChingSoftwareStart *start() { return forms().find<frmIChingSoftwareStart>(kStart); }
    FrmIChingSoftwareMain *reading() { return forms().find<FrmIChingSoftwareMain>(kReading); }
    // The program windows still loaded, by name.
    QStringList programWindows() const
    {
        QStringList names;
        // The main window is loaded too but does not count as a program window, so the list is
        // empty once the chooser is back.
        for (Form *form : fakes.forms->loaded()) {
            if (form->isProgramWindow())
                names.append(form->formName());
        }
        return names;
    }

    FrmIChingSoftwareMain *next(const QString &name, const QString &question)
    {
        return enterReading(forms(), name, question);
    }

    // The value, 6 to 9, goes in through the fake random source, so the test decides the line and
    // not chance.
    bool toss(FrmIChingSoftwareMain *window, int value) { return tossLine(fakes.random, window, value); }

    FakeSuite fakes;
    // Not owned: it comes from fakes.forms and Suite never deletes it. Once the suite has ended
    // and no form is loaded, it must not be used.
    Form *main = nullptr;
};

// A window without a parent, or with one of another kind, gives a null cast and so false.
bool hosted(const Form *window)
{
    return qobject_cast<QMdiSubWindow *>(window->parentWidget()) != nullptr;
}

} // namespace

// Each test, and each data row, builds its own Suite, so no window or queued answer carries over
// from one to the next.
class TestReadingRoad : public QObject {
    Q_OBJECT
private slots:
    void fullReadingFromTheMainWindowAndBack();
    void eachChoiceStartsAFreshReading_data();
    void eachChoiceStartsAFreshReading();
    void leavingTheStartWindowReturnsToTheChooser_data();
    void leavingTheStartWindowReturnsToTheChooser();
    void missingPicsFolderEndsTheSuite();
};

void TestReadingRoad::fullReadingFromTheMainWindowAndBack()
{
    Suite s;
    QVERIFY(s.main);
    QVERIFY(s.picMain()->isVisible());

    PRESS(s.main, QStringLiteral("cmdSelectOption_2"));
    QVERIFY(!s.picMain()->isVisible());
    QCOMPARE(s.programWindows(), QStringList{kStart});
    QVERIFY(s.start()->isVisible());
    QVERIFY(hosted(s.start()));

    FrmIChingSoftwareMain *reading = s.next(QStringLiteral("Mei Lin"), QStringLiteral("Shall I move?"));
    QVERIFY(reading);
    QVERIFY(reading->isVisible());
    QVERIFY(hosted(reading));
    // The start window must be unloaded, not just hidden, or its name would still be in this list.
    QCOMPARE(s.programWindows(), QStringList{kReading});
    QCOMPARE(reading->control<MultiLineTextBox>(QStringLiteral("txtUserInfo"))->text(),
             QStringLiteral("Name: Mei Lin\r\n\r\nQuestion: Shall I move?"));
    // The window keeps the system's colours inside the main window's black:
    // the figures' glyphs stand out from what is painted behind them.
    const QImage shown = s.main->grab().toImage();
    const auto *figure = reading->control<QLabel>(QStringLiteral("Label1"));
    // The grab is of the whole main window, so the point just inside the label's corner is mapped
    // to the main window's coordinates first.
    const QColor behind = shown.pixelColor(figure->mapTo(s.main, QPoint(2, 2)));
    const QColor glyph = figure->palette().color(QPalette::WindowText);
    // Lightness runs from 0 to 255. Black text on the main window's black would differ by 0 and
    // fail here.
    QVERIFY2(qAbs(behind.lightness() - glyph.lightness()) > 100,
             qPrintable(behind.name() + QStringLiteral(" behind ") + glyph.name()));

    // 9 at the bottom, the rest 8: the receptive, line 1 changing.
    const QSize opening(reading->widthTwips(), reading->heightTwips());
    const QList<int> cast{9, 8, 8, 8, 8, 8};
    for (int k = 0; k < 6; ++k) {
        // The size is compared after the first five tosses only, since the sixth completes the
        // reading and lets the window grow.
        QVERIFY(s.toss(reading, cast[k]));
        if (k < 5)
            QCOMPARE(QSize(reading->widthTwips(), reading->heightTwips()), opening);
    }
    // Label6 holds the bottom line and keeps the mark of the 9 as it was cast, a solid line with a
    // ring.
    QCOMPARE(reading->control<QLabel>(QStringLiteral("Label6"))->text(), QStringLiteral("------ o ------"));
    QCOMPARE(reading->control<QLabel>(QStringLiteral("Label7"))->text(), QStringLiteral("------    ------"));
    QCOMPARE(reading->control<MultiLineTextBox>(QStringLiteral("txtChangeLines"))->text(),
             QStringLiteral("Line 1 Changed\r\n"));
    const core::Hexagram *receptive = core::findHexagram(QStringLiteral("000000"));
    QVERIFY(receptive);
    // The texts are those of the hexagram after the change: the 9 turns from yang to yin, which
    // leaves six yin lines, 000000.
    QCOMPARE(reading->control<QLabel>(QStringLiteral("lblJudgement"))->text(), QStringLiteral("2 K'un The Receptive"));
    QCOMPARE(reading->control<MultiLineTextBox>(QStringLiteral("txtJudgement"))->text(), receptive->judgementText());
    QCOMPARE(reading->control<MultiLineTextBox>(QStringLiteral("txtImage"))->text(), receptive->imageText());
    QVERIFY(!reading->control(QStringLiteral("cmdToss"))->isEnabled());

    // Grown once, in the main window's client area, to the full size at the top.
    QCOMPARE(QSize(px(reading->widthTwips()), px(reading->heightTwips())), QSize(px(10400), px(6800)));
    QCOMPARE(reading->topTwips(), 0);
    QVERIFY(reading->client()->rect().contains(reading->control(QStringLiteral("cmdStartAgain"))->geometry()));

    // The reading pointer is not used after this press, as its window is then no longer loaded.
    PRESS(reading, QStringLiteral("cmdExit_1"));
    QVERIFY(s.picMain()->isVisible());
    QVERIFY(s.programWindows().isEmpty());
    QVERIFY(s.fakes.dialogs.boxes.isEmpty());
}

void TestReadingRoad::eachChoiceStartsAFreshReading_data()
{
    QTest::addColumn<QString>("chooser"); // the main window's control that opens the program
    QTest::addColumn<int>("tosses");      // cast before choosing again; -1: still in the start window
    QTest::newRow("button, again from the start window") << "cmdSelectOption_2" << -1;
    QTest::newRow("button, again after three tosses") << "cmdSelectOption_2" << 3;
    QTest::newRow("link, again after a complete reading") << "lblCaption_5" << 6;
}

void TestReadingRoad::eachChoiceStartsAFreshReading()
{
    QFETCH(QString, chooser);
    QFETCH(int, tosses);
    Suite s;
    QVERIFY(s.main);
    // A button is pressed through click(), which works even while it is hidden; a caption has no
    // such call and gets a real mouse click. The result tells only that the control was found, not
    // that a window opened.
    const auto choose = [&s, &chooser] {
        QWidget *control = s.main->findChild<QWidget *>(chooser);
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->click();
        else if (control)
            QTest::mouseClick(control, Qt::LeftButton);
        return control != nullptr;
    };

    QVERIFY(choose());
    if (tosses >= 0) {
        FrmIChingSoftwareMain *reading = s.next(QStringLiteral("Ann"), QStringLiteral("Why?"));
        QVERIFY(reading);
        // The values run 6, 7, 8, 9, 6, 7, so a complete reading has every kind of line and three
        // tosses give 6, 7, 8.
        for (int k = 0; k < tosses; ++k)
            QVERIFY(s.toss(reading, 6 + k % 4));
    }
    // Made after the first choice, so that only windows shown by the second one are counted.
    ShowCounter shows;
    QVERIFY(choose());

    // The main window showed a new reading window and pressed its Start Again.
    QCOMPARE(shows.shows(kReading), 1);
    QVERIFY(!s.picMain()->isVisible());
    QCOMPARE(s.programWindows(), QStringList{kStart});
    frmIChingSoftwareStart *start = s.start();
    QVERIFY(start->isVisible());
    // Empty even where Ann was typed before, so the earlier entry has not been carried over.
    QCOMPARE(start->control<QLineEdit>(QStringLiteral("txtName"))->text(), QString());

    FrmIChingSoftwareMain *fresh = s.next(QStringLiteral("Bo"), QStringLiteral("How?"));
    QVERIFY(fresh);
    QCOMPARE(lineCaptions(fresh), QStringList(12, QString()));
    QVERIFY(fresh->control(QStringLiteral("cmdToss"))->isEnabled());
    QCOMPARE(fresh->client()->size(), QSize(px(10290), px(2535)));
    // A 0 stands for a line not yet cast, as cast lines are 6 to 9.
    QCOMPARE(fresh->intLines(), (core::LineValues{0, 0, 0, 0, 0, 0}));
    QVERIFY(s.fakes.dialogs.boxes.isEmpty());
}

void TestReadingRoad::leavingTheStartWindowReturnsToTheChooser_data()
{
    QTest::addColumn<QString>("leave");
    QTest::newRow("Exit") << "cmdExit";
    // This is no control's name; the test turns it into a close() of the start window.
    QTest::newRow("close box") << "closebox";
    QTest::newRow("a heading of the chooser") << "lblCaption_0";
}

void TestReadingRoad::leavingTheStartWindowReturnsToTheChooser()
{
    QFETCH(QString, leave);
    Suite s;
    QVERIFY(s.main);
    PRESS(s.main, QStringLiteral("cmdSelectOption_2"));
    QVERIFY(s.start());
    ShowCounter shows;
    if (leave == QLatin1String("cmdExit"))
        PRESS(s.start(), leave);
    else if (leave == QLatin1String("closebox"))
        s.start()->close();
    else
        QTest::mouseClick(s.main->findChild<QWidget *>(leave), Qt::LeftButton);

    QVERIFY(s.picMain()->isVisible());
    QVERIFY(s.programWindows().isEmpty());
    // Leaving must not take the path of choosing again, which shows the reading window once to
    // press its Start Again.
    QCOMPARE(shows.shows(kReading), 0);
}

void TestReadingRoad::missingPicsFolderEndsTheSuite()
{
    Suite s(false);
    QVERIFY(s.main);
    // The answer is queued first because the message box comes up during the press.
    s.fakes.dialogs.answer(MsgAnswer::Ok);
    PRESS(s.main, QStringLiteral("cmdSelectOption_2"));
    QCOMPARE(s.fakes.dialogs.boxes.size(), 1);
    QCOMPARE(s.fakes.dialogs.boxes.first().title, QStringLiteral("TW Free I Ching Software"));
    // The fake environment counts the request to end instead of stopping the process, so the test
    // can go on and see that no form is left loaded, the main window included.
    QCOMPARE(s.fakes.environment.ends, 1);
    QVERIFY(s.forms().loaded().isEmpty());
}

QTEST_MAIN(TestReadingRoad)
#include "tst_readingroad.moc"
