// The main window: program switching, the chooser panel, hover underlines,
// layout, menus, links and closing into the farewell window.
#include "FakeServices.h"
#include "frmNagScreen2.h"
#include "StandInForms.h"
#include "TestHelpers.h"

#include "frmMDI.h"
#include "Label.h"
#include "modHelp.h"
#include "Startup.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace hexaloom;
using namespace hexaloom::test;

namespace {
// Unloaded windows wait for a deferred delete, which needs an event loop to come round. Tests call
// this before they check that a window or its frame is really gone.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closing can log other things between the unloads, so this keeps just the unload entries, in
// their original order, for comparison with a full expected list.
QStringList unloadsOf(const QStringList &log)
{
    QStringList unloads;
    for (const QString &entry : log) {
        if (entry.startsWith(QLatin1String("unload:")))
            unloads.append(entry);
    }
    return unloads;
}

// The seven program windows in the order every switch closes them.
QStringList allSevenUnloaded(const QString &cause)
{
    QStringList expected;
    for (const char *name :
         {"frmIChingAstrologyMain", "frmIChingNumerologyMain", "FrmIChingSoftwareMain", "frmIChingSoftwareStart",
          "frmIChingTarotDisplay", "FrmIChingTarotMain", "frmIChingTarotStart"})
        expected.append(QStringLiteral("unload:%1:%2").arg(QString::fromLatin1(name), cause));
    return expected;
}
} // namespace

class TestFrmMDI : public QObject {
    Q_OBJECT

private:
    struct Suite {
        FakeSuite fakes;
        QStringList log;
        // The registry can unload this window, after which the pointer dangles. The closing test
        // keeps a QPointer beside it for that reason.
        frmMDI *main = nullptr;
        // The default of 1280 * 15 gives 19200 twips, a screen 1280 pixels wide.
        explicit Suite(bool withPrograms = true, int screenWidthTwips = 1280 * 15)
        {
            // The width must be in place before the load at the end, because the layout tests read
            // positions straight after construction, without showing the window.
            fakes.environment.screenWidth = screenWidthTwips;
            registerShellForms(*fakes.forms);
            // Without the programs' windows, their buttons and links are still there.
            if (withPrograms)
                registerStandIns(*fakes.forms, log);
            else
                registerStandInPrograms(*fakes.forms);
            main = fakes.forms->load<frmMDI>(frmMDI::kName);
        }
        Forms &forms() { return *fakes.forms; }
        QWidget *picMain() { return main->findChild<QWidget *>(QStringLiteral("picMain")); }
        // Captions are found by object name with the index in it. Indexes 0 to 2 are the headings,
        // 3 to 6 the program links.
        Label *caption(int index) { return main->findChild<Label *>(QStringLiteral("lblCaption_%1").arg(index)); }
    };

private slots:
    void programOpensFromButtonOrLink_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("isButton");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("lines");
        // The log entry expected after the show, or a null string for the windows that are not
        // started again.
        QTest::addColumn<QString>("startAgain");

        const QString reading = QStringLiteral("startAgain:FrmIChingSoftwareMain:empty");
        const QString tarot = QStringLiteral("startAgain:FrmIChingTarotMain:filled");
        QTest::newRow("button 0 astrology") << "cmdSelectOption_0" << true << "frmIChingAstrologyMain"
                                            << "none" << QString();
        QTest::newRow("button 1 numerology") << "cmdSelectOption_1" << true << "frmIChingNumerologyMain"
                                             << "none" << QString();
        QTest::newRow("button 2 reading") << "cmdSelectOption_2" << true << "FrmIChingSoftwareMain"
                                          << "empty" << reading;
        QTest::newRow("button 3 tarot") << "cmdSelectOption_3" << true << "FrmIChingTarotMain"
                                        << "filled" << tarot;
        // Links are numbered three higher than their buttons because the headings come first: link
        // 3 opens what button 0 opens, link 6 what button 3 opens.
        QTest::newRow("link 3 astrology") << "lblCaption_3" << false << "frmIChingAstrologyMain"
                                          << "none" << QString();
        QTest::newRow("link 4 numerology") << "lblCaption_4" << false << "frmIChingNumerologyMain"
                                           << "none" << QString();
        QTest::newRow("link 5 reading") << "lblCaption_5" << false << "FrmIChingSoftwareMain"
                                        << "empty" << reading;
        QTest::newRow("link 6 tarot") << "lblCaption_6" << false << "FrmIChingTarotMain"
                                      << "filled" << tarot;
    }

    void programOpensFromButtonOrLink()
    {
        QFETCH(QString, control);
        QFETCH(bool, isButton);
        QFETCH(QString, window);
        QFETCH(QString, lines);
        QFETCH(QString, startAgain);

        Suite suite(true, 19200);
        suite.main->show();
        // Links are clicked with simulated mouse events at their centre, so the main window has to
        // be on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(suite.main));
        if (isButton)
            PRESS(suite.main, control);
        else
            QTest::mouseClick(suite.main->findChild<Label *>(control), Qt::LeftButton);

        QVERIFY(suite.picMain()->isHidden());
        // find looks the window up without loading it, so a null here means that the button or
        // link did not open it; load would have hidden the failure by creating it.
        auto *opened = suite.forms().find<StandInForm>(window);
        QVERIFY(opened);
        // The hosted window keeps the standard colours, not the black around it.
        QCOMPARE(opened->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
        QCOMPARE(opened->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
        // A child of the main window's client area, centred at its top.
        auto *frame = qobject_cast<QMdiSubWindow *>(opened->parentWidget());
        QVERIFY(frame);
        QCOMPARE(frame->mdiArea(), suite.main->mdiArea());
        QCOMPARE(opened->topTwips(), 0);
        // Centring uses the screen width given to the suite, not the width of the window: a
        // program 9000 twips wide would start at (19200 - 9000) / 2 = 5100.
        QCOMPARE(opened->leftTwips(), (19200 - opened->widthTwips()) / 2);

        // Nothing was open, so the switch unloaded nothing; the reading windows start again.
        // The I Ching reading's twelve lines are emptied before it shows.
        QStringList expected = {QStringLiteral("load:") + window, QStringLiteral("show:%1:%2").arg(window, lines)};
        if (!startAgain.isEmpty())
            expected.append(startAgain);
        QCOMPARE(suite.log, expected);
        // Program links share the Label class with the links that lead to web pages, so this makes
        // sure that opening a program does not also open a page.
        QVERIFY(suite.fakes.browser.opened.isEmpty());
    }

    void switchClosesEveryProgramWindowInOrder()
    {
        Suite suite;
        suite.main->show();
        // Tarot open with its viewer and start window, loaded in another order.
        for (const char *name :
             {"frmIChingTarotStart", "FrmIChingTarotMain", "frmIChingTarotDisplay", "frmIChingSoftwareStart",
              "FrmIChingSoftwareMain", "frmIChingNumerologyMain", "frmIChingAstrologyMain"})
            QVERIFY(suite.forms().show(QString::fromLatin1(name)));
        // The window about to be replaced has the same name as its successor, so a lookup by name
        // could not tell them apart afterwards. The QPointer follows the old object itself.
        QPointer<Form> oldAstrology = suite.forms().find(QStringLiteral("frmIChingAstrologyMain"));
        // The windows above were opened through the registry and not from the chooser, so the
        // panel is put by hand into the state a chosen program leaves it in.
        suite.picMain()->hide();
        // Drops the entries of the seven shows above, so that the log starts with the switch.
        suite.log.clear();

        PRESS(suite.main, "cmdSelectOption_0");

        QStringList expected = allSevenUnloaded(QStringLiteral("Switch"));
        expected << QStringLiteral("load:frmIChingAstrologyMain") << QStringLiteral("show:frmIChingAstrologyMain:none");
        // Every old window is unloaded before the new one loads. The chosen program is no
        // exception: its own open window is closed too and then loaded afresh.
        QCOMPARE(suite.log, expected);
        // A program that closes brings the chooser back, so the panel has to be hidden again once
        // the switch has closed seven of them.
        QVERIFY(suite.picMain()->isHidden());
        flushDeletes();
        QVERIFY(!oldAstrology);                     // a fresh window, not the old one
        QCOMPARE(suite.forms().loaded().size(), 2); // the main window and the one program window
        // The old frames leave the area when their deferred deletes are carried out, so this count
        // is taken after the flush.
        QCOMPARE(suite.main->mdiArea()->subWindowList().size(), 1);
    }

    void readingTwiceGivesAFreshWindowWithEmptyLines()
    {
        Suite suite;
        suite.main->show();
        PRESS(suite.main, "cmdSelectOption_2");
        // Watches the first window, so that the second press can be shown to destroy it and not to
        // reuse it under the same name.
        QPointer<StandInForm> first = suite.forms().find<StandInForm>(QStringLiteral("FrmIChingSoftwareMain"));
        QVERIFY(first);
        // The earlier reading leaves text in its lines.
        first->findChild<QLabel *>(QStringLiteral("Label7"))->setText(QStringLiteral("old"));
        // The second press is judged by its own entries, from the unload of the first window
        // onwards.
        suite.log.clear();

        PRESS(suite.main, "cmdSelectOption_2");
        flushDeletes();
        QVERIFY(!first);
        // The text put into Label7 above would not count as empty. The "empty" in the show entry
        // therefore belongs to a new window, or to lines cleared before the show.
        QCOMPARE(suite.log, (QStringList{QStringLiteral("unload:FrmIChingSoftwareMain:Switch"),
                                         QStringLiteral("load:FrmIChingSoftwareMain"),
                                         QStringLiteral("show:FrmIChingSoftwareMain:empty"),
                                         QStringLiteral("startAgain:FrmIChingSoftwareMain:empty")}));
    }

    void headingsOnlyCloseProgramWindows_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("welcome") << 0;
        QTest::newRow("description") << 1;
        QTest::newRow("programs heading") << 2;
    }

    void headingsOnlyCloseProgramWindows()
    {
        QFETCH(int, index);
        Suite suite;
        suite.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(suite.main));
        // The window is loaded but not shown, which is enough for a heading to close it: what
        // counts is whether it is loaded, not whether it can be seen.
        QVERIFY(suite.forms().load(QStringLiteral("frmIChingNumerologyMain")));
        suite.log.clear();

        QTest::mouseClick(suite.caption(index), Qt::LeftButton);

        // The whole log is compared, so a heading that opened a program after closing the old one
        // would fail through the extra load and show entries.
        QCOMPARE(suite.log, QStringList{QStringLiteral("unload:frmIChingNumerologyMain:Switch")});
        QVERIFY(!suite.picMain()->isHidden());
        // The one form left is the main window itself.
        QCOMPARE(suite.forms().loaded().size(), 1);
        QVERIFY(suite.fakes.browser.opened.isEmpty());
    }

    void aProgramNotInTheBuildOpensNothing()
    {
        // With false the programs are known to the shell but have no window behind them, so each
        // button leads to a load that gives nothing.
        Suite suite(false);
        for (int index = 0; index < 4; ++index)
            PRESS(suite.main, QStringLiteral("cmdSelectOption_%1").arg(index));
        // isHidden tells whether the panel itself was hidden. The main window is not shown in this
        // test, so isVisible would be false whatever the button did. The panel must stay, or the
        // user would face an empty area.
        QVERIFY(!suite.picMain()->isHidden());
        QCOMPARE(suite.forms().loaded().size(), 1);
        QVERIFY(suite.main->mdiArea()->subWindowList().isEmpty());
    }

    void aProgramClosingOnItsOwnBringsBackTheChooser()
    {
        Suite suite;
        PRESS(suite.main, "cmdSelectOption_1");
        QVERIFY(suite.picMain()->isHidden());
        // The program is unloaded directly, not through a button of the main window, so the main
        // window has to notice the unload and bring its panel back by itself.
        suite.forms().unload(QStringLiteral("frmIChingNumerologyMain"), CloseCause::Exit);
        QVERIFY(!suite.picMain()->isHidden());

        // The buttons keep working in both states.
        PRESS(suite.main, "cmdSelectOption_3");
        QVERIFY(suite.picMain()->isHidden());
        QVERIFY(suite.forms().isLoaded(QStringLiteral("FrmIChingTarotMain")));
        // This press comes while the Tarot window is open, so it takes the switching path, while
        // the one before started from the bare chooser.
        PRESS(suite.main, "cmdSelectOption_0");
        QVERIFY(!suite.forms().isLoaded(QStringLiteral("FrmIChingTarotMain")));
        QVERIFY(suite.forms().isLoaded(QStringLiteral("frmIChingAstrologyMain")));
        QVERIFY(suite.picMain()->isHidden());
    }

    void hoverUnderlinesOnlyTheProgramLinks()
    {
        Suite suite;
        suite.main->resize(1280, 900);
        suite.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(suite.main));
        // The colour is kept from before the mouse comes near, since hovering may change the
        // underline but not the colour.
        const QColor numerologyColour = suite.caption(4)->palette().color(QPalette::WindowText);
        // One mark for each caption, U for underlined, in index order: "----U--" means that
        // caption 4 alone is underlined. A single string shows at once which captions differ.
        const auto underlined = [&suite] {
            QString marks;
            for (int i = 0; i < 7; ++i)
                marks += suite.caption(i)->font().underline() ? QLatin1Char('U') : QLatin1Char('-');
            return marks;
        };
        // The move has to be delivered before the fonts are read, hence the processEvents call
        // straight after it.
        const auto moveOver = [](QWidget *widget) {
            QTest::mouseMove(widget, widget->rect().center());
            QCoreApplication::processEvents();
        };

        moveOver(suite.caption(4));
        QCOMPARE(underlined(), QStringLiteral("----U--"));
        QCOMPARE(suite.caption(4)->palette().color(QPalette::WindowText), numerologyColour);

        // Headings change nothing.
        moveOver(suite.caption(0));
        // A heading neither gains an underline nor clears the one left on caption 4. Passing from
        // a link to a heading is therefore not the same as leaving the link for the panel.
        QCOMPARE(underlined(), QStringLiteral("----U--"));
        moveOver(suite.caption(1));
        QCOMPARE(underlined(), QStringLiteral("----U--"));

        // The black panel clears every underline.
        QTest::mouseMove(suite.picMain(), QPoint(5, suite.picMain()->height() - 5));
        QCoreApplication::processEvents();
        QCOMPARE(underlined(), QStringLiteral("-------"));

        // Moving straight from one link to the next does not clear the one before, so the marks
        // add up to four. It takes a move over the panel to remove them.
        for (int i = 3; i <= 6; ++i)
            moveOver(suite.caption(i));
        QCOMPARE(underlined(), QStringLiteral("---UUUU"));
    }

    void layoutCentresOnTheScreen_data()
    {
        QTest::addColumn<int>("screen");
        // At 15 twips to the pixel the three widths are 1280, 1024 and 800 pixels.
        QTest::newRow("19200 twips") << 19200;
        QTest::newRow("15360 twips") << 15360;
        QTest::newRow("narrow 12000 twips") << 12000;
    }

    void layoutCentresOnTheScreen()
    {
        QFETCH(int, screen);
        Suite suite(true, screen);
        // Reads a widget's left edge in twips. Widgets sit on whole pixels, so the result is a
        // multiple of 15, and the expected values below are taken through px and back to match.
        const auto leftOf = [&suite](const char *name) {
            return twips(suite.main->findChild<QWidget *>(QString::fromLatin1(name))->x());
        };
        // The Exit button keeps 120 twips from the right edge: 19200 - (1335 + 120) = 17745.
        QCOMPARE(leftOf("cmdMdiExit"), px(screen - (1335 + 120)) * 15);
        if (screen == 19200)
            QCOMPARE(leftOf("cmdMdiExit"), 17745);
        QCOMPARE(leftOf("lblTallowinBanner"), px((screen - 9480) / 2) * 15);
        // Here the rounding matters: (12000 - 10935) / 2 is 532 in integer arithmetic, which is
        // not a multiple of 15, so a comparison in unrounded twips would fail.
        QCOMPARE(leftOf("picButtonContainer"), px((screen - 10935) / 2) * 15);
        for (int i = 0; i < 7; ++i) {
            Label *label = suite.caption(i);
            // Each label is centred by its actual width, so the layout has to size the labels
            // before it places them. A label resized later would be off centre until it is placed
            // again.
            QCOMPARE(label->x(), px((screen - twips(label->width())) / 2));
        }
        // Sized to their text, apart from the wrapping description.
        QCOMPARE(suite.caption(1)->width(), px(8055));
        QCOMPARE(suite.caption(5)->size(), suite.caption(5)->sizeHint());
    }

    void barsAndButtons()
    {
        Suite suite;
        suite.main->resize(1280, 900);
        suite.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(suite.main));
        QCOMPARE(suite.main->windowTitle(), QStringLiteral("TW Hexaloom v1.15"));
        const auto height = [&suite](const char *name) {
            return suite.main->findChild<QWidget *>(QString::fromLatin1(name))->height();
        };
        QCOMPARE(height("Picture6"), px(560));
        QCOMPARE(height("Picture1"), px(900));
        QCOMPARE(height("PicCoBrand"), px(735));
        // The chooser fills the space between the button bar and the promotion bar.
        QWidget *client = suite.main->client();
        // Each bar is rounded to pixels on its own, so the expected top is the sum of the two
        // rounded heights and not the rounded sum of the twips. mapTo makes the check independent
        // of how the panel is nested.
        QCOMPARE(suite.picMain()->mapTo(client, QPoint(0, 0)).y(), px(560) + px(900));
        QCOMPARE(suite.picMain()->height(), client->height() - px(560) - px(900) - px(735));
        // The chooser and the area for hosted windows fill the same rectangle. Hiding the panel
        // hands its whole space to the program window, and showing it takes the space back.
        QCOMPARE(suite.main->mdiArea()->geometry(), suite.picMain()->geometry());

        const QStringList captions = {"IChing Astrology", "IChing Numerology", "IChing Software", "IChing Tarot"};
        for (int i = 0; i < 4; ++i) {
            auto *button = suite.main->findChild<QPushButton *>(QStringLiteral("cmdSelectOption_%1").arg(i));
            QCOMPARE(button->text(), captions.at(i));
        }
        // A null pixmap means that the picture could not be loaded. The label would still exist
        // and merely look blank, so finding the widget is not enough.
        for (const char *icon : {"Picture2", "Picture3", "Picture4", "Picture5"})
            QVERIFY(!suite.main->findChild<QLabel *>(QString::fromLatin1(icon))->pixmap().isNull());
        QCOMPARE(suite.caption(5)->text(), QStringLiteral("IChing Software"));
        QCOMPARE(suite.caption(5)->palette().color(QPalette::WindowText), QColor(0x00, 0xFF, 0x00));
        QCOMPARE(suite.picMain()->palette().color(QPalette::Window), QColor(Qt::black));
        // The chooser is black, but the button bar has to keep the standard window colour, so the
        // black must not be inherited from a common parent.
        QCOMPARE(suite.main->findChild<QWidget *>(QStringLiteral("Picture1"))->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::Window));
        QCOMPARE(suite.main->findChild<QWidget *>(QStringLiteral("Picture6"))->palette().color(QPalette::Window),
                 QColor(0xC0, 0xC0, 0xFF));
    }

    void menus()
    {
        Suite suite;
        QStringList top;
        for (QAction *action : suite.main->menuBar()->actions())
            top.append(action->text());
        QCOMPARE(top, (QStringList{"&File", "&Help"}));
        // Make Money Online can never be chosen, so it is not shown.
        auto *makeMoney = suite.main->findChild<QAction *>(QStringLiteral("mkmoney"));
        QVERIFY(makeMoney);
        QCOMPARE(makeMoney->text(), QStringLiteral("Make Money &Online"));
        QVERIFY(!makeMoney->isEnabled());
        QVERIFY(!makeMoney->isVisible());

        // Separators are written as "-", so the comparison covers the grouping of the entries as
        // well as their texts and access keys.
        const auto entries = [&suite](const char *menu) {
            QStringList texts;
            for (QAction *action : suite.main->findChild<QMenu *>(QString::fromLatin1(menu))->actions())
                texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            return texts;
        };
        QCOMPARE(entries("mnuFile"), (QStringList{"&Journal...", "-", "E&xit"}));
        // actions() returns hidden entries too. As the lists are compared whole, they also show
        // that the hidden money entry is in neither of these menus.
        QCOMPARE(entries("mnuHelp"), (QStringList{"&Online Help", "&Visit Us Online", "-", "Check for Software &Update",
                                                  "-", "&About Software"}));
        QAction *money = suite.main->findChild<QAction *>(QStringLiteral("mkmoney"));
        QVERIFY(money);
        QVERIFY(!money->isEnabled());
    }

    void commandsAndLinksOpenTheirPages()
    {
        Suite suite;
        suite.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(suite.main));
        const Services &services = suite.fakes.services;
        // The expected addresses come from the same settings the window uses, so the list below
        // tests which page each control opens and not how its address is spelled.
        const auto page = [&services](modHelp::Page p) { return modHelp::address(services, p); };
        // A reference to the fake browser's list, so each page opened by a later step shows up in
        // it without another lookup.
        auto &opened = suite.fakes.browser.opened;

        CHOOSE(suite.main, "mnuOnline");
        CHOOSE(suite.main, "mnuVisit");
        // The update check runs with a Duration value already stored. It should open the download
        // page all the same and, as the write count shows, leave the settings untouched.
        suite.fakes.settings.values.insert(QStringLiteral("TWFreeHexaloom/Settings/Duration"),
                                           QStringLiteral("2026-01-01"));
        CHOOSE(suite.main, "mnuUpdate");
        QCOMPARE(suite.fakes.settings.writes, 0);
        QTest::mouseClick(suite.main->findChild<Label *>(QStringLiteral("lblTallowinBanner")), Qt::LeftButton);
        // The click lands near the corner of the bar, to show that the bar answers there and not
        // just on its text.
        QTest::mouseClick(suite.main->findChild<QWidget *>(QStringLiteral("Picture6")), Qt::LeftButton, {},
                          QPoint(4, 4));
        QTest::mouseClick(suite.main->findChild<Label *>(QStringLiteral("Label7")), Qt::LeftButton);
        // Pages are listed in the order of the steps above. The home page comes three times: from
        // the Visit entry, from the banner and from the bar.
        QCOMPARE(opened, (QStringList{page(modHelp::Page::OnlineHelpPage), page(modHelp::Page::HomePage),
                                      page(modHelp::Page::DownloadPage), page(modHelp::Page::HomePage),
                                      page(modHelp::Page::HomePage), page(modHelp::Page::FullBrandPage)}));
        // The list above takes both sides from modHelp, so an error in the addresses would cancel
        // out there. These endings are written out and would catch it.
        QVERIFY(opened.at(0).endsWith(QLatin1String("/tw-free-hexaloom-help.html")));
        QVERIFY(opened.at(2).endsWith(QLatin1String("/download-tw-free-hexaloom.html")));
        QVERIFY(opened.at(5).endsWith(QLatin1String("/fully-branded.html")));

        CHOOSE(suite.main, "mnuAbout");
        // The About window goes through the dialog service, whose fake records the name, so no
        // modal loop starts and blocks the test.
        QCOMPARE(suite.fakes.dialogs.modals, QStringList{"frmAbout"});
    }

    void bannerNamesTheHomePageSetting()
    {
        // Suite loads the main window in its constructor, which would be too early here: the
        // setting has to be stored before the load for the banner to name it.
        FakeSuite fakes;
        fakes.settings.values.insert(QStringLiteral("TWFreeHexaloom/Pages/HomePage"),
                                     QStringLiteral("https://forum.mystic.example"));
        registerShellForms(*fakes.forms);
        Form *main = fakes.forms->load(frmMDI::kName);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        auto *banner = main->findChild<Label *>(QStringLiteral("lblTallowinBanner"));
        // The banner shows the address without its scheme, while the click below opens the setting
        // exactly as it is stored.
        QCOMPARE(banner->text(), QStringLiteral("The Most Popular Online Mystic Forum. Best Resource For Everything "
                                                "Mystic. Visit forum.mystic.example Now"));
        QTest::mouseClick(banner, Qt::LeftButton);
        QCOMPARE(fakes.browser.opened, QStringList{"https://forum.mystic.example"});
    }

    void closingTheMainWindowShowsTheFarewell_data()
    {
        // Holds the object name of a button or menu entry, or the word "close" for the window's
        // own close box. The test picks the way of closing by this value.
        QTest::addColumn<QString>("how");
        QTest::newRow("Exit button") << "cmdMdiExit";
        QTest::newRow("File Exit") << "mnuExit";
        QTest::newRow("close box") << "close";
    }

    void closingTheMainWindowShowsTheFarewell()
    {
        QFETCH(QString, how);
        Suite suite;
        suite.fakes.random.draws.append(0.1f);
        suite.main->show();
        // Tarot is opened through the chooser and the other six through the registry, so that all
        // seven program windows are open when the main window closes.
        PRESS(suite.main, "cmdSelectOption_3");
        // Every program window open, loaded in another order than the closing one.
        for (const char *name : {"frmIChingTarotStart", "frmIChingTarotDisplay", "frmIChingSoftwareStart",
                                 "FrmIChingSoftwareMain", "frmIChingNumerologyMain", "frmIChingAstrologyMain"})
            QVERIFY(suite.forms().show(QString::fromLatin1(name)));
        // suite.main is not cleared when the window goes, so its destruction is watched through
        // this pointer instead.
        QPointer<frmMDI> main = suite.main;
        suite.log.clear();

        if (how == QLatin1String("cmdMdiExit"))
            PRESS(suite.main, how);
        else if (how == QLatin1String("mnuExit"))
            CHOOSE(suite.main, how);
        else
            QVERIFY(!suite.main->close()); // the window goes through its unload instead

        // All three ways of closing have to give the same seven unloads in the same order, with
        // MainClosing as the cause in place of the one used for a switch.
        QCOMPARE(unloadsOf(suite.log), allSevenUnloaded(QStringLiteral("MainClosing")));
        // The farewell has to be loaded already at this point, as a result of the closing; find
        // would not create it.
        Form *farewell = suite.forms().find(frmNagScreen2::kName);
        QVERIFY(farewell);
        QVERIFY(farewell->isVisible());
        QVERIFY(!farewell->parentWidget()); // a window of its own, not in the client area
        QVERIFY(!suite.forms().isLoaded(frmMDI::kName));
        // Nothing but the farewell is left in the registry, so closing it is the one thing that
        // remains for the suite to wait for.
        QCOMPARE(suite.forms().loaded(), QList<Form *>{farewell});
        QCOMPARE(suite.fakes.environment.ends, 0); // the suite goes on until the farewell closes
        flushDeletes();
        // The main window is out of the registry at once, but its object lives on until deferred
        // deletes are carried out. The Exit button needs that, as its click is still being handled
        // while its window unloads.
        QVERIFY(!main);
    }
};

QTEST_MAIN(TestFrmMDI)
#include "tst_frmmdi.moc"
