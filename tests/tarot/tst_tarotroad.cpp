// The whole road of a Tarot reading through the suite's main window.
#include "frmIChingTarotDisplay.h"
#include "FrmIChingTarotMain.h"
#include "frmIChingTarotStart.h"

#include "FakeServices.h"
#include "modTarotIChing.h"
#include "TarotTestSupport.h"
#include "TestHelpers.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace hexaloom;
using namespace hexaloom::tarot;
using namespace hexaloom::test;

namespace {

// Drives a suite with a main window from choosing the Tarot to leaving it, and checks after each
// step which program windows exist and whether picMain shows. One test goes through start window,
// six tosses and card viewer and back by Exit; the other picks a different program while the
// viewer is still open. Each step needs the one before it: the viewer opens on cards set by a
// complete cast, and an answer for a message box is queued before the press that raises it.
const QString kStart = QStringLiteral("frmIChingTarotStart");
const QString kReading = QStringLiteral("FrmIChingTarotMain");

bool hosted(const QWidget *window)
{
    // A window without a parent gives a null cast, so a top-level window counts as not hosted.
    return qobject_cast<QMdiSubWindow *>(window->parentWidget()) != nullptr;
}

QWidget *picMain(const TarotSuite &t)
{
    return t.main ? t.main->findChild<QWidget *>(QStringLiteral("picMain")) : nullptr;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared here; a slot ending in _data
// supplies the rows for the test of the same name.
class TestTarotRoad : public QObject {
    Q_OBJECT
private slots:
    void readingFromTheMainWindowAndBack_data();
    void readingFromTheMainWindowAndBack();
    void choosingAnotherProgramClosesTheViewer_data();
    void choosingAnotherProgramClosesTheViewer();
};

void TestTarotRoad::readingFromTheMainWindowAndBack_data()
{
    QTest::addColumn<QString>("chooser");
    QTest::newRow("button") << "cmdSelectOption_3";
    QTest::newRow("link") << "lblCaption_6";
}

void TestTarotRoad::readingFromTheMainWindowAndBack()
{
    QFETCH(QString, chooser);
    TarotSuite t(true);
    QVERIFY(t.main);
    QVERIFY(picMain(t)->isVisible());

    QWidget *control = t.main->findChild<QWidget *>(chooser);
    QVERIFY(control);
    // The row "link" names a control that is no button and has no click(), so it gets a real mouse
    // click.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->click();
    else
        QTest::mouseClick(control, Qt::LeftButton);
    QVERIFY(!picMain(t)->isVisible());
    QCOMPARE(t.programWindows(), QStringList{kStart});
    QVERIFY(t.start()->isVisible());
    QVERIFY(hosted(t.start()));

    FrmIChingTarotMain *reading = t.next(QStringLiteral("Mei Lin"), QStringLiteral("Shall I move?"));
    QVERIFY(reading);
    QVERIFY(hosted(reading));
    QCOMPARE(t.programWindows(), QStringList{kReading});
    QVERIFY(t.cast(reading, kCreative));
    QCOMPARE(reading->control<QLabel>(QStringLiteral("lblJudgement"))->text(), QStringLiteral("1 Ch'ien The Creative"));
    QCOMPARE(QSize(px(reading->widthTwips()), px(reading->heightTwips())), QSize(px(10400), px(7250)));
    QCOMPARE(reading->topTwips(), 0);
    QVERIFY(reading->client()->rect().contains(reading->control(QStringLiteral("cmdTarotIChing"))->geometry()));

    // The viewer: a window of its own over the main window, not one of its children.
    QStringList shown;
    // Queued ahead because the third press of Next below, with the third card already showing,
    // raises the message.
    t.fakes.dialogs.answer(MsgAnswer::Ok);
    QVERIFY(t.openViewer(reading, [&](frmIChingTarotDisplay &viewer) {
        QVERIFY(!viewer.parentWidget());
        QVERIFY(!hosted(&viewer));
        for (int i = 0; i < 3; ++i) {
            // The name is read before the press: presses one and two move on, the third finds no
            // further card.
            shown.append(shownCard(viewer));
            PRESS(&viewer, QStringLiteral("cmdNext"));
        }
    }));
    QCOMPARE(shown, (QStringList{"The Magician", "Ace of Swords", "Knight of Swords"}));
    QCOMPARE(t.fakes.dialogs.boxes.size(), 1);
    QCOMPARE(t.fakes.dialogs.boxes.first().text, QStringLiteral("You are at the last record"));

    PRESS(reading, QStringLiteral("cmdExit_1"));
    QVERIFY(picMain(t)->isVisible());
    QVERIFY(t.programWindows().isEmpty());
    // The card list is not tied to the windows: the three cards of this cast are still there after
    // Exit.
    QCOMPARE(modTarotIChing::TarotCards.upperBound(), 3);
}

void TestTarotRoad::choosingAnotherProgramClosesTheViewer_data()
{
    // 0: the modal returns at once; 1: it runs an event loop of its own until
    // the viewer finishes, as exec() does; 2: its loop runs on a little after that.
    QTest::addColumn<int>("loop");
    QTest::newRow("modal returns at once") << 0;
    QTest::newRow("modal in its own event loop") << 1;
    QTest::newRow("modal's loop running on") << 2;
}

void TestTarotRoad::choosingAnotherProgramClosesTheViewer()
{
    QFETCH(int, loop);
    TarotSuite t(true);
    QVERIFY(t.main);
    PRESS(t.main, QStringLiteral("cmdSelectOption_3"));
    // Guarded pointer, since the window is deleted during the test and its end is checked through
    // this becoming null.
    QPointer<FrmIChingTarotMain> reading = t.next();
    QVERIFY(reading);
    QVERIFY(t.cast(reading, kReceptive));

    // While the viewer is open, the I Ching reading is chosen in the main window.
    const auto choose = [&t] { PRESS(t.main, QStringLiteral("cmdSelectOption_2")); };
    QPointer<frmIChingTarotDisplay> open;
    int rejected = 0;
    bool timedOut = false;
    t.fakes.dialogs.onModal = [&](QDialog &dialog) {
        open = qobject_cast<frmIChingTarotDisplay *>(&dialog);
        QObject::connect(&dialog, &QDialog::rejected, &dialog, [&rejected] { ++rejected; });
        return runModalWhile(dialog, loop, choose, &timedOut);
    };
    PRESS(reading, QStringLiteral("cmdTarotIChing"));
    // The hook refers to locals declared after t, which are destroyed before it, so it must not
    // stay in place.
    t.fakes.dialogs.onModal = {};

    QVERIFY(!timedOut);
    QCOMPARE(rejected, 1);
    QVERIFY(!open);
    // Objects given to deleteLater() go only when this event is delivered, and no event loop is
    // running here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!reading);
    // Every Tarot window is gone; the I Ching reading's start window stands in their place.
    QCOMPARE(t.programWindows(), QStringList{"frmIChingSoftwareStart"});
    QVERIFY(!picMain(t)->isVisible());
    QVERIFY(t.fakes.dialogs.boxes.isEmpty());
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below.
QTEST_MAIN(TestTarotRoad)
#include "tst_tarotroad.moc"
