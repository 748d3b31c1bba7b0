// A fifth program registered beside the four, with nothing changed outside its
// own folder: it gets its button, icon and link after theirs, opens and closes
// as they do, and takes its turn in a switch of programs.
#include "SampleProgram.h"

#include "FakeServices.h"
#include "TestHelpers.h"

#include "Controls.h"
#include "frmMDI.h"
#include "Icons.h"
#include "Suite.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

// The suite as the program builds it, and the sample program registered with it.
struct SampleSuite {
    SampleSuite()
    {
        fakes.environment.screenWidth = 1280 * 15;
        fakes.makePics();
        registerSuiteForms(*fakes.forms);
        sample::registerSampleForms(*fakes.forms);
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
    QPointer<frmMDI> main;
};

} // namespace

class TestSampleProgram : public QObject {
    Q_OBJECT

private slots:
    void itsButtonIconAndLinkFollowTheFour()
    {
        SampleSuite suite;
        QVERIFY(suite.main);
        auto *button = suite.control<QPushButton>(QStringLiteral("cmdSelectOption_4"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Sample Program"));
        // One step further right than the Tarot's, in a bar wide enough for it,
        // which stays centred.
        auto *tarot = suite.control<QPushButton>(QStringLiteral("cmdSelectOption_3"));
        QCOMPARE(button->geometry(), tarot->geometry().translated(px(2640), 0));
        QWidget *bar = button->parentWidget();
        QVERIFY(bar->rect().contains(button->geometry()));
        // Centred, once shown, on the main window's own width.
        const int width = twips(suite.main->client()->width());
        QCOMPARE(bar->x(), px(centredLeft(width, twips(bar->width()))));

        auto *icon = suite.control<QLabel>(QStringLiteral("picProgramIcon_4"));
        QVERIFY(icon);
        QCOMPARE(icon->parentWidget(), bar);
        QCOMPARE(icon->pixmap().size(), QSize(32, 32));
        QVERIFY(icon->geometry().right() < button->x());
        QVERIFY(icon->x() > tarot->geometry().right());

        auto *link = suite.control<Label>(QStringLiteral("lblCaption_7"));
        QVERIFY(link);
        QCOMPARE(link->text(), QStringLiteral("Sample Program"));
        QCOMPARE(link->y(), suite.control<Label>(QStringLiteral("lblCaption_6"))->y() + px(600));
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0x80, 0xC0, 0xFF));
        QCOMPARE(link->x(), px(centredLeft(width, twips(link->width()))));

        // Tab reaches it after the Tarot and before Exit.
        QVERIFY(QTest::qWaitForWindowActive(suite.main));
        tarot->setFocus();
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
        QTest::newRow("button") << "cmdSelectOption_4";
        QTest::newRow("link") << "lblCaption_7";
    }

    void itOpensAndClosesAsTheOthersDo()
    {
        QFETCH(QString, control);
        SampleSuite suite;
        if (control.startsWith(QLatin1String("cmd")))
            PRESS(suite.main, control);
        else
            QTest::mouseClick(suite.control<Label>(control), Qt::LeftButton);

        Form *window = suite.forms().find(QStringLiteral("frmSampleMain"));
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!suite.chooserShown());
        auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        QVERIFY(frame);
        QCOMPARE(frame->mdiArea(), suite.main->mdiArea());
        QCOMPARE(window->topTwips(), 0);
        QCOMPARE(window->leftTwips(), centredLeft(1280 * 15, window->widthTwips()));

        // Its own Exit brings the chooser back.
        PRESS(window, QStringLiteral("cmdExit"));
        QVERIFY(!suite.forms().isLoaded(QStringLiteral("frmSampleMain")));
        QVERIFY(suite.chooserShown());
    }

    void aSwitchClosesItAndOpeningItClosesTheOthers()
    {
        SampleSuite suite;
        PRESS(suite.main, QStringLiteral("cmdSelectOption_4"));
        QPointer<Form> sample = suite.forms().find(QStringLiteral("frmSampleMain"));
        QVERIFY(sample);

        PRESS(suite.main, QStringLiteral("cmdSelectOption_3"));
        QVERIFY(!suite.forms().isLoaded(QStringLiteral("frmSampleMain")));
        QVERIFY(suite.forms().isLoaded(QStringLiteral("frmIChingTarotStart")));
        QVERIFY(!suite.chooserShown());

        PRESS(suite.main, QStringLiteral("cmdSelectOption_4"));
        QVERIFY(!suite.forms().isLoaded(QStringLiteral("frmIChingTarotStart")));
        QVERIFY(suite.forms().isLoaded(QStringLiteral("frmSampleMain")));
        QVERIFY(!suite.chooserShown());

        // The main window closing takes it along, and the farewell follows.
        suite.fakes.random.draws.append(0.1f);
        PRESS(suite.main, QStringLiteral("cmdMdiExit"));
        QVERIFY(!suite.forms().isLoaded(QStringLiteral("frmSampleMain")));
        QVERIFY(suite.forms().isLoaded(QStringLiteral("frmNagScreen2")));
    }
};

QTEST_MAIN(TestSampleProgram)
#include "tst_sampleprogram.moc"
