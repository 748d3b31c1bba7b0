// The window registry and the controls every window is built from: load on first
// reference, unload with its cause, key filters, focus reports, captions.
#include "FakeServices.h"
#include "StandInForms.h"

#include "AccessKeys.h"
#include "Label.h"
#include "MultiLineTextBox.h"
#include "TextBox.h"
#include "TextBoxKeys.h"
#include "Twips.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace hexaloom;
using namespace hexaloom::test;

namespace {
// A window that ends the suite while it loads, as a start window without its pictures does.
class EndsWhileLoading : public Form {
public:
    using Form::Form;
    // The flag is raised from inside the registry's own load call, so load has to look at it again
    // after Form_Load returns and not just before creating the window.
    void Form_Load() override { forms().setEnding(); }
};
} // namespace

class TestForms : public QObject {
    Q_OBJECT

private slots:
    void loadOnFirstReferenceUnloadWithCause()
    {
        FakeSuite suite;
        QStringList log;
        registerStandIns(*suite.forms, log);
        const QString name = QStringLiteral("frmIChingNumerologyMain");

        QVERIFY(!suite.forms->isLoaded(name));
        Form *first = suite.forms->load(name);
        QVERIFY(first);
        QCOMPARE(suite.forms->load(name), first); // already loaded: the same window, no second Form_Load
        QCOMPARE(log, QStringList{"load:frmIChingNumerologyMain"});

        // QPointer turns null when its object is destroyed, which makes the moment of deletion
        // visible to the checks below.
        QPointer<Form> gone = first;
        suite.forms->unload(name, CloseCause::Exit);
        suite.forms->unload(name, CloseCause::Exit); // not loaded any more: nothing happens
        QCOMPARE(log, (QStringList{"load:frmIChingNumerologyMain", "unload:frmIChingNumerologyMain:Exit"}));
        QVERIFY(!suite.forms->isLoaded(name));
        // Unloading takes the window out of the registry at once but leaves its deletion to the
        // event loop. No loop runs here, so the deferred deletes are sent by hand; without this
        // the pointer would still be set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);

        // The next reference starts from the design again.
        Form *second = suite.forms->load(name);
        QVERIFY(second);
        QCOMPARE(log.last(), QStringLiteral("load:frmIChingNumerologyMain"));
        // A name that was not registered gives a null pointer, so callers of load have to check
        // the result.
        QVERIFY(!suite.forms->load(QStringLiteral("frmNobodyRegistered")));
    }

    void closeBoxUnloadsWithItsCause()
    {
        FakeSuite suite;
        QStringList log;
        registerStandIns(*suite.forms, log);
        Form *window = suite.forms->show(QStringLiteral("frmIChingTarotStart"));
        QVERIFY(window);
        // The ordinary Qt close is turned into an unload that carries CloseBox as its cause, in
        // contrast to the direct unload calls, where the caller names the cause.
        window->close();
        QCOMPARE(log.last(), QStringLiteral("unload:frmIChingTarotStart:CloseBox"));
        QVERIFY(!suite.forms->isLoaded(QStringLiteral("frmIChingTarotStart")));
    }

    void nothingLoadsOnceTheSuiteIsEnding()
    {
        FakeSuite suite;
        suite.forms->registerForm(QStringLiteral("frmEnds"),
                                  [](Forms &f) { return new EndsWhileLoading(f, QStringLiteral("frmEnds")); });
        // The form is created and its Form_Load runs, yet load answers null because the ending
        // flag went up meanwhile. A caller must not take a registered name as a promise of a
        // window.
        QVERIFY(!suite.forms->load(QStringLiteral("frmEnds")));
        QStringList log;
        registerStandIns(*suite.forms, log);
        QVERIFY(!suite.forms->load(QStringLiteral("frmIChingAstrologyMain")));
        QVERIFY(log.isEmpty());
    }

    void programWindowsOpenInTheHostArea()
    {
        FakeSuite suite;
        QStringList log;
        registerStandIns(*suite.forms, log);
        QMdiArea area;
        area.resize(1200, 700);
        area.show();
        // The host has to be set before the window is shown, as that is when the frame checked
        // below is expected around it.
        suite.forms->setHost(&area);
        Form *window = suite.forms->show(QStringLiteral("frmIChingAstrologyMain"));
        // A hosted form is wrapped in a subwindow, which becomes its parent. Position belongs to
        // that frame, while the designed size belongs to the form's client.
        auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        QVERIFY(frame);
        QCOMPARE(frame->mdiArea(), &area);
        // Client size as designed; positions in twips read back as set.
        QCOMPARE(window->client()->size(), QSize(px(9000), px(6000)));
        // At 15 twips to the pixel, 1500 twips are exactly 100 pixels, so the value survives the
        // trip through whole pixels and reads back unchanged.
        window->moveTwips(1500, 0);
        QCOMPARE(window->leftTwips(), 1500);
        QCOMPARE(window->topTwips(), 0);
        QCOMPARE(frame->pos(), QPoint(px(1500), 0));
        suite.forms->unload(window, CloseCause::Exit);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The frame has to go together with its form. An empty subwindow left behind would still
        // be listed in the area.
        QVERIFY(area.subWindowList().isEmpty());
    }

    void programFramesKeepTheWindowsSize()
    {
        FakeSuite suite;
        QStringList log;
        registerStandIns(*suite.forms, log);
        QMdiArea area;
        area.resize(1200, 700);
        area.show();
        // The drag further down relies on real frame geometry, so the area has to be on the screen
        // before the window is opened and measured.
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        suite.forms->setHost(&area);
        Form *window = suite.forms->show(QStringLiteral("frmIChingAstrologyMain"));
        auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        QVERIFY(frame);
        const QSize before = frame->size();

        // No Size and no Stay on Top among the frame's commands; Close on Ctrl+F4 alone.
        QStringList commands;
        // An entry can be present in the system menu and yet hidden, so hidden ones are passed
        // over. captionText removes the access key marks, which lets the names be compared as
        // plain words.
        for (QAction *action : frame->systemMenu()->actions()) {
            if (action->isVisible() && !action->isSeparator())
                commands.append(captionText(action->text()));
        }
        QVERIFY2(!commands.contains(QStringLiteral("Size")), qPrintable(commands.join(u',')));
        QVERIFY2(!commands.contains(QStringLiteral("Stay on Top")), qPrintable(commands.join(u',')));
        QVERIFY(commands.contains(QStringLiteral("Move")));
        QVERIFY(commands.contains(QStringLiteral("Close")));
        // The check above has already proved that Close is among the commands, so this loop cannot
        // pass by finding nothing. Comparing the whole list of shortcuts makes a second key beside
        // Ctrl+F4 a failure too.
        for (QAction *action : frame->systemMenu()->actions()) {
            if (captionText(action->text()) == QLatin1String("Close"))
                QCOMPARE(action->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_F4)});
        }

        // Dragging the bottom right corner leaves the size as it was.
        const QPoint corner(frame->width() - 2, frame->height() - 2);
        QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, corner);
        QTest::mouseMove(frame, corner + QPoint(60, 40));
        QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, corner + QPoint(60, 40));
        QCOMPARE(frame->size(), before);
        // The client is checked apart from the frame, since a layout could change its size while
        // the outer size stays the same.
        QCOMPARE(window->client()->size(), QSize(px(9000), px(6000)));
    }

    void keyFilterSeesCodesAndCanDiscard_data()
    {
        QTest::addColumn<int>("key");
        // Modifiers and keys travel as plain int, so the table needs no meta-type for them; the
        // test casts the modifiers back when it builds the event.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << "a" << int('a');
        QTest::newRow("capital") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << int('A');
        QTest::newRow("blank") << int(Qt::Key_Space) << 0 << " " << 32;
        QTest::newRow("digit") << int(Qt::Key_7) << 0 << "7" << int('7');
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r" << 13;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 8;
        // With Ctrl held, V arrives as the control character 0x16, which is 22. A filter that lets
        // digits through alone would therefore see pasting as a key as well.
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << 22;
        QTest::newRow("arrow types nothing") << int(Qt::Key_Left) << 0 << "" << 0;
        // The Tab event does carry a character, code 9, but the expected result is 0. Returning
        // the first character of the text would not be enough.
        QTest::newRow("Tab types nothing") << int(Qt::Key_Tab) << 0 << "\t" << 0;
    }

    void keyFilterSeesCodesAndCanDiscard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, code);
        // The event is built by hand and handed straight to the function, so neither a window nor
        // the focus has a part in the result.
        QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(typedCharCode(&event), code);
    }

    void discardedKeysAreNotInserted()
    {
        TextBox box;
        // The filter gets the code by reference and discards a key by setting it to 0. Of "a1b2 c"
        // the digits 1 and 2 are zeroed, while the letters and the blank pass unchanged.
        box.setKeyPress([](int &keyAscii) {
            if (keyAscii >= '0' && keyAscii <= '9')
                keyAscii = 0;
        });
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QTest::keyClicks(&box, QStringLiteral("a1b2 c"));
        QCOMPARE(box.text(), QStringLiteral("ab c"));

        MultiLineTextBox message;
        // This filter discards blanks alone. The Return key reaches it as a code other than a
        // blank and is left alone, so the break is inserted: "a b", Return, "c" becomes "ab", a
        // break and "c".
        message.setKeyPress([](int &keyAscii) {
            if (keyAscii == ' ')
                keyAscii = 0;
        });
        message.show();
        QVERIFY(QTest::qWaitForWindowActive(&message));
        QTest::keyClicks(&message, QStringLiteral("a b"));
        QTest::keyClick(&message, Qt::Key_Return);
        QTest::keyClicks(&message, QStringLiteral("c"));
        QCOMPARE(message.text(), QStringLiteral("ab\r\nc")); // line breaks read back as CR LF
    }

    void focusIsReported()
    {
        QWidget window;
        auto *first = new TextBox(&window);
        auto *second = new TextBox(&window);
        second->move(0, 40);
        QStringList seen;
        connect(first->keys(), &TextBoxKeys::gotFocus, this, [&] { seen << "first got"; });
        connect(first->keys(), &TextBoxKeys::lostFocus, this, [&] { seen << "first lost"; });
        connect(second->keys(), &TextBoxKeys::gotFocus, this, [&] { seen << "second got"; });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus();
        // Focus can arrive a little later than the call that asks for it, so the check retries.
        // Moving on too early could lose the first report or change the order.
        QTRY_VERIFY(first->hasFocus());
        second->setFocus();
        QTRY_VERIFY(second->hasFocus());
        // The box that loses the focus reports before the one that gains it. The exact list also
        // rules out a repeated report for the same change.
        QCOMPARE(seen, (QStringList{"first got", "first lost", "second got"}));
    }

    void captionsShowAccessKeys_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("access key") << "E&xit"
                                    << "Exit";
        // Two ampersands stand for one that is shown, and the blanks around them are kept as they
        // are.
        QTest::newRow("doubled ampersand") << "name &&  link"
                                           << "name &  link";
        // Both rules in one caption: the single mark before S disappears and the pair before "go"
        // leaves one ampersand.
        QTest::newRow("both") << "&Save && go"
                              << "Save & go";
        // A mark with no letter after it is dropped as well, and reading past the end of the text
        // must not happen.
        QTest::newRow("trailing") << "odd&"
                                  << "odd";
    }

    void captionsShowAccessKeys()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QCOMPARE(captionText(caption), shown);
    }

    void labelsClickOnTheLeftButtonsReleaseOverThem_data()
    {
        QTest::addColumn<int>("pressed");  // the button pressed over the label, 0 for none
        QTest::addColumn<int>("released"); // the button released
        QTest::addColumn<bool>("over");    // whether the release comes over the label
        QTest::addColumn<int>("clicks");
        QTest::newRow("click") << int(Qt::LeftButton) << int(Qt::LeftButton) << true << 1;
        QTest::newRow("dragged off") << int(Qt::LeftButton) << int(Qt::LeftButton) << false << 0;
        QTest::newRow("right button") << int(Qt::RightButton) << int(Qt::RightButton) << true << 0;
        QTest::newRow("pressed elsewhere") << 0 << int(Qt::LeftButton) << true << 0;
    }

    void labelsClickOnTheLeftButtonsReleaseOverThem()
    {
        QFETCH(int, pressed);
        QFETCH(int, released);
        QFETCH(bool, over);
        QFETCH(int, clicks);
        Label label(QStringLiteral("link"));
        // The size is set by hand so that (10, 10) is certain to be inside and (100, 10) is 20
        // pixels past the right edge.
        label.resize(80, 20);
        int clicked = 0;
        connect(&label, &Label::clicked, this, [&clicked] { ++clicked; });
        const QPoint inside(10, 10);
        // For the row with 0 there is no press at all, so the label sees a release that began
        // somewhere else.
        if (pressed)
            QTest::mousePress(&label, Qt::MouseButton(pressed), Qt::NoModifier, inside);
        // The release goes to the label even when the point is outside it, as it does in a real
        // drag, because the widget that took the press keeps the mouse. The label has to judge by
        // the position.
        QTest::mouseRelease(&label, Qt::MouseButton(released), Qt::NoModifier, over ? inside : QPoint(100, 10));
        QCOMPARE(clicked, clicks);
        // The next press and release over it is a click, whatever came before.
        QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, inside);
        // An abandoned press must not leave a state behind that swallows or doubles the next
        // click. In the dragged off row the count goes from 0 to 1, in the click row from 1 to 2.
        QCOMPARE(clicked, clicks + 1);
    }
};

// QTEST_MAIN creates the application object that widgets need before any of the tests run. The
// class is declared in a .cpp file, so its moc output is included right after.
QTEST_MAIN(TestForms)
#include "tst_forms.moc"
