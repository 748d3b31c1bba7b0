// Small screens: every control of a program window can be scrolled into view,
// and a restored main window keeps its bars and Exit within itself. The screen
// size comes from HEXALOOM_TEST_SCREEN ("1280x800"); the offscreen platform is
// given that screen before the application starts.
#include "SuiteFixture.h"

#include "ProgramWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

// Both main, which sets up the screen, and the tests, which measure against it, take the size from
// here, so they agree. Anything but two parts around an x gives 1280 by 800: an unset variable
// splits into one empty part, and 1280x800x2 into three.
QSize screenSize()
{
    const QList<QByteArray> parts = qgetenv("HEXALOOM_TEST_SCREEN").split('x');
    if (parts.size() != 2)
        return QSize(1280, 800);
    return QSize(parts.at(0).toInt(), parts.at(1).toInt());
}

// Whether a control lies wholly inside the part of the main window's client
// area that shows program windows.
bool inView(QWidget *control, QMdiArea *area)
{
    // The viewport leaves out the scroll bars, so a control behind one does not count as shown.
    const QRect shown = area->viewport()->rect();
    // Both rectangles must be in the viewport's coordinates. The mapping works only while the
    // control is a descendant of the viewport, as those in an MDI child window are.
    const QRect where(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    return shown.contains(where);
}

} // namespace

// The screen is fixed for the whole process, so another size needs another run. Each test builds
// its own suite at that screen's width, drives it by keys or scroll bar, and then maps the
// controls into the area that should hold them.
class TestSmallScreens : public QObject {
    Q_OBJECT

private slots:
    // If the platform did not take the configured screen, the other tests would measure against
    // the wrong size; this one shows it.
    void theScreenIsTheOneAskedFor() { QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), screenSize()); }

    void astrologyButtonsScrollIntoView_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Back") << "cmdBack";
        QTest::newRow("Next") << "cmdNext";
    }

    void astrologyButtonsScrollIntoView()
    {
        QFETCH(QString, button);
        SuiteFixture suite(screenSize().width());
        ProgramWindow *astrology = suite.open(0);
        QVERIFY(astrology);
        suite.type(QStringLiteral("Ann"));
        suite.key(Qt::Key_G, Qt::AltModifier);
        auto *control = astrology->findChild<QAbstractButton *>(button);
        // A widget scrolled out of sight still counts as visible to Qt, so this only proves that
        // the button's page is showing. The scrolling is checked by inView.
        QVERIFY(control && control->isVisible());

        auto *area = suite.main->mdiArea();
        // The window is taller than the space it has: at the top the button lies below it.
        QScrollBar *bar = area->verticalScrollBar();
        QVERIFY(bar->isVisible());
        // Both ends are needed: out of view at the top shows that scrolling is required, and in
        // view at the bottom shows that it is enough.
        bar->setValue(0);
        QVERIFY(!inView(control, area));
        bar->setValue(bar->maximum());
        QVERIFY2(inView(control, area), qPrintable(QStringLiteral("%1 still out of view").arg(button)));
        // The press reaches it there.
        QVERIFY(control->isEnabled());
    }

    // The client area follows the keyboard: down to Next, and up again when Back
    // puts the focus into the name box.
    void theFocusIsScrolledIntoView()
    {
        SuiteFixture suite(screenSize().width());
        ProgramWindow *astrology = suite.open(0);
        QVERIFY(astrology);
        suite.type(QStringLiteral("Ann"));
        suite.key(Qt::Key_G, Qt::AltModifier);
        auto *area = suite.main->mdiArea();
        auto *next = astrology->findChild<QWidget *>(QStringLiteral("cmdNext"));
        area->verticalScrollBar()->setValue(0); // as the mouse left it
        QVERIFY(!inView(next, area));
        // The limit of ten steps ends the loop if Tab never reaches Next; the comparison after it
        // then fails.
        for (int k = 0; k < 10 && QApplication::focusWidget() != next; ++k)
            suite.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        QVERIFY2(inView(next, area), "Next has the focus out of view");

        // Qt reports Shift+Tab as the Backtab key, so the focus walks backwards here until Back
        // has it and Space can press it.
        for (int k = 0; k < 10 && QApplication::focusWidget()->objectName() != QLatin1String("cmdBack"); ++k)
            suite.key(Qt::Key_Backtab, Qt::ShiftModifier);
        suite.key(Qt::Key_Space);
        auto *name = astrology->findChild<QWidget *>(QStringLiteral("txtName"));
        QCOMPARE(QApplication::focusWidget(), name);
        QVERIFY2(inView(name, area), "the name box has the focus out of view");
    }

    void journalWindowFitsTheScreen_data()
    {
        QTest::addColumn<QString>("kept"); // the size a window left in the settings
        QTest::newRow("the first time") << QString();
        QTest::newRow("left large on a larger screen") << "1900x1150";
        QTest::newRow("left small") << "300x200";
    }

    // Whole on the screen, with every control inside it and none squeezed below
    // what it needs to show its caption.
    void journalWindowFitsTheScreen()
    {
        QFETCH(QString, kept);
        SuiteFixture suite(screenSize().width());
        // The size must be in the settings before F9 opens the journal. An empty value leaves the
        // key out altogether, which is the first-time case.
        if (!kept.isEmpty())
            suite.fakes.settings.values.insert(QStringLiteral("TWFreeHexaloom/Journal/Size"), kept);
        // The checks run in a handler that returns an int, where QVERIFY cannot be used because it
        // returns nothing. Faults are collected as text instead and judged after the key press.
        QStringList wrong;
        bool shown = false;
        suite.fakes.dialogs.onModal = [&](QDialog &dialog) {
            // The dialog is really shown and waited for, since its layout and frame are settled
            // only once it is on the screen.
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                return int(QDialog::Rejected);
            shown = true;
            const QRect screen = dialog.screen()->availableGeometry();
            if (!screen.contains(dialog.frameGeometry()))
                wrong << QStringLiteral("the window at %1,%2 %3x%4 leaves the screen")
                             .arg(dialog.frameGeometry().x())
                             .arg(dialog.frameGeometry().y())
                             .arg(dialog.frameGeometry().width())
                             .arg(dialog.frameGeometry().height());
            int controls = 0;
            for (QWidget *control : dialog.findChildren<QWidget *>()) {
                // Left out are separate windows such as popups, hidden controls, and the unnamed
                // or qt_ parts that Qt builds inside its own widgets.
                if (control->isWindow() || !control->isVisibleTo(&dialog) || control->objectName().isEmpty() ||
                    control->objectName().startsWith(QLatin1String("qt_")))
                    continue;
                ++controls;
                const QRect where(control->mapTo(&dialog, QPoint(0, 0)), control->size());
                if (!dialog.rect().contains(where))
                    wrong << QStringLiteral("%1 lies outside the journal window").arg(control->objectName());
                // A button or label needs its full size hint to show its caption, while other
                // controls may shrink to their minimum. Where a widget gives no minimum, the hint
                // is -1 by -1 and the size test passes.
                const bool captioned = qobject_cast<QAbstractButton *>(control) || qobject_cast<QLabel *>(control);
                const QSize needs = captioned ? control->sizeHint() : control->minimumSizeHint();
                if (control->width() < needs.width() || control->height() < needs.height())
                    wrong << QStringLiteral("%1 is %2x%3, smaller than the %4x%5 it needs")
                                 .arg(control->objectName())
                                 .arg(control->width())
                                 .arg(control->height())
                                 .arg(needs.width())
                                 .arg(needs.height());
            }
            // A floor on the count keeps the test from passing when the filter above has left
            // almost nothing to measure.
            if (controls < 20)
                wrong << QStringLiteral("only %1 controls found").arg(controls);
            dialog.hide();
            return int(QDialog::Rejected);
        };
        suite.key(Qt::Key_F9);
        // Had the journal never opened, the fault list would be empty too, so this is checked
        // first.
        QVERIFY(shown);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    void restoredMainWindowKeepsExitWithin()
    {
        SuiteFixture suite(screenSize().width());
        suite.main->showNormal();
        // The window state may change only after events are processed, so the check is repeated
        // until it holds or times out.
        QTRY_VERIFY(!suite.main->isMaximized());
        QVERIFY(suite.main->width() < screenSize().width());
        for (const char *name : {"cmdMdiExit", "picButtonContainer", "lblTallowinBanner"}) {
            QWidget *control = suite.main->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY(control);
            const QRect where(control->mapTo(suite.main, QPoint(0, 0)), control->size());
            QVERIFY2(suite.main->rect().contains(where), name);
        }
        // Exit stays 120 twips (8 pixels) from the right edge, and the button bar centred.
        QWidget *exit = suite.main->findChild<QWidget *>(QStringLiteral("cmdMdiExit"));
        // The mapped point is the button's width, one past its last pixel: in a window 1000 pixels
        // wide it must lie at 992.
        QCOMPARE(exit->mapTo(suite.main, QPoint(exit->width(), 0)).x(), suite.main->width() - 8);
        QWidget *buttons = suite.main->findChild<QWidget *>(QStringLiteral("picButtonContainer"));
        const int left = buttons->mapTo(suite.main, QPoint(0, 0)).x();
        // The gaps left and right may differ by two pixels for rounding. A bar 601 wide in a
        // window of 1000 has gaps of 199 and 200, a difference of 1.
        QVERIFY(qAbs(left - (suite.main->width() - buttons->width() - left)) <= 2);
    }
};

// The platform reads its screen when the application object is made, so the file and the variable
// must be ready by then; hence a main of its own instead of Qt's macro. The folder is declared
// first and so outlives the application. A file that cannot be opened ends the run with 2.
int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    const QSize size = screenSize();
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    // With both DPI values equal and a pixel ratio of 1, nothing is scaled, and the screen
    // measures exactly the width and height given.
    file.write(QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1, "height": %2,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
    // Closing writes out the buffered text, so the platform finds the whole file.
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestSmallScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreens.moc"
