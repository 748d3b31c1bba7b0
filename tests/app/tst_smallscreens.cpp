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
#include <QMdiArea>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

// Runs the suite on an offscreen screen of a chosen size. main() writes the size to a platform
// configuration and names it in the environment before it builds the application; the tests call
// screenSize() again, so the fixture's width and the expected geometry agree with that screen. The
// astrology tests scroll the client area or move the focus and ask inView() whether a control
// shows, and the others check that the journal and the main window keep their controls within
// bounds. Without a value of two parts joined by x, the size is 1280 × 800.
QSize screenSize()
{
    const QList<QByteArray> parts = qgetenv("HEXALOOM_TEST_SCREEN").split('x');
    // An unset variable arrives as an empty array, which splits into a single empty part and so
    // takes the default.
    if (parts.size() != 2)
        return QSize(1280, 800);
    return QSize(parts.at(0).toInt(), parts.at(1).toInt());
}

// Whether a control lies wholly inside the part of the main window's client
// area that shows program windows.
bool inView(QWidget *control, QMdiArea *area)
{
    const QRect shown = area->viewport()->rect();
    // mapTo() needs the viewport to be an ancestor of the control. Both rectangles are then in
    // viewport coordinates, so a scrolled control moves against a fixed frame, and one cut off by
    // a single pixel counts as out of view.
    const QRect where(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    return shown.contains(where);
}

} // namespace

class TestSmallScreens : public QObject {
    Q_OBJECT

private slots:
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
        // isVisible() stays true for a control that is merely scrolled away, so it proves the
        // result page shows the button and leaves its position to inView().
        QVERIFY(control && control->isVisible());

        auto *area = suite.main->mdiArea();
        // The window is taller than the space it has: at the top the button lies below it.
        QScrollBar *bar = area->verticalScrollBar();
        // The bar shows only if the window overflows; without this check the two scroll positions
        // below could be the same.
        QVERIFY(bar->isVisible());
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
        // The limit of ten Tabs makes the test fail at the comparison below, instead of looping
        // for ever, if the focus never gets to Next.
        for (int k = 0; k < 10 && QApplication::focusWidget() != next; ++k)
            suite.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
        QVERIFY2(inView(next, area), "Next has the focus out of view");

        for (int k = 0; k < 10 && QApplication::focusWidget()->objectName() != QLatin1String("cmdBack"); ++k)
            suite.key(Qt::Key_Backtab, Qt::ShiftModifier);
        // Space presses Back, which has the focus now, and the way to the input page moves the
        // focus to the name box near the top.
        suite.key(Qt::Key_Space);
        auto *name = astrology->findChild<QWidget *>(QStringLiteral("txtName"));
        QCOMPARE(QApplication::focusWidget(), name);
        QVERIFY2(inView(name, area), "the name box has the focus out of view");
    }

    void journalWindowFitsTheScreen()
    {
        SuiteFixture suite(screenSize().width());
        // Starts as false so that the test also fails if F9 opens no dialog and the callback never
        // runs.
        bool checked = false;
        // The callback takes the place of the dialog's modal run, so it has to show the dialog
        // itself and wait until it is exposed before it measures anything.
        suite.fakes.dialogs.onModal = [&checked](QDialog &dialog) {
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                return int(QDialog::Rejected);
            const QRect screen = dialog.screen()->availableGeometry();
            // The frame counts as well as the contents: a title bar beyond the available area
            // fails the check.
            checked = screen.contains(dialog.frameGeometry());
            if (!checked)
                qWarning("the journal window at %d,%d %dx%d leaves the screen", dialog.frameGeometry().x(),
                         dialog.frameGeometry().y(), dialog.frameGeometry().width(), dialog.frameGeometry().height());
            for (QWidget *control : dialog.findChildren<QWidget *>()) {
                // geometry() is relative to the parent, so only direct children can be held
                // against the dialog's own rectangle; hidden ones and separate windows are passed
                // over.
                if (control->isWindow() || !control->isVisible() || control->parentWidget() != &dialog)
                    continue;
                if (!dialog.rect().contains(control->geometry())) {
                    qWarning("%s lies outside the journal window", qPrintable(control->objectName()));
                    checked = false;
                }
            }
            dialog.hide();
            return int(QDialog::Rejected);
        };
        suite.key(Qt::Key_F9);
        QVERIFY(checked);
    }

    void restoredMainWindowKeepsExitWithin()
    {
        SuiteFixture suite(screenSize().width());
        suite.main->showNormal();
        // The window system may report the change of state later, so the test waits for it before
        // it reads any size.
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
        // The point lies just past the button's right edge, so a main window 1000 pixels wide must
        // give 992.
        QCOMPARE(exit->mapTo(suite.main, QPoint(exit->width(), 0)).x(), suite.main->width() - 8);
        QWidget *buttons = suite.main->findChild<QWidget *>(QStringLiteral("picButtonContainer"));
        const int left = buttons->mapTo(suite.main, QPoint(0, 0)).x();
        // Compares the gap on the left with the gap on the right. The 2 pixels allow for rounding:
        // a 500 pixel bar in a 1001 pixel window has gaps of 250 and 251.
        QVERIFY(qAbs(left - (suite.main->width() - buttons->width() - left)) <= 2);
    }
};

int main(int argc, char *argv[])
{
    // Declared before the application so that it is destroyed after it; the folder and its
    // configuration exist for as long as the platform runs.
    QTemporaryDir folder;
    const QSize size = screenSize();
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    // At 96 dpi and a pixel ratio of 1 the screen reports exactly the width and height written
    // here, which the first test relies on.
    file.write(QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1, "height": %2,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
    // Closing flushes the text to disk, where the platform reads it when the application is built.
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestSmallScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreens.moc"
