/*
 * Checks how a line of 6, 7, 8 or 9 is made by each casting method, and how a method is named and
 * found again. Scripted draws pin down single lines exactly, including the borders between
 * outcomes and the number of draws used, while seeded draws make long runs whose counts are held
 * against the expected odds. The tests get a line maker from lineMaker and hand it a source of
 * random draws or a typed value; a maker answers one of the two and returns an empty optional for
 * the other.
 */
#include "CastingMethod.h"

#include <algorithm>
#include <cmath>
#include <QSet>
#include <QTest>
#include <random>

using namespace hexaloom::core;

// The ways of making a line: the yarrow stalks' counts and odds, the three
// coins as they always tossed, typed values, and the names a reading keeps.

namespace {

using Counts = std::array<int, 3>;
using Odds = std::array<int, 4>;     // in sixteenths, for 6, 7, 8 and 9
using Tally = std::array<qint64, 4>; // lines of 6, 7, 8 and 9 drawn

// Scripted draws, in order; a draw nobody scripted fails the test.
struct Script {
    QList<float> draws;
    // The returned function points back to this Script and takes draws out of its list, so the
    // Script must outlive it. An empty list afterwards shows that every scripted draw was used.
    RandomDraw source()
    {
        return [this] {
            if (draws.isEmpty()) {
                // qFail records the failure but does not leave the function, so a value still has
                // to be returned.
                QTest::qFail("unexpected random draw", __FILE__, __LINE__);
                return 0.0f;
            }
            return draws.takeFirst();
        };
    }
};

// The first and last draw of the interval [from, to), as the services' 24-bit
// draws fall.
QList<float> edges(float from, float to)
{
    // nextafter gives the largest float below the open end. For [0.75, 1) the pair is 0.75 and 1 -
    // 2^-24, which is also the highest value a 24-bit draw can take.
    return {from, std::nextafter(to, 0.0f)};
}

// Part n of d, as a draw.
float part(double n, int d)
{
    // n is a double so that a caller can ask for the middle of a part: part(3.5, 4) is 0.875, the
    // middle of the last quarter.
    return static_cast<float>(n / d);
}

// Uniform draws from a seeded engine, 24 bits each as the services make them.
struct SeededDraws {
    explicit SeededDraws(unsigned seed)
        : engine(seed)
    {}
    // The engine gives 32 bits; the shift keeps the upper 24, and the factor is 2^-24. A float
    // holds 24 bits exactly, so nothing is rounded up and the result stays below 1.
    float operator()() { return static_cast<float>(engine() >> 8) * (1.0f / 16777216.0f); }
    std::mt19937 engine;
};

// Pearson's statistic of observed counts of 6, 7, 8 and 9 against odds in sixteenths.
double chiSquare(const Tally &observed, const Odds &sixteenths)
{
    // Index i stands for line value i + 6. The odds must add up to 16 and hold no zero, and the
    // total must not be zero, because each expected count is a divisor. For 160,000 lines the
    // yarrow odds expect 10,000, 50,000, 70,000 and 30,000.
    const double total = static_cast<double>(observed[0] + observed[1] + observed[2] + observed[3]);
    double statistic = 0;
    for (size_t i = 0; i < 4; ++i) {
        const double expected = total * sixteenths[i] / 16.0;
        const double off = static_cast<double>(observed[i]) - expected;
        statistic += off * off / expected;
    }
    return statistic;
}

// Three quarters of the first draws leave 5 and one quarter leaves 9, and the other two divisions
// are even. A 6 needs 9, 8, 8: 1/4 of 1/4 is 1 in 16. A 9 needs 5, 4, 4: 3/4 of 1/4 is 3 in 16.
const std::array<int, 4> kYarrowOdds{1, 5, 7, 3};
// Three fair coins fall in eight ways, 1, 3, 3 and 1 of them giving 6, 7, 8 and 9; doubled, these
// are sixteenths.
const std::array<int, 4> kCoinOdds{2, 6, 6, 2};
// Chi-square for three degrees of freedom at p = 0.001.
constexpr double kChiSquareBound = 16.27;

} // namespace

// A slot ending in _data fills the table for the test of the same name, which then runs once for
// each row and reads its columns with QFETCH by name and type.
class TestCastingMethod : public QObject {
    Q_OBJECT

private slots:
    void yarrowCases_data();
    void yarrowCases();
    void yarrowCasesGiveTheOdds();
    void yarrowDrawsMeetTheOdds_data();
    void yarrowDrawsMeetTheOdds();
    void coinsTossAsBefore_data();
    void coinsTossAsBefore();
    void methodsDrawOrTake_data();
    void methodsDrawOrTake();
    void typedValues_data();
    void typedValues();
    void keptNames_data();
    void keptNames();
    void keptMethodOfAReading_data();
    void keptMethodOfAReading();
};

void TestCastingMethod::yarrowCases_data()
{
    // The sixteen equally likely ways the three divisions fall: the first
    // draw's quarter (three of four leave 5), then the halves of the second
    // and third draws (4 below a half, 8 above).
    QTest::addColumn<int>("quarter");
    QTest::addColumn<int>("secondHalf");
    QTest::addColumn<int>("thirdHalf");
    QTest::addColumn<Counts>("counts");
    QTest::addColumn<int>("value");
    // In every row the value is what is left of 49 stalks after the three counts, divided by four:
    // 5, 4 and 8 make 17, 49 - 17 = 32, and 32 / 4 = 8.
    const struct {
        int quarter, second, third;
        Counts counts;
        int value;
    } cases[] = {
        {0, 0, 0, {5, 4, 4}, 9}, {0, 0, 1, {5, 4, 8}, 8}, {0, 1, 0, {5, 8, 4}, 8}, {0, 1, 1, {5, 8, 8}, 7},
        {1, 0, 0, {5, 4, 4}, 9}, {1, 0, 1, {5, 4, 8}, 8}, {1, 1, 0, {5, 8, 4}, 8}, {1, 1, 1, {5, 8, 8}, 7},
        {2, 0, 0, {5, 4, 4}, 9}, {2, 0, 1, {5, 4, 8}, 8}, {2, 1, 0, {5, 8, 4}, 8}, {2, 1, 1, {5, 8, 8}, 7},
        {3, 0, 0, {9, 4, 4}, 8}, {3, 0, 1, {9, 4, 8}, 7}, {3, 1, 0, {9, 8, 4}, 7}, {3, 1, 1, {9, 8, 8}, 6},
    };
    for (const auto &c : cases) {
        // The first three quarters give the same counts, so the quarter has to be in the row's
        // name to tell the rows apart.
        QTest::addRow("quarter %d, halves %d %d: %d %d %d", c.quarter, c.second, c.third, c.counts[0], c.counts[1],
                      c.counts[2])
            << c.quarter << c.second << c.third << c.counts << c.value;
    }
}

void TestCastingMethod::yarrowCases()
{
    QFETCH(int, quarter);
    QFETCH(int, secondHalf);
    QFETCH(int, thirdHalf);
    // The alias is needed here: written out, the comma in std::array<int, 3> would split the
    // macro's arguments.
    QFETCH(Counts, counts);
    QFETCH(int, value);
    // Both ends of each interval fall the same way.
    for (float first : edges(part(quarter, 4), part(quarter + 1, 4))) {
        for (float second : edges(part(secondHalf, 2), part(secondHalf + 1, 2))) {
            for (float third : edges(part(thirdHalf, 2), part(thirdHalf + 1, 2))) {
                Script script{{first, second, third}};
                const std::optional<MadeLine> line = lineMaker(CastingMethod::YarrowStalks).drawLine(script.source());
                QVERIFY(line);
                QCOMPARE(line->counts, counts);
                QCOMPARE(line->value, qint16(value));
                QVERIFY2(script.draws.isEmpty(), "a yarrow line takes three draws");
            }
        }
    }
    const QString shown = QStringLiteral("%1 \u00b7 %2 \u00b7 %3").arg(counts[0]).arg(counts[1]).arg(counts[2]);
    QCOMPARE(yarrowCountsText(counts), shown);
}

void TestCastingMethod::yarrowCasesGiveTheOdds()
{
    // Counting the sixteen cases gives 1, 5, 7 and 3 in 16 for 6, 7, 8 and 9.
    std::array<int, 4> tally{};
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int second = 0; second < 2; ++second) {
            for (int third = 0; third < 2; ++third) {
                // Draws from the middle of each interval, since the borders are covered by
                // yarrowCases. Each of the sixteen cases is taken once, so the tally can be
                // compared with the odds directly.
                Script script{{part(quarter + 0.5, 4), part(second + 0.5, 2), part(third + 0.5, 2)}};
                const int value = lineMaker(CastingMethod::YarrowStalks).drawLine(script.source())->value;
                // Guards the index below: only 6 to 9 fit the four places once 6 is taken off, and
                // a failed check leaves the test first.
                QVERIFY(isLineValue(value));
                ++tally[static_cast<size_t>(value - 6)];
            }
        }
    }
    QCOMPARE(tally, kYarrowOdds);
}

void TestCastingMethod::yarrowDrawsMeetTheOdds_data()
{
    // 160,000 seeded lines against the odds: the stalks meet the stalks' odds,
    // and a method with other odds is caught by the same bound.
    QTest::addColumn<int>("method");
    QTest::addColumn<Odds>("odds");
    QTest::addColumn<bool>("withinBound");
    const int stalks = int(CastingMethod::YarrowStalks);
    const int coins = int(CastingMethod::ThreeCoins);
    QTest::newRow("yarrow stalks meet the yarrow odds") << stalks << kYarrowOdds << true;
    // The mismatch is far from the bound: with about 10,000, 50,000, 70,000 and 30,000 lines
    // against an expected 20,000, 60,000, 60,000 and 20,000 the statistic comes to some 13,300.
    QTest::newRow("yarrow stalks fail the coin odds") << stalks << kCoinOdds << false;
    QTest::newRow("three coins fail the yarrow odds") << coins << kYarrowOdds << false;
    QTest::newRow("three coins meet the coin odds") << coins << kCoinOdds << true;
    // Yin and yang swapped: the old lines' odds turned round (3 and 1 in 16).
    QTest::newRow("yarrow odds turned round fail") << stalks << Odds{3, 7, 5, 1} << false;
}

void TestCastingMethod::yarrowDrawsMeetTheOdds()
{
    QFETCH(int, method);
    QFETCH(Odds, odds);
    QFETCH(bool, withinBound);
    // A fixed seed makes each run repeat the same lines, so a row cannot pass one day and fail the
    // next by chance. Each row starts the engine afresh.
    SeededDraws draws(20240607);
    // Captured by reference, so that each call moves the one engine on; a captured copy would be a
    // separate engine.
    const RandomDraw source = [&draws] { return draws(); };
    const LineMaker &maker = lineMaker(static_cast<CastingMethod>(method));
    Tally observed{};
    for (int i = 0; i < 160000; ++i) {
        const qint16 value = maker.drawLine(source)->value;
        QVERIFY(isLineValue(value));
        ++observed[static_cast<size_t>(value - 6)];
    }
    const double statistic = chiSquare(observed, odds);
    qInfo("6, 7, 8, 9: %lld %lld %lld %lld; chi-square %.2f", observed[0], observed[1], observed[2], observed[3],
          statistic);
    // Compares the verdict and not the number, so the rows marked false must go over the bound.
    // They show that the test can tell wrong odds from right ones.
    QCOMPARE(statistic < kChiSquareBound, withinBound);
}

void TestCastingMethod::coinsTossAsBefore_data()
{
    // The coins keep their rule, draw for draw: above a half is heads, a half
    // or below tails; heads counts 3 and tails 2.
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<Counts>("coins");
    QTest::addColumn<int>("value");
    // In the coins column 1 is heads and 0 is tails. The draw of exactly 0.5 sits on the border
    // and must be tails, giving 2 + 2 + 2 = 6.
    QTest::newRow("three tails") << QList<float>{0.0f, 0.25f, 0.5f} << Counts{0, 0, 0} << 6;
    QTest::newRow("heads first") << QList<float>{0.9f, 0.5f, 0.1f} << Counts{1, 0, 0} << 7;
    QTest::newRow("heads last, just above a half") << QList<float>{0.4999f, 0.1f, 0.5001f} << Counts{0, 0, 1} << 7;
    // The last draw is the highest float below 1. Heads, tails, heads make 3 + 2 + 3 = 8.
    QTest::newRow("two heads") << QList<float>{0.75f, 0.2f, std::nextafter(1.0f, 0.0f)} << Counts{1, 0, 1} << 8;
    QTest::newRow("three heads") << QList<float>{0.6f, 0.7f, 0.99f} << Counts{1, 1, 1} << 9;
}

void TestCastingMethod::coinsTossAsBefore()
{
    QFETCH(QList<float>, draws);
    QFETCH(Counts, coins);
    QFETCH(int, value);
    // Both coin methods must turn the same draws into the same line; they differ only in the
    // method they stand for.
    for (CastingMethod method : {CastingMethod::ThreeCoins, CastingMethod::OwnCoins}) {
        // Works on a copy of the row's draws, so that the second toss below can start from the
        // full list again.
        Script script{draws};
        const std::optional<MadeLine> line = lineMaker(method).drawLine(script.source());
        QVERIFY(line);
        QCOMPARE(line->coins, coins);
        QCOMPARE(line->value, qint16(value));
        // The stalk counts belong to the yarrow method alone and stay zero for coins. The round
        // brackets keep the commas from splitting the macro's arguments.
        QCOMPARE(line->counts, (Counts{0, 0, 0}));
        QVERIFY2(script.draws.isEmpty(), "a toss takes three draws");
        // The same draws give the same toss as the coins always did.
        Script again{draws};
        const Toss toss = throwCoins(again.source());
        QCOMPARE(toss.coins, line->coins);
        QCOMPARE(toss.value, line->value);
    }
}

void TestCastingMethod::methodsDrawOrTake_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("draws");
    QTest::newRow("three coins draw") << int(CastingMethod::ThreeCoins) << true;
    QTest::newRow("own coins draw") << int(CastingMethod::OwnCoins) << true;
    QTest::newRow("yarrow stalks draw") << int(CastingMethod::YarrowStalks) << true;
    QTest::newRow("entered values are typed") << int(CastingMethod::EnteredValues) << false;
}

void TestCastingMethod::methodsDrawOrTake()
{
    QFETCH(int, method);
    QFETCH(bool, draws);
    const LineMaker &maker = lineMaker(static_cast<CastingMethod>(method));
    QCOMPARE(int(maker.method()), method);
    QCOMPARE(maker.drawsLines(), draws);
    // A method that types its lines takes no draw; one that draws takes no typed value.
    Script script{{0.1f, 0.6f, 0.9f}};
    QCOMPARE(maker.drawLine(script.source()).has_value(), draws);
    // Has to follow the drawLine call above: a drawing method has used all three draws by now, and
    // a typing method has left them untouched.
    QCOMPARE(script.draws.isEmpty(), draws);
    // 7 is a valid line value, so a refusal here comes from the method and not from the number.
    QCOMPARE(maker.takeLine(7).has_value(), !draws);
}

void TestCastingMethod::typedValues_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 is no line") << 0 << false << "";
    QTest::newRow("5 is no line") << 5 << false << "";
    QTest::newRow("6 old yin") << 6 << true << "6 old yin";
    QTest::newRow("7 young yang") << 7 << true << "7 young yang";
    QTest::newRow("8 young yin") << 8 << true << "8 young yin";
    QTest::newRow("9 old yang") << 9 << true << "9 old yang";
    QTest::newRow("10 is no line") << 10 << false << "";
    QTest::newRow("-7 is no line") << -7 << false << "";
}

void TestCastingMethod::typedValues()
{
    QFETCH(int, value);
    QFETCH(bool, taken);
    QFETCH(QString, text);
    const std::optional<MadeLine> line = lineMaker(CastingMethod::EnteredValues).takeLine(value);
    // A value outside 6 to 9 gives an empty optional, and lineValueText gives an empty text for
    // it. The row with -7 shows that the sign is not dropped.
    QCOMPARE(line.has_value(), taken);
    if (line)
        QCOMPARE(line->value, qint16(value));
    QCOMPARE(lineValueText(value), text);
}

void TestCastingMethod::keptNames_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("menuText");
    QTest::newRow("three coins") << int(CastingMethod::ThreeCoins) << "three-coins"
                                 << "with three coins"
                                 << "&Three Coins";
    QTest::newRow("own coins") << int(CastingMethod::OwnCoins) << "own-coins"
                               << "by hand (own coins)"
                               << "";
    QTest::newRow("yarrow stalks") << int(CastingMethod::YarrowStalks) << "yarrow-stalks"
                                   << "with yarrow stalks"
                                   << "&Yarrow Stalks";
    QTest::newRow("entered values") << int(CastingMethod::EnteredValues) << "entered-values"
                                    << "entered by hand (line values)"
                                    << "&Enter Line Values";
}

void TestCastingMethod::keptNames()
{
    QFETCH(int, method);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, menuText);
    const auto m = static_cast<CastingMethod>(method);
    QCOMPARE(castingMethodName(m), name);
    // The name must lead back to the same method, since it is what keptCastingMethod has to go by
    // when it is given a kept reading.
    QCOMPARE(castingMethodFromName(name), std::optional<CastingMethod>(m));
    QCOMPARE(castingMethodText(m), text);
    QCOMPARE(castingMethodMenuText(m), menuText);
    // A method is in the menu list exactly once if it has a menu text and not at all if it has
    // none, as with own coins. Counting also catches a method listed twice.
    QCOMPARE(std::count(kMenuCastingMethods.begin(), kMenuCastingMethods.end(), m), menuText.isEmpty() ? 0 : 1);
}

void TestCastingMethod::keptMethodOfAReading_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("castByHand");
    QTest::addColumn<int>("method");
    QTest::newRow("kept before methods: tossed") << "" << false << int(CastingMethod::ThreeCoins);
    QTest::newRow("kept before methods: by hand") << "" << true << int(CastingMethod::OwnCoins);
    QTest::newRow("a kept name wins") << "yarrow-stalks" << true << int(CastingMethod::YarrowStalks);
    QTest::newRow("entered values") << "entered-values" << false << int(CastingMethod::EnteredValues);
    QTest::newRow("names are exact") << "Yarrow-Stalks" << false << int(CastingMethod::ThreeCoins);
    QTest::newRow("an unknown name falls back") << "sticks" << true << int(CastingMethod::OwnCoins);
}

// A name that is known decides by itself, even against castByHand. An empty or unknown name leaves
// the choice to the flag: own coins when it is set, three coins when it is not. Names match by
// exact case, so Yarrow-Stalks counts as unknown.
void TestCastingMethod::keptMethodOfAReading()
{
    QFETCH(QString, name);
    QFETCH(bool, castByHand);
    QFETCH(int, method);
    QCOMPARE(int(keptCastingMethod(name, castByHand)), method);
}

// Nothing here needs a window, so this main makes only a QCoreApplication and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestCastingMethod)
#include "tst_castingmethod.moc"
