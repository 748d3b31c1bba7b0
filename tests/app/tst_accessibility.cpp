// What a screen reader finds in every window: the window named by its caption,
// and every control that takes input named so that it can be spoken.
#include "AstrologyRecord.h"
#include "frmNagScreen2.h"
#include "SuiteFixture.h"
#include "TestHelpers.h"

#include "frmAbout.h"
#include "frmJournal.h"
#include "Journal.h"
#include "ProgramWindow.h"
#include "QtDialogs.h"
#include "Reading.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

// The roles of controls a person uses.
bool takesInput(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PushButton:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::Slider: return true;
    default: return false;
    }
}

// The visible controls under an element that take input but have no name.
void unnamedControls(QAccessibleInterface *element, QStringList &found)
{
    if (!element || element->state().invisible)
        return;
    // A list speaks its value as its name here; what it is for comes from its
    // label or its own accessible name.
    auto *widget = qobject_cast<QWidget *>(element->object());
    const bool list = element->role() == QAccessible::ComboBox || element->role() == QAccessible::List ||
                      element->role() == QAccessible::Tree || element->role() == QAccessible::Table;
    const bool listUnexplained =
        list && widget && widget->accessibleName().isEmpty() && element->relations(QAccessible::Label).isEmpty();
    if (takesInput(element->role()) && (element->text(QAccessible::Name).trimmed().isEmpty() || listUnexplained)) {
        QObject *object = element->object();
        found.append(QStringLiteral("%1 (role %2)")
                         .arg(object ? object->objectName() : QStringLiteral("?"))
                         .arg(int(element->role())));
    }
    for (int i = 0; i < element->childCount(); ++i)
        unnamedControls(element->child(i), found);
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(widget);
    return element ? element->text(QAccessible::Name) : QString();
}

// Checks a window: its name, its frame's when it has one, and its controls.
void checkWindow(QWidget *window, const QString &caption)
{
    QVERIFY(window);
    QCOMPARE(accessibleName(window), caption);
    if (auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        QCOMPARE(accessibleName(frame), caption);
    QStringList unnamed;
    unnamedControls(QAccessible::queryAccessibleInterface(window), unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void programWindows_data()
    {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("secondPage"); // the result page, or the reading window after Next
        QTest::newRow("astrology input") << 0 << "TW IChing Astrology" << false;
        QTest::newRow("astrology chart") << 0 << "TW IChing Astrology" << true;
        QTest::newRow("numerology input") << 1 << "TW IChing Numerology" << false;
        QTest::newRow("numerology result") << 1 << "TW IChing Numerology" << true;
        QTest::newRow("I Ching start") << 2 << "TW I Ching Software" << false;
        QTest::newRow("I Ching reading") << 2 << "TW I Ching Software" << true;
        QTest::newRow("Tarot start") << 3 << "TW IChing Tarot" << false;
        QTest::newRow("Tarot reading") << 3 << "TW IChing Tarot" << true;
    }

    void programWindows()
    {
        QFETCH(int, program);
        QFETCH(QString, caption);
        QFETCH(bool, secondPage);
        SuiteFixture suite;
        checkWindow(suite.main, suite.main->windowTitle());
        QVERIFY(suite.open(program));
        if (secondPage) {
            suite.type(QStringLiteral("Ann"));
            if (program >= 2) {
                suite.key(Qt::Key_Tab);
                suite.type(QStringLiteral("Why?"));
                suite.key(Qt::Key_N, Qt::AltModifier);
            } else {
                if (program == 1) {
                    suite.key(Qt::Key_Tab);
                    suite.key(Qt::Key_Tab);
                    suite.type(QStringLiteral("Lee"));
                }
                suite.key(Qt::Key_G, Qt::AltModifier);
            }
        }
        ProgramWindow *window = suite.shownProgram();
        QVERIFY(window);
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
        checkWindow(window, caption);
        // The main window too, with the program's menus in its bar.
        checkWindow(suite.main, suite.main->windowTitle());
    }

    void cardViewer()
    {
        SuiteFixture suite;
        QVERIFY(suite.open(3));
        suite.type(QStringLiteral("Ann"));
        suite.key(Qt::Key_Tab);
        suite.type(QStringLiteral("Why?"));
        suite.key(Qt::Key_N, Qt::AltModifier);
        for (int value : {7, 8, 7, 8, 7, 8}) { // hexagram 63: The World, then The Moon
            suite.fakes.random.queueLine(value);
            suite.key(Qt::Key_T, Qt::AltModifier);
        }
        // What a screen reader finds while the viewer is open.
        QString windowName;
        QStringList unnamed;
        QStringList names; // the picture, then the card name and the two descriptions
        suite.fakes.dialogs.onModal = [&](QDialog &viewer) {
            windowName = accessibleName(&viewer);
            unnamedControls(QAccessible::queryAccessibleInterface(&viewer), unnamed);
            for (const char *name : {"picCard", "lblCardName", "lblDesc", "lblReverseDesc"}) {
                QWidget *widget = viewer.findChild<QWidget *>(QString::fromLatin1(name));
                names.append(widget ? accessibleName(widget) : QStringLiteral("(missing)"));
            }
            return int(QDialog::Rejected);
        };
        ProgramWindow *reading = suite.shownProgram();
        QVERIFY(reading);
        PRESS(reading, "cmdTarotIChing");

        QCOMPARE(windowName, QStringLiteral("TW IChing Tarot"));
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        QCOMPARE(names.size(), 4);
        // The picture is described by the card's name; the texts read as they show.
        QCOMPARE(names.at(0), QStringLiteral("The World"));
        QCOMPARE(names.at(1), QStringLiteral("The World"));
        QVERIFY(names.at(2).size() > 100);
        QVERIFY(names.at(3).size() > 100);
    }

    void aboutFarewellAndMessageBoxes()
    {
        SuiteFixture suite;
        frmAbout about(suite.forms());
        checkWindow(&about, about.windowTitle());

        suite.fakes.random.draws = {0.5f};
        QVERIFY(suite.forms().show(frmNagScreen2::kName));
        checkWindow(suite.forms().find(frmNagScreen2::kName), QStringLiteral("TW Hexaloom v1.15"));

        QMessageBox box;
        QtDialogs::prepare(box, QStringLiteral("Please enter your name"), MsgIcon::Critical, MsgButtons::Ok,
                           QStringLiteral("TW Free I Ching Software"));
        checkWindow(&box, QStringLiteral("TW Free I Ching Software"));
    }

    void journalWindow()
    {
        SuiteFixture suite;
        record::Reading kept;
        kept.program = astrology::kAstrologyProgramId;
        kept.name = QStringLiteral("Ann");
        astrology::BirthRecord{1975, 0, 0, 0}.writeTo(kept);
        QVERIFY(suite.fakes.journal.journal()->save(kept));
        journal::frmJournal window(suite.forms());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        checkWindow(&window, QStringLiteral("TW Hexaloom Journal"));
        // Each control that takes input is named with its label's words (a list
        // speaks its value; its own name says what it is for).
        for (const auto &[name, spoken] : QList<std::pair<const char *, const char *>>{{"txtSearch", "Search"},
                                                                                       {"cboProgram", "Program"},
                                                                                       {"lstReadings", "Readings"},
                                                                                       {"txtReading", "Reading"},
                                                                                       {"txtNotes", "Notes"},
                                                                                       {"cmdDelete", "Delete..."}}) {
            QWidget *control = window.findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(control, name);
            QCOMPARE(control->accessibleName(), QString::fromLatin1(spoken));
        }
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
