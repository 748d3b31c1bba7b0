// Memory over repeated use: once the first rounds have filled what is filled
// once (fonts, glyphs, the style's pictures of each control, the decoded
// pictures), switching programs, readings and the About window leave nothing
// behind. The faults found left about 1 KiB a reading (a page coloured through
// its palette: the style kept new pictures of its controls each time), 5 KiB an
// About window (a new icon each time), and then 16 KiB an About window painted
// (its black palette: the same pictures again, until the toolkit's cache of them
// was full at 10 MiB).
#include "NumerologyRecord.h"
#include "SuiteFixture.h"

#include "Journal.h"
#include "ProgramWindow.h"
#include "Reading.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <malloc.h>

extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

qint64 heapInUse()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (&__sanitizer_get_current_allocated_bytes)
        return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
}

enum Scenario { Switch, IChingReading, TarotReading, AstrologyReading, NumerologyReading, About };

void typeInto(QWidget *window, const char *box, const QString &text)
{
    auto *line = window->findChild<QWidget *>(QLatin1String(box));
    if (!line)
        qWarning("no %s", box);
    else
        QTest::keyClicks(line, text);
}

// One round of the scenario, with the keys and buttons a user would use.
bool round(SuiteFixture &suite, Scenario scenario, int i)
{
    QString why;
    switch (scenario) {
    case Switch: return suite.open(i % 4) != nullptr;
    case IChingReading:
    case TarotReading: {
        ProgramWindow *start = suite.open(scenario == IChingReading ? 2 : 3);
        if (!start)
            return false;
        typeInto(start, "txtName", QStringLiteral("Ann"));
        typeInto(start, "txtQuestion", QStringLiteral("Why?"));
        if (!press(start, QStringLiteral("cmdProceed"), &why))
            return qWarning("%s", qPrintable(why)), false;
        ProgramWindow *reading = suite.shownProgram();
        for (int toss = 0; toss < 6; ++toss) {
            suite.fakes.random.queueCoins(i & 1, toss & 1, (i + toss) % 3 == 0);
            if (!press(reading, QStringLiteral("cmdToss"), &why))
                return qWarning("%s", qPrintable(why)), false;
        }
        if (scenario == TarotReading && !press(reading, QStringLiteral("cmdTarotIChing"), &why))
            return qWarning("%s", qPrintable(why)), false;
        return true;
    }
    case AstrologyReading: {
        ProgramWindow *window = suite.open(0);
        if (!window)
            return false;
        typeInto(window, "txtName", QStringLiteral("Ann"));
        if (!press(window, QStringLiteral("cmdProceed"), &why))
            return qWarning("%s", qPrintable(why)), false;
        for (int page = 0; page < 3; ++page)
            press(window, QStringLiteral("cmdNext"), &why);
        return press(window, QStringLiteral("cmdBack"), &why);
    }
    case NumerologyReading: {
        ProgramWindow *window = suite.open(1);
        if (!window)
            return false;
        typeInto(window, "txtNameFirst", QStringLiteral("Ann"));
        typeInto(window, "txtNameLast", QStringLiteral("Lee"));
        if (!press(window, QStringLiteral("cmdNext"), &why))
            return qWarning("%s", qPrintable(why)), false;
        return press(window, QStringLiteral("cmdBack"), &why);
    }
    case About: return choose(suite.main, QStringLiteral("mnuAbout"), &why);
    }
    return false;
}

// Readings already kept, so that the journal's database is larger than the
// page cache SQLite keeps for it (2 MiB): from then on a new reading adds to the
// file, not to the memory.
void fillJournal(SuiteFixture &suite, int readings)
{
    journal::Journal *kept = suite.fakes.journal.journal();
    if (!kept)
        return;
    for (int i = 0; i < readings; ++i) {
        record::Reading r;
        r.key = QStringLiteral("earlier-%1").arg(i);
        r.program = numerology::kNumerologyProgramId;
        r.created = QDateTime(QDate(2025, 1, 1), QTime(12, 0)).addSecs(qint64(i) * 60);
        numerology::NamesRecord names{QStringLiteral("Earlier%1").arg(i), QString(), QStringLiteral("Reader"), {}};
        for (int k = 0; k < 9; ++k)
            names.results << QStringLiteral("Line %1 of an earlier reading, number %2: Lucky").arg(k).arg(i);
        names.writeTo(r);
        kept->save(r);
    }
}

} // namespace

class TestMemory : public QObject {
    Q_OBJECT

private slots:
    void repeatedUseLeavesNothingBehind_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<int>("warmUp");
        QTest::addColumn<int>("rounds");
        // Above what the toolkit's own containers add now and then as they
        // double (64 KiB a step), far below what the faults left behind.
        QTest::addColumn<int>("limitKiB");
        QTest::newRow("program switches") << int(Switch) << 300 << 600 << 256;
        QTest::newRow("astrology readings") << int(AstrologyReading) << 200 << 300 << 128;
        QTest::newRow("numerology readings") << int(NumerologyReading) << 200 << 300 << 128;
        QTest::newRow("About windows") << int(About) << 50 << 500 << 64;
    }

    void repeatedUseLeavesNothingBehind()
    {
        QFETCH(int, scenario);
        QFETCH(int, warmUp);
        QFETCH(int, rounds);
        QFETCH(int, limitKiB);
        SuiteFixture suite;
        suite.fakes.dialogs.onModal = [](QDialog &dialog) {
            dialog.show();
            dialog.grab(); // painted, as the screen shows it
            return int(QDialog::Rejected);
        };
        fillJournal(suite, 4000);
        qint64 after = 0;
        QStringList figures;
        for (int i = 0; i < warmUp + rounds; ++i) {
            QVERIFY2(round(suite, Scenario(scenario), i), qPrintable(QStringLiteral("round %1").arg(i)));
            if (i + 1 == warmUp)
                after = heapInUse();
            if ((i + 1) % 100 == 0)
                figures << QString::number(heapInUse() / 1024);
        }
        const qint64 growth = heapInUse() - after;
        qInfo("heap in KiB every 100 rounds: %s; %lld KiB more over the last %d rounds", qPrintable(figures.join(u' ')),
              growth / 1024, rounds);
        QVERIFY2(growth < limitKiB * 1024, qPrintable(QStringLiteral("%1 KiB").arg(growth / 1024)));
    }
};

QTEST_MAIN(TestMemory)
#include "tst_memory.moc"
