// Start-up, the update reminder, page addresses, the About window and the end of the suite.
#include "FakeServices.h"
#include "frmMDI.h"
#include "frmNagScreen2.h"
#include "StandInForms.h"

#include "frmAbout.h"
#include "Icons.h"
#include "Label.h"
#include "modHelp.h"
#include "Startup.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

using namespace hexaloom;
using namespace hexaloom::test;

namespace {
// Holds a date as ISO text. The tests seed it to make the question due, or leave it out for a
// first run.
const QString kDurationKey = QStringLiteral("TWFreeHexaloom/Settings/Duration");
// Compared character for character, the \r between the two sentences included, so the wording here
// and in modHelp has to change together.
const QString kUpdateQuestion =
    QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?");
} // namespace

// Each test builds a FakeSuite of its own, so stored settings, the clock, queued answers and
// recorded boxes do not carry over to the next test or data row.
class TestModHelp : public QObject {
    Q_OBJECT

private slots:
    // The rows pin the edge of the fortnight in both directions: 14 days off is silent, 15 days
    // off asks. The column "yes" counts only where "asks" is true.
    void remindUpdate_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("stored"); // "none": no value
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("after"); // "today", or the value that stays

        // A fixed day keeps the literal dates below at a known distance: 2025-12-16 is 365 days
        // back.
        const QDate today(2026, 12, 16);
        const auto iso = [](const QDate &d) { return d.toString(Qt::ISODate); };
        // With nothing stored there is no question, but today is written, so the fortnight starts
        // to count from the first run.
        QTest::newRow("first run") << today << "none" << false << false << "today";
        QTest::newRow("same day") << today << iso(today) << false << false << iso(today);
        // A date within the fortnight stays as it was. Were it moved to today at each start,
        // someone who starts the program daily would not be asked again.
        QTest::newRow("yesterday") << today << iso(today.addDays(-1)) << false << false << iso(today.addDays(-1));
        QTest::newRow("14 days back") << today << iso(today.addDays(-14)) << false << false << iso(today.addDays(-14));
        QTest::newRow("14 days ahead") << today << iso(today.addDays(14)) << false << false << iso(today.addDays(14));
        QTest::newRow("15 days back, No") << today << iso(today.addDays(-15)) << true << false << "today";
        QTest::newRow("15 days back, Yes") << today << iso(today.addDays(-15)) << true << true << "today";
        // A stored date can lie ahead when the clock has been set back. The distance counts
        // without its sign, so 2026-12-31 against 2026-12-16 is 15 days and asks.
        QTest::newRow("15 days ahead, No") << today << iso(today.addDays(15)) << true << false << "today";
        QTest::newRow("15 days ahead, Yes") << today << iso(today.addDays(15)) << true << true << "today";
        QTest::newRow("a year back") << today << "2025-12-16" << true << false << "today";
        // Calendar days across a short month: 1 March 2027 back to 14 and 15 February.
        QTest::newRow("February, 15 days") << QDate(2027, 3, 1) << "2027-02-14" << true << false << "today";
        // Counting every month as 30 days would make this distance 16 and ask; the real one is 14.
        QTest::newRow("February, 14 days") << QDate(2027, 3, 1) << "2027-02-15" << false << false << "2027-02-15";
        // Text that does not read as an ISO date neither asks nor is replaced. The last of these
        // rows, 2026-02-30, has the right shape but names no day, so it is treated the same way.
        QTest::newRow("unreadable") << today << "16/12/2026" << false << false << "16/12/2026";
        QTest::newRow("not a date at all") << today << "soon" << false << false << "soon";
        QTest::newRow("impossible date") << today << "2026-02-30" << false << false << "2026-02-30";
    }

    // Runs the reminder once against a stored date and checks all it can leave behind: the box,
    // the setting, the number of writes and the page opened.
    void remindUpdate()
    {
        QFETCH(QDate, today);
        QFETCH(QString, stored);
        QFETCH(bool, asks);
        QFETCH(bool, yes);
        QFETCH(QString, after);

        FakeSuite suite;
        suite.clock.date = today;
        // "none" leaves the key absent instead of storing an empty text, as on a first run.
        if (stored != QLatin1String("none"))
            suite.settings.values.insert(kDurationKey, stored);
        // The answer is queued before the call, because the box is put up and answered inside it.
        if (asks)
            suite.dialogs.answer(yes ? MsgAnswer::Yes : MsgAnswer::No);

        modHelp::RemindUpdate(suite.services);

        // A failed comparison leaves the test here, so first() below is not reached with an empty
        // list.
        QCOMPARE(suite.dialogs.boxes.size(), asks ? 1 : 0);
        if (asks) {
            const MessageBoxRecord box = suite.dialogs.boxes.first();
            QCOMPARE(box.text, kUpdateQuestion);
            QCOMPARE(box.icon, MsgIcon::Information);
            QCOMPARE(box.buttons, MsgButtons::YesNo);
            QCOMPARE(box.title, QStringLiteral("TW Hexaloom"));
        }
        const QString expected = after == QLatin1String("today") ? today.toString(Qt::ISODate) : after;
        QCOMPARE(suite.settings.values.value(kDurationKey), expected);
        // The value alone cannot show whether it was left or rewritten: in the row "same day" both
        // give the same text. Only the count of writes, 0 there, tells them apart.
        QCOMPARE(suite.settings.writes, after == QLatin1String("today") ? 1 : 0);
        // In the rows that do not ask, "yes" is false, so this also checks that no page opens
        // without a question.
        QCOMPARE(suite.browser.opened,
                 yes ? QStringList{modHelp::address(suite.services, modHelp::Page::DownloadPage)} : QStringList{});
    }

    // Walks one suite through 15 days with the fake clock. Only two answers are queued, one before
    // each call that should ask, and the running count of boxes shows that the calls between them
    // stay silent.
    void reminderAsksOnceAFortnight()
    {
        // Asked and answered No at start-up; the start window the same day does not ask again.
        FakeSuite suite;
        // The question is due only if the fake clock starts more than 14 days away from this date.
        suite.settings.values.insert(kDurationKey, QStringLiteral("2026-11-01"));
        suite.dialogs.answer(MsgAnswer::No);
        // This call asks and stores the clock's day even though the answer is No; the next one
        // finds a distance of 0 and stays silent.
        modHelp::RemindUpdate(suite.services);
        modHelp::RemindUpdate(suite.services);
        // Exactly 14 days after the stored day: still silent, and the stored day does not move.
        suite.clock.date = suite.clock.date.addDays(14);
        modHelp::RemindUpdate(suite.services);
        QCOMPARE(suite.dialogs.boxes.size(), 1);
        // Because the silent call left the stored day alone, one more day makes 15 and the
        // question comes again.
        suite.clock.date = suite.clock.date.addDays(1);
        suite.dialogs.answer(MsgAnswer::No);
        modHelp::RemindUpdate(suite.services);
        QCOMPARE(suite.dialogs.boxes.size(), 2);
    }

    // Checks the built-in addresses first, then stores one of its own. The order matters, since
    // the stored address changes what address() returns for the same suite from then on.
    void pageAddresses()
    {
        FakeSuite suite;
        // A null path means that only scheme and host are checked. An empty path is a real demand:
        // the address must end at the host, and even a closing slash would fail.
        const struct {
            modHelp::Page page;
            const char *path;
        } pages[] = {
            {modHelp::Page::OnlineHelpPage, "/tw-free-hexaloom-help.html"},
            {modHelp::Page::HomePage, ""},
            {modHelp::Page::DownloadPage, "/download-tw-free-hexaloom.html"},
            {modHelp::Page::CoBrandPage, "/co-brand.html"},
            {modHelp::Page::FullBrandPage, "/fully-branded.html"},
            {modHelp::Page::SoftwareCataloguePage, nullptr},
            {modHelp::Page::ReferAFriendPage, nullptr},
            {modHelp::Page::SuiteSitePage, ""},
        };
        for (const auto &p : pages) {
            const QUrl url(modHelp::address(suite.services, p.page));
            QVERIFY2(url.isValid() && url.scheme() == QLatin1String("https"), qPrintable(url.toString()));
            QVERIFY2(url.host().endsWith(QLatin1String(".example")), qPrintable(url.toString()));
            if (p.path)
                QCOMPARE(url.path(), QString::fromLatin1(p.path));
        }
        // The suite's pages share its own site.
        const QString suiteSite = modHelp::address(suite.services, modHelp::Page::SuiteSitePage);
        // A plain comparison of text: the page's address must begin with the whole site address,
        // scheme included.
        QVERIFY(modHelp::address(suite.services, modHelp::Page::OnlineHelpPage).startsWith(suiteSite));
        QVERIFY(modHelp::address(suite.services, modHelp::Page::DownloadPage).startsWith(suiteSite));

        // A stored address wins over the built-in one.
        suite.settings.values.insert(QStringLiteral("TWFreeHexaloom/Pages/DownloadPage"),
                                     QStringLiteral("https://mirror.example/get.html"));
        // The same page was asked for above and gave the built-in address, so the setting has to
        // be looked up at each call and not remembered.
        QCOMPARE(modHelp::address(suite.services, modHelp::Page::DownloadPage),
                 QStringLiteral("https://mirror.example/get.html"));
        // An address that has no scheme comes back unchanged, so applying this twice does no harm.
        QCOMPARE(modHelp::withoutScheme(QStringLiteral("https://www.x.example")), QStringLiteral("www.x.example"));
        QCOMPARE(modHelp::withoutScheme(QStringLiteral("www.x.example")), QStringLiteral("www.x.example"));
    }

    void aPageThatCannotOpenIsSaid_data()
    {
        QTest::addColumn<bool>("failing");
        QTest::addColumn<QString>("address");
        QTest::newRow("opened: nothing to say") << false << "https://www.tallowinforum.example";
        QTest::newRow("not opened") << true << "https://www.tallowinforum.example";
        // The query holds an escaped @ as %40. Both the address handed to the browser and the one
        // shown in the box must keep it as written, not decoded.
        QTest::newRow("not opened, a referral") << true << "https://r.example/taf.php?taf1=Ada&taf2=a%40b.example";
    }

    // Opens one address with a browser that works or fails and expects a box only for the failure.
    void aPageThatCannotOpenIsSaid()
    {
        QFETCH(bool, failing);
        QFETCH(QString, address);
        FakeSuite suite;
        suite.browser.failing = failing;
        // An answer is queued only where a box is expected; the count of boxes below is 0 in the
        // other case.
        if (failing)
            suite.dialogs.answer(MsgAnswer::Ok);

        modHelp::OpenWebPage(suite.services, address);

        // The fake records the attempt even when it is set to fail, so the address is checked in
        // both cases.
        QCOMPARE(suite.browser.opened, QStringList{address});
        QCOMPARE(suite.dialogs.boxes.size(), failing ? 1 : 0);
        if (failing) {
            const MessageBoxRecord box = suite.dialogs.boxes.first();
            // The address on a line of its own, whole, to be copied.
            QVERIFY2(box.text.split(QLatin1Char('\r')).contains(address), qPrintable(box.text));
            QCOMPARE(box.buttons, MsgButtons::Ok);
            QCOMPARE(box.title, QStringLiteral("TW Hexaloom"));
        }
    }

    // Opens the window through ShowAbout, as the program does. The onModal function plays the user
    // while the window is up and notes what it finds; the comparisons wait until ShowAbout has
    // returned.
    void aboutWindow()
    {
        FakeSuite suite;
        QStringList results;
        // The findings are collected instead of compared on the spot, because a failing QCOMPARE
        // returns without a value, which a function returning int cannot do.
        suite.dialogs.onModal = [&](QDialog &dialog) {
            dialog.show();
            // Focus and key presses depend on an active window. If it does not become active, the
            // list stays empty and the comparison after the call fails.
            if (!QTest::qWaitForWindowActive(&dialog))
                return -1;
            // Modal: the window that opened it takes no input meanwhile.
            results.append(dialog.windowModality() == Qt::ApplicationModal ? "modal" : "modeless");
            auto *home = dialog.findChild<Label *>(QStringLiteral("lblHomePage"));
            results.append(home->text());
            QTest::mouseClick(home, Qt::LeftButton);
            // This label leads to FullBrandPage, not to CoBrandPage, as the list of opened
            // addresses below expects.
            QTest::mouseClick(dialog.findChild<Label *>(QStringLiteral("lblCobrand")), Qt::LeftButton);
            auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("cmdOK"));
            results.append(ok->hasFocus() ? "OK has focus" : "focus elsewhere");
            // Three findings are in by now (modality, link text, focus), so Escape is the key
            // sent.
            QTest::keyClick(&dialog, results.size() == 3 ? Qt::Key_Escape : Qt::Key_Return);
            results.append(dialog.isVisible() ? "still open" : "closed");
            return dialog.result();
        };

        modHelp::ShowAbout(*suite.forms);

        const QString home = modHelp::address(suite.services, modHelp::Page::HomePage);
        QCOMPARE(results, (QStringList{"modal", "Click here to visit " + home, "OK has focus", "closed"}));
        QCOMPARE(suite.dialogs.modals, QStringList{"frmAbout"});
        // The order follows the two clicks: the home page first, then the branding page.
        QCOMPARE(suite.browser.opened,
                 (QStringList{home, modHelp::address(suite.services, modHelp::Page::FullBrandPage)}));
    }

    // An empty address means that nothing is stored, so the built-in one applies.
    void aboutLinkStaysInsideTheWindow_data()
    {
        QTest::addColumn<QString>("home");
        QTest::newRow("built-in address") << QString();
        QTest::newRow("short address") << "https://a.example";
        QTest::newRow("long address") << "https://www.a-rather-long-forum-name-for-mystics.example/index";
    }

    // Builds the window without showing it, so the link must already be fitted when the
    // constructor returns.
    void aboutLinkStaysInsideTheWindow()
    {
        QFETCH(QString, home);
        FakeSuite suite;
        if (!home.isEmpty())
            suite.settings.values.insert(QStringLiteral("TWFreeHexaloom/Pages/HomePage"), home);
        frmAbout about(*suite.forms);
        auto *link = about.findChild<Label *>(QStringLiteral("lblHomePage"));
        const QString caption = "Click here to visit " + modHelp::address(suite.services, modHelp::Page::HomePage);
        // Shown whole, or, when too long for the window, shortened with the whole as its tip.
        QTextDocument tip;
        // The tip may be rich text. Reading it through a document drops the markup and leaves
        // plain text to compare with the caption.
        tip.setHtml(link->toolTip());
        QVERIFY(link->text() == caption || tip.toPlainText() == caption);
        // Only the long address has to be shortened; the built-in one may pass either way.
        if (home.contains(QLatin1String("long")))
            QVERIFY(link->text() != caption);
        QVERIFY(link->x() >= 0);
        // right() is the last pixel inside the link, x + width - 1, so in a window 400 wide a
        // right edge of 399 still fits and 400 does not.
        QVERIFY2(link->geometry().right() < about.width(), qPrintable(QString::number(link->geometry().right())));
        if (home == QLatin1String("https://a.example"))
            QCOMPARE(link->x(), px(2640)); // where it is designed to stand when it fits
    }

    // Every About window shows the one suite icon: a new icon built at each
    // opening put another picture into the toolkit's cache every time.
    void aboutShowsTheSameIconEachTime()
    {
        FakeSuite suite;
        qint64 first = 0;
        for (int i = 0; i < 3; ++i) {
            frmAbout about(*suite.forms);
            // Copies of one pixmap share a cache key, while a newly built one gets another, so
            // equal keys mean the same picture.
            const qint64 key = about.findChild<QLabel *>(QStringLiteral("Picture1"))->pixmap().cacheKey();
            if (i == 0)
                first = key;
            // The first pass compares the key with itself; the second and third do the work. Each
            // window is destroyed at the end of its pass, so the icon has to outlive it.
            QCOMPARE(key, first);
        }
        QCOMPARE(suiteIcon().cacheKey(), suiteIcon().cacheKey());
    }

    void aboutClosesWithEnterEscapeAndOK_data()
    {
        QTest::addColumn<int>("how"); // 0 Enter, 1 Escape, 2 click on OK
        QTest::newRow("Enter") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("OK") << 2;
    }

    // Shows the window directly, without ShowAbout, so that each way of closing it can be tried
    // alone.
    void aboutClosesWithEnterEscapeAndOK()
    {
        QFETCH(int, how);
        FakeSuite suite;
        frmAbout about(*suite.forms);
        about.show();
        // Waits for activation so that the window has the keyboard before a key is sent.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        if (how == 0)
            QTest::keyClick(&about, Qt::Key_Return);
        else if (how == 1)
            QTest::keyClick(&about, Qt::Key_Escape);
        else
            QTest::mouseClick(about.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QVERIFY(!about.isVisible());
    }

    // A second copy must stop before anything else happens: one box, one request to end, no window
    // loaded, no setting written and no page opened.
    void startUpRefusesASecondCopy()
    {
        FakeSuite suite;
        registerShellForms(*suite.forms);
        suite.instance.another = true;
        suite.dialogs.answer(MsgAnswer::Ok);

        QVERIFY(!startUp(*suite.forms));

        QCOMPARE(suite.dialogs.boxes.size(), 1);
        const MessageBoxRecord box = suite.dialogs.boxes.first();
        QCOMPARE(box.text, QStringLiteral("Application is already running"));
        QCOMPARE(box.icon, MsgIcon::Information);
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.title, QStringLiteral("TW Hexaloom"));
        // The fake counts requests to end instead of ending the process, which is why the test can
        // go on to check the rest.
        QCOMPARE(suite.environment.ends, 1);
        QVERIFY(suite.forms->loaded().isEmpty());
        QCOMPARE(suite.settings.writes, 0); // the reminder did not run
        QVERIFY(suite.browser.opened.isEmpty());
    }

    // Makes the reminder due and answers Yes, then checks the order of question and window as well
    // as the final state of both.
    void startUpRemindsThenShowsTheMainWindowMaximized()
    {
        FakeSuite suite;
        registerShellForms(*suite.forms);
        suite.settings.values.insert(kDurationKey, QStringLiteral("2026-11-01"));
        QStringList order;
        // The question comes before any window.
        connect(suite.forms, &Forms::formLoaded, this, [&](const QString &name) {
            // The number of boxes is taken at the moment of loading. Had the window come before
            // the question, the entry would read "after 0 box".
            order.append(QStringLiteral("load %1 after %2 box").arg(name).arg(suite.dialogs.boxes.size()));
        });
        suite.dialogs.answer(MsgAnswer::Yes);

        QVERIFY(startUp(*suite.forms));

        QCOMPARE(suite.dialogs.boxes.size(), 1);
        QCOMPARE(suite.browser.opened, QStringList{modHelp::address(suite.services, modHelp::Page::DownloadPage)});
        // The list holds a single entry, so this also checks that start-up loads no other window.
        QCOMPARE(order, QStringList{"load frmMDI after 1 box"});
        Form *main = suite.forms->find(frmMDI::kName);
        QVERIFY(main);
        QVERIFY(main->isVisible());
        QVERIFY(main->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(suite.environment.ends, 0);
    }

    // With no date stored, start-up puts no box in the way and still records the day, so the next
    // reminder has a date to count from.
    void startUpFirstRunAsksNothing()
    {
        FakeSuite suite;
        registerShellForms(*suite.forms);
        QVERIFY(startUp(*suite.forms));
        QVERIFY(suite.dialogs.boxes.isEmpty());
        QCOMPARE(suite.settings.values.value(kDurationKey), suite.clock.date.toString(Qt::ISODate));
    }

    // With the main window loaded, the other windows are closed by it, which their logged reason
    // MainClosing shows. The main window starts to close first but is gone last, after its
    // children.
    void endProgramUnloadsEveryWindowInOrderThenEnds()
    {
        FakeSuite suite;
        QStringList log;
        registerStandIns(*suite.forms, log);
        registerShellForms(*suite.forms);
        QVERIFY(suite.forms->load(frmMDI::kName));
        for (const char *name : {"frmIChingTarotStart", "frmIChingNumerologyMain", "frmIChingAstrologyMain"})
            QVERIFY(suite.forms->show(QString::fromLatin1(name)));
        // The main window, loaded first, goes first and closes its children in its own order.
        log.clear();
        // Noting the count of ends with each window proves the order: ends=0 on all four lines
        // means that the process is ended only after the last window has gone.
        QObject::connect(suite.forms, &Forms::formUnloaded, suite.forms, [&](const QString &name) {
            log.append(QStringLiteral("gone:%1 ends=%2").arg(name).arg(suite.environment.ends));
        });

        modHelp::EndProgram(*suite.forms);

        QCOMPARE(log, (QStringList{"unload:frmIChingAstrologyMain:MainClosing", "gone:frmIChingAstrologyMain ends=0",
                                   "unload:frmIChingNumerologyMain:MainClosing", "gone:frmIChingNumerologyMain ends=0",
                                   "unload:frmIChingTarotStart:MainClosing", "gone:frmIChingTarotStart ends=0",
                                   "gone:frmMDI ends=0"}));
        QCOMPARE(suite.environment.ends, 1);
        // Nothing loads once the suite is ending: no farewell window.
        QVERIFY(!suite.forms->isLoaded(frmNagScreen2::kName));
        // This same window could be shown before the end, so the refusal comes from the suite's
        // ending and not from an unknown name.
        QVERIFY(!suite.forms->load(QStringLiteral("frmIChingTarotStart")));
    }

    // No main window is loaded here, so EndProgram unloads the windows itself, in the order they
    // were loaded, and the logged reason is EndProgram.
    void endProgramTakesWindowsInLoadOrder()
    {
        FakeSuite suite;
        QStringList log;
        registerStandIns(*suite.forms, log);
        for (const char *name : {"frmIChingTarotStart", "FrmIChingTarotMain", "frmIChingTarotDisplay"})
            QVERIFY(suite.forms->load(QString::fromLatin1(name)));
        // One window fails while unloading; the others still go and the process still ends.
        suite.forms->find<StandInForm>(QStringLiteral("frmIChingTarotStart"))->throwOnUnload = true;
        // Drops whatever was logged while loading, so only the unloading is compared.
        log.clear();
        modHelp::EndProgram(*suite.forms);
        QCOMPARE(log, (QStringList{"unload:frmIChingTarotStart:EndProgram", "unload:FrmIChingTarotMain:EndProgram",
                                   "unload:frmIChingTarotDisplay:EndProgram"}));
        // The window that throws is the first in line, so the two entries after it and this count
        // show that the failure stops neither the loop nor the end.
        QCOMPARE(suite.environment.ends, 1);
    }
};

// QTEST_MAIN creates the application object that the windows need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestModHelp)
#include "tst_modhelp.moc"
