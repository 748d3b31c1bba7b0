// The frame of the windows the suite opens over the others (the journal, the
// full reading, the card viewer) and their place on the screen.
#include "DialogSetUp.h"
#include "Fonts.h"

#include <QDialog>
#include <QTest>

using namespace hexaloom;

// QFETCH and addColumn pass values through QVariant, so the enum has to be known to Qt's meta-type
// system before the tables below can hold it.
Q_DECLARE_METATYPE(hexaloom::DialogFrame)

class TestDialogSetUp : public QObject {
    Q_OBJECT

private slots:
    void framedModalWithItsCaption_data()
    {
        QTest::addColumn<DialogFrame>("frame");
        QTest::addColumn<bool>("maximize");
        QTest::newRow("close box") << DialogFrame::CloseBox << false;
        QTest::newRow("close and maximize") << DialogFrame::CloseAndMaximize << true;
    }

    void framedModalWithItsCaption()
    {
        QFETCH(DialogFrame, frame);
        QFETCH(bool, maximize);
        QDialog dialog;
        setUpDialog(dialog, QStringLiteral("TW Journal"), frame);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("TW Journal"));
        QCOMPARE(dialog.accessibleName(), QStringLiteral("TW Journal"));
        QVERIFY(dialog.isModal());
        const Qt::WindowFlags flags = dialog.windowFlags();
        // The mask strips the hint bits and leaves the window type. Comparing the unmasked flags
        // would fail, as the title and close hints checked next are set as well.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(flags.testFlag(Qt::WindowMaximizeButtonHint), maximize);
        QCOMPARE(dialog.font(), verdana(8.25));
    }

    void centredInItsArea_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("whole screen") << QRect(0, 0, 800, 600) << QPoint(300, 250);
        // The area's own origin is added to half the spare room: y is 30 + (570 - 100) / 2 = 265
        // for the 200 by 100 window.
        QTest::newRow("below a panel") << QRect(0, 30, 800, 570) << QPoint(300, 265);
        // One spare pixel each way halves to 0 in integer arithmetic, so it ends up at the right
        // and at the bottom.
        QTest::newRow("odd room") << QRect(0, 0, 201, 101) << QPoint(0, 0);
        // An area that starts at 800 shifts the result along: 800 + (1024 - 200) / 2 = 1212.
        QTest::newRow("second screen") << QRect(800, 0, 1024, 768) << QPoint(1212, 334);
        // Larger than the area: its title bar and left edge stay within reach.
        QTest::newRow("too small") << QRect(10, 20, 100, 50) << QPoint(10, 20);
    }

    void centredInItsArea()
    {
        QFETCH(QRect, area);
        QFETCH(QPoint, at);
        QWidget window;
        // The expected points in the table rest on this size, and it has to be set before centreIn
        // measures the window.
        window.resize(200, 100);
        centreIn(window, area);
        QCOMPARE(window.pos(), at);
    }
};

QTEST_MAIN(TestDialogSetUp)
#include "tst_dialogsetup.moc"
