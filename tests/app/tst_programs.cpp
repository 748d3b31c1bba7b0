// The four programs as their folders register them: the ids their readings are
// kept under, their buttons, icons and links in the main window, and the order
// in which a switch closes their windows.
#include "frmMDI.h"
#include "SuiteFixture.h"

#include "Icons.h"
#include "ReadingKinds.h"
#include "Startup.h"
#include "Suite.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace hexaloom;
using namespace hexaloom::test;

// Each slot builds a suite of its own, so nothing carries over from one slot or data row to the
// next. The first three read the programs through a suite already started by its fixture. The last
// starts from the bare fakes instead, because its extra program has to be added between the
// registering of the forms and the start-up.
class TestPrograms : public QObject {
    Q_OBJECT

private slots:
    // A program has two numbers: the index names its button and link, the id its readings. They
    // differ in every row, as with index 2 and id 1 for the I Ching, so a mix-up of the two fails
    // here. Positions are in twips.
    void eachProgramInItsPlace_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("iconBox");
        QTest::addColumn<int>("iconLeft");
        QTest::addColumn<int>("buttonLeft");
        QTest::addColumn<int>("linkTop");
        QTest::addColumn<QColor>("linkColour");
        QTest::addColumn<int>("row"); // of the button bar

        // The ids are stored with every reading: they never change.
        QTest::newRow("I Ching") << 2 << 1 << "IChing Software"
                                 << "Picture4" << 120 << 720 << 2880 << QColor(0x00, 0xFF, 0x00) << 0;
        QTest::newRow("astrology") << 0 << 3 << "IChing Astrology"
                                   << "Picture2" << 2760 << 3360 << 3480 << QColor(0xFF, 0xFF, 0x00) << 0;
        QTest::newRow("numerology") << 1 << 4 << "IChing Numerology"
                                    << "Picture3" << 5400 << 6000 << 4200 << QColor(0xFF, 0x00, 0xFF) << 0;
        QTest::newRow("tarot") << 3 << 2 << "IChing Tarot"
                               << "Picture5" << 8160 << 8760 << 4800 << QColor(0xFF, 0x00, 0x00) << 0;
        // A fifth on the bar's second row, under the first, its link below the four's.
        QTest::newRow("spreads") << 4 << 6 << "Tarot Spreads"
                                 << "picProgramIcon_4" << 120 << 720 << 5400 << QColor(0xFF, 0xC0, 0x40) << 1;
    }

    void eachProgramInItsPlace()
    {
        QFETCH(int, index);
        QFETCH(int, id);
        QFETCH(QString, caption);
        QFETCH(QString, iconBox);
        QFETCH(int, iconLeft);
        QFETCH(int, buttonLeft);
        QFETCH(int, linkTop);
        QFETCH(QColor, linkColour);
        QFETCH(int, row);

        SuiteFixture suite;
        QVERIFY(suite.main);
        // The pointer is checked before use: a failed QVERIFY leaves the slot at once.
        const ProgramDescriptor *program = suite.forms().programs().atIndex(index);
        QVERIFY(program);
        QCOMPARE(program->id(), id);
        QCOMPARE(program->caption(), caption);

        auto *button = suite.main->findChild<QPushButton *>(QStringLiteral("cmdSelectOption_%1").arg(index));
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        // The bar's second row lies 660 twips, or 44 pixels, below the first: row 0 puts the
        // button's top at 188 twips and row 1 at 848.
        QCOMPARE(button->geometry(), QRect(px(buttonLeft), px(188 + 660 * row), px(1890), px(495)));

        // The icon stands left of its button: 32 × 32, as the program's folder drew it.
        auto *icon = suite.main->findChild<QLabel *>(iconBox);
        QVERIFY(icon);
        // The positions of icon and button are relative to their parent, so they can be set side
        // by side only if both have the same one.
        QCOMPARE(icon->parentWidget(), button->parentWidget());
        QCOMPARE(icon->x(), px(iconLeft));
        QCOMPARE(icon->y(), px(180 + 660 * row));
        QCOMPARE(icon->pixmap().size(), QSize(32, 32));
        QCOMPARE(icon->pixmap().toImage(), programIcon(program->icon).toImage());

        // The links are numbered three above the buttons: index 0 has lblCaption_3 and index 4 has
        // lblCaption_7.
        auto *link = suite.main->findChild<QLabel *>(QStringLiteral("lblCaption_%1").arg(index + 3));
        QVERIFY(link);
        QCOMPARE(link->text(), caption);
        QCOMPARE(link->y(), px(linkTop));
        QCOMPARE(link->palette().color(QPalette::WindowText), linkColour);
    }

    // Each icon is looked up among those before it and only then added, so every pair is compared
    // once and no icon meets itself.
    void theIconsAreTheCoinAndLetterings()
    {
        SuiteFixture suite;
        QList<QImage> icons;
        for (const ProgramDescriptor &program : suite.forms().programs().all()) {
            // Images in different pixel formats compare as unequal even when they look alike, so
            // all are brought to one format first. Without that, two equal icons could pass as
            // different.
            const QImage icon = programIcon(program.icon).toImage().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!icon.isNull(), qPrintable(program.caption()));
            QVERIFY2(!icons.contains(icon), qPrintable(program.caption() + QStringLiteral(" has another's icon")));
            icons.append(icon);
        }
        // The count also keeps an empty program list from passing, since the loop would then check
        // nothing.
        QCOMPARE(icons.size(), 5);
        // The I Ching reading's is the coin with the square hole.
        const QString reading = suite.forms().programs().atIndex(2)->icon;
        QCOMPARE(programIcon(reading).toImage().convertToFormat(QImage::Format_ARGB32),
                 coinPixmap(32).toImage().convertToFormat(QImage::Format_ARGB32));
    }

    // The expected order is alphabetical without regard to case. Sorted by character code, the two
    // names that begin with a capital F would come first.
    void aSwitchClosesTheWindowsInTheirOrder()
    {
        SuiteFixture suite;
        QCOMPARE(suite.forms().programs().windowNames(),
                 (QStringList{"frmIChingAstrologyMain", "frmIChingNumerologyMain", "FrmIChingSoftwareMain",
                              "frmIChingSoftwareStart", "frmIChingTarotDisplay", "FrmIChingTarotMain",
                              "frmIChingTarotStart", "frmTarotSpreads"}));
        // Each program's first window is one of its own, registered by its folder.
        for (const ProgramDescriptor &program : suite.forms().programs().all()) {
            // The list of windows in the descriptor and the registered forms are separate records,
            // so the first window is looked for in both.
            QVERIFY2(program.windows.contains(program.firstWindow), qPrintable(program.caption()));
            QVERIFY2(suite.forms().isRegistered(program.firstWindow), qPrintable(program.firstWindow));
        }
    }

    // A program registered on a number or a button another already has would
    // take over that program's readings or button: it is left out, the first
    // keeps both, and start-up says so as it says a damaged card table.
    void aProgramOnAUsedPlaceIsLeftOutAndSaid_data()
    {
        // Each row clashes in one number only: id 2 is taken while index 7 is free, and index 0 is
        // taken while id 9 is free. So either clash alone must be enough to refuse the program.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("why");

        QTest::newRow("the Tarot's number") << 2 << 7
                                            << "its readings would be kept under the number 2, which \"IChing "
                                               "Tarot\" already keeps its readings under";
        QTest::newRow("the astrology's button") << 9 << 0
                                                << "its button would take button 0, which is \"IChing "
                                                   "Astrology\"'s";
    }

    void aProgramOnAUsedPlaceIsLeftOutAndSaid()
    {
        QFETCH(int, id);
        QFETCH(int, index);
        QFETCH(QString, why);

        FakeSuite suite;
        suite.makePics();
        // The suite's own programs must be registered first: the later of two claimants is the one
        // refused.
        registerSuiteForms(*suite.forms);
        ProgramDescriptor clash;
        clash.reading.program = id;
        clash.index = index;
        clash.place = 4;
        clash.reading.caption = QStringLiteral("Clashing Program");
        clash.firstWindow = QStringLiteral("frmIChingAstrologyMain");
        clash.windows = {clash.firstWindow};
        clash.reading.summary = [](const record::Reading &) { return QStringLiteral("taken over"); };

        // A refusal shows as false from add; the user is told later, at start-up.
        QVERIFY(!suite.forms->programs().add(clash));

        QCOMPARE(suite.forms->programs().all().size(), 5);
        QCOMPARE(suite.forms->programs().withId(2)->caption(), QStringLiteral("IChing Tarot"));
        QCOMPARE(suite.forms->programs().atIndex(0)->caption(), QStringLiteral("IChing Astrology"));
        QCOMPARE(record::programName(2), QStringLiteral("IChing Tarot"));
        // The id is looked up first because one row uses a number of no registered program. For id
        // 2 the kind exists, and its name must not have become the clashing one.
        QVERIFY(record::readingKind(id) == nullptr || record::programName(id) != clash.caption());

        // The answer is laid ready before start-up, which puts up its message box while it runs.
        // Start-up must still succeed after it.
        suite.dialogs.answer(MsgAnswer::Ok);
        QVERIFY(startUp(*suite.forms));
        QCOMPARE(suite.dialogs.boxes.size(), 1);
        const MessageBoxRecord box = suite.dialogs.boxes.first();
        QCOMPARE(box.icon, MsgIcon::Critical);
        // The row's reason is set into the middle of the message, so it has no full stop of its
        // own.
        QCOMPARE(box.text, QStringLiteral("This copy of TW Hexaloom is damaged or has been edited: two of its programs "
                                          "were registered in one place.\r\"Clashing Program\" was left out, since ") +
                               why + QStringLiteral(".\rEvery other program works as before."));
        Form *main = suite.forms->find(frmMDI::kName);
        QVERIFY(main);
        // All buttons of the main window are searched, not just the one at the clashing index, so
        // the refused program cannot turn up elsewhere.
        for (const QPushButton *button : main->findChildren<QPushButton *>())
            QVERIFY2(button->text() != clash.caption(), qPrintable(button->objectName()));
    }
};

// The tests build real widgets, which need the application object that this macro creates.
QTEST_MAIN(TestPrograms)
#include "tst_programs.moc"
