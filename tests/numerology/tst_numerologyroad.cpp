// The numerology program opened, used and closed through the suite's main window.
#include "FakeServices.h"
#include "Forms.h"
#include "frmIChingNumerologyMain.h"
#include "frmMDI.h"
#include "NumerologyProgram.h"
#include "Startup.h"
#include "TestHelpers.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QtTest>

using namespace hexaloom::numerology;

using namespace hexaloom;
using hexaloom::test::FakeSuite;

namespace {
const QString kNumerology = QStringLiteral("frmIChingNumerologyMain");
}

// Each test function gets a fresh fake suite from init() and loses it in cleanup(), so no window
// or typed name carries over. The tests act on the main window, then look the numerology form up
// by name; whether picMain is visible tells if the chooser is on view.
class TestNumerologyRoad : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openReadClose_data();
    void openReadClose();
    void choosingAgainGivesAFreshWindow();

private:
    QWidget *picMain() const { return m_main->findChild<QWidget *>(QStringLiteral("picMain")); }
    // Looked up anew on each call, so a null result is how the tests see that the window is no
    // longer loaded.
    frmIChingNumerologyMain *numerology() const { return m_suite->forms->find<frmIChingNumerologyMain>(kNumerology); }

    std::unique_ptr<FakeSuite> m_suite;
    // Guarded, not owning: it turns null if the form is destroyed, for instance while m_suite is
    // being reset.
    QPointer<Form> m_main;
};

// Both registrations come before load(), which asks for the main window by name. A failed check
// here makes Qt Test skip the test function.
void TestNumerologyRoad::init()
{
    m_suite = std::make_unique<FakeSuite>();
    registerShellForms(*m_suite->forms);
    registerNumerologyProgram(*m_suite->forms);
    m_main = m_suite->forms->load(frmMDI::kName);
    QVERIFY(m_main);
    m_main->show();
    QVERIFY(picMain()->isVisible());
}

void TestNumerologyRoad::cleanup()
{
    m_suite.reset();
}

void TestNumerologyRoad::openReadClose_data()
{
    QTest::addColumn<QString>("opener"); // a button or a chooser label of the main window
    QTest::addColumn<QString>("closer"); // "mnuExit" or "close box"
    // Two rows cover both openers and both closers, though not all four pairings.
    QTest::newRow("button, Exit") << "cmdSelectOption_1"
                                  << "mnuExit";
    QTest::newRow("chooser link, close box") << "lblCaption_4"
                                             << "close box";
}

void TestNumerologyRoad::openReadClose()
{
    QFETCH(QString, opener);
    QFETCH(QString, closer);

    // The prefix picks the route: cmdSelectOption_1 is pressed as a button, while lblCaption_4 is
    // a label that needs a real mouse click.
    if (opener.startsWith(QLatin1String("cmd"))) {
        PRESS(m_main, opener);
    } else {
        auto *link = m_main->findChild<QLabel *>(opener);
        QVERIFY(link);
        QCOMPARE(link->text(), QStringLiteral("IChing Numerology"));
        QTest::mouseClick(link, Qt::LeftButton);
    }

    frmIChingNumerologyMain *window = numerology();
    QVERIFY(window);
    QVERIFY(!picMain()->isVisible());
    // The cast gives null if the form was opened as a top-level window.
    auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    QVERIFY2(frame, "the numerology window opens inside the main window");
    QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->windowTitle(), QStringLiteral("TW IChing Numerology"));
    QCOMPARE(window->client()->size(), QSize(px(8820), px(5205)));
    QCOMPARE(window->topTwips(), 0);
    QCOMPARE(window->leftTwips(), centredLeft(m_suite->environment.screenWidth, window->widthTwips()));

    // The parts have 3, 5 and 7 letters, 15 together; the result checked below is the one for all
    // three.
    QTest::keyClicks(window->control<QLineEdit>(QStringLiteral("txtNameFirst")), QStringLiteral("Abc"));
    QTest::keyClicks(window->control<QLineEdit>(QStringLiteral("txtNameMiddle")), QStringLiteral("Defgh"));
    QTest::keyClicks(window->control<QLineEdit>(QStringLiteral("txtNameLast")), QStringLiteral("Ijklmno"));
    PRESS(window, "cmdNext");
    QCOMPARE(window->control<QLabel>(QStringLiteral("lblResult_6"))->text(),
             QStringLiteral("First Name + Middle Name + Last Name is Lucky"));

    if (closer == "mnuExit")
        CHOOSE(window, closer);
    else
        frame->close();
    // The lookup is repeated because window may dangle by now. Nothing waits for events, so
    // closing must take effect at once.
    QVERIFY(!numerology());
    QVERIFY(picMain()->isVisible());
    QVERIFY(m_suite->dialogs.boxes.isEmpty());
}

void TestNumerologyRoad::choosingAgainGivesAFreshWindow()
{
    PRESS(m_main, "cmdSelectOption_1");
    // A QPointer, because the second press may destroy this form; a raw pointer could then equal a
    // new form at the same address.
    QPointer<frmIChingNumerologyMain> first = numerology();
    QVERIFY(first);
    // Leaves a mark that a reused window would still show.
    first->control<QLineEdit>(QStringLiteral("txtNameFirst"))->setText(QStringLiteral("Abc"));

    PRESS(m_main, "cmdSelectOption_1");
    frmIChingNumerologyMain *second = numerology();
    QVERIFY(second);
    QVERIFY(second != first.data());
    QCOMPARE(second->control<QLineEdit>(QStringLiteral("txtNameFirst"))->text(), QString());
    // The old window's unload showed the chooser; opening the new one hid it again.
    QVERIFY(!picMain()->isVisible());
    QCOMPARE(m_suite->forms->loaded().count(second), 1);
}

QTEST_MAIN(TestNumerologyRoad)
#include "tst_numerologyroad.moc"
