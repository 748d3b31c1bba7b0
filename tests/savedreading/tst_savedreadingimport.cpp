// The saved-reading import as the astrology and numerology windows run it,
// through a scripted open-file dialog.
#include "FakeServices.h"
#include "SavedReading.h"
#include "TestHelpers.h"

#include "AstrologyProgram.h"
#include "frmIChingAstrologyMain.h"
#include "frmIChingNumerologyMain.h"
#include "NumerologyProgram.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace hexaloom;
using namespace hexaloom::test;
using namespace hexaloom::astrology;
using namespace hexaloom::savedreading;
using hexaloom::numerology::frmIChingNumerologyMain;

namespace {

const QString kFixtures = QStringLiteral(HEXALOOM_SAVEDREADING_FIXTURES);
const QString kDialog = QStringLiteral("Select the source file|TW Cipherwell Pro (*.num)|num|36868");

// Writes a saved reading of the given decoded lines, stored with the shift.
QString writeReading(const QString &folder, const QString &name, const QStringList &lines)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    for (const QString &line : lines)
        file.write(encodeSavedLine(line).value_or(QByteArray()) + "\r\n");
    return path;
}

} // namespace

class TestSavedReadingImport : public QObject {
    Q_OBJECT

private:
    FakeSuite *m_suite = nullptr;

    frmIChingAstrologyMain *astrologyWindow(const QString &name)
    {
        registerAstrologyProgram(*m_suite->forms);
        auto *window = m_suite->forms->load<frmIChingAstrologyMain>(astrology::frmIChingAstrologyMain::kName);
        if (window) {
            window->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(name);
            // Choices made by hand before the import.
            window->findChild<QComboBox *>(QStringLiteral("cboMonth"))->setCurrentText(QStringLiteral("June"));
            window->findChild<QComboBox *>(QStringLiteral("cboDate"))->setCurrentText(QStringLiteral("15"));
            window->findChild<QComboBox *>(QStringLiteral("cboYear"))->setCurrentText(QStringLiteral("1950"));
        }
        return window;
    }
    static QString list(QWidget *window, const char *name)
    {
        return window->findChild<QComboBox *>(QString::fromLatin1(name))->currentText();
    }
    static bool onResultPage(QWidget *window)
    {
        return !window->findChild<QWidget *>(QStringLiteral("Frame2"))->isHidden();
    }

private slots:
    void init() { m_suite = new FakeSuite; }
    void cleanup()
    {
        delete m_suite;
        m_suite = nullptr;
    }

    void astrology_data()
    {
        QTest::addColumn<QString>("file");     // a fixture, "cancel", or lines to write ("a|b|c|...")
        QTest::addColumn<QString>("name");     // typed in the window
        QTest::addColumn<QString>("message");  // the box shown, if any
        QTest::addColumn<QStringList>("date"); // month, day, year afterwards
        QTest::addColumn<bool>("reading");     // whether the chart shows

        const QStringList handMade{"June", "15", "1950"};
        QTest::newRow("cancelled") << "cancel"
                                   << "Ann"
                                   << "" << handMade << false;
        QTest::newRow("capital NUM refused") << "march_7_1975.NUM"
                                             << "Ann"
                                             << "Please Check The File." << handMade << false;
        QTest::newRow("valid") << "march_7_1975.num"
                               << "Ann"
                               << "" << QStringList{"March", "7", "1975"} << true;
        QTest::newRow("1980 gives base number 2") << "december_25_1980.num"
                                                  << "Lin"
                                                  << "" << QStringList{"December", "25", "1980"} << true;
        QTest::newRow("four lines: the month only") << "write:x|y|z|April"
                                                    << "Ann"
                                                    << "" << QStringList{"April", "15", "1950"} << true;
        QTest::newRow("values not in the lists") << "unlisted_values.num"
                                                 << "Ann"
                                                 << "" << handMade << true;
        QTest::newRow("empty name: the lists take the values, no chart")
            << "march_7_1975.num"
            << ""
            << "Please enter your name" << QStringList{"March", "7", "1975"} << false;
    }

    void astrology()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(QStringList, date);
        QFETCH(bool, reading);
        frmIChingAstrologyMain *window = astrologyWindow(name);
        QVERIFY(window);

        if (file == QLatin1String("cancel")) {
            m_suite->dialogs.chooseFile(std::nullopt);
        } else if (file.startsWith(QLatin1String("write:"))) {
            m_suite->dialogs.chooseFile(
                writeReading(m_suite->folder.path(), QStringLiteral("short.num"), file.mid(6).split(QLatin1Char('|'))));
        } else if (file.endsWith(QLatin1String(".NUM"))) {
            // The same file under a name in capitals is refused before it is read.
            const QString copy = m_suite->folder.filePath(file);
            QVERIFY(QFile::copy(kFixtures + QStringLiteral("/march_7_1975.num"), copy));
            m_suite->dialogs.chooseFile(copy);
        } else {
            m_suite->dialogs.chooseFile(kFixtures + QLatin1Char('/') + file);
        }
        if (!message.isEmpty())
            m_suite->dialogs.answer(MsgAnswer::Ok);

        PRESS(window, "cmdOpen");

        QCOMPARE(m_suite->dialogs.fileDialogs, QStringList{kDialog});
        if (message.isEmpty()) {
            QVERIFY(m_suite->dialogs.boxes.isEmpty());
        } else {
            QCOMPARE(m_suite->dialogs.boxes.size(), 1);
            QCOMPARE(m_suite->dialogs.boxes.first().text, message);
            QCOMPARE(m_suite->dialogs.boxes.first().icon, MsgIcon::Critical);
        }
        QCOMPARE((QStringList{list(window, "cboMonth"), list(window, "cboDate"), list(window, "cboYear")}), date);
        QCOMPARE(onResultPage(window), reading);
        if (reading)
            QCOMPARE(window->reading().intChartYear, qint16(date.at(2).toInt()));
        if (QTest::currentDataTag() == QByteArray("1980 gives base number 2"))
            QCOMPARE(window->reading().intBaseNumber, qint16(2));
    }

    void numerology_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("reading");
        QTest::newRow("cancelled") << "cancel"
                                   << "Ann"
                                   << "" << false;
        QTest::newRow("capital NUM refused") << "reading.NUM"
                                             << "Ann"
                                             << "Please Check The File." << false;
        QTest::newRow("valid: the names typed") << "march_7_1975.num"
                                                << "Ann"
                                                << "" << true;
        QTest::newRow("empty first name") << "march_7_1975.num"
                                          << ""
                                          << "Please enter your first name" << false;
    }

    void numerology()
    {
        QFETCH(QString, file);
        QFETCH(QString, first);
        QFETCH(QString, message);
        QFETCH(bool, reading);
        numerology::registerNumerologyProgram(*m_suite->forms);
        auto *window = m_suite->forms->load<frmIChingNumerologyMain>(numerology::frmIChingNumerologyMain::kName);
        QVERIFY(window);
        window->findChild<QLineEdit *>(QStringLiteral("txtNameFirst"))->setText(first);
        window->findChild<QLineEdit *>(QStringLiteral("txtNameLast"))->setText(QStringLiteral("Lee"));
        if (file == QLatin1String("cancel"))
            m_suite->dialogs.chooseFile(std::nullopt);
        else if (file.endsWith(QLatin1String(".NUM")))
            m_suite->dialogs.chooseFile(m_suite->folder.filePath(file)); // refused before it is opened
        else
            m_suite->dialogs.chooseFile(kFixtures + QLatin1Char('/') + file);
        if (!message.isEmpty())
            m_suite->dialogs.answer(MsgAnswer::Ok);

        PRESS(window, "cmdOpen");

        QCOMPARE(m_suite->dialogs.fileDialogs, QStringList{kDialog});
        QCOMPARE(m_suite->dialogs.boxes.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(m_suite->dialogs.boxes.first().text, message);
        QCOMPARE(onResultPage(window), reading);
        if (reading)
            QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblResult_0"))->text(),
                     QStringLiteral("First Name is ANN Lucky"));
    }
};

QTEST_MAIN(TestSavedReadingImport)
#include "tst_savedreadingimport.moc"
