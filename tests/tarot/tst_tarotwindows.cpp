// The Tarot program's three windows, opened the way the main window opens them.
#include "CastRecord.h"
#include "frmIChingTarotDisplay.h"
#include "FrmIChingTarotMain.h"
#include "frmIChingTarotStart.h"
#include "TarotRecord.h"

#include "CardPictures.h"
#include "FakeServices.h"
#include "HexagramTable.h"
#include "Icons.h"
#include "Journal.h"
#include "modHelp.h"
#include "modTarotIChing.h"
#include "MultiLineTextBox.h"
#include "Reading.h"
#include "ReadingWindow.h"
#include "Startup.h"
#include "TarotCorrelation.h"
#include "TarotProgram.h"
#include "TarotTestSupport.h"
#include "TestHelpers.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace hexaloom;
using namespace hexaloom::tarot;
using namespace hexaloom::test;

namespace {

// Exercises the start window, the reading window and the card viewer one by one: their layout,
// their messages, and the cards handed from a cast to the viewer. Tests press the real controls,
// while message boxes, modal dialogs, coin tosses, browser and journal are fakes whose records are
// then compared. The windows share the card list and current position in modTarotIChing, which
// outlive them, so several tests check when that state changes and when it must not. Tosses are
// queued and box answers given before the press that uses them, and a replaced card table is
// swapped out again within the test.
const QString kStart = QStringLiteral("frmIChingTarotStart");
const QString kReading = QStringLiteral("FrmIChingTarotMain");
const QString kViewer = QStringLiteral("frmIChingTarotDisplay");
// Compared character for character with Label16 in both the start and the reading window, so the
// two captions must change together with this text.
const QString kBlurb = QStringLiteral(
    "TW IChing Tarot is a simple software that attempts to correlate Tarot reading with the I Ching Get your "
    "Tarot Reading now and know what the I Ching has to add to it!");
const QString kTossFirst = QStringLiteral("Please toss the coins six times first.");
const QString kLastRecord = QStringLiteral("You are at the last record");

QImage asArgb(const QImage &image)
{
    // Images of different formats do not compare equal even when they look the same, so both sides
    // are brought to one format first.
    return image.convertToFormat(QImage::Format_ARGB32);
}

// What the viewer shows of its card matches the catalogue entry and its picture.
void checkShows(const frmIChingTarotDisplay &viewer, int card)
{
    using namespace modTarotIChing;
    // A failing check returns from the function it stands in: it ends this helper, and the calling
    // test goes on, already marked as failed.
    const auto text = [&viewer](const char *name) {
        return viewer.findChild<QLabel *>(QString::fromLatin1(name))->text();
    };
    const size_t c = static_cast<size_t>(card);
    QCOMPARE(text("lblCardName"), CardName[c]);
    QCOMPARE(text("lblDesc"), CardDesc[c]);
    QCOMPARE(text("lblReverseDesc"), CardReverseDesc[c]);
    // Without this, an empty catalogue text would match an empty label and the comparisons above
    // would pass.
    QVERIFY(!text("lblDesc").isEmpty() && !text("lblReverseDesc").isEmpty());
    const auto *picture = viewer.findChild<QLabel *>(QStringLiteral("picCard"));
    const QImage shown = picture->pixmap().toImage();
    // The designed box of 2130 by 3750 twips at 15 twips to the pixel: 2130 / 15 = 142 and 3750 /
    // 15 = 250.
    QCOMPARE(shown.size(), QSize(142, 250));
    // Compared pixel by pixel with the file as loaded, so the picture must be stored at the size
    // shown; scaling would change pixels.
    QCOMPARE(asArgb(shown), asArgb(QImage(cardPicturePath(card))));
    QCOMPARE(picture->accessibleName(), CardName[c]);
}

} // namespace

// Tests run in the order declared, in one process, so module state such as the card list could
// pass from one to the next. Tests that begin with a first reading expect that list to be empty
// when they get there.
class TestTarotWindows : public QObject {
    Q_OBJECT
private slots:
    void controlsSitWhereDesigned_data();
    void controlsSitWhereDesigned();
    void windows();
    void viewerLooksAndReads();
    void startWindowReportsEmptyEntriesWithTheErrorIcon_data();
    void startWindowReportsEmptyEntriesWithTheErrorIcon();
    void sixthTossSetsTheCardsAndShowsTheButton();
    void viewerStepsThroughTheCards_data();
    void viewerStepsThroughTheCards();
    void everyOpeningStartsAtTheFirstCard();
    void newReadingKeepsOldCardsUntilItsSixthToss();
    void earlyPressOpensNoViewer_data();
    void earlyPressOpensNoViewer();
    void closingTheReadingWindowClosesTheViewer_data();
    void closingTheReadingWindowClosesTheViewer();
    void viewerLinks();
    void aHexagramWithoutCardsSaysSo_data();
    void aHexagramWithoutCardsSaysSo();
    void aDamagedCardTableIsToldAtStartUp();
    void coinsStandOnTheirFramesColour_data();
    void coinsStandOnTheirFramesColour();
};

void TestTarotWindows::controlsSitWhereDesigned_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twipsGeometry");
    QTest::addColumn<QString>("caption"); // "*": not checked here

    // The rectangle carries twips, not pixels, and its position is relative to the named
    // container; the test converts it before comparing.
    const auto row = [](const QString &window, const char *control, const char *container, int l, int t, int w, int h,
                        const QString &caption) {
        // Control names repeat between windows, Label14 being in all three, so the window goes
        // into the row name to keep each row distinct.
        const char *which = window == kStart ? "start" : window == kReading ? "reading" : "viewer";
        QTest::addRow("%s %s", which, control)
            << window << QString::fromLatin1(control) << QString::fromLatin1(container) << QRect(l, t, w, h) << caption;
    };
    // Not the same as passing QString(), which demands that the control's text is empty.
    const QString any = QStringLiteral("*");

    // The start window: the blurb, and everything below it moved down.
    row(kStart, "Label14", "client", 495, 90, 5520, 465, any);
    row(kStart, "Label16", "client", 270, 720, 5775, 615, kBlurb);
    row(kStart, "Label1", "client", 150, 1410, 705, 240, QStringLiteral("Name:"));
    row(kStart, "txtName", "client", 1290, 1410, 5055, 360, QString());
    row(kStart, "Label2", "client", 150, 1860, 1050, 240, QStringLiteral("Question:"));
    row(kStart, "txtQuestion", "client", 1290, 1800, 5055, 1245, QString());
    row(kStart, "cmdExit", "client", 3690, 3120, 1305, 405, QStringLiteral("&Exit"));
    row(kStart, "cmdProceed", "client", 5070, 3120, 1305, 405, QStringLiteral("&Next"));
    row(kStart, "Picture1", "client", 6450, 750, 900, 900, any);
    row(kStart, "Picture2", "client", 6450, 1680, 900, 900, any);
    row(kStart, "Picture3", "client", 6450, 2610, 900, 900, any);
    // Its lower edge, 3555 + 855 = 4410 twips, is the client height that windows() expects of the
    // start window.
    row(kStart, "fraFullBrand", "client", 0, 3555, 7425, 855, any);

    // The reading window: 480 lower, but for the coins, the banner, Exit, the
    // judgement box and the promotional frame; inside the frames nothing moves.
    row(kReading, "Label14", "client", 450, 0, 9390, 195, any);
    row(kReading, "Label16", "client", 60, 360, 7095, 615, kBlurb);
    row(kReading, "fraHexagram1", "client", 60, 1050, 1920, 1845, any);
    row(kReading, "Label1", "fraHexagram1", 60, 150, 1800, 285, QString());
    row(kReading, "Label6", "fraHexagram1", 60, 1500, 1800, 285, QString());
    row(kReading, "fraCoins", "client", 1995, 1140, 3315, 1635, any);
    // Coins are placed inside their frame: 90, 60 twips is pixel 6, 4 of fraCoins, and 900 twips
    // make 60 pixels a side.
    row(kReading, "picCoin_0", "fraCoins", 90, 60, 900, 900, any);
    row(kReading, "picCoin_2", "fraCoins", 2280, 60, 900, 900, any);
    row(kReading, "cmdToss", "fraCoins", 720, 1140, 1815, 405, QStringLiteral("&Toss Coins"));
    row(kReading, "fraHaxagram2", "client", 5340, 1050, 1920, 1845, any);
    row(kReading, "Label7", "fraHaxagram2", 60, 1500, 1800, 285, QString());
    row(kReading, "Label12", "fraHaxagram2", 60, 150, 1800, 285, QString());
    row(kReading, "txtUserInfo", "client", 7380, 540, 2835, 2355, any);
    row(kReading, "Label13", "client", 60, 3120, 1740, 300, QStringLiteral("The Judgement:"));
    row(kReading, "lblJudgement", "client", 1830, 3120, 7815, 300, QString());
    row(kReading, "txtJudgement", "client", 68, 3420, 10155, 795, QString());
    row(kReading, "Label15", "client", 60, 4230, 2175, 300, QStringLiteral("The Image"));
    row(kReading, "txtImage", "client", 60, 4530, 6825, 795, QString());
    row(kReading, "Label17", "client", 6960, 4230, 2175, 300, QStringLiteral("Changing Lines"));
    row(kReading, "txtChangeLines", "client", 6930, 4530, 3285, 795, QString());
    // At 5430 twips the button row lies below the 3000 twips of client height the window opens
    // with, so it is out of view until the window grows.
    row(kReading, "cmdTarotIChing", "client", 60, 5430, 3765, 375, QStringLiteral("Generate IChing Tarot Reading"));
    row(kReading, "cmdExit_1", "client", 5630, 5430, 1485, 375, QStringLiteral("Exit"));
    row(kReading, "cmdStartAgain", "client", 8730, 5430, 1485, 375, QStringLiteral("Start Again"));
    row(kReading, "fraFullBrand", "client", 68, 5800, 10185, 735, any);

    // The card viewer.
    row(kViewer, "Label14", "frmIChingTarotDisplay", 1245, 0, 5520, 465, any);
    row(kViewer, "Frame1", "frmIChingTarotDisplay", 90, 600, 7905, 4215,
        QStringLiteral("TW IChing Tarot Interpretation"));
    row(kViewer, "picCard", "Frame1", 120, 360, 2130, 3750, any);
    row(kViewer, "lblLabel_0", "Frame1", 2340, 360, 1065, 195, QStringLiteral("Card Name"));
    row(kViewer, "lblCardName", "Frame1", 3780, 352, 1905, 210, any);
    row(kViewer, "lblLabel_1", "Frame1", 2340, 720, 1110, 195, QStringLiteral("Description"));
    row(kViewer, "lblDesc", "Frame1", 2340, 915, 5450, 1215, any);
    row(kViewer, "lblLabel_2", "Frame1", 2340, 2280, 1965, 195, QStringLiteral("Reverse Description"));
    row(kViewer, "lblReverseDesc", "Frame1", 2340, 2475, 5450, 1215, any);
    row(kViewer, "cmdNext", "Frame1", 6690, 3765, 1000, 350, QStringLiteral("Ne&xt"));
    row(kViewer, "fraFullBrand", "frmIChingTarotDisplay", 90, 4800, 7905, 855, any);
    row(kViewer, "lblFullBrand", "fraFullBrand", 120, 165, 7665, 615, any);
    // Has the same rectangle as lblFullBrand, so geometry alone cannot tell which is seen;
    // viewerLinks() checks which one lies on top.
    row(kViewer, "lblCobrand", "fraFullBrand", 120, 165, 7665, 615, any);
}

void TestTarotWindows::controlsSitWhereDesigned()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, container);
    QFETCH(QRect, twipsGeometry);
    QFETCH(QString, caption);

    TarotSuite t;
    frmIChingTarotDisplay viewer(t.forms());
    // The viewer is a dialog built directly with the forms object, while the other two windows are
    // loaded by name.
    QWidget *form = window == kViewer ? static_cast<QWidget *>(&viewer) : t.forms().load(window);
    QVERIFY(form);
    // All matches are collected, since findChild() would return one of them and hide a second
    // control of the same name.
    const auto matches = form->findChildren<QWidget *>(control);
    QCOMPARE(matches.size(), 1);
    QWidget *widget = matches.first();
    QCOMPARE(widget->parentWidget()->objectName(), container);
    // Expected twips go through the same conversion as the layout units, so the comparison is made
    // in whole pixels.
    QCOMPARE(widget->geometry(),
             twipsRect(twipsGeometry.x(), twipsGeometry.y(), twipsGeometry.width(), twipsGeometry.height()));
    if (caption != QLatin1String("*"))
        QCOMPARE(textOf(widget), caption);
}

void TestTarotWindows::windows()
{
    TarotSuite t;
    t.chooseProgram();
    frmIChingTarotStart *start = t.start();
    QVERIFY(start);
    QVERIFY(!t.reading()); // Start Again closed it
    QCOMPARE(start->windowTitle(), QStringLiteral("TW IChing Tarot"));
    // At 15 twips to the pixel this is 492 by 294 pixels.
    QCOMPARE(start->client()->size(), QSize(px(7380), px(4410)));
    QCOMPARE(start->focusWidget(), start->control(QStringLiteral("txtName")));

    FrmIChingTarotMain *reading = t.next();
    QVERIFY(reading);
    QVERIFY(!t.start());
    QCOMPARE(reading->windowTitle(), QStringLiteral("TW IChing Tarot"));
    // Only the upper part shows at first: the judgement row starts at 3120 twips, below this
    // height, and comes into view after the sixth toss.
    QCOMPARE(reading->client()->size(), QSize(px(10290), px(3000)));
    QStringList bar;
    for (QAction *item : reading->menuBar()->actions())
        bar.append(item->text());
    QCOMPARE(bar, (QStringList{"&File", "&Help"})); // Make Money Online is never shown
    // Called without arguments, next() fills in this name and question; the box joins them with
    // carriage return and line feed pairs, which are compared too.
    QCOMPARE(reading->control<MultiLineTextBox>(QStringLiteral("txtUserInfo"))->text(),
             QStringLiteral("Name: Ann\r\n\r\nQuestion: Why?"));
    auto *generate = reading->control<QPushButton>(QStringLiteral("cmdTarotIChing"));
    QVERIFY(generate->font().bold());
    QVERIFY(generate->isEnabled());
    QCOMPARE(generate->accessibleName(), QStringLiteral("Generate IChing Tarot Reading"));

    // Start Again goes back to the Tarot's own start window, Exit to the chooser.
    PRESS(reading, QStringLiteral("cmdStartAgain"));
    QVERIFY(t.start());
    // Still 0 here, so that the 1 after Exit can come from Exit alone and not from Start Again.
    QCOMPARE(t.chooserShown, 0);
    PRESS(t.start(), QStringLiteral("cmdExit"));
    QCOMPARE(t.chooserShown, 1);
    QVERIFY(t.forms().loaded().isEmpty());
    QVERIFY(t.fakes.dialogs.boxes.isEmpty());
}

void TestTarotWindows::viewerLooksAndReads()
{
    TarotSuite t;
    // Six broken lines, the hexagram kReceptive also casts. Cards are chosen straight away,
    // without a reading window or any toss.
    modTarotIChing::selectReadingCards(QStringLiteral("000000")); // the Empress
    frmIChingTarotDisplay viewer(t.forms());
    // Constructing the viewer does not fill it in this test; the explicit load is what takes up
    // the selected card, and it is called again below after the list changes.
    viewer.Form_Load();

    QCOMPARE(viewer.windowTitle(), QStringLiteral("TW IChing Tarot"));
    QCOMPARE(viewer.accessibleName(), QStringLiteral("TW IChing Tarot"));
    QVERIFY(viewer.isModal());
    QVERIFY(viewer.isWindow());
    QVERIFY(!viewer.parentWidget());
    const Qt::WindowFlags flags = viewer.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    const QSize client(px(8085), px(5685));
    QCOMPARE(viewer.size(), client);
    // Minimum and maximum both equal the size, which is how a Qt window is kept from being
    // resized.
    QCOMPARE(viewer.minimumSize(), client);
    QCOMPARE(viewer.maximumSize(), client);
    QVERIFY(!viewer.findChild<QMenuBar *>());
    // Centred: across on the suite's screen width, down on its screen.
    QCOMPARE(viewer.x(), (px(t.fakes.environment.screenWidth) - viewer.width()) / 2);
    // The vertical place comes from the real screen, the horizontal one from the fake width. The
    // lower limit of 0 keeps the title bar reachable when the screen is lower than the window.
    QCOMPARE(viewer.y(), qMax(0, (viewer.screen()->geometry().height() - viewer.height()) / 2));

    // Verdana throughout: 9 point bold for the frame and the name, 8.25 bold for
    // the captions and Next, 8.25 regular for the texts.
    struct Font {
        const char *control;
        double points;
        bool bold;
    };
    const Font fonts[] = {{"Frame1", 9, true},        {"lblCardName", 9, true},       {"lblLabel_0", 8.25, true},
                          {"lblLabel_1", 8.25, true}, {"lblLabel_2", 8.25, true},     {"cmdNext", 8.25, true},
                          {"lblDesc", 8.25, false},   {"lblReverseDesc", 8.25, false}};
    for (const Font &expected : fonts) {
        const QFont font = viewer.findChild<QWidget *>(QString::fromLatin1(expected.control))->font();
        // value(0) yields an empty string for an empty family list, so a missing font fails the
        // comparison instead of stopping the program.
        QCOMPARE(font.families().value(0), QStringLiteral("Verdana"));
        QCOMPARE(font.pointSizeF(), expected.points);
        QCOMPARE(font.bold(), expected.bold);
    }

    // Results are plain text read as they are; the labels wrap their texts.
    checkShows(viewer, 10);
    for (const char *result : {"lblCardName", "lblDesc", "lblReverseDesc"}) {
        const auto *label = viewer.findChild<QLabel *>(QString::fromLatin1(result));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // With no accessible name set, a screen reader falls back to the label's own text, which
        // changes with each card; a fixed name would hide it.
        QVERIFY2(label->accessibleName().isEmpty(), result);
    }
    QVERIFY(viewer.findChild<QLabel *>(QStringLiteral("lblDesc"))->wordWrap());
    QVERIFY(viewer.findChild<QLabel *>(QStringLiteral("lblReverseDesc"))->wordWrap());

    // A long name is made to fit its box on its card, and the next name starts from 9 points again.
    viewer.show();
    modTarotIChing::TarotCards.assignCards({66, 10}); // Knight of Pentacles, the Empress
    viewer.Form_Load();
    auto *name = viewer.findChild<QLabel *>(QStringLiteral("lblCardName"));
    QCOMPARE(name->text(), QStringLiteral("Knight of Pentacles"));
    // Shrinking has a floor of 6 points, so the name has to fit its box without becoming smaller
    // than that.
    QVERIFY(name->font().pointSizeF() >= 6);
    // The designed box is 1905 twips, or 127 pixels, wide. On failure the message gives the point
    // size that was reached.
    QVERIFY2(QFontMetrics(name->font()).horizontalAdvance(name->text()) <= name->contentsRect().width(),
             qPrintable(QString::number(name->font().pointSizeF())));
    PRESS(&viewer, QStringLiteral("cmdNext"));
    QCOMPARE(name->text(), QStringLiteral("The Empress"));
    QCOMPARE(name->font().pointSizeF(), 9.0);
    QVERIFY(t.fakes.dialogs.boxes.isEmpty());
}

void TestTarotWindows::startWindowReportsEmptyEntriesWithTheErrorIcon_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // With both entries empty a single box about the name is expected, so the checks stop at the
    // first empty entry.
    QTest::newRow("both empty: the name first") << ""
                                                << ""
                                                << "Please Enter Your Name"
                                                << "txtName";
    QTest::newRow("question empty") << "Ann"
                                    << ""
                                    << "Please Enter Your Question"
                                    << "txtQuestion";
}

void TestTarotWindows::startWindowReportsEmptyEntriesWithTheErrorIcon()
{
    QFETCH(QString, name);
    QFETCH(QString, question);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    TarotSuite t;
    t.chooseProgram();
    frmIChingTarotStart *start = t.start();
    QVERIFY(start);
    t.fakes.dialogs.answer(MsgAnswer::Ok);
    // No reading window comes back: a refused entry keeps the start window open, the same object
    // as before.
    QVERIFY(!t.next(name, question));
    QCOMPARE(t.start(), start);
    QCOMPARE(t.fakes.dialogs.boxes.size(), 1);
    const MessageBoxRecord &box = t.fakes.dialogs.boxes.first();
    QCOMPARE(box.text, message);
    QCOMPARE(box.icon, MsgIcon::Critical);
    QCOMPARE(box.buttons, MsgButtons::Ok);
    QCOMPARE(box.title, QStringLiteral("TW Hexaloom"));
    // The cursor is put into the entry that is missing, so the user can type at once after closing
    // the box.
    QCOMPARE(start->focusWidget(), start->control(focus));
}

void TestTarotWindows::sixthTossSetsTheCardsAndShowsTheButton()
{
    TarotSuite t;
    t.chooseProgram();
    FrmIChingTarotMain *reading = t.next();
    QVERIFY(reading);
    auto *generate = reading->control(QStringLiteral("cmdTarotIChing"));
    for (int k = 0; k < 5; ++k) {
        // One toss per pass, so the state after each of the first five can be checked, not only
        // the end result.
        QVERIFY(t.cast(reading, {kDarkening[k]}));
        QVERIFY(modTarotIChing::TarotCards.isEmpty());
        // At 15 twips to the pixel the button starts at pixel 362 and the client area is 200 high,
        // so the two rectangles do not meet.
        QVERIFY(!reading->client()->rect().intersects(generate->geometry())); // out of view
    }
    QVERIFY(t.cast(reading, {kDarkening[5]}));

    // 36: the window grows to the Tarot's full size and the three buttons come into view.
    QCOMPARE(reading->control<QLabel>(QStringLiteral("lblJudgement"))->text(),
             QStringLiteral("36 Ming I Darkening of the Light"));
    QCOMPARE(QSize(px(reading->widthTwips()), px(reading->heightTwips())), QSize(px(10400), px(7250)));
    for (const char *button : {"cmdTarotIChing", "cmdExit_1", "cmdStartAgain"})
        QVERIFY2(reading->client()->rect().contains(reading->control(QString::fromLatin1(button))->geometry()), button);
    // The list: the cards in order, then a closing 0, its upper bound the number of cards.
    QCOMPARE(modTarotIChing::TarotCards.entries(), (QList<qint16>{52, 36, 0}));
    // Three entries, indexes 0 to 2: the upper bound is the index of the closing 0 and therefore
    // also the count of real cards.
    QCOMPARE(modTarotIChing::TarotCards.upperBound(), 2);
}

void TestTarotWindows::viewerStepsThroughTheCards_data()
{
    QTest::addColumn<QList<int>>("cast");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<int>>("cards");
    QTest::addColumn<QStringList>("names");

    // The shortest case: there is no second card, so the very first press of Next already brings
    // the message.
    QTest::newRow("2: one card") << kReceptive << "2 K'un The Receptive" << QList<int>{10}
                                 << QStringList{"The Empress"};
    QTest::newRow("1: three cards") << kCreative << "1 Ch'ien The Creative" << QList<int>{15, 59, 67}
                                    << QStringList{"The Magician", "Ace of Swords", "Knight of Swords"};
    QTest::newRow("9: the card the table gives it") << kSmallTaming << "9 Hsiao Ch'u The Taming Power of the Small"
                                                    << QList<int>{50} << QStringList{"Nine of Pentacles"};
}

void TestTarotWindows::viewerStepsThroughTheCards()
{
    QFETCH(QList<int>, cast);
    QFETCH(QString, title);
    QFETCH(QList<int>, cards);
    QFETCH(QStringList, names);

    TarotSuite t;
    FrmIChingTarotMain *reading = t.castReading(cast);
    QVERIFY(reading);
    QCOMPARE(reading->control<QLabel>(QStringLiteral("lblJudgement"))->text(), title);
    QCOMPARE(modTarotIChing::TarotCards.upperBound(), cards.size());
    // The closing 0 sits right after the last card; for three cards that is index 3.
    QCOMPARE(modTarotIChing::TarotCards.at(int(cards.size())), qint16(0));

    QStringList shown;
    // One answer is enough, because only the press past the last card raises a box.
    t.fakes.dialogs.answer(MsgAnswer::Ok);
    const bool opened = t.openViewer(reading, [&](frmIChingTarotDisplay &viewer) {
        // The reading window points to its viewer only while it is open; after closing, the
        // pointer is checked to be null again.
        QVERIFY(reading->viewer() == &viewer);
        for (int i = 0; i < cards.size(); ++i) {
            shown.append(shownCard(viewer));
            checkShows(viewer, cards[i]);
            // Counted from 0, in step with the index into the card list. For three cards it runs
            // 0, 1, 2.
            QCOMPARE(modTarotIChing::CurrentCard, qint16(i));
            QVERIFY(t.fakes.dialogs.boxes.isEmpty());
            PRESS(&viewer, QStringLiteral("cmdNext"));
        }
        // Past the last card: the message, and the last card stays.
        QCOMPARE(t.fakes.dialogs.boxes.size(), 1);
        checkShows(viewer, cards.last());
        // The press past the end must not move the position on, or it would point at the closing 0
        // of the list.
        QCOMPARE(modTarotIChing::CurrentCard, qint16(cards.size() - 1));
    });
    QVERIFY(opened);
    QCOMPARE(shown, names);
    QCOMPARE(t.fakes.dialogs.modals, QStringList{kViewer});
    QCOMPARE(t.fakes.dialogs.boxes.size(), 1);
    const MessageBoxRecord &box = t.fakes.dialogs.boxes.first();
    QCOMPARE(box.text, kLastRecord);
    QCOMPARE(box.icon, MsgIcon::Critical);
    QCOMPARE(box.buttons, MsgButtons::Ok);
    QCOMPARE(box.title, QStringLiteral("TW Hexaloom"));
    // Closing the viewer leaves the reading window as it was.
    QVERIFY(!reading->viewer());
    QCOMPARE(t.reading(), reading);
    QCOMPARE(modTarotIChing::TarotCards.upperBound(), cards.size());
}

void TestTarotWindows::everyOpeningStartsAtTheFirstCard()
{
    TarotSuite t;
    FrmIChingTarotMain *reading = t.castReading(kCreative);
    QVERIFY(reading);
    QPointer<frmIChingTarotDisplay> first;
    QVERIFY(t.openViewer(reading, [&](frmIChingTarotDisplay &viewer) {
        first = &viewer;
        // The first viewer is left on its second card on purpose: if the position were kept, the
        // next opening would show Ace of Swords instead of The Magician.
        PRESS(&viewer, QStringLiteral("cmdNext"));
        QCOMPARE(shownCard(viewer), QStringLiteral("Ace of Swords"));
    }));
    // Tests the guarded pointer, not the window: closing must delete the viewer, and each press
    // builds a new one.
    QVERIFY(!first); // gone once closed
    QStringList again;
    QVERIFY(t.openViewer(reading, [&](frmIChingTarotDisplay &viewer) { again.append(shownCard(viewer)); }));
    QCOMPARE(again, QStringList{"The Magician"});
    QCOMPARE(t.fakes.dialogs.modals.size(), 2);
    QVERIFY(t.fakes.dialogs.boxes.isEmpty());
}

void TestTarotWindows::newReadingKeepsOldCardsUntilItsSixthToss()
{
    TarotSuite t;
    FrmIChingTarotMain *reading = t.castReading(kCreative);
    QVERIFY(reading);
    PRESS(reading, QStringLiteral("cmdStartAgain"));
    const QList<qint16> creative{15, 59, 67, 0};
    QCOMPARE(modTarotIChing::TarotCards.entries(), creative);

    reading = t.next(QStringLiteral("Bo"), QStringLiteral("How?"));
    QVERIFY(reading);
    // Five tosses of the new cast leave the old list whole; mid(5) below then supplies just the
    // sixth value, which replaces it.
    QVERIFY(t.cast(reading, kReceptive.mid(0, 5)));
    QCOMPARE(modTarotIChing::TarotCards.entries(), creative);
    QVERIFY(t.cast(reading, kReceptive.mid(5)));
    // The three old cards are gone as a whole: the new list is one card and the closing 0, with
    // nothing left over behind it.
    QCOMPARE(modTarotIChing::TarotCards.entries(), (QList<qint16>{10, 0}));
    QStringList shown;
    QVERIFY(t.openViewer(reading, [&](frmIChingTarotDisplay &viewer) { shown.append(shownCard(viewer)); }));
    QCOMPARE(shown, QStringList{"The Empress"});
}

void TestTarotWindows::earlyPressOpensNoViewer_data()
{
    QTest::addColumn<bool>("earlierReading"); // a complete reading before Start Again
    QTest::addColumn<int>("tosses");
    QTest::newRow("first reading, no toss") << false << 0;
    QTest::newRow("first reading, five tosses") << false << 5;
    QTest::newRow("after Start Again, earlier cards still listed") << true << 0;
    QTest::newRow("after Start Again, five tosses") << true << 5;
}

void TestTarotWindows::earlyPressOpensNoViewer()
{
    QFETCH(bool, earlierReading);
    QFETCH(int, tosses);

    TarotSuite t;
    if (earlierReading) {
        FrmIChingTarotMain *earlier = t.castReading(kCreative);
        QVERIFY(earlier);
        PRESS(earlier, QStringLiteral("cmdStartAgain"));
    } else {
        t.chooseProgram();
    }
    FrmIChingTarotMain *reading = t.next();
    QVERIFY(reading);
    // For 0 tosses the part is empty and nothing is thrown; for 5 the cast stops one short of
    // complete.
    QVERIFY(t.cast(reading, kDarkening.mid(0, tosses)));
    // After an earlier reading the list still holds cards, so a filled list does not show that
    // this reading is complete. The button has to go by the reading's own tosses.
    QCOMPARE(modTarotIChing::TarotCards.isEmpty(), !earlierReading);

    // Reached by the keyboard while still out of view.
    auto *generate = reading->control<QPushButton>(QStringLiteral("cmdTarotIChing"));
    generate->setFocus();
    t.fakes.dialogs.answer(MsgAnswer::Ok);
    // Space presses a focused push button even when it lies outside the visible area, so being out
    // of view does not protect the handler.
    QTest::keyClick(generate, Qt::Key_Space);
    QVERIFY(t.fakes.dialogs.modals.isEmpty());
    QCOMPARE(t.fakes.dialogs.boxes.size(), 1);
    const MessageBoxRecord &box = t.fakes.dialogs.boxes.first();
    QCOMPARE(box.text, kTossFirst);
    QCOMPARE(box.icon, MsgIcon::Information);
    QCOMPARE(box.buttons, MsgButtons::Ok);
    QCOMPARE(box.title, QStringLiteral("TW Hexaloom"));

    // Once the cast is complete the viewer opens on this reading's cards.
    QVERIFY(t.cast(reading, kDarkening.mid(tosses)));
    QStringList shown;
    QVERIFY(t.openViewer(reading, [&](frmIChingTarotDisplay &viewer) { shown.append(shownCard(viewer)); }));
    // Number 52, the first entry of this hexagram's list. Next is not pressed, so one name is
    // collected.
    QCOMPARE(shown, QStringList{"Nine of Wands"});
}

void TestTarotWindows::closingTheReadingWindowClosesTheViewer_data()
{
    QTest::addColumn<QString>("how");
    // 0: the modal returns at once; 1: it runs an event loop of its own until
    // the viewer finishes, as exec() does; 2: its loop runs on a little after
    // that, so the reading window is deleted while the press is still running.
    QTest::addColumn<int>("loop");
    QTest::addColumn<int>("chooserShown");
    // The program chooser is expected once for a switch to another program, and not at all when
    // the main window closes or the suite ends.
    QTest::newRow("another program chosen") << "switch" << 0 << 1;
    QTest::newRow("another program chosen, in the modal's loop") << "switch" << 1 << 1;
    QTest::newRow("another program chosen, the loop running on") << "switch" << 2 << 1;
    QTest::newRow("the main window closing") << "mainClosing" << 0 << 0;
    QTest::newRow("the suite ending, in the modal's loop") << "end" << 1 << 0;
    QTest::newRow("the suite ending, the loop running on") << "end" << 2 << 0;
}

void TestTarotWindows::closingTheReadingWindowClosesTheViewer()
{
    QFETCH(QString, how);
    QFETCH(int, loop);
    QFETCH(int, chooserShown);

    TarotSuite t;
    // Guarded, because the window is deleted while the press on its own button may still be
    // running.
    QPointer<FrmIChingTarotMain> reading = t.castReading(kReceptive);
    QVERIFY(reading);
    // Runs while the viewer is open, called through runModalWhile(). Ending goes through modHelp;
    // the other two cases unload the reading window with their own cause.
    const auto close = [&] {
        if (how == QLatin1String("end"))
            modHelp::EndProgram(t.forms());
        else
            t.forms().unload(kReading, how == QLatin1String("switch") ? CloseCause::Switch : CloseCause::MainClosing);
    };

    QPointer<frmIChingTarotDisplay> open;
    int finished = 0;
    // Starts at -1 because QDialog::Rejected is 0, so a result that was never set cannot pass for
    // a rejection.
    int result = -1;
    bool timedOut = false;
    t.fakes.dialogs.onModal = [&](QDialog &dialog) {
        open = qobject_cast<frmIChingTarotDisplay *>(&dialog);
        // Counts instead of setting a flag, so a viewer finished twice, by the unload and again by
        // its own closing, would be noticed.
        QObject::connect(&dialog, &QDialog::finished, &dialog, [&](int r) {
            ++finished;
            result = r;
        });
        return runModalWhile(dialog, loop, close, &timedOut);
    };
    PRESS(reading, QStringLiteral("cmdTarotIChing"));
    // Cleared before the test returns, since the hook holds references to locals that are
    // destroyed earlier than t.
    t.fakes.dialogs.onModal = {};

    QVERIFY(!timedOut);
    QCOMPARE(t.fakes.dialogs.modals, QStringList{kViewer});
    QCOMPARE(finished, 1);
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!open); // the viewer is gone with the press
    // Delivers pending deleteLater() requests by hand; the deletion of the reading window may
    // still be waiting for an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!reading);
    QVERIFY(t.forms().loaded().isEmpty());
    QCOMPARE(t.chooserShown, chooserShown);
    // Only the "end" rows may end the program; unloading the window by itself must leave the count
    // at 0.
    QCOMPARE(t.fakes.environment.ends, how == QLatin1String("end") ? 1 : 0);
    // The cards outlive the windows.
    QCOMPARE(modTarotIChing::TarotCards.entries(), (QList<qint16>{10, 0}));
}

void TestTarotWindows::viewerLinks()
{
    TarotSuite t;
    modTarotIChing::selectReadingCards(QStringLiteral("000000"));
    frmIChingTarotDisplay viewer(t.forms());
    viewer.Form_Load();
    viewer.show();
    QTest::mouseClick(viewer.findChild<QWidget *>(QStringLiteral("Label14")), Qt::LeftButton);
    // The co-branding offer lies over the full-branding one.
    QWidget *brand = viewer.findChild<QWidget *>(QStringLiteral("fraFullBrand"));
    // childAt() returns the topmost visible child at a point in the frame's own coordinates. The
    // labels start at 120, 165 twips, pixel 8, 11, so pixel 28, 21 lies inside both.
    QWidget *onTop = brand->childAt(px(120) + 20, px(165) + 10);
    QVERIFY(onTop);
    QCOMPARE(onTop->objectName(), QStringLiteral("lblCobrand"));
    QTest::mouseClick(onTop, Qt::LeftButton);
    // Both the addresses and their order are compared: the click on Label14 first, then the one on
    // the offer.
    QCOMPARE(t.fakes.browser.opened, (QStringList{modHelp::address(t.fakes.services, modHelp::Page::HomePage),
                                                  modHelp::address(t.fakes.services, modHelp::Page::CoBrandPage)}));
}

// The card table of this copy with the row of hexagram 2 damaged.
QString tableWithoutTheReceptive()
{
    QFile built(QStringLiteral(":/data/tarot/correlation.txt"));
    built.open(QIODevice::ReadOnly);
    QString text = QString::fromUtf8(built.readAll());
    // The multiline option lets ^ match at every line start, so a row such as 12 is left alone.
    // "10x" is no number, which makes this one row unreadable while the others stay as built.
    text.replace(QRegularExpression(QStringLiteral("^2: 10 "), QRegularExpression::MultilineOption),
                 QStringLiteral("2: 10x "));
    return text;
}

void TestTarotWindows::aHexagramWithoutCardsSaysSo_data()
{
    QTest::addColumn<bool>("earlierReading");
    QTest::newRow("the first reading") << false;
    QTest::newRow("after a reading with cards") << true;
}

// A hexagram whose row of the card table was left out used to open the viewer
// on the previous reading's cards (or blank, in the first reading).
void TestTarotWindows::aHexagramWithoutCardsSaysSo()
{
    QFETCH(bool, earlierReading);
    // Set before the suite is created and the coins are cast, because a reading takes its cards
    // from the table at the sixth toss.
    useCorrelationTable(tableWithoutTheReceptive());
    TarotSuite t;
    FrmIChingTarotMain *reading = nullptr;
    if (earlierReading) {
        // This hexagram's row is intact in the damaged table, so three cards are really listed
        // before the reading that has none.
        reading = t.castReading(kCreative);
        QVERIFY(reading);
        PRESS(reading, QStringLiteral("cmdStartAgain"));
        reading = t.next(QStringLiteral("Bo"), QStringLiteral("How?"));
        QVERIFY(reading && t.cast(reading, kReceptive));
    } else {
        reading = t.castReading(kReceptive);
        QVERIFY(reading);
    }
    // The damaged table is already replaced when the button is pressed: the message must follow
    // from what the sixth toss found, not from a new look into the table.
    useCorrelationTable(QString());
    QCOMPARE(reading->control<QLabel>(QStringLiteral("lblJudgement"))->text(), QStringLiteral("2 K'un The Receptive"));

    t.fakes.dialogs.answer(MsgAnswer::Ok);
    PRESS(reading, QStringLiteral("cmdTarotIChing"));
    QVERIFY(t.fakes.dialogs.modals.isEmpty());
    QCOMPARE(t.fakes.dialogs.boxes.size(), 1);
    // The message quotes the full title of the hexagram, so the user learns which row is
    // concerned.
    QCOMPARE(t.fakes.dialogs.boxes.first().text,
             QStringLiteral("\"2 K'un The Receptive\" has no Tarot cards in this copy of TW Hexaloom: its row of "
                            "the card table is missing or damaged."));
    // Nor does the journal keep another reading's cards with it.
    const std::optional<QList<record::Reading>> kept = t.fakes.journal.journal()->list();
    // Checks the optional before using it, and that something was kept: a reading without cards
    // still goes into the journal.
    QVERIFY(kept && !kept->isEmpty());
    // In the second row two readings were cast, and the title shows that the first in the list is
    // the later one.
    QCOMPARE(reading::CastRecord::of(kept->first()).first.title, QStringLiteral("2 K'un The Receptive"));
    QVERIFY(readingCards(kept->first()).isEmpty());
}

void TestTarotWindows::aDamagedCardTableIsToldAtStartUp()
{
    useCorrelationTable(tableWithoutTheReceptive());
    FakeSuite fakes;
    // Forms are registered by hand here, because the box is expected from startUp() itself and the
    // fakes have to be ready before it runs.
    registerShellForms(*fakes.forms);
    tarot::registerTarotProgram(*fakes.forms);
    fakes.dialogs.answer(MsgAnswer::Ok);
    // A damaged table is reported but does not stop the program: the box appears and the result is
    // still true.
    const bool started = startUp(*fakes.forms);
    // Comes before the checks, since a failing QVERIFY leaves the function at once and the tests
    // after it would run with the damaged table.
    useCorrelationTable(QString());
    QVERIFY(started);
    QCOMPARE(fakes.dialogs.boxes.size(), 1);
    // The box has to name the line in the file and quote the start of the row, so that the damage
    // can be found.
    QVERIFY2(fakes.dialogs.boxes.first().text.contains(QStringLiteral("line 7: \"2: 10x")),
             qPrintable(fakes.dialogs.boxes.first().text));
    QCOMPARE(fakes.dialogs.boxes.first().icon, MsgIcon::Critical);
}

void TestTarotWindows::coinsStandOnTheirFramesColour_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("Tarot, JPEG faces") << kReading;
    QTest::newRow("I Ching, GIF faces") << QStringLiteral("FrmIChingSoftwareMain");
}

// The faces drawn by the build, JPEGs without transparency included, show
// round: just inside the corners of each coin picture, and in its hole, the
// frame's own colour is seen, as where no coin is.
void TestTarotWindows::coinsStandOnTheirFramesColour()
{
    QFETCH(QString, window);
    TarotSuite suite(true);
    const QString pics = suite.fakes.folder.filePath(QStringLiteral("pics"));
    for (const char *name : {"heads.jpg", "tails.jpg", "heads.gif", "tails.gif"}) {
        const QString file = QString::fromLatin1(name);
        // QFile::copy() does not overwrite, so a file of that name in the suite's folder has to go
        // first or the copy fails.
        QFile::remove(pics + QLatin1Char('/') + file);
        QVERIFY(QFile::copy(QStringLiteral(HEXALOOM_PICS_DIR "/") + file, pics + QLatin1Char('/') + file));
    }
    // Both programs' reading windows are used through this common base, so the picture checks
    // below are the same for the two rows.
    reading::ReadingWindow *shown = nullptr;
    if (window == kReading) {
        shown = suite.castReading(kDarkening); // heads and tails both show
    } else {
        shown = suite.forms().load<reading::ReadingWindow>(window);
        QVERIFY(shown);
        suite.forms().show(shown);
        // The I Ching window is loaded directly, without its start window, so name and question
        // have to be handed over here.
        shown->setReading(QStringLiteral("Ann"), QStringLiteral("Why?"));
        for (int value : kDarkening) {
            // Queued before each click: the toss takes its value from the fake random source.
            suite.fakes.random.queueLine(value);
            shown->cmdToss_Click();
        }
    }
    QVERIFY(shown);
    auto *frame = shown->findChild<QWidget *>(QStringLiteral("fraCoins"));
    QVERIFY(frame);
    QList<QLabel *> coins;
    for (int i = 0; i < 3; ++i)
        coins.append(shown->findChild<QLabel *>(QStringLiteral("picCoin_%1").arg(i)));
    // Grabs the frame with its children as painted. RGB32 leaves out transparency, so only the
    // colours actually seen are compared.
    const QImage withCoins = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QLabel *coin : std::as_const(coins))
        coin->hide();
    // The same frame with its coins hidden gives the expected background at each point, whatever
    // colour or pattern the frame is painted in.
    const QImage without = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QLabel *coin : std::as_const(coins))
        coin->show();

    // A grabbed image is measured in device pixels, widget positions in logical ones. At a ratio
    // of 2, point 1, 1 of the coin at 6, 4 is image pixel 14, 10.
    const qreal ratio = frame->devicePixelRatioF();
    for (QLabel *coin : std::as_const(coins)) {
        QVERIFY(coin);
        const QSize size = coin->pixmap().deviceIndependentSize().toSize();
        QCOMPARE(size, QSize(hexaloom::kReadingCoinSize, hexaloom::kReadingCoinSize)); // sizes and places as they were
        const QPoint at = coin->pos();
        // One pixel in from the far edge, to match the 1 at the near edge: for a size of 60 the
        // indexes run to 59 and this is 58.
        const int last = hexaloom::kReadingCoinSize - 2;
        // Four points just inside the corners, where a square picture would show its own
        // background, and the middle, where the hole is.
        for (const QPoint &inside : {QPoint(1, 1), QPoint(last, 1), QPoint(1, last), QPoint(last, last),
                                     QPoint(hexaloom::kReadingCoinSize / 2, hexaloom::kReadingCoinSize / 2)}) {
            const QPoint pixel = ((at + inside) * ratio);
            QVERIFY2(withCoins.pixel(pixel) == without.pixel(pixel),
                     qPrintable(QStringLiteral("%1 at %2,%3: %4 on %5")
                                    .arg(coin->objectName())
                                    .arg(inside.x())
                                    .arg(inside.y())
                                    .arg(QColor(withCoins.pixel(pixel)).name(), QColor(without.pixel(pixel)).name())));
        }
    }
}

// This class is defined in a source file as well, so the include below brings in the moc code that
// its Q_OBJECT needs.
QTEST_MAIN(TestTarotWindows)
#include "tst_tarotwindows.moc"
