// The I Ching reading program's two windows, opened the way the main window opens them.
#include "FrmIChingSoftwareMain.h"
#include "frmIChingSoftwareStart.h"
#include "ReadingProgram.h"

#include "FakeServices.h"
#include "HexagramTable.h"
#include "Icons.h"
#include "Label.h"
#include "modHelp.h"
#include "MultiLineTextBox.h"
#include "ReadingTestSupport.h"
#include "TestHelpers.h"
#include "TextRules.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace hexaloom::reading;

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

// The form registry loads, shows and finds windows by these names, and ShowCounter counts by them
// too, so they must match the names registered by registerReadingProgram().
const QString kStart = QStringLiteral("frmIChingSoftwareStart");
const QString kReading = QStringLiteral("FrmIChingSoftwareMain");

// A line cast as 7 reads as kYang and one cast as 8 as kYin, in both figures. A 6 shows
// kChangingYin in the first figure and kYang in the second; a 9 shows kChangingYang in the first
// and kYin in the second.
const QString kYang = QStringLiteral("----------------");
const QString kYin = QStringLiteral("------    ------");
const QString kChangingYin = QStringLiteral("------ x ------");
const QString kChangingYang = QStringLiteral("------ o ------");

// writeTellTaleFaces() paints each face file in one plain colour, so the colour read back from a
// coin label tells which file it shows.
const QColor kHeads(Qt::red);
const QColor kTails(Qt::blue);

// The fakes, with the reading program registered and the chooser's returns counted.
struct ReadingSuite {
    // Pass false to leave the suite's folder without a pics folder, which is the case the program
    // must refuse to run in.
    explicit ReadingSuite(bool withPics = true)
    {
        // The pics folder has to be made first, because the tell-tale faces are written into it.
        if (withPics) {
            suite.makePics();
            writeTellTaleFaces(suite.folder.path());
        }
        // Registration must come before the first load or show by name. The handler below captures
        // this, so a ReadingSuite has to stay where it was built and not be copied or moved.
        registerReadingProgram(*suite.forms);
        suite.forms->hooks().setChooserHandler([this] { ++chooserShown; });
    }

    Forms &forms() { return *suite.forms; }
    // Both finders return null when the window is not loaded, and the tests use that as proof that
    // a window has closed. Ask again after each change of window instead of keeping the pointer.
    frmIChingSoftwareStart *start() { return forms().find<frmIChingSoftwareStart>(kStart); }
    FrmIChingSoftwareMain *reading() { return forms().find<FrmIChingSoftwareMain>(kReading); }

    // What the main window does when the program is chosen: empty line labels,
    // the reading window shown at the top centre, and its Start Again pressed.
    void chooseProgram()
    {
        // Loading can yield no window, as when the program ends itself over missing files.
        // Returning early leaves the caller free to check what was reported.
        Form *window = forms().load(kReading);
        if (!window)
            return;
        for (int n = 1; n <= 12; ++n)
            window->findChild<QLabel *>(QStringLiteral("Label%1").arg(n))->setText(QString());
        forms().show(window);
        // Only the horizontal position is computed; the top is fixed at 0. Both are in twips, like
        // the screen width they derive from.
        window->moveTwips(centredLeft(suite.environment.screenWidth, window->widthTwips()), 0);
        // Pressing Start Again closes this very window and brings up the start window, so the
        // window pointer must not be used after the click.
        window->findChild<QAbstractButton *>(QStringLiteral("cmdStartAgain"))->click();
    }

    // Enters both texts in the start window and presses Next. The result is the reading window, or
    // null when Next refused the entries and the start window stayed open.
    FrmIChingSoftwareMain *next(const QString &name, const QString &question)
    {
        return enterReading(forms(), name, question);
    }

    // The value is that of the finished line, 6 plus the number of heads: 6 is three tails, 8 is
    // two heads and a tail, 9 is three heads. The coins fall as the suite's random source is told
    // to, so a cast is repeatable.
    bool toss(FrmIChingSoftwareMain *window, int value) { return tossLine(suite.random, window, value); }

    static void type(QWidget *box, const QString &text) { typeText(box, text); }

    FakeSuite suite;
    // Stays at 0 while the program moves between its own two windows and becomes 1 when the user
    // leaves it.
    int chooserShown = 0;
};

// Goes through px() on the twips sizes, so results compare exactly with expected sizes written as
// px(twips), with no rounding difference between the two sides.
QSize outerSize(const Form *window)
{
    return QSize(px(window->widthTwips()), px(window->heightTwips()));
}

// Sends one keystroke to a widget as the keyboard would.
void keystroke(QWidget *widget, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // The event goes straight to the widget, whatever has the focus. That lets nameFilter() put
    // the focus elsewhere first and see whether a refusal brings it back. sendEvent() returns only
    // when the key has been handled, so a message box raised by it is already recorded.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    // The release carries the same key and text as the press. A filter that reacted to both would
    // report a refused key twice, which the box count in nameFilter() would show.
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// The cast used by most tests, from line 1 up: lines 2 and 5 change, lake below
// mountain after the change.
const QList<int> kCast{7, 6, 8, 8, 9, 7};
// Its two figures once cast, Label1 .. Label12.
const QStringList kCastCaptions{kYang, kChangingYang, kYin, kYin, kChangingYin, kYang,
                                kYang, kYang,         kYin, kYin, kYin,         kYang};

// The captions after the first k lines of kCast: a line not cast stays empty.
QStringList castCaptions(int k)
{
    QStringList captions = kCastCaptions;
    for (int line = k + 1; line <= 6; ++line) {
        captions[6 - line] = QString(); // first figure: Label6 is line 1
        captions[5 + line] = QString(); // second figure: Label7 is line 1
    }
    return captions;
}

} // namespace

// Each test builds its own ReadingSuite, so windows, queued answers and recorded boxes start
// afresh for every data row. A slot ending in _data fills the table that the slot of the same name
// fetches by column name; the two must agree on names and types.
class TestReadingWindows : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test row. The clipboard belongs to the whole application,
    // not to a ReadingSuite, so text left there by nameFilter() would otherwise reach later tests.
    void init() { QApplication::clipboard()->clear(); }

    void openingTheProgramShowsAnEmptyStartWindow();
    void controlsSitWhereDesigned_data();
    void controlsSitWhereDesigned();
    void windowsAndMenus_data();
    void windowsAndMenus();
    void nameFilter_data();
    void nameFilter();
    void questionAcceptsAnything();
    void nextChecksAndTrims_data();
    void nextChecksAndTrims();
    void castWalksTossByToss();
    void completeReadings_data();
    void completeReadings();
    void stateTable_data();
    void stateTable();
    void missingPicsFolderEndsTheSuite_data();
    void missingPicsFolderEndsTheSuite();
    void unreadableCoinFileShowsBuiltInCoin();
    void coinFacesAreDecodedOnceAtTheSizeShown();
    void aCoinFaceThatIsNoPictureFileDoesNotHang_data();
    void aCoinFaceThatIsNoPictureFileDoesNotHang();
    void updateReminderRunsAsStartWindowLoads();
    void bannerOpensForumOnlyInReadingWindow();
};

// Follows chooseProgram() to its end state: the reading window gone, the start window visible and
// empty with the focus in the name box, and no message shown.
void TestReadingWindows::openingTheProgramShowsAnEmptyStartWindow()
{
    ReadingSuite r;
    r.chooseProgram();
    frmIChingSoftwareStart *start = r.start();
    QVERIFY(start);
    QVERIFY(start->isVisible());
    QVERIFY(!r.reading()); // Start Again closed it
    // The reading window closes on the way to the start window, and that close must not be taken
    // for leaving the program.
    QCOMPARE(r.chooserShown, 0);
    QCOMPARE(start->windowTitle(), QStringLiteral("TW I Ching Software"));
    QCOMPARE(start->control<QLineEdit>(QStringLiteral("txtName"))->text(), QString());
    QCOMPARE(start->control<MultiLineTextBox>(QStringLiteral("txtQuestion"))->text(), QString());
    // focusWidget() asks the window which of its children holds its focus, so this does not depend
    // on the window being the active one on the desktop.
    QCOMPARE(start->focusWidget(), start->control(QStringLiteral("txtName")));
    QCOMPARE(start->topTwips(), 0);
    // Centred as placed on loading, before the window system added its frame.
    QVERIFY(qAbs(start->leftTwips() - centredLeft(r.suite.environment.screenWidth, start->widthTwips())) <= 60);
    // The coin files are in place here, yet the start window shows the built-in coin in all three
    // pictures.
    for (const char *picture : {"Picture1", "Picture2", "Picture3"})
        QVERIFY2(showsBuiltInCoin(start->control<QLabel>(QString::fromLatin1(picture))), picture);
    QVERIFY(r.suite.dialogs.boxes.isEmpty());
}

// Lists where each control belongs, in twips relative to its container and not to the window.
// picCoin_1 at 1170 inside fraCoins, itself at 1995, therefore stands 3165 from the left of the
// client area.
void TestReadingWindows::controlsSitWhereDesigned_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twipsGeometry");
    QTest::addColumn<QString>("caption"); // "*": not checked here

    // Builds the row name from window and control, since names such as Label1 and Label14 occur in
    // both windows. The five values must be streamed in the order the columns were added.
    const auto row = [](const QString &window, const char *control, const char *container, int l, int t, int w, int h,
                        const QString &caption) {
        QTest::addRow("%s %s", window == kStart ? "start" : "reading", control)
            << window << QString::fromLatin1(control) << QString::fromLatin1(container) << QRect(l, t, w, h) << caption;
    };
    row(kStart, "Label1", "client", 150, 570, 705, 240, QStringLiteral("Name:"));
    row(kStart, "txtName", "client", 1290, 570, 5055, 360, QString());
    row(kStart, "Label2", "client", 150, 1020, 1050, 240, QStringLiteral("Question:"));
    row(kStart, "txtQuestion", "client", 1290, 960, 5055, 1245, QString());
    row(kStart, "cmdExit", "client", 3690, 2280, 1305, 405, QStringLiteral("&Exit"));
    row(kStart, "cmdProceed", "client", 5070, 2280, 1305, 405, QStringLiteral("&Next"));
    row(kStart, "Picture1", "client", 6450, 37, 900, 900, QStringLiteral("*"));
    row(kStart, "Picture2", "client", 6450, 967, 900, 900, QStringLiteral("*"));
    row(kStart, "Picture3", "client", 6450, 1897, 900, 900, QStringLiteral("*"));
    row(kStart, "Label14", "client", 495, 90, 5520, 465, QStringLiteral("*"));
    row(kStart, "fraFullBrand", "client", 0, 2760, 7425, 855, QStringLiteral("*"));

    // These are the positions just after loading. The window's client area is 2535 high at that
    // point, so the controls from Label13 (top 2640) down already exist but lie below the visible
    // part until the sixth toss.
    row(kReading, "Label14", "client", 660, 120, 5520, 465, QStringLiteral("*"));
    row(kReading, "fraHexagram1", "client", 60, 570, 1920, 1845, QStringLiteral("*"));
    // The lines are 270 apart and 285 high, so neighbouring labels overlap by 15 twips.
    const int tops[] = {150, 420, 690, 960, 1230, 1500};
    for (int n = 1; n <= 6; ++n) {
        const QByteArray first = QStringLiteral("Label%1").arg(n).toLatin1();
        const QByteArray second = QStringLiteral("Label%1").arg(13 - n).toLatin1();
        row(kReading, first.constData(), "fraHexagram1", 60, tops[n - 1], 1800, 285, QString());
        row(kReading, second.constData(), "fraHaxagram2", 60, tops[n - 1], 1800, 285, QString());
    }
    row(kReading, "fraCoins", "client", 1995, 780, 3315, 1635, QStringLiteral("*"));
    row(kReading, "picCoin_0", "fraCoins", 90, 60, 900, 900, QStringLiteral("*"));
    row(kReading, "picCoin_1", "fraCoins", 1170, 60, 900, 900, QStringLiteral("*"));
    row(kReading, "picCoin_2", "fraCoins", 2280, 60, 900, 900, QStringLiteral("*"));
    row(kReading, "cmdToss", "fraCoins", 720, 1140, 1815, 405, QStringLiteral("&Toss Coins"));
    row(kReading, "fraHaxagram2", "client", 5340, 570, 1920, 1845, QStringLiteral("*"));
    row(kReading, "txtUserInfo", "client", 7380, 60, 2835, 2355, QStringLiteral("*"));
    row(kReading, "Label13", "client", 60, 2640, 1740, 300, QStringLiteral("The Judgement:"));
    row(kReading, "lblJudgement", "client", 1830, 2640, 7815, 300, QString());
    row(kReading, "txtJudgement", "client", 60, 2940, 10155, 795, QString());
    row(kReading, "Label15", "client", 60, 3750, 2175, 300, QStringLiteral("The Image"));
    row(kReading, "txtImage", "client", 60, 4050, 6825, 795, QString());
    row(kReading, "Label17", "client", 6960, 3750, 2175, 300, QStringLiteral("Changing Lines"));
    row(kReading, "txtChangeLines", "client", 6930, 4050, 3285, 795, QString());
    row(kReading, "cmdExit_1", "client", 5670, 4950, 1485, 375, QStringLiteral("Exit"));
    row(kReading, "cmdStartAgain", "client", 8730, 4950, 1485, 375, QStringLiteral("Start Again"));
    row(kReading, "fraFullBrand", "client", 0, 5400, 10185, 735, QStringLiteral("*"));
}

void TestReadingWindows::controlsSitWhereDesigned()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, container);
    QFETCH(QRect, twipsGeometry);
    QFETCH(QString, caption);

    ReadingSuite r;
    // The form is loaded but not shown, so the geometry is the one set on loading, before any toss
    // or placement on the screen.
    Form *form = r.forms().load(window);
    QVERIFY(form);
    // The search goes through nested frames as well. Exactly one match is wanted: none means a
    // missing control, and two would make lookups by name ambiguous.
    const auto matches = form->findChildren<QWidget *>(control);
    QCOMPARE(matches.size(), 1);
    QWidget *widget = matches.first();
    QCOMPARE(widget->parentWidget()->objectName(), container);
    // Twips are converted before comparing, as widget geometry is in pixels.
    QCOMPARE(widget->geometry(),
             twipsRect(twipsGeometry.x(), twipsGeometry.y(), twipsGeometry.width(), twipsGeometry.height()));
    // Only "*" skips the check. An empty caption in the table is a real expectation: the control
    // must show no text on loading.
    if (caption != QLatin1String("*"))
        QCOMPARE(textOf(widget), caption);
}

void TestReadingWindows::windowsAndMenus_data()
{
    QTest::addColumn<QString>("window");
    // The size is that of the area inside the window that holds the controls. For the start
    // window, 3615 is exactly where fraFullBrand ends, 2760 + 855.
    QTest::addColumn<QSize>("clientTwips");
    // One string per entry in menu order; the last part is 1 for enabled and 0 for disabled. A
    // separator has a name and an empty caption.
    QTest::addColumn<QStringList>("fileMenu"); // name|caption|enabled

    // The journal entries are unavailable here: these windows are built without the journal's windows.
    QTest::newRow("start") << kStart << QSize(7380, 3615)
                           << QStringList{"mnuNext|&Next|0", "mnuJournal|&Journal...|0", "mnuSep||1",
                                          "mnuExit|&Exit|1"};
    // This is the menu of a reading window shown directly, with nothing cast. The height of 2535
    // covers only the upper band with the figures and coins.
    QTest::newRow("reading") << kReading << QSize(10290, 2535)
                             << QStringList{"mnuStart|&Start Again|0",
                                            "mnuJournal|&Journal...|0",
                                            "mnuCastingMethod|Casting &Method|1",
                                            "mnuOwnCoins|Use My Own &Coins|1",
                                            "mnuFullReading|Full &Reading...|0",
                                            "mnuSep||1",
                                            "mnuExit|&Exit|1"};
}

void TestReadingWindows::windowsAndMenus()
{
    QFETCH(QString, window);
    QFETCH(QSize, clientTwips);
    QFETCH(QStringList, fileMenu);

    ReadingSuite r;
    // Shown by name without chooseProgram(), so the menus are seen in the state they have before
    // anything has been entered or tossed.
    Form *form = r.forms().show(window);
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("TW I Ching Software"));
    QCOMPARE(form->client()->size(), QSize(px(clientTwips.width()), px(clientTwips.height())));

    QStringList bar;
    // A disabled menu gets a suffix, so a single list comparison checks the titles, their order
    // and that both can be opened.
    for (QAction *item : form->menuBar()->actions())
        bar.append(item->text() + (item->isEnabled() ? QString() : QStringLiteral(" (unavailable)")));
    QCOMPARE(bar, (QStringList{"&File", "&Help"}));
    // Make Money Online can never be chosen, so it is not shown.
    auto *makeMoney = form->findChild<QAction *>(QStringLiteral("mnuMakeMoney"));
    // The entry still exists as a child of the form and is therefore looked up by name, but it
    // turns up in none of the lists compared here: not in the bar, the File menu or the Help menu.
    QVERIFY(makeMoney && !makeMoney->isEnabled() && !makeMoney->isVisible());

    auto *file = form->findChild<QMenu *>(QStringLiteral("mnuFile"));
    QVERIFY(file);
    QStringList entries;
    // The two texts are filled in by one arg() call, so a percent sign in a caption could not be
    // mistaken for a later place marker. The enabled flag then prints as 1 or 0.
    for (QAction *entry : file->actions())
        entries.append(QStringLiteral("%1|%2|%3").arg(entry->objectName(), entry->text()).arg(entry->isEnabled()));
    QCOMPARE(entries, fileMenu);

    QStringList help;
    for (QAction *entry : form->findChild<QMenu *>(QStringLiteral("mnuHelp"))->actions())
        help.append(entry->objectName());
    QCOMPARE(help, (QStringList{"mnuOnline", "mnuVisit", "mnuSep1", "mnuUpdate", "mnuSep2", "mnuAbout"}));
}

// Each row sends one key to a name box holding "Ab". Letters A to Z in either case, the space and
// the deleting keys get through; the other keys listed leave the text alone and raise the message.
void TestReadingWindows::nameFilter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after"); // the box held "Ab" before the key
    QTest::addColumn<bool>("refused");

    // The modifiers are kept as plain int because the column is declared int, and Qt Test requires
    // streamed values to have exactly the column's type.
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("A") << int(Qt::Key_A) << shift << "A"
                       << "AbA" << false;
    QTest::newRow("Z") << int(Qt::Key_Z) << shift << "Z"
                       << "AbZ" << false;
    QTest::newRow("a") << int(Qt::Key_A) << none << "a"
                       << "Aba" << false;
    QTest::newRow("z") << int(Qt::Key_Z) << none << "z"
                       << "Abz" << false;
    QTest::newRow("space") << int(Qt::Key_Space) << none << " "
                           << "Ab " << false;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b"
                               << "A" << false;
    // With Ctrl the whole word goes, not one letter, so "Ab" becomes empty. The key arrives as
    // character 127, which the filter has to let through just as it does the plain backspace.
    QTest::newRow("ctrl+backspace (127)") << int(Qt::Key_Backspace) << ctrl << "\x7f"
                                          << "" << false;

    QTest::newRow("digit") << int(Qt::Key_7) << none << "7"
                           << "Ab" << true;
    QTest::newRow("hyphen") << int(Qt::Key_Minus) << none << "-"
                            << "Ab" << true;
    QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << none << "'"
                                << "Ab" << true;
    // A letter, but outside the plain A to Z, so it is refused like a digit.
    QTest::newRow("accented e") << int(Qt::Key_Eacute) << none << QStringLiteral("\u00e9") << "Ab" << true;
    // This row and the next three sit right at the edges of the accepted ranges: @ is 64 and A is
    // 65, Z is 90 and [ is 91, ` is 96 and a is 97, z is 122 and { is 123. A comparison that is
    // off by one fails here.
    QTest::newRow("at, before A") << int(Qt::Key_At) << shift << "@"
                                  << "Ab" << true;
    QTest::newRow("bracket, after Z") << int(Qt::Key_BracketLeft) << none << "["
                                      << "Ab" << true;
    QTest::newRow("backquote, before a") << int(Qt::Key_QuoteLeft) << none << "`"
                                         << "Ab" << true;
    QTest::newRow("brace, after z") << int(Qt::Key_BraceLeft) << shift << "{"
                                    << "Ab" << true;
    // Enter in the name box is refused like any other character; it does not act as a press of
    // Next.
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r"
                           << "Ab" << true;
    // Ctrl+V arrives as a control character and is refused, so the clipboard text "xyz" must not
    // appear in the box.
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << "\x16"
                            << "Ab" << true;
}

void TestReadingWindows::nameFilter()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(bool, refused);

    ReadingSuite r;
    r.chooseProgram();
    frmIChingSoftwareStart *start = r.start();
    QVERIFY(start);
    auto *name = start->control<QLineEdit>(QStringLiteral("txtName"));
    auto *question = start->control<QWidget>(QStringLiteral("txtQuestion"));
    QApplication::clipboard()->setText(QStringLiteral("xyz")); // what Ctrl+V would paste
    ReadingSuite::type(name, QStringLiteral("Ab"));
    question->setFocus(); // the refusal must bring the focus back

    // The answer has to be queued before the key is sent, because the message box opens and is
    // answered inside that call.
    if (refused)
        r.suite.dialogs.answer(MsgAnswer::Ok);
    keystroke(name, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(name->text(), after);
    if (refused) {
        QCOMPARE(r.suite.dialogs.boxes.size(), 1); // once per refused keystroke
        const MessageBoxRecord &box = r.suite.dialogs.boxes.first();
        QCOMPARE(box.text, QStringLiteral("Please Enter Only Characters"));
        QCOMPARE(box.icon, MsgIcon::None);
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.title, QStringLiteral("TW Hexaloom"));
        QCOMPARE(start->focusWidget(), name);
    } else {
        QVERIFY(r.suite.dialogs.boxes.isEmpty());
    }
}

// Types into the question box the kinds of character the name box turns away: a digit, a hyphen,
// an apostrophe, an at sign and an accented letter. All must arrive unchanged and without a
// message.
void TestReadingWindows::questionAcceptsAnything()
{
    ReadingSuite r;
    r.chooseProgram();
    frmIChingSoftwareStart *start = r.start();
    QVERIFY(start);
    auto *question = start->control<MultiLineTextBox>(QStringLiteral("txtQuestion"));
    ReadingSuite::type(question, QStringLiteral("Job 7-'@?"));
    keystroke(question, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9"));
    QCOMPARE(question->text(), QStringLiteral("Job 7-'@?\u00e9"));
    QVERIFY(r.suite.dialogs.boxes.isEmpty());
}

void TestReadingWindows::nextChecksAndTrims_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("question");
    // This column also steers nextChecksAndTrims(): a text means Next must refuse and focus
    // applies, an empty one means it must go through and userInfo applies.
    QTest::addColumn<QString>("message");  // empty: Next goes through
    QTest::addColumn<QString>("focus");    // after a refusal
    QTest::addColumn<QString>("userInfo"); // after Next

    QTest::newRow("both empty: the name is reported first") << ""
                                                            << ""
                                                            << "Please Enter Your Name"
                                                            << "txtName"
                                                            << "";
    QTest::newRow("name empty") << ""
                                << "Why?"
                                << "Please Enter Your Name"
                                << "txtName"
                                << "";
    QTest::newRow("question empty") << "Ann"
                                    << ""
                                    << "Please Enter Your Question"
                                    << "txtQuestion"
                                    << "";
    QTest::newRow("trimmed, inner blanks kept") << "  Ann  Lee "
                                                << "  Will it rain?  "
                                                << ""
                                                << ""
                                                << "Name: Ann  Lee\r\n\r\nQuestion: Will it rain?";
    // Blanks alone count as an entry. The check for emptiness looks at the text as typed, and
    // trimming comes after it, so three spaces pass and leave nothing behind "Name: ".
    QTest::newRow("blank name passes empty") << "   "
                                             << "Why?"
                                             << ""
                                             << ""
                                             << "Name: \r\n\r\nQuestion: Why?";
    QTest::newRow("blank question passes empty") << "Ann"
                                                 << "  "
                                                 << ""
                                                 << ""
                                                 << "Name: Ann\r\n\r\nQuestion: ";
    // A line break typed into the question comes back as the pair \r\n, the same break that
    // separates the name from the question.
    QTest::newRow("question over two lines") << "Ann"
                                             << "Why\nnot?"
                                             << ""
                                             << ""
                                             << "Name: Ann\r\n\r\nQuestion: Why\r\nnot?";
    // Only blanks are trimmed: line breaks at either end stay.
    QTest::newRow("question begun with Enter") << "Ann"
                                               << "  \nWhy? "
                                               << ""
                                               << ""
                                               << "Name: Ann\r\n\r\nQuestion: \r\nWhy?";
    QTest::newRow("question ended with Enter") << " Ann"
                                               << "Why?\n"
                                               << ""
                                               << ""
                                               << "Name: Ann\r\n\r\nQuestion: Why?\r\n";
}

// Presses Next once per row and follows one of two paths: a refusal that keeps the start window,
// or the change to the reading window with the trimmed entries shown in it.
void TestReadingWindows::nextChecksAndTrims()
{
    QFETCH(QString, name);
    QFETCH(QString, question);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, userInfo);

    ReadingSuite r;
    r.chooseProgram();
    frmIChingSoftwareStart *start = r.start();
    QVERIFY(start);
    if (!message.isEmpty())
        r.suite.dialogs.answer(MsgAnswer::Ok);
    FrmIChingSoftwareMain *reading = r.next(name, question);

    if (!message.isEmpty()) {
        QVERIFY(!reading);
        // It must be the same window object, not one loaded anew, so what the user had already
        // typed is not lost.
        QCOMPARE(r.start(), start);
        QVERIFY(start->isVisible());
        QCOMPARE(r.suite.dialogs.boxes.size(), 1);
        const MessageBoxRecord &box = r.suite.dialogs.boxes.first();
        QCOMPARE(box.text, message);
        QCOMPARE(box.icon, MsgIcon::Information);
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.title, QStringLiteral("TW Hexaloom"));
        // The focus goes to the box that has to be filled in. With both empty that is the name, in
        // step with the message.
        QCOMPARE(start->focusWidget(), start->control(focus));
        return;
    }
    QVERIFY(reading);
    QVERIFY(reading->isVisible());
    // The start window is gone once the reading window is up, and the chooser has not been called,
    // so the exchange was not taken for an exit.
    QVERIFY(!r.start());
    QCOMPARE(r.chooserShown, 0);
    QVERIFY(r.suite.dialogs.boxes.isEmpty());
    QCOMPARE(reading->control<MultiLineTextBox>(QStringLiteral("txtUserInfo"))->text(), userInfo);
    // The window keeps the trimmed name separately from the displayed text. "  Ann  Lee " becomes
    // "Ann  Lee", the two inner blanks staying.
    QCOMPARE(reading->userName(), core::trimSpaces(name));
}

// Casts kCast line by line and checks after every toss what has changed and, just as much, what
// must not change before the sixth.
void TestReadingWindows::castWalksTossByToss()
{
    ReadingSuite r;
    r.chooseProgram();
    FrmIChingSoftwareMain *reading = r.next(QStringLiteral("Ann"), QStringLiteral("Why?"));
    QVERIFY(reading);
    // These pointers are fetched once and used through all six tosses, which works because the
    // reading window is not rebuilt while casting.
    auto *toss = reading->control<QAbstractButton>(QStringLiteral("cmdToss"));
    auto *changes = reading->control<MultiLineTextBox>(QStringLiteral("txtChangeLines"));
    auto *title = reading->control<QLabel>(QStringLiteral("lblJudgement"));
    auto *judgement = reading->control<MultiLineTextBox>(QStringLiteral("txtJudgement"));
    auto *image = reading->control<MultiLineTextBox>(QStringLiteral("txtImage"));
    const std::array<QLabel *, 3> coins{reading->control<QLabel>(QStringLiteral("picCoin_0")),
                                        reading->control<QLabel>(QStringLiteral("picCoin_1")),
                                        reading->control<QLabel>(QStringLiteral("picCoin_2"))};

    // Before the first toss: empty figures and texts, built-in coins, the upper band only.
    QCOMPARE(lineCaptions(reading), castCaptions(0));
    QCOMPARE(changes->text(), QString());
    for (QLabel *coin : coins)
        QVERIFY(showsBuiltInCoin(coin));
    const QSize opening = outerSize(reading);
    const QPoint openingAt = reading->pos();
    // Taken now because the window grows at the sixth toss, and its expected final position is
    // still worked out from this opening width.
    const int openingWidthTwips = reading->widthTwips();
    // The lower controls are already laid out, at or below the client area's bottom edge. Growing
    // the window is what reveals them.
    QVERIFY(reading->control(QStringLiteral("Label13"))->geometry().top() >= reading->client()->height());

    const QFont glyphFont = reading->control<QLabel>(QStringLiteral("Label1"))->font();
    // value(0) gives an empty string when the family list is empty, so a missing font fails the
    // comparison instead of reading past the list.
    QCOMPARE(glyphFont.families().value(0), QStringLiteral("Arial Black"));
    QCOMPARE(glyphFont.pointSizeF(), 12.0);
    QVERIFY(glyphFont.bold());

    for (int k = 1; k <= 6; ++k) {
        // Lines are numbered from 1 at the bottom and the list from 0, so toss k takes element k -
        // 1.
        const int value = kCast[k - 1];
        QVERIFY(r.toss(reading, value));
        QCOMPARE(lineCaptions(reading), castCaptions(k));
        QCOMPARE(reading->intLines()[static_cast<size_t>(k - 1)], qint16(value));
        // value - 6 coins came up heads, the first ones thrown.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(coinColour(coins[static_cast<size_t>(i)]), i < value - 6 ? kHeads : kTails);
        const QString expectedChanges = k < 2   ? QString()
                                        : k < 5 ? QStringLiteral("Line 2 Changed\r\n")
                                                : QStringLiteral("Line 2 Changed\r\nLine 5 Changed\r\n");
        QCOMPARE(changes->text(), expectedChanges);
        // Up to the fifth toss the button stays usable, the window keeps its size and place, and
        // no judgement appears, since the hexagram is not known before all six lines are cast.
        if (k < 6) {
            QVERIFY(toss->isEnabled());
            QCOMPARE(outerSize(reading), opening);
            QCOMPARE(reading->pos(), openingAt);
            QCOMPARE(title->text(), QString());
            QCOMPARE(judgement->text(), QString());
        }
    }
    QCOMPARE(r.suite.random.reseeds, 6); // afresh at every toss
    // Every coin draw queued for the tosses has been used up. A toss that drew fewer numbers would
    // leave some here.
    QVERIFY(r.suite.random.draws.isEmpty());

    // The sixth toss: tossing ends and the window grows, once, at the top centre.
    QVERIFY(!toss->isEnabled());
    QCOMPARE(outerSize(reading), QSize(px(10400), px(6800)));
    // The left edge follows from the width before growing, so the larger window extends to the
    // right instead of being centred again.
    QCOMPARE(reading->pos(), QPoint(px(centredLeft(r.suite.environment.screenWidth, openingWidthTwips)), 0));
    // These controls are direct children of the client area, so their geometry and its rectangle
    // share the same coordinates and can be compared as they are.
    for (const char *lower : {"txtJudgement", "txtImage", "txtChangeLines", "cmdStartAgain", "cmdExit_1"})
        QVERIFY2(reading->client()->rect().contains(reading->control(QString::fromLatin1(lower))->geometry()), lower);

    const core::Hexagram *decrease = core::findHexagram(QStringLiteral("011100"));
    QVERIFY(decrease);
    QCOMPARE(title->text(), QStringLiteral("41 Sun Decrease"));
    QCOMPARE(judgement->text(), decrease->judgementText());
    QCOMPARE(image->text(), decrease->imageText());
    // Counting the pieces between \r\n pairs shows that the breaks survived on the way into the
    // box; lost breaks would give fewer lines.
    QCOMPARE(judgement->text().split(QStringLiteral("\r\n")).size(), 7);
    QCOMPARE(image->text().split(QStringLiteral("\r\n")).size(), 4);
    // While lines remain, this is the number already cast, for example 2 after two tosses. After
    // the sixth it rests at 5, the index of the last line, and does not go on to 6.
    QCOMPARE(reading->intLineNo(), qint16(5));
}

// Whole casts with their outcome. The title belongs to the figure after the changes, so it can
// differ from what the first figure alone would give.
void TestReadingWindows::completeReadings_data()
{
    QTest::addColumn<QList<int>>("cast");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QStringList>("secondFigure"); // Label7 (line 1) .. Label12 (line 6)

    QTest::newRow("no change: figures alike") << QList<int>{7, 7, 7, 7, 7, 7} << "1 Ch'ien The Creative"
                                              << "" << QStringList{kYang, kYang, kYang, kYang, kYang, kYang};
    // The first figure has one yang line at the bottom. The 9 turns it into yin, so the reading is
    // the all-yin hexagram 2.
    QTest::newRow("bottom nine turns yin") << QList<int>{9, 8, 8, 8, 8, 8} << "2 K'un The Receptive"
                                           << "Line 1 Changed\r\n"
                                           << QStringList{kYin, kYin, kYin, kYin, kYin, kYin};
    QTest::newRow("top six turns yang") << QList<int>{8, 8, 8, 8, 8, 6} << "23 Po Splitting Apart"
                                        << "Line 6 Changed\r\n"
                                        << QStringList{kYin, kYin, kYin, kYin, kYin, kYang};
    QTest::newRow("every line changes")
        << QList<int>{6, 9, 6, 9, 6, 9} << "63 Chi Chi After Completion"
        << "Line 1 Changed\r\nLine 2 Changed\r\nLine 3 Changed\r\nLine 4 Changed\r\nLine 5 Changed\r\n"
           "Line 6 Changed\r\n"
        << QStringList{kYang, kYin, kYang, kYin, kYang, kYin};
    // This figure is not the same upside down: read in the wrong direction it would be yang, yang,
    // yin, yin, yin, yang, which is hexagram 41. The row therefore catches a reversed line order.
    QTest::newRow("lower thunder, upper wind") << QList<int>{7, 8, 8, 8, 7, 7} << "42 I Increase"
                                               << "" << QStringList{kYang, kYin, kYin, kYin, kYang, kYang};
}

void TestReadingWindows::completeReadings()
{
    QFETCH(QList<int>, cast);
    QFETCH(QString, title);
    QFETCH(QString, changes);
    QFETCH(QStringList, secondFigure);

    ReadingSuite r;
    r.chooseProgram();
    FrmIChingSoftwareMain *reading = r.next(QStringLiteral("Ann"), QStringLiteral("Why?"));
    QVERIFY(reading);
    for (int value : cast)
        QVERIFY(r.toss(reading, value));
    QCOMPARE(reading->control<QLabel>(QStringLiteral("lblJudgement"))->text(), title);
    QCOMPARE(reading->control<MultiLineTextBox>(QStringLiteral("txtChangeLines"))->text(), changes);
    QCOMPARE(lineCaptions(reading).mid(6), secondFigure);
    QVERIFY(!reading->control<MultiLineTextBox>(QStringLiteral("txtJudgement"))->text().isEmpty());
    QVERIFY(!reading->control<MultiLineTextBox>(QStringLiteral("txtImage"))->text().isEmpty());
}

// Combines the stage the user has reached with a way of leaving it. A count of 0 is not the same
// as -1: the reading window is open, but no coin has been tossed.
void TestReadingWindows::stateTable_data()
{
    QTest::addColumn<int>("tosses");    // -1: still in the start window
    QTest::addColumn<QString>("leave"); // button, menu, closebox, startAgain

    QTest::newRow("start: Exit") << -1 << "button";
    QTest::newRow("start: File Exit") << -1 << "menu";
    QTest::newRow("start: close box") << -1 << "closebox";
    QTest::newRow("casting 0: Start Again") << 0 << "startAgain";
    QTest::newRow("casting 3: Start Again") << 3 << "startAgain";
    QTest::newRow("complete: Start Again") << 6 << "startAgain";
    QTest::newRow("casting 0: Exit") << 0 << "button";
    QTest::newRow("casting 3: File Exit") << 3 << "menu";
    QTest::newRow("casting 3: close box") << 3 << "closebox";
    QTest::newRow("complete: Exit") << 6 << "button";
    QTest::newRow("complete: File Exit") << 6 << "menu";
    QTest::newRow("complete: close box") << 6 << "closebox";
}

void TestReadingWindows::stateTable()
{
    QFETCH(int, tosses);
    QFETCH(QString, leave);

    ReadingSuite r;
    // Created before the program is chosen, so that it also sees the first showing of the reading
    // window.
    ShowCounter shows;
    r.chooseProgram();
    // Held as the base type, because the way out is taken from either window by the same code
    // below.
    Form *window = r.start();
    QVERIFY(window);
    if (tosses >= 0) {
        FrmIChingSoftwareMain *reading = r.next(QStringLiteral("Ann"), QStringLiteral("Why?"));
        QVERIFY(reading);
        for (int k = 0; k < tosses; ++k)
            QVERIFY(r.toss(reading, kCast[k]));
        window = reading;
    }
    // Choosing the program shows the reading window once already, so the count just before leaving
    // is the reference, not zero.
    const int readingShows = shows.shows(kReading);

    if (leave == QLatin1String("button"))
        PRESS(window, tosses < 0 ? QStringLiteral("cmdExit") : QStringLiteral("cmdExit_1"));
    else if (leave == QLatin1String("menu"))
        CHOOSE(window, QStringLiteral("mnuExit"));
    else if (leave == QLatin1String("closebox"))
        window->close();
    else
        PRESS(window, QStringLiteral("cmdStartAgain"));

    if (leave != QLatin1String("startAgain")) {
        // The program ends and the chooser comes back, once; the reading window
        // is not shown on the way.
        QCOMPARE(r.chooserShown, 1);
        // Leaving from either window has to unload everything the program opened, with no hidden
        // form staying behind.
        QVERIFY(r.forms().loaded().isEmpty());
        QCOMPARE(shows.shows(kReading), readingShows);
        QVERIFY(r.suite.dialogs.boxes.isEmpty());
        return;
    }

    // Back to an empty start window; the lines cast so far are gone.
    QCOMPARE(r.chooserShown, 0);
    // The old reading window is closed, not hidden, so the lookup finds nothing. The next one
    // starts without any state from it.
    QVERIFY(!r.reading());
    frmIChingSoftwareStart *start = r.start();
    QVERIFY(start);
    QVERIFY(start->isVisible());
    QCOMPARE(start->control<QLineEdit>(QStringLiteral("txtName"))->text(), QString());

    // The next pass shows the reading window afresh with the new entries.
    FrmIChingSoftwareMain *fresh = r.next(QStringLiteral("Bo"), QStringLiteral("How?"));
    QVERIFY(fresh);
    QCOMPARE(lineCaptions(fresh), castCaptions(0));
    QVERIFY(fresh->control(QStringLiteral("cmdToss"))->isEnabled());
    // Back to the upper band only, even in the row where the previous window had grown after a
    // complete reading.
    QCOMPARE(fresh->client()->size(), QSize(px(10290), px(2535)));
    // Zero marks a line not yet cast; a cast line is 6 to 9.
    QCOMPARE(fresh->intLines(), (core::LineValues{0, 0, 0, 0, 0, 0}));
    QCOMPARE(fresh->intLineNo(), qint16(0));
    for (const char *empty : {"txtJudgement", "txtImage", "txtChangeLines"})
        QVERIFY2(fresh->control<MultiLineTextBox>(QString::fromLatin1(empty))->text().isEmpty(), empty);
    QCOMPARE(fresh->control<QLabel>(QStringLiteral("lblJudgement"))->text(), QString());
    QCOMPARE(fresh->control<MultiLineTextBox>(QStringLiteral("txtUserInfo"))->text(),
             QStringLiteral("Name: Bo\r\n\r\nQuestion: How?"));
    QVERIFY(showsBuiltInCoin(fresh->control<QLabel>(QStringLiteral("picCoin_0"))));
}

void TestReadingWindows::missingPicsFolderEndsTheSuite_data()
{
    // A plain file called pics must count as missing, so a mere check that the name exists would
    // not be enough.
    QTest::addColumn<bool>("fileInItsPlace");
    QTest::newRow("no pics at all") << false;
    QTest::newRow("a file named pics") << true;
}

void TestReadingWindows::missingPicsFolderEndsTheSuite()
{
    QFETCH(bool, fileInItsPlace);
    ReadingSuite r(false);
    if (fileInItsPlace) {
        // Opening for writing creates the empty file, and leaving the block closes it before the
        // program starts.
        QFile file(r.suite.folder.path() + QStringLiteral("/pics"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Queued before the program is chosen, since the message comes up during that call.
    r.suite.dialogs.answer(MsgAnswer::Ok);
    r.chooseProgram();

    QCOMPARE(r.suite.dialogs.boxes.size(), 1);
    const MessageBoxRecord &box = r.suite.dialogs.boxes.first();
    // The two lines of the message are separated by a lone \r, unlike the \r\n used in the text
    // boxes.
    QCOMPARE(box.text, QStringLiteral("Files Needed To Run TW Free I Ching Software Are Missing\r"
                                      "Please Reinstall Software."));
    QCOMPARE(box.icon, MsgIcon::Information);
    QCOMPARE(box.buttons, MsgButtons::Ok);
    QCOMPARE(box.title, QStringLiteral("TW Free I Ching Software"));
    QCOMPARE(r.suite.environment.ends, 1);
    QVERIFY(r.forms().isEnding());
    QVERIFY(r.forms().loaded().isEmpty());
    // The missing folder ends the whole suite, so there is no return to the chooser as there is
    // after an ordinary exit.
    QCOMPARE(r.chooserShown, 0);
}

// Damages the two face files one after the other. A face that cannot be read changes only the
// picture: the toss still yields its line, and no message appears.
void TestReadingWindows::unreadableCoinFileShowsBuiltInCoin()
{
    ReadingSuite r;
    r.chooseProgram();
    FrmIChingSoftwareMain *reading = r.next(QStringLiteral("Ann"), QStringLiteral("Why?"));
    QVERIFY(reading);
    const QString pics = r.suite.folder.path() + QStringLiteral("/pics/");
    const auto coin = [reading](int i) { return reading->control<QLabel>(QStringLiteral("picCoin_%1").arg(i)); };

    // Heads missing: the heads coins fall back, the tails coin still shows its face.
    QVERIFY(QFile::remove(pics + QStringLiteral("heads.gif")));
    // An 8 is two heads and a tail, heads first, so coins 0 and 1 need the missing file and coin 2
    // does not.
    QVERIFY(r.toss(reading, 8));
    QVERIFY(showsBuiltInCoin(coin(0)));
    QVERIFY(showsBuiltInCoin(coin(1)));
    QCOMPARE(coinColour(coin(2)), kTails);

    // Tails unreadable too: every coin falls back, and the toss still counts.
    QFile tails(pics + QStringLiteral("tails.gif"));
    QVERIFY(tails.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The text begins like a GIF file, so the first bytes look right and only decoding fails.
    tails.write("GIF89a not really");
    // Closed before the toss so that the new contents are written out when the file is read.
    tails.close();
    // A 6 is three tails, so all three coins depend on the file just spoilt.
    QVERIFY(r.toss(reading, 6));
    for (int i = 0; i < 3; ++i)
        QVERIFY(showsBuiltInCoin(coin(i)));
    QCOMPARE(reading->intLineNo(), qint16(2));
    QCOMPARE(lineCaptions(reading).mid(6, 2), (QStringList{kYin, kYang}));
    QCOMPARE(reading->control<MultiLineTextBox>(QStringLiteral("txtChangeLines"))->text(),
             QStringLiteral("Line 2 Changed\r\n"));

    // A face that could not be read is tried again at the next toss: once back, it shows.
    writeTellTaleFaces(r.suite.folder.path());
    // A 7 is one head and two tails, so coin 0 is the one that shows the restored heads file.
    QVERIFY(r.toss(reading, 7));
    QCOMPARE(coinColour(coin(0)), kHeads);
    QVERIFY(r.suite.dialogs.boxes.isEmpty());
}

void TestReadingWindows::coinFacesAreDecodedOnceAtTheSizeShown()
{
    ReadingSuite r;
    // A heads face far larger than the 60 pixels shown.
    QImage big(600, 600, QImage::Format_RGB32);
    big.fill(Qt::red);
    // Qt writes no GIF files, so PNG data is stored under the .gif name. This depends on the
    // picture being recognised by its contents and not by its extension.
    QVERIFY(big.save(r.suite.folder.path() + QStringLiteral("/pics/heads.gif"), "PNG"));
    r.chooseProgram();
    FrmIChingSoftwareMain *reading = r.next(QStringLiteral("Ann"), QStringLiteral("Why?"));
    QVERIFY(reading);
    const auto coin = [reading](int i) { return reading->control<QLabel>(QStringLiteral("picCoin_%1").arg(i)); };

    QVERIFY(r.toss(reading, 9)); // three heads
    // The pixmap itself has the size shown: the picture of 600 pixels was scaled down when read,
    // not merely when drawn.
    QCOMPARE(coin(0)->pixmap().size(), QSize(kReadingCoinSize, kReadingCoinSize));
    QCOMPARE(coinColour(coin(0)), kHeads);
    // Copies of a pixmap share this key, while a newly decoded picture gets another one, so
    // comparing keys shows whether the file was decoded again.
    const qint64 decoded = coin(0)->pixmap().cacheKey();
    QVERIFY(r.toss(reading, 9));
    // Three tails take the heads off every coin in between, so a cache holding only the face last
    // shown would have to decode the heads again.
    QVERIFY(r.toss(reading, 6)); // three tails
    QVERIFY(r.toss(reading, 9));
    // The same picture at every toss and on every coin: decoded once, not at each toss.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(coin(i)->pixmap().cacheKey(), decoded);

    // The next reading window shows the same decoded faces.
    PRESS(reading, QStringLiteral("cmdStartAgain"));
    reading = r.next(QStringLiteral("Bo"), QStringLiteral("When?"));
    // The variable now points to the new window; the earlier one was closed by Start Again. That
    // the key is still equal below shows the decoded faces outlive the window that first used
    // them.
    QVERIFY(reading);
    QVERIFY(r.toss(reading, 9));
    QCOMPARE(reading->control<QLabel>(QStringLiteral("picCoin_0"))->pixmap().cacheKey(), decoded);

    // A face changed on disk is decoded again.
    QImage other(500, 500, QImage::Format_RGB32);
    other.fill(Qt::blue);
    QVERIFY(other.save(r.suite.folder.path() + QStringLiteral("/pics/heads.gif"), "PNG"));
    QVERIFY(r.toss(reading, 9));
    // The colour is what counts here: heads.gif is now blue, so blue on coin 0 of a three-heads
    // toss means the new file was read.
    QCOMPARE(coinColour(reading->control<QLabel>(QStringLiteral("picCoin_0"))), kTails);
}

void TestReadingWindows::aCoinFaceThatIsNoPictureFileDoesNotHang_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a named pipe") << "fifo";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a file of 2 GB") << "huge";
}

// Only a regular file of a sane size is read: a pipe would wait for a writer
// for good, and a huge file would be read whole at every toss.
void TestReadingWindows::aCoinFaceThatIsNoPictureFileDoesNotHang()
{
    QFETCH(QString, kind);
    ReadingSuite r;
    const QString heads = r.suite.folder.path() + QStringLiteral("/pics/heads.gif");
    // The ordinary face must go first, because neither a pipe nor a folder can be created under a
    // name already in use.
    QVERIFY(QFile::remove(heads));
    const QByteArray name = QFile::encodeName(heads);
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(heads));
    } else {
        QFile file(heads);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("GIF89a");
        // The cast to qint64 comes before the shift, as 2 << 30 is 2147483648, one more than a
        // 32-bit int can hold.
        QVERIFY(file.resize(qint64(2) << 30)); // sparse: costs no disk
    }
    // Has to be running before the toss: a read that waits on the pipe would block this thread,
    // and no check below would be reached. It is switched on only for the pipe row.
    PipeWatchdog watchdog(name, kind == QLatin1String("fifo"));

    r.chooseProgram();
    FrmIChingSoftwareMain *reading = r.next(QStringLiteral("Ann"), QStringLiteral("Why?"));
    QElapsedTimer timer;
    timer.start();
    // Tests the window first, so a null pointer gives false instead of being used. The result is
    // only stored, because a failing QVERIFY returns at once and would leave before the watchdog
    // is stopped.
    const bool tossed = reading && r.toss(reading, 9);
    // Read before stopping the watchdog, so that the time this takes is not counted as part of the
    // toss.
    const qint64 took = timer.elapsed();
    watchdog.stop();
    QVERIFY(tossed);
    QVERIFY2(!watchdog.stuck(), "the toss waited on the pipe");
    QVERIFY2(took < 2000, qPrintable(QStringLiteral("the toss took %1 ms").arg(took)));
    for (int i = 0; i < 3; ++i)
        QVERIFY(showsBuiltInCoin(reading->control<QLabel>(QStringLiteral("picCoin_%1").arg(i))));
}

void TestReadingWindows::updateReminderRunsAsStartWindowLoads()
{
    ReadingSuite r;
    const QString key = modHelp::kSettingsApp + QStringLiteral("/Settings/Duration");
    // Puts the last recorded date 20 days before the fake clock's today, long enough ago for the
    // question to be asked.
    r.suite.settings.values.insert(key, r.suite.clock.date.addDays(-20).toString(Qt::ISODate));
    r.suite.dialogs.answer(MsgAnswer::No);
    r.chooseProgram();
    QCOMPARE(r.suite.dialogs.boxes.size(), 1);
    QCOMPARE(r.suite.dialogs.boxes.first().text,
             QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?"));
    // Answering No also moves the recorded date to today, which is why the second loading below
    // stays silent.
    QCOMPARE(r.suite.settings.values.value(key), r.suite.clock.date.toString(Qt::ISODate));
    QVERIFY(r.start());

    // Start Again loads the start window again: the reminder runs, and does not ask today.
    FrmIChingSoftwareMain *reading = r.next(QStringLiteral("Ann"), QStringLiteral("Why?"));
    QVERIFY(reading);
    PRESS(reading, QStringLiteral("cmdStartAgain"));
    QVERIFY(r.start());
    // Still the one box from the first loading. No second answer was queued, as none should be
    // needed.
    QCOMPARE(r.suite.dialogs.boxes.size(), 1);
}

// Both windows carry a banner label named Label14, but a click on it does something only in the
// reading window.
void TestReadingWindows::bannerOpensForumOnlyInReadingWindow()
{
    ReadingSuite r;
    r.chooseProgram();
    frmIChingSoftwareStart *start = r.start();
    QVERIFY(start);
    QTest::mouseClick(start->control(QStringLiteral("Label14")), Qt::LeftButton);
    QVERIFY(r.suite.browser.opened.isEmpty());

    FrmIChingSoftwareMain *reading = r.next(QStringLiteral("Ann"), QStringLiteral("Why?"));
    QVERIFY(reading);
    QTest::mouseClick(reading->control(QStringLiteral("Label14")), Qt::LeftButton);
    // Comparing the whole list also shows that exactly one page was opened and that the earlier
    // click added none.
    QCOMPARE(r.suite.browser.opened, QStringList{modHelp::address(r.suite.services, modHelp::Page::HomePage)});
}

// Supplies main() with the application object the widgets need. The .moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestReadingWindows)
#include "tst_readingwindows.moc"
