/*
 * Drives the numerology window through its real widgets and compares what it shows, opens and asks
 * with fixed expectations. Before each test, init builds a fresh FakeSuite, registers the program
 * and loads the window from the suite's forms; cleanup destroys the suite again. The tests then
 * type, click or choose menu entries, and read the results from labels by object name, from the
 * suite's recorded message boxes and opened pages, and from a counter of chooser calls. Tests that
 * depend on focus or visibility call showActive first, or host the window in an MDI area.
 */
#include "FakeServices.h"
#include "Forms.h"
#include "frmIChingNumerologyMain.h"
#include "modHelp.h"
#include "NumerologyProgram.h"
#include "TestHelpers.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace hexaloom::numerology;

using namespace hexaloom;
using hexaloom::test::FakeSuite;

namespace {

// This one string loads the form, unloads it and asks whether it is loaded, so it has to match the
// name under which registerNumerologyProgram makes the form known.
const QString kFormName = QStringLiteral("frmIChingNumerologyMain");
const QString kCharacterOnly = QStringLiteral("Please enter character only");
const QString kFirstName = QStringLiteral("Please enter your first name");
const QString kLastName = QStringLiteral("Please enter your last name");
// The leading blank is part of the expected text. The captions also end in a blank, so a filled
// suggestion line reads "are  1 3" with two blanks in a row, and dropping either one breaks the
// comparisons.
const QString Up16 = QStringLiteral(" 1 3 5 6 7 8 11 13 15 16 17 18 21 23 24 25");
// Adds seven numbers to the sixteen of Up16. The reading of Abc, Defgh, Ijklmno expects this
// longer list, while the reading of Abcd and Efghi without a middle name expects the short one.
const QString Up39 = Up16 + QStringLiteral(" 29 31 32 33 35 37 39");

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared. A
// slot ending in _data fills the table for the slot of the same name, which then runs once per
// row, so renaming one of the pair without the other separates them.
class TestNumerologyWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void designState();
    void geometry_data();
    void geometry();
    void looks_data();
    void looks();
    void bannerAsShown();
    void menus();
    void links_data();
    void links();
    void keyFilter_data();
    void keyFilter();
    void nameChecks_data();
    void nameChecks();
    void readingOfTypedNames();
    void pastedNames_data();
    void pastedNames();
    void backAndSecondReading();
    void closingShowsChooser_data();
    void closingShowsChooser();
    void hostedWithoutMaximizeButton();

private:
    // These three look up a descendant by object name and type and give null when there is no
    // match. The tests that take a name from a data row check for null first; the others use the
    // result directly, so a renamed widget has to be renamed here too.
    QLineEdit *box(const QString &name) const { return m_window->findChild<QLineEdit *>(name); }
    QLabel *label(const QString &name) const { return m_window->findChild<QLabel *>(name); }
    QGroupBox *page(const QString &name) const { return m_window->findChild<QGroupBox *>(name); }
    // Valid for k from 0 to 8, the nine result lines. The label is used without a null check.
    QString result(int k) const { return label(QStringLiteral("lblResult_%1").arg(k))->text(); }
    void showActive();
    void expectBox(int before, const QString &text);

    // Owns the fakes for one test: forms, dialogs, browser, settings and environment. Replaced in
    // init and released in cleanup, so recorded boxes and opened pages start empty in each row.
    std::unique_ptr<FakeSuite> m_suite;
    // A guarded pointer, because closing or unloading destroys the window from outside this class.
    // It turns null when the window is deleted instead of dangling, which is also what lets the
    // menus test check that the window is still there.
    QPointer<frmIChingNumerologyMain> m_window;
    // Counts calls of the chooser handler. The same test object serves all the tests, so init has
    // to set it back to 0.
    int m_chooserShown = 0;
};

// Runs before each test function and again before each data row. If a check fails in here, Qt Test
// skips the test itself, so the tests can use m_window without checking it first.
void TestNumerologyWindow::init()
{
    m_suite = std::make_unique<FakeSuite>();
    // Two expectations rest on this value: the banner caption in designState names its host, and
    // the Visit entry in menus must open exactly this address.
    m_suite->settings.values.insert(QStringLiteral("TWFreeHexaloom/Pages/HomePage"),
                                    QStringLiteral("https://board.numbers.example"));
    m_chooserShown = 0;
    // The handler is installed before the window exists, so no call is missed. It captures this,
    // which is fine because the test object outlives the suite that holds the handler.
    m_suite->forms->hooks().setChooserHandler([this] { ++m_chooserShown; });
    // Registration has to precede the load below, which asks for the form by name.
    registerNumerologyProgram(*m_suite->forms);
    m_window = m_suite->forms->load<frmIChingNumerologyMain>(kFormName);
    QVERIFY(m_window);
}

void TestNumerologyWindow::cleanup()
{
    m_suite.reset();
}

// Waits until the window is really active, because QApplication::focusWidget() is null while the
// application has no active window. A failing check leaves only this helper: the calling test is
// marked as failed but runs on.
void TestNumerologyWindow::showActive()
{
    m_window->show();
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

// Checks that exactly one message box came up since the caller counted, and that it was a critical
// one with an OK button. Take before from the number of boxes ahead of the action; with before 0
// the list must now hold exactly 1. The size is compared first because last() on an empty list is
// not allowed.
void TestNumerologyWindow::expectBox(int before, const QString &text)
{
    QCOMPARE(m_suite->dialogs.boxes.size(), before + 1);
    const test::MessageBoxRecord &shown = m_suite->dialogs.boxes.last();
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.icon, MsgIcon::Critical);
    QCOMPARE(shown.buttons, MsgButtons::Ok);
    QCOMPARE(shown.title, QStringLiteral("TW Hexaloom"));
}

// Pins down the state straight after loading: position, captions, focus and tab order. Position is
// checked before the window is shown, the rest after, since isVisible() is false for children of a
// hidden window.
void TestNumerologyWindow::designState()
{
    // Loading places the window at the top, centred on the screen.
    QCOMPARE(m_window->leftTwips(), centredLeft(m_suite->environment.screenWidth, m_window->widthTwips()));
    QCOMPARE(m_window->topTwips(), 0);

    showActive();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("TW IChing Numerology"));
    QCOMPARE(m_window->client()->size(), QSize(588, 347));
    QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));

    // The input page is in front, the first-name box has the focus.
    QVERIFY(page("Frame1")->isVisible());
    QVERIFY(!page("Frame2")->isVisible());
    QCOMPARE(QApplication::focusWidget(), box("txtNameFirst"));
    QCOMPARE(page("Frame1")->title(), QString());
    QCOMPARE(page("Frame2")->title(), QStringLiteral("TW IChing Numerology Results"));

    const QStringList captions{"First Name is ",
                               "Middle Name is ",
                               "Last Name is ",
                               "First Name + 1 is ",
                               "First Name + Last Name is ",
                               "Middle Name + Last Name is ",
                               "First Name + Middle Name + Last Name is ",
                               "Probable Lucky Number for First Name are ",
                               "Probable Lucky Number for Middle Name are "};
    // Before a reading the nine lines hold their bare captions. The trailing blanks count, because
    // verdicts, names and number lists follow them directly.
    for (int k = 0; k < 9; ++k)
        QCOMPARE(result(k), captions.at(k));

    QCOMPARE(label("lblLabel_3")->text(),
             QStringLiteral("TW IChing Numerology tells you how lucky your name is based on I Ching form of "
                            "divination. Enter your name and know how lucky it is!"));
    const QStringList names{"First Name", "Middle Name", "Last Name"};
    const QStringList boxes{"txtNameFirst", "txtNameMiddle", "txtNameLast"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(label(QStringLiteral("lblLabel_%1").arg(i))->text(), names.at(i));
        QCOMPARE(box(boxes.at(i))->accessibleName(), names.at(i));
        QCOMPARE(box(boxes.at(i))->text(), QString());
    }
    QCOMPARE(label("Label61")->text(),
             QStringLiteral("The Most Popular Online Mystic Discussion Board. Best Resource For Everything "
                            "Mystic. Visit board.numbers.example Now"));
    QCOMPARE(label("lblFullBrand")->text(), modHelp::fullBrandCaption());
    QVERIFY(label("lblCobrand")->text().contains(QStringLiteral("site's name &  link here.")));

    auto *next = m_window->findChild<QPushButton *>("cmdNext");
    QCOMPARE(next->text(), QStringLiteral("&Get My IChing Numerology Reading"));
    QCOMPARE(m_window->findChild<QPushButton *>("cmdBack")->text(), QStringLiteral("&Back"));

    // The saved-reading button sits on the input page below the window's bottom edge.
    auto *open = m_window->findChild<QPushButton *>("cmdOpen");
    QVERIFY(open);
    QCOMPARE(open->parentWidget(), page("Frame1"));
    QCOMPARE(open->text(), QStringLiteral("&Open Previously Saved Reading"));
    // The button's own position is relative to Frame1, so it is mapped to the client area before
    // being compared with the client height. A y of 347 or more means that no part of it lies in
    // the 347-pixel-high area.
    QVERIFY(open->mapTo(m_window->client(), QPoint(0, 0)).y() >= m_window->client()->height());

    // Tab order through the input page; Tab types nothing and brings no message.
    const QList<QWidget *> stops{box("txtNameMiddle"), box("txtNameLast"), next};
    // Each Tab goes to whichever widget has the focus at that moment, so every step depends on the
    // one before: from the first name to the middle name, the last name and then cmdNext.
    for (QWidget *stop : stops) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stop);
    }
    QVERIFY(m_suite->dialogs.boxes.isEmpty());
}

// Each row gives left, top, width and height in twips, 1440 to the inch. Frame1 and Frame2 have
// the same rectangle, as do lblFullBrand and lblCobrand: the pages lie on top of each other, and
// the tests check that one is visible while the other is hidden.
void TestNumerologyWindow::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // a width of 0 checks the position only

    QTest::newRow("Label61") << "Label61" << QRect(23, 0, 8775, 435);
    QTest::newRow("fraFullBrand") << "fraFullBrand" << QRect(150, 4320, 8520, 855);
    QTest::newRow("lblFullBrand") << "lblFullBrand" << QRect(120, 165, 8265, 615);
    QTest::newRow("lblCobrand") << "lblCobrand" << QRect(120, 165, 8265, 615);
    QTest::newRow("Frame1") << "Frame1" << QRect(150, 600, 8520, 3735);
    QTest::newRow("Frame2") << "Frame2" << QRect(150, 600, 8520, 3735);
    QTest::newRow("lblLabel_3") << "lblLabel_3" << QRect(225, 360, 8025, 435);
    QTest::newRow("lblLabel_0") << "lblLabel_0" << QRect(2003, 1635, 0, 0);
    QTest::newRow("lblLabel_1") << "lblLabel_1" << QRect(2003, 2115, 0, 0);
    QTest::newRow("lblLabel_2") << "lblLabel_2" << QRect(2003, 2595, 0, 0);
    QTest::newRow("txtNameFirst") << "txtNameFirst" << QRect(3818, 1560, 3000, 350);
    QTest::newRow("txtNameMiddle") << "txtNameMiddle" << QRect(3818, 2040, 3000, 350);
    QTest::newRow("txtNameLast") << "txtNameLast" << QRect(3818, 2520, 3000, 350);
    QTest::newRow("cmdNext") << "cmdNext" << QRect(1988, 3120, 4845, 345);
    QTest::newRow("cmdBack") << "cmdBack" << QRect(7320, 240, 1000, 350);
    for (int k = 0; k <= 6; ++k)
        QTest::addRow("lblResult_%d", k) << QStringLiteral("lblResult_%1").arg(k) << QRect(240, 240 + 345 * k, 0, 0);
    QTest::newRow("lblResult_7") << "lblResult_7" << QRect(240, 2655, 8160, 435);
    QTest::newRow("lblResult_8") << "lblResult_8" << QRect(240, 3240, 8160, 435);
}

void TestNumerologyWindow::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QWidget *widget = m_window->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    // The expected rectangle goes through the same conversion helper, so values that are not whole
    // pixels, such as 3818, are rounded in one agreed way.
    const QRect expected = twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    if (twips.width() == 0)
        QCOMPARE(widget->pos(), expected.topLeft());
    else
        QCOMPARE(widget->geometry(), expected);
}

// An invalid QColor() in a row means that the text colour is not checked; the banner and the
// buttons use it.
void TestNumerologyWindow::looks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");

    const QColor green(0x00, 0x40, 0x00);
    const QColor navy(0x00, 0x00, 0x80);
    QTest::newRow("intro") << "lblLabel_3" << 8.25 << true << QColor(Qt::white);
    QTest::newRow("first name label") << "lblLabel_0" << 8.25 << true << green;
    QTest::newRow("last name label") << "lblLabel_2" << 8.25 << true << green;
    QTest::newRow("first name line") << "lblResult_0" << 8.25 << true << green;
    QTest::newRow("last name line") << "lblResult_2" << 8.25 << true << green;
    QTest::newRow("first + 1 line") << "lblResult_3" << 8.25 << false << green;
    QTest::newRow("all three line") << "lblResult_6" << 8.25 << false << green;
    QTest::newRow("suggestions for first") << "lblResult_7" << 9.0 << true << navy;
    QTest::newRow("suggestions for middle") << "lblResult_8" << 8.25 << true << navy;
    QTest::newRow("full brand") << "lblFullBrand" << 8.25 << true << QColor(Qt::white);
    QTest::newRow("co-brand") << "lblCobrand" << 8.25 << true << QColor(Qt::white);
    QTest::newRow("banner") << "Label61" << 8.25 << false << QColor();
    QTest::newRow("get button") << "cmdNext" << 8.25 << true << QColor();
    QTest::newRow("saved-reading button") << "cmdOpen" << 9.75 << true << QColor();
    QTest::newRow("back button") << "cmdBack" << 8.25 << false << QColor();
}

void TestNumerologyWindow::looks()
{
    QFETCH(QString, name);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QWidget *widget = m_window->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    // This reads the family that was asked for, not the one the system found, so the check does
    // not need Verdana to be installed. value(0) yields an empty string if the list is empty,
    // which fails the comparison instead of asserting.
    QCOMPARE(widget->font().families().value(0), QStringLiteral("Verdana"));
    QCOMPARE(widget->font().pointSizeF(), points);
    QCOMPARE(widget->font().bold(), bold);
    if (colour.isValid())
        QCOMPARE(widget->palette().color(QPalette::WindowText), colour);

    for (const char *pageName : {"Frame1", "Frame2"}) {
        // Painted in its colour, the page's own palette left as the suite's.
        QWidget *shown = page(pageName);
        // The image starts fully transparent, which reads as red 0. A page that painted nothing
        // would therefore miss the expected red of about 255 and fail, where uninitialised pixels
        // could hold anything.
        QImage drawn(shown->size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        // Only the background flag is passed, so child widgets are left out and none of them can
        // cover the centre pixel that is sampled. Rendering also works here without the window
        // being shown.
        shown->render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        // The style shades the inside of a group box a little.
        const QColor inside = drawn.pixelColor(shown->width() / 2, shown->height() / 2);
        // Allows 4 steps per channel around FF8000: red 251 to 255, green 124 to 132, blue 0 to 4.
        QVERIFY2(qAbs(inside.red() - 0xFF) <= 4 && qAbs(inside.green() - 0x80) <= 4 && inside.blue() <= 4,
                 qPrintable(inside.name()));
        // Guards against colouring the page through its Button role, which would no longer match
        // the application's palette.
        QCOMPARE(shown->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
    }
}

// The banner fits its text to its box as it shows, starting from the window's
// 8.25 points; its two lines fit at that size.
void TestNumerologyWindow::bannerAsShown()
{
    showActive();
    QLabel *banner = label("Label61");
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->font().pointSizeF(), 8.25);
    QVERIFY(!banner->font().bold());
    // Measures the wrapped text in the label's real width and with its alignment flags. The height
    // of 10000 is just a generous limit, so the result is the height the text needs, which must
    // not exceed what the label has.
    const QRect need = QFontMetrics(banner->font())
                           .boundingRect(QRect(0, 0, banner->contentsRect().width(), 10000),
                                         int(banner->alignment()) | Qt::TextWordWrap, banner->text());
    QVERIFY(need.height() <= banner->contentsRect().height());
}

void TestNumerologyWindow::menus()
{
    // Returns a text naming the action when it is not found, so a failure reports which one is
    // gone instead of dereferencing null.
    auto caption = [this](const char *name) {
        auto *action = m_window->findChild<QAction *>(name);
        return action ? action->text() : QStringLiteral("(missing %1)").arg(QLatin1String(name));
    };
    QCOMPARE(caption("mnuFile"), QStringLiteral("&File"));
    QCOMPARE(caption("mnuExit"), QStringLiteral("E&xit"));
    QCOMPARE(caption("mnuHelp"), QStringLiteral("&Help"));
    QCOMPARE(caption("mnuOnline"), QStringLiteral("&Online Help"));
    QCOMPARE(caption("mnuVisit"), QStringLiteral("&Visit Us Online"));
    QCOMPARE(caption("mnuUpdate"), QStringLiteral("&Check for Software Update"));
    QCOMPARE(caption("mnuAbout"), QStringLiteral("&About Software"));
    QCOMPARE(caption("mnuMakeMoney"), QStringLiteral("Make Money &Online"));
    QVERIFY(!m_window->findChild<QAction *>("mnuMakeMoney")->isEnabled());

    // Help: online help, visit, separator, update, separator, about.
    auto *help = m_window->findChild<QMenu *>("mnuHelp");
    QVERIFY(help);
    const QList<QAction *> entries = help->actions();
    // Six actions because separators count too: indexes 0, 1, 3 and 5 are commands, 2 and 4
    // separators.
    QCOMPARE(entries.size(), 6);
    QVERIFY(entries.at(2)->isSeparator());
    QVERIFY(entries.at(4)->isSeparator());
    QCOMPARE(entries.at(3)->objectName(), QStringLiteral("mnuUpdate"));

    CHOOSE(m_window, "mnuOnline");
    CHOOSE(m_window, "mnuUpdate");
    CHOOSE(m_window, "mnuVisit");
    // The browser list grows in the order of the three choices above. The extra parentheses are
    // needed because the preprocessor would otherwise split the braced list into several macro
    // arguments at its commas.
    QCOMPARE(m_suite->browser.opened, (QStringList{modHelp::address(m_suite->services, modHelp::Page::OnlineHelpPage),
                                                   modHelp::address(m_suite->services, modHelp::Page::DownloadPage),
                                                   QStringLiteral("https://board.numbers.example")}));
    CHOOSE(m_window, "mnuAbout");
    QCOMPARE(m_suite->dialogs.modals, QStringList{"frmAbout"});
    QVERIFY(m_window); // the window stays open
}

// The page travels as an int, since a test column needs a type known to Qt's meta-type system;
// links casts it back to the enum.
void TestNumerologyWindow::links_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");
    QTest::newRow("forum banner") << "Label61" << int(modHelp::Page::HomePage);
    QTest::newRow("full branding") << "lblFullBrand" << int(modHelp::Page::FullBrandPage);
    QTest::newRow("co-branding") << "lblCobrand" << int(modHelp::Page::CoBrandPage);
}

void TestNumerologyWindow::links()
{
    QFETCH(QString, name);
    QFETCH(int, page);
    showActive();
    QLabel *link = label(name);
    QVERIFY2(link, qPrintable(name));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    // The click is delivered straight to the label and not to whatever lies on top at that point,
    // so it reaches lblFullBrand and lblCobrand alike although they share one rectangle.
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(m_suite->browser.opened, QStringList{modHelp::address(m_suite->services, modHelp::Page(page))});
    QVERIFY(m_suite->dialogs.boxes.isEmpty());
}

// The rows state the rule for the name boxes: plain letters and backspace pass, keys without text
// do their work silently, and other characters are refused with a message. That includes the
// control characters sent by Enter, Escape and Ctrl+V.
void TestNumerologyWindow::keyFilter_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("after"); // the box held "Ab" with the cursor at the end

    // A variable of type int, because a data row must stream exactly the type its column declares;
    // the enum itself would not match. The int casts around keys and modifiers are there for the
    // same reason.
    const int none = Qt::NoModifier;
    QTest::newRow("small letter") << "txtNameFirst" << int(Qt::Key_C) << none << "c" << false << "Abc";
    QTest::newRow("capital letter") << "txtNameMiddle" << int(Qt::Key_Z) << int(Qt::ShiftModifier) << "Z" << false
                                    << "AbZ";
    QTest::newRow("backspace") << "txtNameLast" << int(Qt::Key_Backspace) << none << "\b" << false << "A";
    QTest::newRow("arrow key types nothing") << "txtNameFirst" << int(Qt::Key_Left) << none << "" << false << "Ab";
    QTest::newRow("space in first") << "txtNameFirst" << int(Qt::Key_Space) << none << " " << true << "Ab";
    QTest::newRow("space in middle") << "txtNameMiddle" << int(Qt::Key_Space) << none << " " << true << "Ab";
    QTest::newRow("space in last") << "txtNameLast" << int(Qt::Key_Space) << none << " " << true << "Ab";
    QTest::newRow("digit") << "txtNameFirst" << int(Qt::Key_5) << none << "5" << true << "Ab";
    QTest::newRow("hyphen") << "txtNameLast" << int(Qt::Key_Minus) << none << "-" << true << "Ab";
    QTest::newRow("apostrophe") << "txtNameLast" << int(Qt::Key_Apostrophe) << none << "'" << true << "Ab";
    QTest::newRow("accented letter") << "txtNameMiddle" << int(Qt::Key_Eacute) << none << QStringLiteral("\u00e9")
                                     << true << "Ab";
    QTest::newRow("enter") << "txtNameFirst" << int(Qt::Key_Return) << none << "\r" << true << "Ab";
    QTest::newRow("escape") << "txtNameFirst" << int(Qt::Key_Escape) << none << "\x1b" << true << "Ab";
    QTest::newRow("paste shortcut") << "txtNameFirst" << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << true
                                    << "Ab";
}

void TestNumerologyWindow::keyFilter()
{
    QFETCH(QString, boxName);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    QFETCH(QString, after);

    showActive();
    // Gives the paste row something to paste: if Ctrl+V got through, the box would read "AbPasted"
    // instead of "Ab".
    QApplication::clipboard()->setText(QStringLiteral("Pasted"));
    QLineEdit *target = box(boxName);
    target->setText(QStringLiteral("Ab"));
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);

    const int before = m_suite->dialogs.boxes.size();
    // The reply is supplied before the key is sent, because the message box comes up while the
    // event is being handled and not after it.
    if (refused)
        m_suite->dialogs.answer(MsgAnswer::Ok);
    // Sends key code and text separately, so a row can pair any key with the exact character it
    // produces, or with none as for the arrow key.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(target->text(), after);
    if (refused)
        expectBox(before, kCharacterOnly);
    else
        QCOMPARE(m_suite->dialogs.boxes.size(), before);
    // The focus has to be back in the same box after the message, so the user can type on.
    QCOMPARE(QApplication::focusWidget(), target);
}

// The first name is checked before the last, and the first failure ends the check: with all boxes
// empty there is one message, about the first name. A missing middle name is accepted.
void TestNumerologyWindow::nameChecks_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    QTest::newRow("all empty: first name only") << ""
                                                << ""
                                                << "" << kFirstName << "txtNameFirst";
    QTest::newRow("no first name") << ""
                                   << "Defgh"
                                   << "Ijklmno" << kFirstName << "txtNameFirst";
    QTest::newRow("no last name") << "Abc"
                                  << "Defgh"
                                  << "" << kLastName << "txtNameLast";
    QTest::newRow("first name alone") << "Abc"
                                      << ""
                                      << "" << kLastName << "txtNameLast";
    // The boxes refuse a typed blank, but blanks can be pasted: they are no name.
    QTest::newRow("first name pasted as blanks") << "   "
                                                 << ""
                                                 << "Ijklmno" << kFirstName << "txtNameFirst";
    QTest::newRow("last name pasted as blanks") << "Abc"
                                                << ""
                                                << "  " << kLastName << "txtNameLast";
}

void TestNumerologyWindow::nameChecks()
{
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    showActive();
    box("txtNameFirst")->setText(first);
    box("txtNameMiddle")->setText(middle);
    box("txtNameLast")->setText(last);
    // Puts the focus in a box that no row expects, so the focus check below passes only if the
    // window moved it there itself.
    box("txtNameMiddle")->setFocus();

    m_suite->dialogs.answer(MsgAnswer::Ok);
    PRESS(m_window, "cmdNext");
    expectBox(0, message);
    QCOMPARE(QApplication::focusWidget(), box(focus));
    QVERIFY(page("Frame1")->isVisible());
    QVERIFY(!page("Frame2")->isVisible());
    QCOMPARE(result(0), QStringLiteral("First Name is "));
    QCOMPARE(box("txtNameFirst")->text(), first);
}

// The verdicts agree with looking up letter counts in the lists above. ABCD has 4 letters, which
// is not listed, so it is Not Very Lucky; EFGHI has 5, which is. First plus 1 gives 5, first plus
// last 4 + 5 = 9, which is not listed. The absent middle name counts as 0, so middle plus last is
// 5 and all three together 9.
void TestNumerologyWindow::readingOfTypedNames()
{
    showActive();
    QTest::keyClicks(box("txtNameFirst"), "abcd");
    QTest::keyClicks(box("txtNameLast"), "efghi");
    PRESS(m_window, "cmdNext");

    QVERIFY(m_suite->dialogs.boxes.isEmpty());
    QVERIFY(page("Frame2")->isVisible());
    QVERIFY(!page("Frame1")->isVisible());
    const QStringList expected{"First Name is ABCD Not Very Lucky",
                               "Middle Name is Absent",
                               "Last Name is EFGHI Lucky",
                               "First Name + 1 is Lucky",
                               "First Name + Last Name is Not Very Lucky",
                               "Middle Name + Last Name is Lucky",
                               "First Name + Middle Name + Last Name is Not Very Lucky",
                               "Probable Lucky Number for First Name are  1 3 5 6 7 8 11 13 15 16 17 18 21 23 24 25",
                               "Probable Lucky Number for Middle Name are  1 3 5 6 7 8 11 13 15 16 17 18 21 23 24 25"};
    for (int k = 0; k < 9; ++k)
        QCOMPARE(result(k), expected.at(k));

    // Lines 0 to 6 fit their one-line text; 7 and 8 keep their box.
    for (int k = 0; k <= 6; ++k) {
        QLabel *line = label(QStringLiteral("lblResult_%1").arg(k));
        // The width must follow the new text: a label still sized for its caption would cut off
        // the name and verdict.
        QCOMPARE(line->width(), line->sizeHint().width());
    }
    QCOMPARE(label("lblResult_7")->geometry(), twipsRect(240, 2655, 8160, 435));
    QCOMPARE(label("lblResult_8")->geometry(), twipsRect(240, 3240, 8160, 435));
    // A result label reads its result, not a fixed name.
    QCOMPARE(label("lblResult_0")->accessibleName(), QString());
}

// Each row checks a single result line, given by its index, so one set of names can appear in
// several rows.
void TestNumerologyWindow::pastedNames_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");

    QTest::newRow("spaces at the ends are trimmed") << "  Abc  "
                                                    << " Defgh "
                                                    << "   Ijklmno" << 0 << "First Name is ABC Lucky";
    QTest::newRow("trimmed middle name") << "  Abc  "
                                         << " Defgh "
                                         << "   Ijklmno" << 1 << "Middle Name is DEFGH Lucky";
    QTest::newRow("spaces alone leave the middle name absent") << "Abcd"
                                                               << "   "
                                                               << "Efghi" << 1 << "Middle Name is Absent";
    QTest::newRow("markup is shown as typed") << "<b>x</b>"
                                              << ""
                                              << "Efghi" << 0 << "First Name is <B>X</B> Lucky";
    // The box holds at most 32767 characters; one more would wrap a 16-bit count.
    QTest::newRow("longest name: first + 1 has no verdict") << QString(40000, QLatin1Char('a')) << ""
                                                            << "Efghi" << 3 << "First Name + 1 is ";
    // Three full boxes hold 3 x 32767 = 98301 characters, so this sum is out of range as well and
    // gets no verdict.
    QTest::newRow("longest names: the sum has no verdict")
        << QString(40000, QLatin1Char('a')) << QString(40000, QLatin1Char('b')) << QString(40000, QLatin1Char('c')) << 6
        << "First Name + Middle Name + Last Name is ";
}

void TestNumerologyWindow::pastedNames()
{
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(int, line);
    QFETCH(QString, text);

    showActive();
    // Text set straight into the boxes, as pasting does, passes no key filter.
    box("txtNameFirst")->setText(first);
    box("txtNameMiddle")->setText(middle);
    box("txtNameLast")->setText(last);
    PRESS(m_window, "cmdNext");
    QVERIFY(page("Frame2")->isVisible());
    QCOMPARE(result(line), text);
    // Names are echoed into the label, so the format is fixed to plain text. With automatic
    // detection a name such as <b>x</b> would be drawn as bold text and its tags would vanish from
    // the screen.
    QCOMPARE(label(QStringLiteral("lblResult_%1").arg(line))->textFormat(), Qt::PlainText);
}

// Takes three readings in one window to show that nothing leaks from one to the next. Each cmdBack
// must empty the boxes, since the names typed afterwards would otherwise be appended to the old
// ones.
void TestNumerologyWindow::backAndSecondReading()
{
    showActive();
    QTest::keyClicks(box("txtNameFirst"), "Abc");
    QTest::keyClicks(box("txtNameMiddle"), "Defgh");
    QTest::keyClicks(box("txtNameLast"), "Ijklmno");
    PRESS(m_window, "cmdNext");
    QCOMPARE(result(7), QStringLiteral("Probable Lucky Number for First Name are ") + Up39);
    QCOMPARE(result(8), QString());

    PRESS(m_window, "cmdBack");
    QVERIFY(page("Frame1")->isVisible());
    QVERIFY(!page("Frame2")->isVisible());
    for (const char *name : {"txtNameFirst", "txtNameMiddle", "txtNameLast"})
        QCOMPARE(box(name)->text(), QString());
    QCOMPARE(QApplication::focusWidget(), box("txtNameFirst"));
    // The result page keeps the last reading until the next one.
    QCOMPARE(result(1), QStringLiteral("Middle Name is DEFGH Lucky"));

    // A second reading, all lucky, keeps nothing of the first.
    QTest::keyClicks(box("txtNameFirst"), "Abcde");
    QTest::keyClicks(box("txtNameMiddle"), "Fgh");
    QTest::keyClicks(box("txtNameLast"), "Ijk");
    // The counts are 5, 3 and 3, so the lines work out at 5 + 1 = 6, 5 + 3 = 8, 3 + 3 = 6 and 5 +
    // 3 + 3 = 11, all of them in the lists.
    PRESS(m_window, "cmdNext");
    QCOMPARE(result(3), QStringLiteral("First Name + 1 is Lucky"));
    QCOMPARE(result(7), QStringLiteral("Probable Lucky Number for First Name are "));
    QCOMPARE(result(8), QString());

    // A third without a middle name fills both suggestion lines again.
    PRESS(m_window, "cmdBack");
    QTest::keyClicks(box("txtNameFirst"), "Abcd");
    QTest::keyClicks(box("txtNameLast"), "Efghi");
    PRESS(m_window, "cmdNext");
    QCOMPARE(result(1), QStringLiteral("Middle Name is Absent"));
    // The caption has to be written anew here, since the two readings before left this line empty.
    QCOMPARE(result(8), QStringLiteral("Probable Lucky Number for Middle Name are ") + Up16);
    QVERIFY(m_suite->dialogs.boxes.isEmpty());
}

void TestNumerologyWindow::closingShowsChooser_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << "close box";
    QTest::newRow("Exit command") << "exit";
    QTest::newRow("main window switching programs") << "switch";
}

// Three ways out share the same checks: the chooser is called exactly once, and the form no longer
// counts as loaded as soon as the call returns. Switching programs is no exception and calls it
// too.
void TestNumerologyWindow::closingShowsChooser()
{
    QFETCH(QString, how);
    showActive();
    QCOMPARE(m_chooserShown, 0);
    if (how == "close box")
        m_window->close();
    else if (how == "exit")
        CHOOSE(m_window, "mnuExit");
    else
        m_suite->forms->unload(kFormName, CloseCause::Switch);
    QCOMPARE(m_chooserShown, 1);
    QVERIFY(!m_suite->forms->isLoaded(kFormName));

    // Opening it again starts from the design state.
    m_window = m_suite->forms->load<frmIChingNumerologyMain>(kFormName);
    QVERIFY(m_window);
    QCOMPARE(result(0), QStringLiteral("First Name is "));
    QCOMPARE(box("txtNameFirst")->text(), QString());
}

// Hosting wraps the window in a QMdiSubWindow, which has title bar buttons of its own. The flags
// are therefore checked on that frame, and the client area must keep the size it has as a free
// window.
void TestNumerologyWindow::hostedWithoutMaximizeButton()
{
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    m_suite->forms->setHost(&area);
    m_suite->forms->show(m_window);
    // Once hosted, the window's parent is the subwindow. The cast gives null if it was shown as a
    // free window instead.
    auto *frame = qobject_cast<QMdiSubWindow *>(m_window->parentWidget());
    QVERIFY(frame);
    QVERIFY(frame->isVisible());
    QVERIFY(!(frame->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(frame->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(m_window->client()->size(), QSize(588, 347));

    // Closing the hosted window brings the chooser back too.
    frame->close();
    QCOMPARE(m_chooserShown, 1);
    QVERIFY(!m_suite->forms->isLoaded(kFormName));
    // The area is local to this test while the forms object lives until cleanup, so the host is
    // cleared before the area is destroyed.
    m_suite->forms->setHost(nullptr);
}

QTEST_MAIN(TestNumerologyWindow)
#include "tst_frmichingnumerologymain.moc"
