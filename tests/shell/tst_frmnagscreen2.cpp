// The farewell window: its support message, the referral form and its checks,
// the links, and the end of the suite when it closes.
#include "FakeServices.h"
#include "StandInForms.h"
#include "TestHelpers.h"

#include "frmNagScreen2.h"
#include "Label.h"
#include "modHelp.h"
#include "modTellAFriend.h"
#include "MultiLineTextBox.h"
#include "Startup.h"
#include "TextBox.h"
#include "Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QTest>

using namespace hexaloom;
using namespace hexaloom::test;

// Drives the farewell window and the referral functions behind it against fake services, so
// dialogs, browser calls, random draws and the end of the program are recorded instead of
// happening. Each test builds its own fakes, either through Suite, which also shows the window, or
// bare when the functions in modTellAFriend and frmNagScreen2 are called directly. Whatever the
// fakes must supply, such as a draw, a setting or the answer to a dialog, is put in place before
// the action that uses it. The checks then read the recorded boxes, opened addresses and ends
// alongside the window's own widgets.
class TestFrmNagScreen2 : public QObject {
    Q_OBJECT

private:
    // The shown window together with the fakes it runs on. A fresh one per test or data row keeps
    // recorded boxes and opened addresses from carrying over, which the exact counts in the tests
    // rely on.
    struct Suite {
        FakeSuite fakes;
        frmNagScreen2 *window = nullptr;
        explicit Suite(float draw = 0.0f)
        {
            // The order matters: the form must be registered before it can be shown by name, and
            // the draw must be queued before show, because the window picks its support message
            // while loading.
            registerShellForms(*fakes.forms);
            fakes.random.draws.append(draw);
            // The cast gives null if the form did not come up or is of another class, and the
            // lookups below use the pointer unchecked.
            window = qobject_cast<frmNagScreen2 *>(fakes.forms->show(frmNagScreen2::kName));
        }
        // Finds a single-line box by object name. The result is null when the name or the type
        // does not match, so txtMessage, which is a MultiLineTextBox, needs the lookup below
        // instead.
        TextBox *box(const char *name) { return window->findChild<TextBox *>(QString::fromLatin1(name)); }
        MultiLineTextBox *messageBox() { return window->findChild<MultiLineTextBox *>(QStringLiteral("txtMessage")); }
    };

    // Takes the built-in address, which needs no services, so the data rows can be put together
    // before a Suite exists. It matches what the form opens only while no setting overrides the
    // page.
    static QString referAddress() { return modHelp::defaultAddress(modHelp::Page::ReferAFriendPage); }

private slots:
    void supportMessageIsDrawnAtLoad_data()
    {
        // The draw is split into four equal parts, consistent with 1 + floor(4 * draw): 0.2499
        // gives 0.9996 and so message 1, while 0.25 gives exactly 1 and so message 2.
        QTest::addColumn<float>("draw");
        QTest::addColumn<int>("message");
        QTest::newRow("0") << 0.0f << 1;
        QTest::newRow("just below a quarter") << 0.2499f << 1;
        QTest::newRow("a quarter") << 0.25f << 2;
        QTest::newRow("a half") << 0.5f << 3;
        QTest::newRow("three quarters") << 0.75f << 4;
        // This is the largest float below 1. Four times it is still below 4, so the choice stays
        // at message 4 and does not run on to a fifth.
        QTest::newRow("highest draw") << 0.99999994f << 4;
    }

    void supportMessageIsDrawnAtLoad()
    {
        QFETCH(float, draw);
        QFETCH(int, message);
        Suite suite(draw);
        QVERIFY(suite.window);
        // Showing the window must reseed the generator exactly once.
        QCOMPARE(suite.fakes.random.reseeds, 1);
        // The expected text comes from supportMessage itself, so this checks which message was
        // chosen; the wording is checked in supportMessagesNameTheForum.
        QCOMPARE(suite.window->findChild<QLabel *>(QStringLiteral("Label2"))->text(),
                 frmNagScreen2::supportMessage(suite.fakes.services, message));
        QVERIFY(suite.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        QCOMPARE(suite.window->windowTitle(), QStringLiteral("TW Hexaloom v1.15"));
    }

    void placedAtTheTopCentreWhenLoaded()
    {
        // Built without Suite because the screen width has to be set before the window loads, and
        // because load, not show, must already have placed it.
        FakeSuite fakes;
        fakes.environment.screenWidth = 19200;
        registerShellForms(*fakes.forms);
        fakes.random.draws.append(0.5f);
        Form *window = fakes.forms->load(frmNagScreen2::kName);
        QVERIFY(window);
        QCOMPARE(window->topTwips(), 0);
        // The left edge is half of what the window leaves free, in integer division: a width of
        // 11115 on a screen of 19200 would give 8085 / 2 = 4042.
        QCOMPARE(window->leftTwips(), (19200 - window->widthTwips()) / 2);
        QCOMPARE(window->size(), QSize(px(11115), px(4725))); // no menu: the client area is the window
    }

    void supportMessagesNameTheForum()
    {
        FakeSuite fakes;
        const QString site = modHelp::withoutScheme(modHelp::address(fakes.services, modHelp::Page::HomePage));
        // Messages are numbered from 1 to 4. The set drops duplicates, so a size of 4 at the end
        // proves that no two numbers share a text.
        QSet<QString> distinct;
        for (int i = 1; i <= 4; ++i) {
            const QString text = frmNagScreen2::supportMessage(fakes.services, i);
            QVERIFY2(text.contains(site), qPrintable(text));
            distinct.insert(text);
        }
        QCOMPARE(distinct.size(), 4);
        QVERIFY(frmNagScreen2::supportMessage(fakes.services, 1)
                    .startsWith(QLatin1String("Tallowin Softwares, such as this can be created and maintained only "
                                              "with your support.")));
    }

    void referralChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("friendName");
        QTest::addColumn<QString>("friendEmail");
        QTest::addColumn<QString>("message");  // empty: the box is left as it starts
        QTest::addColumn<QString>("expected"); // an error message, or the address opened

        // A null string, which referralChecks takes as the order not to touch the message box. A
        // row therefore cannot ask for an emptied box this way; the blank message further down
        // uses spaces.
        const QString untouched;
        // The two address placeholders differ from each other, so the check for distinct addresses
        // lets them pass, and the missing @ is what stops the form.
        QTest::newRow("untouched form") << "Your Name"
                                        << "Your Email Address"
                                        << "Friend's Name"
                                        << "Friend's Email Address" << untouched << "Please Enter Proper Email Address";
        QTest::newRow("same addresses") << "Ann"
                                        << "ann@x.example"
                                        << "Bob"
                                        << "ann@x.example" << untouched << "Please Enter Distinct Email Addresses";
        // The blanks sit on opposite ends of the two addresses, so they are equal only if both are
        // trimmed before being compared.
        QTest::newRow("same once blanks are trimmed")
            << "Ann"
            << "  ann@x.example"
            << "Bob"
            << "ann@x.example  " << untouched << "Please Enter Distinct Email Addresses";
        // Two faults in one row pin the order of the checks: equal addresses are reported before
        // the name left as its placeholder.
        QTest::newRow("same addresses beat a missing name")
            << "Your Name"
            << "a@b.c"
            << "Bob"
            << "a@b.c" << untouched << "Please Enter Distinct Email Addresses";
        QTest::newRow("sender without @") << "Ann"
                                          << "ann.x.example"
                                          << "Bob"
                                          << "bob@y.example" << untouched << "Please Enter Proper Email Address";
        QTest::newRow("friend without @") << "Ann"
                                          << "ann@x.example"
                                          << "Bob"
                                          << "bob.y.example" << untouched << "Please Enter Proper Email Address";
        QTest::newRow("sender without dot") << "Ann"
                                            << "ann@x"
                                            << "Bob"
                                            << "bob@y.example" << untouched << "Please Enter Proper Email Address";
        QTest::newRow("friend without dot") << "Ann"
                                            << "ann@x.example"
                                            << "Bob"
                                            << "bob@y" << untouched << "Please Enter Proper Email Address";
        // The second step of that order: the form of the addresses is judged before missing
        // values. Together with the row above, the sequence is distinct, proper, then name and the
        // rest.
        QTest::newRow("bad address beats a missing name")
            << "Your Name"
            << "ann@x"
            << "Bob"
            << "bob@y.example" << untouched << "Please Enter Proper Email Address";
        QTest::newRow("name left as placeholder") << "Your Name"
                                                  << "ann@x.example"
                                                  << "Bob"
                                                  << "bob@y.example" << untouched << "Please Enter Your Name";
        QTest::newRow("name of blanks") << "   "
                                        << "ann@x.example"
                                        << "Bob"
                                        << "bob@y.example" << untouched << "Please Enter Your Name";
        QTest::newRow("message of blanks") << "Ann"
                                           << "ann@x.example"
                                           << "Bob"
                                           << "bob@y.example"
                                           << "   "
                                           << "Please Enter Your Message";
        // With the blanks trimmed this equals the placeholder and counts as missing. It differs
        // from the box's starting text, which ends in a line break.
        QTest::newRow("message as placeholder") << "Ann"
                                                << "ann@x.example"
                                                << "Bob"
                                                << "bob@y.example"
                                                << " Your Message "
                                                << "Please Enter Your Message";
        QTest::newRow("friend's name left") << "Ann"
                                            << "ann@x.example"
                                            << "Friend's Name"
                                            << "bob@y.example" << untouched << "Please Enter Your Friend's Name";
        // The message box starts as "Your Message" plus CR LF. Trimming takes off blanks but not
        // the line break, so the text does not equal the placeholder and goes out as
        // Your%20Message%0D%0A. Trimming line breaks too would refuse users who never reached that
        // box.
        QTest::newRow("the unseen message is sent")
            << "Ann"
            << "ann@x.example"
            << "Bob"
            << "bob@y.example" << untouched
            << referAddress() + "?taf1=Ann&taf2=ann%40x.example&taf3=Your%20Message%0D%0A&taf4=Bob"
                                "&taf5=bob%40y.example&taf6=https%3A%2F%2Fwww.hexaloom.example";
        // The values hold characters with a meaning in a query: an unencoded & would start a new
        // field, # would cut the address off, and + could be read as a blank. Outer blanks go,
        // while inner ones become %20 and the line break inside the message stays as %0D%0A.
        QTest::newRow("values are encoded and trimmed of blanks")
            << "  Tom & Jerry #1 "
            << "t+j@x.example"
            << "Ann=Lee?"
            << "ann@y.example"
            << "Hi!\r\nLine 2  "
            << referAddress() + "?taf1=Tom%20%26%20Jerry%20%231&taf2=t%2Bj%40x.example&taf3=Hi%21%0D%0ALine%202"
                                "&taf4=Ann%3DLee%3F&taf5=ann%40y.example&taf6=https%3A%2F%2Fwww.hexaloom.example";
    }

    void referralChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, friendName);
        QFETCH(QString, friendEmail);
        QFETCH(QString, message);
        QFETCH(QString, expected);

        Suite suite;
        suite.box("txtName")->setText(name);
        suite.box("txtEmail")->setText(email);
        suite.box("txtFriendName")->setText(friendName);
        suite.box("txtFriendEmail")->setText(friendEmail);
        // Setting an empty text here would wipe the starting message and turn the rows meant to be
        // sent into refusals.
        if (!message.isEmpty())
            suite.messageBox()->setText(message);
        // The kind of the expected text decides the branch: an address means the referral is sent,
        // anything else is the text of the one error box.
        const bool sends = expected.startsWith(QLatin1String("https://"));
        if (!sends)
            suite.fakes.dialogs.answer(MsgAnswer::Ok);

        // The answer is queued by now, since the error box comes up during the press.
        PRESS(suite.window, "cmdSubmit");

        if (sends) {
            QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
            // Comparing the whole list also proves that the browser was called only once.
            QCOMPARE(suite.fakes.browser.opened, QStringList{expected});
        } else {
            QVERIFY(suite.fakes.browser.opened.isEmpty());
            // One box only: the first failing check ends the submission, even in rows that have
            // several faults.
            QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
            const MessageBoxRecord box = suite.fakes.dialogs.boxes.first();
            QCOMPARE(box.text, expected);
            QCOMPARE(box.icon, MsgIcon::Critical);
            QCOMPARE(box.buttons, MsgButtons::Ok);
            QCOMPARE(box.title, QStringLiteral("TW Hexaloom"));
        }
        // The window stays, the boxes keep what they hold.
        QVERIFY(suite.fakes.forms->isLoaded(frmNagScreen2::kName));
        // Compared with the untrimmed input, so trimming may be applied only to the values that
        // are sent and not written back to the box.
        QCOMPARE(suite.box("txtName")->text(), name);
        QCOMPARE(suite.fakes.environment.ends, 0);
    }

    void valueChecksRunInOrder_data()
    {
        // Each row clears the lowest bit still set, so the next value in line becomes the first
        // missing one: 0x1F lacks all five, 0x1E has the name, 0x1C the name and email, and so on
        // to 0.
        QTest::addColumn<int>("missing"); // bit mask of empty values: name, email, message, friend, friend's email
        QTest::addColumn<QString>("expected");
        QTest::newRow("all missing") << 0x1F << "Please Enter Your Name";
        QTest::newRow("email first of the rest") << 0x1E << "Please Enter Your Email";
        QTest::newRow("message") << 0x1C << "Please Enter Your Message";
        QTest::newRow("friend's name") << 0x18 << "Please Enter Your Friend's Name";
        QTest::newRow("friend's email") << 0x10 << "Please Enter Your Friend's Email";
        QTest::newRow("none") << 0 << QString();
    }

    void valueChecksRunInOrder()
    {
        QFETCH(int, missing);
        QFETCH(QString, expected);
        // Placeholders count as missing just as empty values do.
        modTellAFriend::Referral referral{missing & 1 ? QString() : QStringLiteral("Ann"),
                                          missing & 2 ? modTellAFriend::kEmailPlaceholder
                                                      : QStringLiteral("ann@x.example"),
                                          missing & 4 ? QString() : QStringLiteral("Hello"),
                                          missing & 8 ? modTellAFriend::kFriendNamePlaceholder : QStringLiteral("Bob"),
                                          missing & 16 ? QString() : QStringLiteral("bob@y.example")};
        QCOMPARE(modTellAFriend::missingValueError(referral), expected);

        FakeSuite fakes;
        if (!expected.isEmpty())
            fakes.dialogs.answer(MsgAnswer::Ok);
        // The result must be true exactly when nothing is missing, and the browser is opened in
        // that case alone.
        QCOMPARE(modTellAFriend::SendReferral(fakes.services, referral), expected.isEmpty());
        QCOMPARE(fakes.browser.opened.size(), expected.isEmpty() ? 1 : 0);
    }

    void addressOverridesAreUsed()
    {
        FakeSuite fakes;
        // Settings under Pages take the place of the built-in addresses. ReferAFriendPage changes
        // the page that is opened, SuiteSitePage the value passed along as taf6.
        fakes.settings.values.insert(QStringLiteral("TWFreeHexaloom/Pages/ReferAFriendPage"),
                                     QStringLiteral("https://refer.example/taf.php"));
        fakes.settings.values.insert(QStringLiteral("TWFreeHexaloom/Pages/SuiteSitePage"),
                                     QStringLiteral("https://suite.example/?a=1&b=2"));
        const modTellAFriend::Referral referral{"A", "a@x.example", "M", "B", "b@y.example"};
        // The site's own ?, = and & must come out as %3F, %3D and %26. Left as they are, the
        // "&b=2" inside it would end taf6 early and read as a separate field.
        QCOMPARE(modTellAFriend::referralAddress(fakes.services, referral),
                 QStringLiteral("https://refer.example/taf.php?taf1=A&taf2=a%40x.example&taf3=M&taf4=B"
                                "&taf5=b%40y.example&taf6=https%3A%2F%2Fsuite.example%2F%3Fa%3D1%26b%3D2"));
    }

    void emailBoxesRefuseBlanks_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("own address") << "txtEmail";
        QTest::newRow("friend's address") << "txtFriendEmail";
    }

    void emailBoxesRefuseBlanks()
    {
        QFETCH(QString, box);
        Suite suite;
        // Focus is given only to widgets of an active window, so without this wait the focus
        // checks below could fail at random.
        QVERIFY(QTest::qWaitForWindowActive(suite.window));
        auto *email = suite.window->findChild<TextBox *>(box);
        email->setFocus();
        QTRY_VERIFY(email->hasFocus());
        QCOMPARE(email->text(), QString()); // the placeholder went on focus
        // Queued before typing, because the blank brings up its box in the middle of the key
        // sequence.
        suite.fakes.dialogs.answer(MsgAnswer::Ok);

        QTest::keyClicks(email, QStringLiteral("a b"));

        // The "b" typed after the box was answered still arrives, so the refusal drops only the
        // blank and typing goes on in the same field.
        QCOMPARE(email->text(), QStringLiteral("ab"));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        QCOMPARE(suite.fakes.dialogs.boxes.first().text, QStringLiteral("Email Address Cannot Contain Space"));
        QCOMPARE(suite.fakes.dialogs.boxes.first().icon, MsgIcon::Critical);
        QCOMPARE(QApplication::focusWidget(), email);

        // Name boxes take blanks.
        TextBox *name = suite.box("txtName");
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Ann Lee"));
        QCOMPARE(name->text(), QStringLiteral("Ann Lee"));
        // Still the one box from the email field, so the blank in the name raised none.
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
    }

    void placeholdersComeAndGoWithFocus()
    {
        Suite suite;
        QVERIFY(QTest::qWaitForWindowActive(suite.window));
        TextBox *name = suite.box("txtName");
        TextBox *friendName = suite.box("txtFriendName");
        QCOMPARE(name->text(), QStringLiteral("Your Name"));

        name->setFocus();
        // Focus changes may be delivered by the event loop a little later, so the test retries
        // before it reads the text that depends on them.
        QTRY_VERIFY(name->hasFocus());
        QCOMPARE(name->text(), QString());
        friendName->setFocus();
        QTRY_VERIFY(friendName->hasFocus());
        QCOMPARE(name->text(), QStringLiteral("Your Name")); // left empty: back
        QCOMPARE(friendName->text(), QString());

        friendName->setText(QStringLiteral("   "));
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        QCOMPARE(friendName->text(), QStringLiteral("Friend's Name")); // only blanks count as empty

        // The text is set while the box has focus, but the placeholder is cleared on gaining
        // focus. Focus therefore has to leave and come back before the effect can be seen.
        name->setText(QStringLiteral("  Your Name "));
        friendName->setFocus();
        QTRY_VERIFY(friendName->hasFocus());
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        QCOMPARE(name->text(), QString()); // the placeholder with blanks round it is still the placeholder

        name->setText(QStringLiteral("Ann"));
        friendName->setFocus();
        QTRY_VERIFY(friendName->hasFocus());
        QCOMPARE(name->text(), QStringLiteral("Ann"));

        // The message box keeps its line break, so focus leaves it as it is.
        MultiLineTextBox *message = suite.messageBox();
        message->setFocus();
        QTRY_VERIFY(message->hasFocus());
        QCOMPARE(message->text(), QStringLiteral("Your Message\r\n"));
        // On losing focus a blank message gets the placeholder back without the line break it
        // started with. In that form it matches the placeholder, which the submit check treats as
        // a missing message.
        message->setText(QStringLiteral(" "));
        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        QCOMPARE(message->text(), QStringLiteral("Your Message"));
    }

    void examplesInThePlaceholderColourAndAFixedSize()
    {
        Suite suite;
        TextBox *name = suite.box("txtName");
        // Asks for the palette that applies to this widget's class, so the comparison holds under
        // whatever style the test runs with.
        const QPalette standard = QApplication::palette(name);
        QCOMPARE(name->palette().color(QPalette::Text), standard.color(QPalette::PlaceholderText));
        // The colour must follow the text even when code sets it and no focus change takes place,
        // in both directions.
        name->setText(QStringLiteral("Ann"));
        QCOMPARE(name->palette().color(QPalette::Text), standard.color(QPalette::Text));
        name->setText(QStringLiteral("Your Name"));
        QCOMPARE(name->palette().color(QPalette::Text), standard.color(QPalette::PlaceholderText));
        QCOMPARE(suite.messageBox()->palette().color(QPalette::Text), standard.color(QPalette::PlaceholderText));

        // Not resized nor maximized by the user.
        QCOMPARE(suite.window->minimumSize(), suite.window->maximumSize());
        QVERIFY(!suite.window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(suite.window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    void messageBoxIsOutOfSightButTabbable()
    {
        Suite suite;
        MultiLineTextBox *message = suite.messageBox();
        QWidget *frame = suite.window->findChild<QWidget *>(QStringLiteral("Frame2"));
        // The parent is checked first because y() is relative to it. Only as a child of the frame
        // does a y at or past the frame's height mean that the box is clipped from view.
        QCOMPARE(message->parentWidget(), frame);
        QVERIFY(message->y() >= frame->height()); // below the frame's visible part
        // The focus chain also holds widgets that Tab skips, so finding the box in the chain does
        // not prove that Tab stops there; the policy has to be checked as well.
        QVERIFY(message->focusPolicy() & Qt::TabFocus);
        // The tab chain passes through it.
        QWidget *w = suite.box("txtName");
        bool reached = false;
        // The chain is a ring, so a walk that misses the box would never end by itself; 20 steps
        // bound it.
        for (int i = 0; i < 20 && !reached; ++i) {
            w = w->nextInFocusChain();
            reached = w == message;
        }
        QVERIFY(reached);
    }

    void everyTextBoxHasAnAccessibleName()
    {
        Suite suite;
        for (const char *name : {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail", "txtMessage"}) {
            // Looked up as plain QWidget because the list mixes TextBox and MultiLineTextBox. The
            // check for null comes before the name is read.
            QWidget *box = suite.window->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(box, name);
            QVERIFY2(!box->accessibleName().isEmpty(), name);
        }
    }

    // The message is held to a limit, and the user is told when it is reached:
    // the address of a referral must fit in one program argument of the browser.
    void messageIsHeldToItsLimit()
    {
        Suite suite;
        MultiLineTextBox *message = suite.messageBox();
        message->setFocus();
        // Removes the starting text, so that the pasted characters alone fill the box.
        message->setText(QString());
        const QString limitReached =
            QStringLiteral("Your Message Cannot Be Longer Than %1 Characters").arg(modTellAFriend::kMaxMessageLength);

        // The euro sign is three bytes in UTF-8 and each byte becomes a three-character escape,
        // %E2%82%AC. A full message therefore takes nine times its length in the address.
        QApplication::clipboard()->setText(QString(100000, QChar(0x20AC))); // 9 bytes each in the address
        suite.fakes.dialogs.answer(MsgAnswer::Ok);
        QTest::keyClick(message, Qt::Key_V, Qt::ControlModifier);
        // A paste that is too long is cut at the limit rather than refused as a whole, and the
        // user is told once.
        QCOMPARE(message->text().size(), modTellAFriend::kMaxMessageLength);
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        QCOMPARE(suite.fakes.dialogs.boxes.last().text, limitReached);
        QCOMPARE(suite.fakes.dialogs.boxes.last().icon, MsgIcon::Critical);

        suite.fakes.dialogs.answer(MsgAnswer::Ok);
        // At the limit a single further key is dropped and brings up a second box, so the notice
        // is not limited to pastes.
        QTest::keyClick(message, Qt::Key_A);
        QCOMPARE(message->text().size(), modTellAFriend::kMaxMessageLength);
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 2);

        // Every other box as full as it goes: the referral is sent, its address
        // well within what one program argument may hold (128 KiB).
        const struct {
            const char *box;
            // The addresses begin in valid and different forms, so the filled-up boxes still pass
            // the checks for distinct and proper addresses.
            QString start;
        } boxes[] = {{"txtName", QStringLiteral("Ada")},
                     {"txtEmail", QStringLiteral("a@b.example")},
                     {"txtFriendName", QStringLiteral("Bo")},
                     {"txtFriendEmail", QStringLiteral("b@c.example")}};
        for (const auto &box : boxes) {
            TextBox *line = suite.box(box.box);
            line->setText(box.start + QString(100000, QChar(0x20AC)));
            QVERIFY(line->text().size() <= modTellAFriend::kMaxFieldLength);
        }
        PRESS(suite.window, QStringLiteral("cmdSubmit"));
        QCOMPARE(suite.fakes.browser.opened.size(), 1);
        // The encoded address is plain ASCII, so its character count is also its byte count. The
        // bound of 32768 is a quarter of the 128 KiB named above.
        QVERIFY2(suite.fakes.browser.opened.first().size() < 32 * 1024,
                 qPrintable(QString::number(suite.fakes.browser.opened.first().size())));
        // The same two boxes as before: neither the overfull single-line boxes nor the submission
        // raised another.
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 2);
    }

    void pastedLinesCountAsTheBoxCountsThem_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("inTheBox");
        const QString line(99, QLatin1Char('m'));
        QStringList ten;
        for (int i = 0; i < 10; ++i)
            ten << line;
        // 10 * 99 characters plus 9 breaks make 999. The CR LF row pastes 990 + 18 = 1008
        // characters and must still count as 999.
        QTest::newRow("ten lines of 99, LF") << ten.join(QLatin1Char('\n')) << 999;
        QTest::newRow("ten lines of 99, CR LF") << ten.join(QStringLiteral("\r\n")) << 999;
        QStringList many;
        for (int i = 0; i < 500; ++i)
            many << QStringLiteral("m");
        // 500 letters and 499 breaks make 999, and the extra "m" on the last line brings it to
        // 1000. Counted as CR LF the same text would be 1499 long, so a check on the sent form
        // would refuse it.
        QTest::newRow("500 short lines, the box full") << many.join(QLatin1Char('\n')) + QStringLiteral("m") << 1000;
    }

    // A line break is one character in the box and in the check of the message's
    // length, though the page is sent CR LF: a message that the box took used to
    // be refused by the check.
    void pastedLinesCountAsTheBoxCountsThem()
    {
        QFETCH(QString, pasted);
        QFETCH(int, inTheBox);
        Suite suite;
        const struct {
            const char *box;
            const char *text;
        } filled[] = {{"txtName", "Ada"},
                      {"txtEmail", "a@b.example"},
                      {"txtFriendName", "Bo"},
                      {"txtFriendEmail", "b@c.example"}};
        for (const auto &box : filled)
            suite.box(box.box)->setText(QString::fromLatin1(box.text));
        MultiLineTextBox *message = suite.messageBox();
        message->setFocus();
        message->setText(QString());
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(message, Qt::Key_V, Qt::ControlModifier);
        // toPlainText counts a break as one character, whereas text() returns breaks as CR LF and
        // would give the larger number.
        QCOMPARE(message->toPlainText().size(), inTheBox);
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());

        PRESS(suite.window, "cmdSubmit");
        // value(0) gives an empty record when the list has none, so the failure text can be built
        // whether or not a box came up.
        QVERIFY2(suite.fakes.dialogs.boxes.isEmpty(), qPrintable(suite.fakes.dialogs.boxes.value(0).text));
        QCOMPARE(suite.fakes.browser.opened.size(), 1);
        // Sent with its line breaks as CR LF.
        QVERIFY(suite.fakes.browser.opened.first().contains(QStringLiteral("m%0D%0Am")));
    }

    void anOverlongMessageIsNotSent()
    {
        FakeSuite fakes;
        // One character over the limit, handed straight to SendReferral, since the message box
        // itself would not take it. The function has to keep the limit on its own.
        modTellAFriend::Referral referral{QStringLiteral("Ada"), QStringLiteral("a@b.example"),
                                          QString(modTellAFriend::kMaxMessageLength + 1, QLatin1Char('m')),
                                          QStringLiteral("Bo"), QStringLiteral("b@c.example")};
        fakes.dialogs.answer(MsgAnswer::Ok);
        QVERIFY(!modTellAFriend::SendReferral(fakes.services, referral));
        QCOMPARE(fakes.dialogs.boxes.size(), 1);
        QVERIFY(fakes.dialogs.boxes.first().text.startsWith(QStringLiteral("Your Message Cannot Be Longer")));
        QVERIFY(fakes.browser.opened.isEmpty());
        // One character less makes the message exactly as long as the limit, which is accepted:
        // the limit is inclusive.
        referral.message.chop(1);
        QVERIFY(modTellAFriend::SendReferral(fakes.services, referral));
        QCOMPARE(fakes.browser.opened.size(), 1);
    }

    void links()
    {
        Suite suite;
        QVERIFY(QTest::qWaitForWindowExposed(suite.window));
        auto *check = suite.window->findChild<QCheckBox *>(QStringLiteral("Check1"));
        QVERIFY(check->text().contains(
            modHelp::withoutScheme(modHelp::address(suite.fakes.services, modHelp::Page::HomePage))));
        QTest::mouseClick(check, Qt::LeftButton);
        // Check1 is a check box serving as a link: a click opens the home page and must leave it
        // unticked.
        QVERIFY(!check->isChecked());
        QCOMPARE(suite.fakes.browser.opened,
                 QStringList{modHelp::address(suite.fakes.services, modHelp::Page::HomePage)});

        // The label called lblGoToHome leads to the software catalogue page, not to the home page.
        QTest::mouseClick(suite.window->findChild<Label *>(QStringLiteral("lblGoToHome")), Qt::LeftButton);
        QCOMPARE(suite.fakes.browser.opened.size(), 2);
        QCOMPARE(suite.fakes.browser.opened.last(),
                 modHelp::address(suite.fakes.services, modHelp::Page::SoftwareCataloguePage));
    }

    void closingEndsTheSuite_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("E&xit") << false;
        QTest::newRow("close box") << true;
    }

    void closingEndsTheSuite()
    {
        QFETCH(bool, closeBox);
        Suite suite;
        QStringList log;
        registerStandIns(*suite.fakes.forms, log);
        // A window left loaded is unloaded on the way out too.
        QVERIFY(suite.fakes.forms->load(QStringLiteral("frmIChingTarotDisplay")));
        // Drops what loading may have logged, so that the comparison below sees only what closing
        // causes.
        log.clear();

        if (closeBox)
            suite.window->close();
        else
            PRESS(suite.window, "cmdClose");

        // Exactly one end, by either way of closing. The fake counts it and lets the test run on
        // to the checks below.
        QCOMPARE(suite.fakes.environment.ends, 1);
        QCOMPARE(suite.fakes.environment.exitCode, 0);
        QCOMPARE(log, QStringList{"unload:frmIChingTarotDisplay:EndProgram"});
        QVERIFY(suite.fakes.forms->loaded().isEmpty());
    }
};

// Supplies a main with a QApplication, which the widgets need, and runs the slots. As the class
// with Q_OBJECT is defined in this source file, the generated .moc has to be included after it.
QTEST_MAIN(TestFrmNagScreen2)
#include "tst_frmnagscreen2.moc"
