/*
 * Drives the astrology window as a user would, with typed keys, list choices, button presses and
 * menu commands, and reads the outcome back from its labels, page frames and reading record. A new
 * fake suite is built and the window opened from it before every test and every data row, so no
 * test leans on another's input. Message boxes and browser pages end in the suite's fakes: answers
 * are queued before the step that needs them, and the records are checked after it. A reading goes
 * from name and date through Get to the base page, then on with Next, and Back returns to the
 * input page.
 */
#include "AstrologyProgram.h"
#include "AstrologyTexts.h"
#include "FakeServices.h"
#include "frmIChingAstrologyMain.h"
#include "TestHelpers.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace hexaloom::astrology;

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

// The one key for show, isLoaded and unload, so it has to agree with the name
// registerAstrologyProgram registers.
const QString kFormName = QStringLiteral("frmIChingAstrologyMain");

// A missing label yields a marker text holding its name, so the comparison fails and says which
// label it was, where a null pointer would crash the run. findChild searches all levels, so labels
// on the hidden page can be read too.
QString labelText(QWidget *window, const QString &name)
{
    auto *label = window->findChild<QLabel *>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

// Joins lblOrder_0 to lblOrder_8 in index order, so one comparison covers the whole chart: "2 3 4
// 5 6 7 8 9 1" is the base chart of 1980.
QString chartNumbers(QWidget *window)
{
    QStringList numbers;
    for (int k = 0; k < 9; ++k)
        numbers << labelText(window, QStringLiteral("lblOrder_%1").arg(k));
    return numbers.join(QLatin1Char(' '));
}

} // namespace

// Qt Test runs the test slots in the order declared, with init and cleanup round each test, or
// round each row where a _data slot supplies rows. The accessors below dereference m_window, so
// they may be called only while the window is loaded.
class TestAstrologyWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnTheInputPage();
    void controlsInTwips_data();
    void controlsInTwips();
    void fullWalkThrough1980();
    void ninthNextChangesNothing();
    void baseYearChartOnTheFirstPageOnly();
    void backKeepsTheDateAndRecentres();
    void reopeningStartsAfresh();
    void keyFilter_data();
    void keyFilter();
    void backspaceEditsTheName();
    void emptyNameIsRefused();
    void nameOfSpacesPasses();
    void menus();
    void hostedWithoutMaximizeButton();

private:
    frmIChingAstrologyMain *open();
    QLineEdit *nameBox() const { return m_window->findChild<QLineEdit *>(QStringLiteral("txtName")); }
    QComboBox *list(const char *name) const { return m_window->findChild<QComboBox *>(QLatin1String(name)); }
    QFrame *frame(const char *name) const { return m_window->findChild<QFrame *>(QLatin1String(name)); }
    // isHidden reports the frame's own state even when the window round it is not on screen, which
    // isVisible would not. Both halves are needed, since exactly one of the two pages may show.
    bool onInputPage() const { return !frame("Frame1")->isHidden() && frame("Frame2")->isHidden(); }
    bool onResultPage() const { return frame("Frame1")->isHidden() && !frame("Frame2")->isHidden(); }
    QLabel *lblOnce() const { return m_window->findChild<QLabel *>(QStringLiteral("lblOnce")); }

    // Owned here through a raw pointer: init creates it and cleanup deletes it. Forms, dialogs,
    // browser and environment are all reached through it.
    FakeSuite *m_suite = nullptr;
    // Turns null by itself when the window is destroyed, which is how reopeningStartsAfresh sees
    // that Exit got rid of the old one.
    QPointer<frmIChingAstrologyMain> m_window;
    // Counts the calls of the chooser handler. One test object serves all tests, so init has to
    // set it back to zero.
    int m_chooserShown = 0;
};

// The order matters: the form must be registered before open() can show it by name, and the
// chooser handler is in place before there is a window that could call it.
void TestAstrologyWindow::init()
{
    m_suite = new FakeSuite;
    registerAstrologyProgram(*m_suite->forms);
    m_chooserShown = 0;
    m_suite->forms->hooks().setChooserHandler([this] { ++m_chooserShown; });
    m_window = open();
}

void TestAstrologyWindow::cleanup()
{
    delete m_suite;
    m_suite = nullptr;
}

// Returns null when show gives nothing or a window of another class. Activating the window is what
// lets the name box take the keyboard focus that many tests wait for.
frmIChingAstrologyMain *TestAstrologyWindow::open()
{
    auto *window = qobject_cast<frmIChingAstrologyMain *>(m_suite->forms->show(kFormName));
    if (window) {
        QApplication::setActiveWindow(window);
        window->activateWindow();
    }
    return window;
}

void TestAstrologyWindow::opensOnTheInputPage()
{
    QVERIFY(m_window);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("TW IChing Astrology"));
    QVERIFY(onInputPage());
    QCOMPARE(m_window->client()->size(), QSize(861, 815));

    QStringList months;
    for (int i = 0; i < list("cboMonth")->count(); ++i)
        months << list("cboMonth")->itemText(i);
    // The expected list needs its own round brackets, because the preprocessor would otherwise
    // split the braces at their commas into extra arguments for QCOMPARE.
    QCOMPARE(months, (QStringList{"January", "February", "March", "April", "May", "June", "July", "August", "September",
                                  "October", "November", "December"}));
    QCOMPARE(list("cboDate")->count(), 31);
    QCOMPARE(list("cboDate")->itemText(30), QStringLiteral("31"));
    // The years run from 1901 to 2017, which makes 2017 - 1901 + 1 = 117 entries with the last at
    // index 116.
    QCOMPARE(list("cboYear")->count(), 117);
    QCOMPARE(list("cboYear")->itemText(116), QStringLiteral("2017"));
    QCOMPARE(list("cboMonth")->currentText(), QStringLiteral("January"));
    QCOMPARE(list("cboDate")->currentText(), QStringLiteral("1"));
    QCOMPARE(list("cboYear")->currentText(), QStringLiteral("1901"));
    QVERIFY(nameBox()->text().isEmpty());

    QCOMPARE(labelText(m_window, "lblLabel_4"), AstrologyTexts::introParagraph(1));
    QCOMPARE(labelText(m_window, "lblLabel_5"), AstrologyTexts::introParagraph(2));
    QCOMPARE(labelText(m_window, "lblLabel_6"), AstrologyTexts::introParagraph(3));
    QCOMPARE(labelText(m_window, "lblLabel_7"), QStringLiteral("Enter your date of birth and get your reading today!"));
    QCOMPARE(labelText(m_window, "lblLabel_0"), QStringLiteral("Name"));
    QCOMPARE(labelText(m_window, "lblLabel_1"), QStringLiteral("Date of Birth"));
    QCOMPARE(m_window->findChild<QPushButton *>("cmdProceed")->text(),
             QStringLiteral("&Get My IChing Astrology Reading"));

    // The captions the result page shows before any reading.
    QCOMPARE(labelText(m_window, "lblResult"), QStringLiteral("The Base Years"));
    QCOMPARE(labelText(m_window, "lblLabel_2"), QStringLiteral("Your Base Number"));
    QCOMPARE(labelText(m_window, "lblLabel_3"), QStringLiteral("Your Base Side of the Years"));
    QCOMPARE(labelText(m_window, "lblOnce"), QStringLiteral("Base Year Chart"));

    // Placed centred at the top of the screen as it loads, before the platform puts
    // its frame round it; the name box takes the keys.
    const int frameTwips = twips(m_window->frameGeometry().width() - m_window->width());
    // The tolerance is the width the frame adds. On a platform without frames it is zero, and the
    // place must then match exactly.
    QVERIFY(qAbs(m_window->leftTwips() - centredLeft(m_suite->environment.screenWidth, m_window->widthTwips())) <=
            frameTwips);
    QCOMPARE(m_window->topTwips(), 0);
    // Focus may arrive only once the event loop has run, so this waits for it instead of checking
    // once.
    QTRY_VERIFY(nameBox()->hasFocus());

    // Tab order through the inputs.
    QWidget *w = nameBox();
    QStringList order;
    // Notes the widget first and then moves on. The focus chain holds every widget of the window,
    // so those that take no focus are passed over, and so are the controls of the hidden result
    // page: isVisibleTo asks whether a widget would show if the window did.
    for (int i = 0; i < 5; ++i) {
        order << w->objectName();
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(m_window))
            w = w->nextInFocusChain();
    }
    QCOMPARE(order, (QStringList{"txtName", "cboMonth", "cboDate", "cboYear", "cmdProceed"}));
}

// The rows give left, top, width and height in twips; QRect only carries the four numbers and is
// no pixel rectangle here. For cmdProceed the left edge works out as 1515 - 1395 = 120.
void TestAstrologyWindow::controlsInTwips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");

    QTest::newRow("Frame1") << "Frame1" << QRect(60, 0, 12800, 12200);
    QTest::newRow("Frame2") << "Frame2" << QRect(60, 0, 12800, 12200);
    QTest::newRow("Frame3") << "Frame3" << QRect(3930, 3360, 5055, 1815);
    QTest::newRow("lblLabel_4") << "lblLabel_4" << QRect(900, 600, 10755, 795);
    QTest::newRow("lblLabel_5") << "lblLabel_5" << QRect(1260, 1490, 10755, 600);
    QTest::newRow("lblLabel_6") << "lblLabel_6" << QRect(1260, 2185, 10755, 480);
    QTest::newRow("txtName") << "txtName" << QRect(1515, 240, 3350, 350);
    QTest::newRow("cmdProceed") << "cmdProceed" << QRect(1515 - 1395, 1320, 4800, 345);
    QTest::newRow("lblResult") << "lblResult" << QRect(10680, 1920, 1815, 3855);
    QTest::newRow("lblSideDesc") << "lblSideDesc" << QRect(120, 8520, 12495, 3135);
    QTest::newRow("cmdBack") << "cmdBack" << QRect(120, 11700, 1000, 350);
    QTest::newRow("cmdNext") << "cmdNext" << QRect(11615, 11700, 1000, 350);
}

void TestAstrologyWindow::controlsInTwips()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QWidget *control = m_window->findChild<QWidget *>(name);
    QVERIFY(control);
    // geometry() is relative to the parent widget, so each row is a place within the control's own
    // container and not within the window.
    QCOMPARE(control->geometry(), twipsRect(twips.left(), twips.top(), twips.width(), twips.height()));
}

// For 1980 the base number is 2 and lblOrder_0 holds it. Each Next lowers every square by one,
// with 1 going round to 9, so the 2 moves on by one index a page: 0 on the base page, 1 on the
// next, 8 on the last. The side named in lblLabel_3 follows that index, from The Center through
// Heaven to Wind.
void TestAstrologyWindow::fullWalkThrough1980()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Ann Lee"));
    QCOMPARE(nameBox()->text(), QStringLiteral("Ann Lee"));
    list("cboMonth")->setCurrentText(QStringLiteral("June"));
    list("cboDate")->setCurrentText(QStringLiteral("30"));
    list("cboYear")->setCurrentText(QStringLiteral("1980"));
    PRESS(m_window, "cmdProceed");

    QVERIFY(onResultPage());
    QCOMPARE(chartNumbers(m_window), QStringLiteral("2 3 4 5 6 7 8 9 1"));
    QCOMPARE(labelText(m_window, "lblLabel_2"), QStringLiteral("Base Year Number 2"));
    QCOMPARE(labelText(m_window, "lblLabel_3"), QStringLiteral("Base Number is Present in The Center Year"));
    // The base page lists ten years, 1980 to 2061 in steps of nine. The later pages list only
    // nine, so the 1981 page ends at 1981 + 72 = 2053. The last year has a line break after it as
    // well.
    QCOMPARE(labelText(m_window, "lblResult"),
             QStringLiteral("The Base Year: \r\n1980\r\n1989\r\n1998\r\n2007\r\n2016\r\n"
                            "2025\r\n2034\r\n2043\r\n2052\r\n2061\r\n"));
    QCOMPARE(labelText(m_window, "lblSideDesc"), AstrologyTexts::strYearTexts().at(0));
    QVERIFY(!lblOnce()->isHidden());

    // Row i is the page after i + 1 presses of Next: its headline says chart i + 2, its first year
    // is 1981 + i, and its text is entry i + 1, because entry 0 belongs to the base page.
    struct Page {
        const char *numbers;
        const char *headline;
        const char *side;
        int firstYear;
    };
    const Page pages[] = {
        {"1 2 3 4 5 6 7 8 9", "Energy Cycle Chart 2", "Heaven", 1981},
        {"9 1 2 3 4 5 6 7 8", "Energy Cycle Chart 3", "Lake", 1982},
        {"8 9 1 2 3 4 5 6 7", "Energy Cycle Chart 4", "Mountain", 1983},
        {"7 8 9 1 2 3 4 5 6", "Energy Cycle Chart 5", "Fire", 1984},
        {"6 7 8 9 1 2 3 4 5", "Energy Cycle Chart 6", "Water", 1985},
        {"5 6 7 8 9 1 2 3 4", "Energy Cycle Chart 7", "Earth", 1986},
        {"4 5 6 7 8 9 1 2 3", "Energy Cycle Chart 8", "Thunder", 1987},
        {"3 4 5 6 7 8 9 1 2", "Energy Cycle Chart 9", "Wind", 1988},
    };
    for (int i = 0; i < 8; ++i) {
        PRESS(m_window, "cmdNext");
        const Page &p = pages[i];
        QCOMPARE(chartNumbers(m_window), QString::fromLatin1(p.numbers));
        QCOMPARE(labelText(m_window, "lblLabel_2"), QString::fromLatin1(p.headline));
        QCOMPARE(labelText(m_window, "lblLabel_3"),
                 QStringLiteral("Base Number is Present in %1 Year").arg(QLatin1String(p.side)));
        QString years = QStringLiteral("Years Of: \r\n");
        for (int k = 0; k < 9; ++k)
            years += QString::number(p.firstYear + 9 * k) + QStringLiteral("\r\n");
        QCOMPARE(labelText(m_window, "lblResult"), years);
        QCOMPARE(labelText(m_window, "lblSideDesc"), AstrologyTexts::strYearTexts().at(i + 1));
        QVERIFY(lblOnce()->isHidden());
        QVERIFY(onResultPage());

        // The self-sizing lines fit their text.
        auto *headline = m_window->findChild<QLabel *>("lblLabel_3");
        // The side names differ in length, so a width kept from the page before, say Lake when
        // Mountain follows, would cut the line short.
        QVERIFY(headline->width() >= headline->sizeHint().width());
    }
    QVERIFY(m_suite->dialogs.boxes.isEmpty());
}

// Starts from the last year in the list, so the pages also run beyond it: eight presses reach 2017
// + 8 = 2025. Two more presses must leave the counter and the year in the reading alone, as well
// as the labels.
void TestAstrologyWindow::ninthNextChangesNothing()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Bo"));
    list("cboYear")->setCurrentText(QStringLiteral("2017"));
    PRESS(m_window, "cmdProceed");
    for (int i = 0; i < 8; ++i)
        PRESS(m_window, "cmdNext");
    QCOMPARE(labelText(m_window, "lblLabel_2"), QStringLiteral("Energy Cycle Chart 9"));
    QCOMPARE(labelText(m_window, "lblLabel_3"), QStringLiteral("Base Number is Present in Wind Year"));
    QVERIFY(labelText(m_window, "lblResult").startsWith(QStringLiteral("Years Of: \r\n2025\r\n")));

    const QString numbers = chartNumbers(m_window);
    const QString years = labelText(m_window, "lblResult");
    PRESS(m_window, "cmdNext");
    PRESS(m_window, "cmdNext");
    QCOMPARE(chartNumbers(m_window), numbers);
    QCOMPARE(labelText(m_window, "lblResult"), years);
    // The cast gives both sides of QCOMPARE the same type.
    QCOMPARE(int(m_window->reading().intNextCount), 8);
    QCOMPARE(int(m_window->reading().intChartYear), 2025);
    QVERIFY(onResultPage());
    QVERIFY(m_suite->dialogs.boxes.isEmpty());
}

// The second reading comes by way of Back, so Get itself has to show the label again after Next
// has hidden it. The lists stay at 1901, whose base number is 9. The number falls by one a year
// and goes round after 1: 1980 is 79 years on, 79 leaves 7 over eights of nine, and 9 - 7 gives
// its 2.
void TestAstrologyWindow::baseYearChartOnTheFirstPageOnly()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Cy"));
    PRESS(m_window, "cmdProceed");
    QVERIFY(!lblOnce()->isHidden());
    PRESS(m_window, "cmdNext");
    QVERIFY(lblOnce()->isHidden());
    PRESS(m_window, "cmdBack");
    QTest::keyClicks(nameBox(), QStringLiteral("Di"));
    PRESS(m_window, "cmdProceed");
    QVERIFY(!lblOnce()->isHidden());
    QCOMPARE(labelText(m_window, "lblLabel_2"), QStringLiteral("Base Year Number 9"));
}

void TestAstrologyWindow::backKeepsTheDateAndRecentres()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Eve"));
    list("cboMonth")->setCurrentText(QStringLiteral("March"));
    list("cboDate")->setCurrentText(QStringLiteral("15"));
    list("cboYear")->setCurrentText(QStringLiteral("1980"));
    PRESS(m_window, "cmdProceed");
    PRESS(m_window, "cmdNext");
    PRESS(m_window, "cmdNext");

    // Moves the window off its place first, so that finding it centred again can only be the work
    // of Back.
    m_window->moveTwips(600, 900);
    PRESS(m_window, "cmdBack");

    QVERIFY(onInputPage());
    QVERIFY(nameBox()->text().isEmpty());
    QTRY_VERIFY(nameBox()->hasFocus());
    // Two presses of Next went before, so zero here means Back cleared the count. A count left
    // over would also show at the end of the test, where one Next must lead to Heaven.
    QCOMPARE(int(m_window->reading().intNextCount), 0);
    QCOMPARE(int(m_window->reading().intBaseNumber), 0);
    QCOMPARE(list("cboMonth")->currentText(), QStringLiteral("March"));
    QCOMPARE(list("cboDate")->currentText(), QStringLiteral("15"));
    QCOMPARE(list("cboYear")->currentText(), QStringLiteral("1980"));
    QCOMPARE(m_window->leftTwips(), centredLeft(m_suite->environment.screenWidth, m_window->widthTwips()));
    QCOMPARE(m_window->topTwips(), 0);

    // A new name and Get: a fresh reading at the centre for the kept year.
    QTest::keyClicks(nameBox(), QStringLiteral("Flo"));
    PRESS(m_window, "cmdProceed");
    QVERIFY(onResultPage());
    QCOMPARE(chartNumbers(m_window), QStringLiteral("2 3 4 5 6 7 8 9 1"));
    QCOMPARE(labelText(m_window, "lblLabel_3"), QStringLiteral("Base Number is Present in The Center Year"));
    PRESS(m_window, "cmdNext");
    QCOMPARE(labelText(m_window, "lblLabel_3"), QStringLiteral("Base Number is Present in Heaven Year"));
}

void TestAstrologyWindow::reopeningStartsAfresh()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Gus"));
    list("cboMonth")->setCurrentText(QStringLiteral("May"));
    list("cboYear")->setCurrentText(QStringLiteral("1960"));
    PRESS(m_window, "cmdProceed");
    PRESS(m_window, "cmdNext");

    CHOOSE(m_window, "mnuExit");
    QCOMPARE(m_chooserShown, 1);
    QVERIFY(!m_suite->forms->isLoaded(kFormName));
    // The form counts as unloaded at once, while the window object may be deleted only when the
    // event loop next runs, hence the wait.
    QTRY_VERIFY(m_window.isNull());

    m_window = open();
    QVERIFY(m_window);
    QVERIFY(onInputPage());
    QVERIFY(nameBox()->text().isEmpty());
    QCOMPARE(list("cboMonth")->currentText(), QStringLiteral("January"));
    QCOMPARE(list("cboDate")->currentText(), QStringLiteral("1"));
    QCOMPARE(list("cboYear")->currentText(), QStringLiteral("1901"));
    // The first window had a reading for 1960; a chart year of 0 shows that none of it was carried
    // into the new one.
    QCOMPARE(int(m_window->reading().intChartYear), 0);
    QCOMPARE(labelText(m_window, "lblResult"), QStringLiteral("The Base Years"));

    // The close box takes the same way back to the chooser.
    m_window->close();
    QCOMPARE(m_chooserShown, 2);
    QVERIFY(!m_suite->forms->isLoaded(kFormName));
}

// Of these rows only plain letters and the space are taken. Every other key, Enter, Escape and the
// paste shortcut among them, must leave the name alone and bring up the message box.
void TestAstrologyWindow::keyFilter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("lower-case letter") << int(Qt::Key_M) << "m" << 0 << true;
    QTest::newRow("capital letter") << int(Qt::Key_Z) << "Z" << int(Qt::ShiftModifier) << true;
    QTest::newRow("space") << int(Qt::Key_Space) << " " << 0 << true;
    QTest::newRow("digit") << int(Qt::Key_5) << "5" << 0 << false;
    QTest::newRow("full stop") << int(Qt::Key_Period) << "." << 0 << false;
    QTest::newRow("hyphen") << int(Qt::Key_Minus) << "-" << 0 << false;
    QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << "'" << 0 << false;
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << 0 << false;
    QTest::newRow("letter with accent") << int(Qt::Key_Eacute) << QString(QChar(0xE9)) << 0 << false;
    // With Ctrl held, V arrives as control character 22, its place in the alphabet, so the filter
    // sees neither a letter nor the clipboard's text.
    QTest::newRow("Ctrl+V paste") << int(Qt::Key_V) << QString(QChar(22)) << int(Qt::ControlModifier) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << QString(QChar(27)) << 0 << false;
}

void TestAstrologyWindow::keyFilter()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(bool, accepted);

    // A known clipboard text makes a paste that got through visible: the name would read AlPasted.
    QApplication::clipboard()->setText(QStringLiteral("Pasted"));
    QTest::keyClicks(nameBox(), QStringLiteral("Al"));
    // Queued before the key is sent, because the box asks for its answer while the key is still
    // being handled. An accepted key queues none, as no box may appear.
    if (!accepted)
        m_suite->dialogs.answer(MsgAnswer::Ok);
    // The text is passed apart from the key code, so a row can send an accented letter or a
    // control character just as it is written in the table.
    QTest::sendKeyEvent(QTest::Press, nameBox(), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QTest::sendKeyEvent(QTest::Release, nameBox(), Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));

    if (accepted) {
        QCOMPARE(nameBox()->text(), QStringLiteral("Al") + text);
        QVERIFY(m_suite->dialogs.boxes.isEmpty());
    } else {
        QCOMPARE(nameBox()->text(), QStringLiteral("Al"));
        QCOMPARE(m_suite->dialogs.boxes.size(), 1);
        const MessageBoxRecord &box = m_suite->dialogs.boxes.first();
        QCOMPARE(box.text, QStringLiteral("Please enter character only"));
        QCOMPARE(box.icon, MsgIcon::Critical);
        QCOMPARE(box.buttons, MsgButtons::Ok);
        QCOMPARE(box.title, QStringLiteral("TW Hexaloom"));
        QTRY_VERIFY(nameBox()->hasFocus());
        QVERIFY(onInputPage());
    }
}

void TestAstrologyWindow::backspaceEditsTheName()
{
    QTest::keyClicks(nameBox(), QStringLiteral("Hal"));
    // Backspace is neither a letter nor a space, yet it has to pass the filter. No answer is
    // queued for it, since it must bring up no box.
    QTest::keyClick(nameBox(), Qt::Key_Backspace);
    QCOMPARE(nameBox()->text(), QStringLiteral("Ha"));
    // One refused key, one box each time.
    m_suite->dialogs.answer(MsgAnswer::Ok, 2);
    // The 1 and the 2 are refused and the x between them is taken, which uses up both queued
    // answers and turns Ha into Hax.
    QTest::keyClicks(nameBox(), QStringLiteral("1x2"));
    QCOMPARE(nameBox()->text(), QStringLiteral("Hax"));
    QCOMPARE(m_suite->dialogs.boxes.size(), 2);
}

void TestAstrologyWindow::emptyNameIsRefused()
{
    list("cboYear")->setCurrentText(QStringLiteral("1980"));
    m_suite->dialogs.answer(MsgAnswer::Ok);
    PRESS(m_window, "cmdProceed");

    QCOMPARE(m_suite->dialogs.boxes.size(), 1);
    QCOMPARE(m_suite->dialogs.boxes.first().text, QStringLiteral("Please enter your name"));
    QCOMPARE(m_suite->dialogs.boxes.first().icon, MsgIcon::Critical);
    QCOMPARE(m_suite->dialogs.boxes.first().buttons, MsgButtons::Ok);
    QVERIFY(onInputPage());
    QTRY_VERIFY(nameBox()->hasFocus());
    // The year 1980 was chosen in the list, but a refused name must stop Get before the reading is
    // touched, so the chart year stays 0 and the result label keeps its first caption.
    QCOMPARE(int(m_window->reading().intChartYear), 0);
    QCOMPARE(labelText(m_window, "lblResult"), QStringLiteral("The Base Years"));
}

// Compares two readings for 1980 that differ in name, month and day. Equal charts, years and texts
// show that only the year counts. Back has emptied the name box, so the second name is three
// spaces and nothing else, and it passes where an empty box is refused.
void TestAstrologyWindow::nameOfSpacesPasses()
{
    list("cboYear")->setCurrentText(QStringLiteral("1980"));
    QTest::keyClicks(nameBox(), QStringLiteral("Ivy"));
    PRESS(m_window, "cmdProceed");
    PRESS(m_window, "cmdNext");
    const QString numbers = chartNumbers(m_window);
    const QString years = labelText(m_window, "lblResult");
    const QString text = labelText(m_window, "lblSideDesc");

    PRESS(m_window, "cmdBack");
    list("cboMonth")->setCurrentText(QStringLiteral("December"));
    list("cboDate")->setCurrentText(QStringLiteral("31"));
    QTest::keyClicks(nameBox(), QStringLiteral("   "));
    PRESS(m_window, "cmdProceed");
    QVERIFY(m_suite->dialogs.boxes.isEmpty());
    QVERIFY(onResultPage());
    PRESS(m_window, "cmdNext");
    QCOMPARE(chartNumbers(m_window), numbers);
    QCOMPARE(labelText(m_window, "lblResult"), years);
    QCOMPARE(labelText(m_window, "lblSideDesc"), text);
}

void TestAstrologyWindow::menus()
{
    auto *exit = m_window->findChild<QAction *>(QStringLiteral("mnuExit"));
    QVERIFY(exit);
    QCOMPARE(exit->text(), QStringLiteral("E&xit"));
    QCOMPARE(m_window->findChild<QAction *>(QStringLiteral("mnuUpdate"))->text(),
             QStringLiteral("&Check for Software Update"));
    QVERIFY(!m_window->findChild<QAction *>(QStringLiteral("mnuMakeMoney"))->isEnabled());

    CHOOSE(m_window, "mnuUpdate");
    CHOOSE(m_window, "mnuVisit");
    // The fake keeps the pages in the order they were opened, so index 0 belongs to mnuUpdate and
    // index 1 to mnuVisit.
    QCOMPARE(m_suite->browser.opened.size(), 2);
    QVERIFY(m_suite->browser.opened.at(0).endsWith(QStringLiteral("/download-tw-free-hexaloom.html")));
    QVERIFY(m_window); // the links leave the window as it was
    QVERIFY(onInputPage());

    // The saved-reading button lies beyond the right edge, out of sight but there.
    auto *open = m_window->findChild<QPushButton *>(QStringLiteral("cmdOpen"));
    QVERIFY(open);
    QCOMPARE(open->text(), QStringLiteral("&Open Previously Saved Reading"));
    // x() is relative to the button's parent, so the next check maps the corner to the client area
    // before comparing it with the width. At 96 pixels to the inch 13440 twips are 896 pixels,
    // past the width of 861.
    QCOMPARE(open->x(), px(13440));
    QVERIFY(open->mapTo(m_window->client(), QPoint(0, 0)).x() >= m_window->client()->width());
}

void TestAstrologyWindow::hostedWithoutMaximizeButton()
{
    // init has already opened the window without a host. It is unloaded here so that open() below
    // makes a new one inside the area.
    m_suite->forms->unload(kFormName, CloseCause::Switch);
    // The main window's client area is black; the hosted window keeps its own colours.
    QMdiArea area;
    area.resize(1280, 900);
    QPalette black = area.palette();
    black.setColor(QPalette::Window, Qt::black);
    area.setPalette(black);
    area.setBackground(Qt::black);
    area.show();
    m_suite->forms->setHost(&area);
    m_window = open();
    QVERIFY(m_window);
    // A widget inside an MDI area has the QMdiSubWindow as its parent, so the cast gives null if
    // the window came up on its own.
    auto *sub = qobject_cast<QMdiSubWindow *>(m_window->parentWidget());
    QVERIFY(sub);
    QVERIFY(!sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(sub->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(m_window->client()->size(), QSize(861, 815));
    // Child widgets take over their parent's palette unless they set their own, so the area's
    // black would reach the menu bar and the client area if the window did not hold against it.
    QCOMPARE(m_window->menuBar()->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    QCOMPARE(m_window->client()->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    QWidget *page = frame("Frame2");
    QImage drawn(page->size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    // Only the frame's own background is drawn, without its children, so no label can cover the
    // middle pixel. The image starts transparent, so a frame that paints nothing fails the colour
    // check.
    page->render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    QCOMPARE(drawn.pixelColor(page->width() / 2, page->height() / 2), QColor(0xC0, 0xFF, 0xC0));
    // The area lives on the stack and ends with this function, before cleanup deletes the suite.
    // The window has to leave it and the host pointer has to be cleared first, or the forms would
    // keep the address of a dead widget.
    m_suite->forms->unload(kFormName, CloseCause::Switch);
    m_suite->forms->setHost(nullptr);
}

// Widgets need a QApplication, which this main creates. The class is declared in a .cpp file, so
// its moc output has to be included below.
QTEST_MAIN(TestAstrologyWindow)
#include "tst_frmichingastrologymain.moc"
