// Every text box of every window of the suite against a clipboard in the states
// a desktop leaves it in: nobody owns it, or its owner offers no format at all.
// A paste by Ctrl+V, Shift+Insert or the middle button then takes nothing and
// changes nothing. The walk finds the boxes itself, so that a box added later is
// tried too. It also runs on an X display, where the middle button pastes the
// selection and "nobody owns it" is the real thing.
#include "frmNagScreen2.h"
#include "NumerologyRecord.h"
#include "SuiteFixture.h"

#include "Journal.h"
#include "ProgramWindow.h"
#include "Reading.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

enum Window {
    AstrologyInput,
    NumerologyInput,
    IChingStart,
    IChingReading,
    TarotStart,
    TarotReading,
    Journal,
    Farewell,
};

enum Clipboard { NoOwner, NoFormats };

void setClipboard(Clipboard state)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (mode == QClipboard::Selection && !clipboard->supportsSelection())
            continue;
        if (state == NoOwner)
            clipboard->clear(mode);
        else
            clipboard->setMimeData(new QMimeData, mode);
    }
}

QString textOf(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    if (auto *edit = qobject_cast<QTextEdit *>(box))
        return edit->toPlainText();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        return plain->toPlainText();
    return {};
}

// The text boxes of a window, those that show text as well as those that take it.
QList<QWidget *> textBoxes(QWidget *window)
{
    QList<QWidget *> boxes;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const bool box = qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(widget) ||
                         qobject_cast<QPlainTextEdit *>(widget);
        // The line inside a drop-down list belongs to the list.
        if (box && widget->isEnabled() && !(widget->parentWidget() && widget->parentWidget()->inherits("QComboBox")))
            boxes.append(widget);
    }
    return boxes;
}

// Pastes into each box every way a user can; the boxes that changed.
QStringList pasteIntoEach(const QList<QWidget *> &boxes, Clipboard state)
{
    QStringList changed;
    for (QWidget *box : boxes) {
        const QString before = textOf(box);
        box->setFocus();
        setClipboard(state);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        setClipboard(state);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        setClipboard(state);
        auto *area = qobject_cast<QAbstractScrollArea *>(box);
        QWidget *clicked = area ? area->viewport() : box;
        QTest::mouseClick(clicked, Qt::MiddleButton, Qt::NoModifier, clicked->rect().center());
        if (textOf(box) != before)
            changed << box->objectName();
    }
    return changed;
}

// Brings up the window with the keyboard and returns it.
QWidget *reach(SuiteFixture &suite, Window window)
{
    switch (window) {
    case AstrologyInput: return suite.open(0);
    case NumerologyInput: return suite.open(1);
    case IChingStart:
    case IChingReading:
    case TarotStart:
    case TarotReading:
        suite.open(window <= IChingReading ? 2 : 3);
        if (window == IChingReading || window == TarotReading) {
            suite.type(QStringLiteral("Ann"));
            suite.key(Qt::Key_Tab);
            suite.type(QStringLiteral("Why?"));
            suite.key(Qt::Key_N, Qt::AltModifier);
        }
        return suite.shownProgram();
    case Farewell: suite.fakes.random.draws = {0.5f}; return suite.forms().show(frmNagScreen2::kName);
    case Journal: break;
    }
    return nullptr;
}

} // namespace

class TestClipboard : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QGuiApplication::clipboard()->clear(); }

    void everyTextBoxTakesNothingFromAnEmptyClipboard_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("clipboard");
        const struct {
            const char *name;
            Window window;
        } windows[] = {{"astrology", AstrologyInput},  {"numerology", NumerologyInput},
                       {"I Ching start", IChingStart}, {"I Ching reading", IChingReading},
                       {"Tarot start", TarotStart},    {"Tarot reading", TarotReading},
                       {"journal", Journal},           {"farewell", Farewell}};
        for (const auto &w : windows) {
            QTest::newRow(QByteArray(w.name) + ", no owner") << int(w.window) << int(NoOwner);
            QTest::newRow(QByteArray(w.name) + ", no formats") << int(w.window) << int(NoFormats);
        }
    }

    void everyTextBoxTakesNothingFromAnEmptyClipboard()
    {
        QFETCH(int, window);
        QFETCH(int, clipboard);
        SuiteFixture suite;
        if (window == Journal) {
            // A reading to select, so that its notes box takes input.
            record::Reading kept;
            kept.program = numerology::kNumerologyProgramId;
            numerology::NamesRecord{QStringLiteral("Ann"), QString(), QString(), {}}.writeTo(kept);
            kept.notes = QStringLiteral("Read it again in spring.");
            QVERIFY(suite.fakes.journal.journal()->save(kept));
            QStringList boxes;
            QStringList changed;
            suite.fakes.dialogs.onModal = [&](QDialog &dialog) {
                dialog.show();
                const QList<QWidget *> found = textBoxes(&dialog);
                for (QWidget *box : found)
                    boxes << box->objectName();
                changed = pasteIntoEach(found, Clipboard(clipboard));
                return int(QDialog::Rejected);
            };
            suite.forms().hooks().openJournal();
            QVERIFY2(boxes.contains(QStringLiteral("txtNotes")), qPrintable(boxes.join(u' ')));
            QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u' ')));
            QCOMPARE(suite.fakes.journal.journal()->list()->first().notes, kept.notes);
        } else {
            QWidget *shown = reach(suite, Window(window));
            QVERIFY(shown);
            const QList<QWidget *> boxes = textBoxes(shown);
            QVERIFY(!boxes.isEmpty());
            // A name box's key filter refuses Ctrl+V as it refuses any control key, with its message.
            suite.fakes.dialogs.answer(MsgAnswer::Ok, 100);
            const QStringList changed = pasteIntoEach(boxes, Clipboard(clipboard));
            QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u' ')));
            if (window == Farewell)
                QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
            return;
        }
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    // The guard lets text through: pasted notes are kept as typed ones are.
    void notesTakeText()
    {
        SuiteFixture suite;
        record::Reading kept;
        kept.program = numerology::kNumerologyProgramId;
        numerology::NamesRecord{QStringLiteral("Ann"), QString(), QString(), {}}.writeTo(kept);
        QVERIFY(suite.fakes.journal.journal()->save(kept));
        suite.fakes.dialogs.onModal = [&](QDialog &dialog) {
            dialog.show();
            auto *notes = dialog.findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"));
            QGuiApplication::clipboard()->setText(QStringLiteral("It came true."));
            QTest::keyClick(notes, Qt::Key_V, Qt::ControlModifier);
            return int(QDialog::Rejected);
        };
        suite.forms().hooks().openJournal();
        QCOMPARE(suite.fakes.journal.journal()->list()->first().notes, QStringLiteral("It came true."));
    }
};

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
