// What the suite's text boxes take from the clipboard: nothing from an empty
// or text-less clipboard, a single line in a single-line box, and no more than a
// multi-line box's limit.
#include "MultiLineTextBox.h"
#include "TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using namespace hexaloom;

namespace {

enum Clipboard { Empty, NoFormats, ImageOnly, Megabyte };

// Puts the clipboard into one of the states a desktop leaves it in.
QString fillClipboard(Clipboard state)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (state) {
    case Empty: clipboard->clear(); return {};
    case NoFormats:
        // What a clipboard whose owner has quit offers: data without a single format.
        clipboard->setMimeData(new QMimeData);
        return {};
    case ImageOnly: {
        auto *data = new QMimeData;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        data->setImageData(picture);
        clipboard->setMimeData(data);
        return {};
    }
    case Megabyte: {
        const QString text(1024 * 1024, QLatin1Char('a'));
        clipboard->setText(text);
        return text;
    }
    }
    return {};
}

enum PasteBy { CtrlV, ShiftInsert, Drop };

void paste(QWidget *box, PasteBy by)
{
    switch (by) {
    case CtrlV: QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); break;
    case ShiftInsert: QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); break;
    case Drop: {
        // A drag from another program carries whatever its clipboard held.
        const QMimeData *source = QGuiApplication::clipboard()->mimeData();
        QMimeData empty;
        const QMimeData *data = source ? source : &empty;
        const QPoint at = box->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport")), &enter);
        QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport")), &drop);
        break;
    }
    }
}

} // namespace

class TestTextBoxes : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QGuiApplication::clipboard()->clear(); }

    void multiLinePasteTakesOnlyText_data()
    {
        QTest::addColumn<int>("clipboard");
        QTest::addColumn<int>("by");
        const struct {
            const char *name;
            Clipboard state;
        } states[] = {{"no clipboard owner", Empty},
                      {"no formats", NoFormats},
                      {"a picture only", ImageOnly},
                      {"1 MB of text", Megabyte}};
        const struct {
            const char *name;
            PasteBy by;
        } ways[] = {{"Ctrl+V", CtrlV}, {"Shift+Insert", ShiftInsert}, {"drop", Drop}};
        for (const auto &state : states) {
            for (const auto &way : ways) {
                // A megabyte costs its time to lay out: once is enough.
                if (state.state == Megabyte && way.by != CtrlV)
                    continue;
                QTest::newRow(QByteArray(state.name) + ", " + way.name) << int(state.state) << int(way.by);
            }
        }
    }

    // The toolkit reads the first format of the data without checking there is
    // one: a paste from a clipboard nobody owns used to end the suite.
    void multiLinePasteTakesOnlyText()
    {
        QFETCH(int, clipboard);
        QFETCH(int, by);
        MultiLineTextBox box;
        box.resize(300, 100);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setText(QStringLiteral("Why?"));
        box.moveCursor(QTextCursor::End);
        box.setFocus();

        const QString text = fillClipboard(Clipboard(clipboard));
        paste(&box, PasteBy(by));
        QCOMPARE(box.text().size(), 4 + text.size());
        QVERIFY(box.text().startsWith(QStringLiteral("Why?")) || box.text().endsWith(QStringLiteral("Why?")));
    }

    void singleLinePasteJoinsLines_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("LF") << "Ada\nLovelace"
                            << "Ada Lovelace";
        QTest::newRow("CR LF") << "Ada\r\nLovelace"
                               << "Ada Lovelace";
        QTest::newRow("lone CR") << "Ada\rLovelace"
                                 << "Ada Lovelace";
        QTest::newRow("three lines") << "Ada\nAugusta\r\nKing"
                                     << "Ada Augusta King";
        QTest::newRow("line and its break") << "Ada\r\n"
                                            << "Ada ";
        QTest::newRow("unicode line separator") << QStringLiteral("Ada\u2028King") << "Ada King";
        QTest::newRow("no break") << "Ada"
                                  << "Ada";
    }

    // Breaks become blanks: nothing pasted is lost, and the name stays on one line.
    void singleLinePasteJoinsLines()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        TextBox box;
        box.show();
        box.setFocus();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text(), kept);

        // Typed after the paste, the text goes on on the same line.
        QTest::keyClicks(&box, QStringLiteral("!"));
        QCOMPARE(box.text(), kept + QStringLiteral("!"));
        QVERIFY(!box.text().contains(QLatin1Char('\n')) && !box.text().contains(QLatin1Char('\r')));
    }

    void multiLineLimit()
    {
        MultiLineTextBox box;
        box.setMaxLength(10);
        QSignalSpy reached(&box, &MultiLineTextBox::limitReached);
        box.show();
        box.setFocus();

        QTest::keyClicks(&box, QStringLiteral("abcdefghij"));
        QCOMPARE(box.text(), QStringLiteral("abcdefghij"));
        QCOMPARE(reached.size(), 0);
        // At the limit a typed character, a line break and a paste are refused, and said.
        QTest::keyClick(&box, Qt::Key_K);
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.text(), QStringLiteral("abcdefghij"));
        QCOMPARE(reached.size(), 2);
        // Keys that type nothing still work.
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), QStringLiteral("abcdefghi"));
        // A paste takes what fits and says that the rest was left out.
        QGuiApplication::clipboard()->setText(QStringLiteral("XYZ"));
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.text(), QStringLiteral("abcdefghiX"));
        QCOMPARE(reached.size(), 3);
        // Typing over a selection replaces it.
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&box, QStringLiteral("new"));
        QCOMPARE(box.text(), QStringLiteral("new"));
        QCOMPARE(reached.size(), 3);
    }
};

QTEST_MAIN(TestTextBoxes)
#include "tst_textboxes.moc"
