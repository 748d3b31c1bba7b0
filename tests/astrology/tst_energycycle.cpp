/*
 * Checks how a year is turned into a number from 1 to 9 and how a reading walks through nine
 * yearly chart pages. startReading() fixes the base number and gives the first page; each
 * nextYear() moves one year on, up to eight times, and then returns nothing. The tests compare the
 * returned pages and the cycle's public counters with tables and written-out texts. They also
 * cover starting again on a used object and building a page after reset().
 */
#include "AstrologyTexts.h"
#include "EnergyCycle.h"

#include <QtTest>

using namespace hexaloom::astrology;

namespace {

// Joins the nine numbers in position order, so a failed comparison prints the whole chart.
QString numbersText(const EnergyChartPage &page)
{
    QStringList parts;
    for (qint16 n : page.chartNumbers)
        parts << QString::number(n);
    return parts.join(QLatin1Char(' '));
}

// Builds the expected year list: the title, then count years nine apart, because a year number
// returns every nine years. Each line ends in CR LF, including the last.
QString yearLines(const QString &title, int first, int count)
{
    QString text = title + QStringLiteral("\r\n");
    for (int i = 0; i < count; ++i)
        text += QString::number(first + 9 * i) + QStringLiteral("\r\n");
    return text;
}

} // namespace

class TestEnergyCycle : public QObject {
    Q_OBJECT

private slots:
    void yearNumber_data();
    void yearNumber();
    void yearNumberStepsDownAndWraps();
    void everyNumberThirteenTimesInTheYearList();

    void walk1980_data();
    void walk1980();
    void firstPageYearList();
    void laterPageYearList();
    void firstPageOfEveryListYearIsTheCentre();
    void year1901();
    void year2017EndsInWind();
    void ninthNextChangesNothing();
    void secondReadingStartsAfresh_data();
    void secondReadingStartsAfresh();
    void resetForgetsBaseAndWalk();
};

void TestEnergyCycle::yearNumber_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("number");

    // The expected numbers follow (2017 - year) mod 9, plus 1, with a remainder that is never
    // negative. For 1980 that is 37 mod 9 = 1, so 2.
    QTest::newRow("2017 starts the count") << 2017 << 1;
    QTest::newRow("2016") << 2016 << 2;
    QTest::newRow("2009") << 2009 << 9;
    QTest::newRow("2008 back to 1") << 2008 << 1;
    QTest::newRow("1901 first list year") << 1901 << 9;
    QTest::newRow("1909") << 1909 << 1;
    QTest::newRow("1980") << 1980 << 2;
    QTest::newRow("1981") << 1981 << 1;
    // From here on 2017 - year is negative, and the % operator of C++ keeps the sign: -1 % 9 is
    // -1, which would give 0 where 9 is expected.
    QTest::newRow("2018 after the list") << 2018 << 9;
    QTest::newRow("2019") << 2019 << 8;
    QTest::newRow("2025") << 2025 << 2;
    QTest::newRow("2026 difference -9") << 2026 << 1;
    QTest::newRow("2027 difference -10") << 2027 << 9;
    QTest::newRow("2098 last year list value") << 2098 << 1;
    QTest::newRow("year 0") << 0 << 2;
    QTest::newRow("year -1") << -1 << 3;
    // The largest year a qint16 can hold: 2017 - 32767 = -30750, whose non-negative remainder by 9
    // is 3, so the number is 4.
    QTest::newRow("32767") << 32767 << 4;
}

void TestEnergyCycle::yearNumber()
{
    QFETCH(int, year);
    QFETCH(int, number);
    QCOMPARE(int(EnergyCycle::yearNumber(year)), number);
}

void TestEnergyCycle::yearNumberStepsDownAndWraps()
{
    // The range crosses year 0 and the step from 2017 to 2018, the places where the difference or
    // the year changes sign. Each year must be one lower than the year before, with 9 following 1.
    for (int y = -3000; y <= 5000; ++y) {
        const int n = EnergyCycle::yearNumber(y);
        QVERIFY2(n >= 1 && n <= 9, qPrintable(QStringLiteral("year %1 gives %2").arg(y).arg(n)));
        const int next = EnergyCycle::yearNumber(y + 1);
        const int expected = n == 1 ? 9 : n - 1;
        QVERIFY2(next == expected,
                 qPrintable(QStringLiteral("year %1 gives %2, year %3 gives %4").arg(y).arg(n).arg(y + 1).arg(next)));
    }
}

void TestEnergyCycle::everyNumberThirteenTimesInTheYearList()
{
    // Ten slots let the year number serve as the index, with slot 0 left out of the check. 1901 to
    // 2017 is 117 years, or 13 full rounds of nine.
    int counts[10] = {};
    for (int y = 1901; y <= 2017; ++y)
        ++counts[EnergyCycle::yearNumber(y)];
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(counts[n], 13);
}

void TestEnergyCycle::walk1980_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("presence");

    // The year number falls by one with each page while the chart still counts up from it, so the
    // base number 2 moves one position further each time. On page 3 the chart starts 8 9 1 2,
    // which puts 2 at position 3, Mountain.
    QTest::newRow("page 0") << 0 << 1980 << 2 << "2 3 4 5 6 7 8 9 1"
                            << "Base Year Number 2"
                            << "The Center";
    QTest::newRow("page 1") << 1 << 1981 << 1 << "1 2 3 4 5 6 7 8 9"
                            << "Energy Cycle Chart 2"
                            << "Heaven";
    QTest::newRow("page 2") << 2 << 1982 << 9 << "9 1 2 3 4 5 6 7 8"
                            << "Energy Cycle Chart 3"
                            << "Lake";
    QTest::newRow("page 3") << 3 << 1983 << 8 << "8 9 1 2 3 4 5 6 7"
                            << "Energy Cycle Chart 4"
                            << "Mountain";
    QTest::newRow("page 4") << 4 << 1984 << 7 << "7 8 9 1 2 3 4 5 6"
                            << "Energy Cycle Chart 5"
                            << "Fire";
    QTest::newRow("page 5") << 5 << 1985 << 6 << "6 7 8 9 1 2 3 4 5"
                            << "Energy Cycle Chart 6"
                            << "Water";
    QTest::newRow("page 6") << 6 << 1986 << 5 << "5 6 7 8 9 1 2 3 4"
                            << "Energy Cycle Chart 7"
                            << "Earth";
    QTest::newRow("page 7") << 7 << 1987 << 4 << "4 5 6 7 8 9 1 2 3"
                            << "Energy Cycle Chart 8"
                            << "Thunder";
    QTest::newRow("page 8") << 8 << 1988 << 3 << "3 4 5 6 7 8 9 1 2"
                            << "Energy Cycle Chart 9"
                            << "Wind";
}

void TestEnergyCycle::walk1980()
{
    QFETCH(int, page);
    QFETCH(int, year);
    QFETCH(int, number);
    QFETCH(QString, chart);
    QFETCH(QString, headline);
    QFETCH(QString, presence);

    EnergyCycle cycle;
    EnergyChartPage shown = cycle.startReading(1980);
    for (int i = 0; i < page; ++i) {
        const auto next = cycle.nextYear();
        // Checked before the dereference, since nextYear() returns an empty optional once the walk
        // is over.
        QVERIFY(next.has_value());
        shown = *next;
    }

    QCOMPARE(int(cycle.intChartYear), year);
    QCOMPARE(int(cycle.intYearNumber), number);
    QCOMPARE(int(cycle.intNextCount), page);
    QCOMPARE(int(cycle.intBaseNumber), 2);
    QCOMPARE(numbersText(shown), chart);
    // The base number's position equals the number of moves made, so the page index also picks the
    // expected description.
    QCOMPARE(shown.basePosition, page);
    QCOMPARE(shown.headline, headline);
    QCOMPARE(shown.presenceLine, QStringLiteral("Base Number is Present in %1 Year").arg(presence));
    QCOMPARE(shown.description, AstrologyTexts::strYearTexts().at(page));
    QCOMPARE(shown.baseYearTitle, page == 0);
    // Both lists start at the year shown, but the first page has ten years and the later ones
    // nine.
    QCOMPARE(shown.yearList, page == 0 ? yearLines(QStringLiteral("The Base Year: "), year, 10)
                                       : yearLines(QStringLiteral("Years Of: "), year, 9));
}

void TestEnergyCycle::firstPageYearList()
{
    EnergyCycle cycle;
    // Written out in full, so this checks the layout without relying on yearLines(). The tenth
    // year is 1980 + 9 * 9 = 2061.
    QCOMPARE(cycle.startReading(1980).yearList,
             QStringLiteral("The Base Year: \r\n1980\r\n1989\r\n1998\r\n2007\r\n2016\r\n"
                            "2025\r\n2034\r\n2043\r\n2052\r\n2061\r\n"));
}

void TestEnergyCycle::laterPageYearList()
{
    EnergyCycle cycle;
    cycle.startReading(1980);
    QCOMPARE(cycle.nextYear()->yearList, QStringLiteral("Years Of: \r\n1981\r\n1990\r\n1999\r\n2008\r\n2017\r\n"
                                                        "2026\r\n2035\r\n2044\r\n2053\r\n"));
}

void TestEnergyCycle::firstPageOfEveryListYearIsTheCentre()
{
    // In the first year of a reading the year number is itself the base number, so it must stand
    // at position 0 whichever year is chosen.
    for (int y = 1901; y <= 2017; ++y) {
        EnergyCycle cycle;
        const EnergyChartPage page = cycle.startReading(qint16(y));
        const int n = EnergyCycle::yearNumber(y);
        QCOMPARE(page.basePosition, 0);
        QCOMPARE(int(page.chartNumbers[0]), n);
        QCOMPARE(page.headline, QStringLiteral("Base Year Number %1").arg(n));
        QCOMPARE(page.presenceLine, QStringLiteral("Base Number is Present in The Center Year"));
        QVERIFY(page.baseYearTitle);
    }
}

void TestEnergyCycle::year1901()
{
    EnergyCycle cycle;
    const EnergyChartPage page = cycle.startReading(1901);
    QCOMPARE(int(cycle.intYearNumber), 9);
    QCOMPARE(numbersText(page), QStringLiteral("9 1 2 3 4 5 6 7 8"));
    QCOMPARE(page.headline, QStringLiteral("Base Year Number 9"));
}

void TestEnergyCycle::year2017EndsInWind()
{
    EnergyCycle cycle;
    cycle.startReading(2017);
    QCOMPARE(int(cycle.intBaseNumber), 1);
    QList<int> yearNumbers;
    // Kept outside the loop so that the eighth page, the last one, is still there for the checks
    // below.
    std::optional<EnergyChartPage> page;
    for (int i = 0; i < 8; ++i) {
        page = cycle.nextYear();
        QVERIFY(page.has_value());
        yearNumbers << cycle.intYearNumber;
    }
    QCOMPARE(yearNumbers, (QList<int>{9, 8, 7, 6, 5, 4, 3, 2}));
    QCOMPARE(int(cycle.intChartYear), 2025);
    QCOMPARE(int(cycle.intYearNumber), 2);
    QCOMPARE(page->basePosition, 8);
    // The last chart starts with 2, and eight steps on gives 10, which wraps to 1, the base
    // number.
    QCOMPARE(int(page->chartNumbers[8]), 1);
    QCOMPARE(page->headline, QStringLiteral("Energy Cycle Chart 9"));
    QCOMPARE(page->presenceLine, QStringLiteral("Base Number is Present in Wind Year"));
    QCOMPARE(page->yearList, yearLines(QStringLiteral("Years Of: "), 2025, 9));
}

void TestEnergyCycle::ninthNextChangesNothing()
{
    EnergyCycle cycle;
    cycle.startReading(1980);
    for (int i = 0; i < 8; ++i)
        QVERIFY(cycle.nextYear().has_value());
    const EnergyChartPage shown = cycle.Display_EnergyChart();

    // Repeated calls past the end must keep returning nothing and leave the counters as they were,
    // so the page on show can be rebuilt unchanged.
    for (int extra = 0; extra < 3; ++extra) {
        QVERIFY(!cycle.nextYear().has_value());
        QCOMPARE(int(cycle.intNextCount), 8);
        QCOMPARE(int(cycle.intChartYear), 1988);
        QCOMPARE(int(cycle.intYearNumber), 3);
        QCOMPARE(int(cycle.intBaseNumber), 2);
    }
    const EnergyChartPage again = cycle.Display_EnergyChart();
    QCOMPARE(again.headline, shown.headline);
    QCOMPARE(again.yearList, shown.yearList);
    QCOMPARE(numbersText(again), numbersText(shown));
}

void TestEnergyCycle::secondReadingStartsAfresh_data()
{
    QTest::addColumn<int>("movesBefore");
    QTest::addColumn<int>("secondYear");
    QTest::addColumn<int>("secondNumber");

    QTest::newRow("after a finished reading") << 8 << 1901 << 9;
    QTest::newRow("in the middle of a reading") << 3 << 1964 << 9;
    // The base number is 2 both times here, so this row can only show whether the move count and
    // the year start again.
    QTest::newRow("same year again") << 8 << 1980 << 2;
    QTest::newRow("without any move") << 0 << 2017 << 1;
}

void TestEnergyCycle::secondReadingStartsAfresh()
{
    QFETCH(int, movesBefore);
    QFETCH(int, secondYear);
    QFETCH(int, secondNumber);

    EnergyCycle cycle;
    cycle.startReading(1980);
    for (int i = 0; i < movesBefore; ++i)
        cycle.nextYear();

    const EnergyChartPage page = cycle.startReading(qint16(secondYear));
    QCOMPARE(int(cycle.intNextCount), 0);
    QCOMPARE(int(cycle.intChartYear), secondYear);
    QCOMPARE(int(cycle.intBaseNumber), secondNumber);
    QCOMPARE(page.basePosition, 0);
    QCOMPARE(page.headline, QStringLiteral("Base Year Number %1").arg(secondNumber));
    QVERIFY(page.yearList.startsWith(QStringLiteral("The Base Year: \r\n%1\r\n").arg(secondYear)));

    // The walk of the new reading is measured from its own base number.
    const auto second = cycle.nextYear();
    QVERIFY(second.has_value());
    QCOMPARE(second->basePosition, 1);
    QCOMPARE(second->presenceLine, QStringLiteral("Base Number is Present in Heaven Year"));
}

void TestEnergyCycle::resetForgetsBaseAndWalk()
{
    EnergyCycle cycle;
    cycle.startReading(1980);
    cycle.nextYear();
    cycle.nextYear();
    cycle.reset();
    QCOMPARE(int(cycle.intNextCount), 0);
    // Zero lies outside the year numbers 1 to 9 and so stands for no base yet.
    QCOMPARE(int(cycle.intBaseNumber), 0);

    // A page built after the reset takes the shown year as its base.
    const EnergyChartPage page = cycle.Find_YearNumber();
    QCOMPARE(int(cycle.intBaseNumber), 9);
    QCOMPARE(page.headline, QStringLiteral("Base Year Number 9"));
}

QTEST_GUILESS_MAIN(TestEnergyCycle)
#include "tst_energycycle.moc"
