/*
 * Checks the table that gives each hexagram its Tarot cards, and the list that a finished cast
 * leaves behind. The expected rows are written out here a second time, so rows() can hold the
 * built-in table, the hexagram titles and the selection against them, and totals() adds sums over
 * the whole table. Other slots give the parser and the damage report made-up text. The selected
 * cards live in the namespace-wide mod::TarotCards, so order matters: the first slot needs the
 * list still empty, and later slots that read it select a hexagram first.
 */
#include "HexagramTable.h"
#include "modTarotIChing.h"
#include "TarotCorrelation.h"

#include <QSet>
#include <QTest>

using namespace hexaloom::tarot;
namespace mod = hexaloom::tarot::modTarotIChing;

using Cards = QList<qint16>;

class TestTarotCorrelation : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order they are declared here. This one has to stay
    // ahead of rows(), whose casts leave mod::TarotCards filled.
    void noListBeforeTheFirstReading();
    void rows_data();
    void rows();
    void totals();
    void readingsByName_data();
    void readingsByName();
    void shortCastKeepsTheList_data();
    void shortCastKeepsTheList();
    void shorterListReplacesLonger();
    void parseCorrelation_data();
    void parseCorrelation();
    void report();
};

namespace {

struct Row {
    int hexagram;
    const char *pattern;
    Cards cards;
};

// Every hexagram with its pattern and its cards in order.
const Row kRows[] = {
    {1, "111111", {15, 59, 67}}, {2, "000000", {10}},      {3, "001010", {60}},          {4, "010100", {16, 6}},
    {5, "111010", {29}},         {6, "010111", {43}},      {7, "010000", {2}},           {8, "000010", {14}},
    {9, "111110", {50}},         {10, "011111", {71}},     {11, "111000", {6, 4}},       {12, "000111", {0, 34}},
    {13, "101111", {24}},        {14, "111101", {40}},     {15, "100000", {18, 5}},      {16, "000001", {26, 65}},
    {17, "001011", {45}},        {18, "110100", {12}},     {19, "011000", {3, 58, 66}},  {20, "000110", {75}},
    {21, "001101", {19, 36}},    {22, "101100", {46}},     {23, "000100", {19}},         {24, "001000", {8, 21}},
    {25, "001111", {70}},        {26, "111100", {17, 1}},  {27, "001100", {38}},         {28, "110011", {9}},
    {29, "010010", {13}},        {30, "101101", {9, 18}},  {31, "100011", {22}},         {32, "110001", {7}},
    {33, "100111", {31}},        {34, "111001", {0, 64}},  {35, "000101", {15, 28}},     {36, "101000", {52, 36}},
    {37, "101110", {20, 37}},    {38, "011101", {11, 44}}, {39, "100010", {42}},         {40, "010001", {5, 53}},
    {41, "011100", {69}},        {42, "001110", {27}},     {43, "111011", {1, 72}},      {44, "110111", {39, 8}},
    {45, "000011", {54, 30}},    {46, "110000", {7, 74}},  {47, "010011", {21, 33, 45}}, {48, "110010", {49}},
    {49, "101011", {11}},        {50, "110101", {4, 61}},  {51, "001001", {32}},         {52, "100100", {51}},
    {53, "100110", {62}},        {54, "011001", {25}},     {55, "101001", {3, 49}},      {56, "100101", {2, 48}},
    {57, "110110", {23}},        {58, "011011", {57}},     {59, "010110", {14, 55}},     {60, "011010", {41, 77}},
    {61, "011110", {73}},        {62, "100001", {76}},     {63, "101010", {20, 16}},     {64, "010101", {17}},
};

// The rows as "hexagram:card card;..." for compact comparison.
QString render(const QList<CorrelationRow> &rows)
{
    QStringList out;
    for (const CorrelationRow &row : rows) {
        QStringList cards;
        for (qint16 card : row.cards)
            cards.append(QString::number(card));
        out.append(QString::number(row.hexagram) + QLatin1Char(':') + cards.join(QLatin1Char(' ')));
    }
    return out.join(QLatin1Char(';'));
}

} // namespace

void TestTarotCorrelation::noListBeforeTheFirstReading()
{
    // Runs first: no reading has completed yet, and a partial cast sets nothing.
    QVERIFY(mod::TarotCards.isEmpty());
    // The upper bound is the index of the last entry, so an empty list has -1, while a selected
    // list of n cards ends with a closing 0 at index n.
    QCOMPARE(mod::TarotCards.upperBound(), -1);
    for (const char *partial : {"", "1", "01", "010", "0101", "01010"}) {
        QVERIFY(!mod::selectReadingCards(QString::fromLatin1(partial)));
        QVERIFY(mod::TarotCards.isEmpty());
    }
}

void TestTarotCorrelation::rows_data()
{
    QTest::addColumn<int>("hexagram");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<Cards>("cards");
    for (const Row &row : kRows)
        QTest::addRow("%d %s", row.hexagram, row.pattern)
            << row.hexagram << QString::fromLatin1(row.pattern) << row.cards;
}

void TestTarotCorrelation::rows()
{
    QFETCH(int, hexagram);
    QFETCH(QString, pattern);
    QFETCH(Cards, cards);

    // The card table knows a hexagram by its number, a cast by its pattern. Taking the number out
    // of the title found for the pattern ties the two together: 101000 has to lead to the title of
    // 36 and so to cards 52 and 36.
    const hexaloom::core::Hexagram *row = hexaloom::core::findHexagram(pattern);
    QVERIFY(row);
    QCOMPARE(hexaloom::core::titleNumber(row->title), hexagram);
    QCOMPARE(cardsForHexagram(hexagram), cards);
    QCOMPARE(cardsForPattern(pattern), cards);

    QVERIFY(mod::selectReadingCards(pattern));
    QCOMPARE(mod::TarotCards.upperBound(), cards.size());
    QCOMPARE(mod::TarotCards.entries(), Cards(cards) << 0);
    QCOMPARE(mod::TarotCards.at(mod::TarotCards.upperBound()), qint16(0));
}

void TestTarotCorrelation::totals()
{
    const QList<CorrelationRow> &table = correlationTable();
    QCOMPARE(table.size(), 64);

    int places = 0;
    // Indexed by the number of cards in a row; three is the most a row may have.
    int bySize[4] = {0, 0, 0, 0};
    QSet<int> hexagrams;
    QSet<int> drawn;
    for (const CorrelationRow &row : table) {
        hexagrams.insert(row.hexagram);
        places += row.cards.size();
        ++bySize[row.cards.size()];
        for (qint16 card : row.cards)
            drawn.insert(card);
    }
    QCOMPARE(hexagrams.size(), 64);
    // 36 rows of one card, 25 of two and 3 of three make 64 rows and 36 + 50 + 9 = 95 places,
    // which leaves no row that could be empty.
    QCOMPARE(places, 95);
    QCOMPARE(bySize[1], 36);
    QCOMPARE(bySize[2], 25);
    QCOMPARE(bySize[3], 3);
    // Fewer than the 95 places, as some cards are drawn by several hexagrams; card 11 stands under
    // both 38 and 49.
    QCOMPARE(drawn.size(), 73);

    QSet<int> neverDrawn;
    for (int card = 0; card < kCardCount; ++card) {
        if (!drawn.contains(card))
            neverDrawn.insert(card);
    }
    // The cards no hexagram draws complete the pack: 73 + 5 = 78, numbered 0 to 77. An edit of the
    // table that brings one of them in has to change this set and the counts above.
    QCOMPARE(neverDrawn, (QSet<int>{35, 47, 56, 63, 68}));
}

void TestTarotCorrelation::readingsByName_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("1 three cards") << "111111" << QStringList{"The Magician", "Ace of Swords", "Knight of Swords"};
    QTest::newRow("2 one card") << "000000" << QStringList{"The Empress"};
    QTest::newRow("9 our own row") << "111110" << QStringList{"Nine of Pentacles"};
    QTest::newRow("21 begins with the Tower") << "001101" << QStringList{"The Tower", "Five of Wands"};
    QTest::newRow("23 the Tower alone") << "000100" << QStringList{"The Tower"};
    QTest::newRow("36") << "101000" << QStringList{"Nine of Wands", "Five of Wands"};
    QTest::newRow("60") << "011010" << QStringList{"Seven of Cups", "Two of Pentacles"};
}

void TestTarotCorrelation::readingsByName()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, names);

    QVERIFY(mod::selectReadingCards(pattern));
    mod::Load_Tarot_Cards();
    QStringList shown;
    // The loop is bounded by upperBound() and not by the first 0, because 0 is a card as well as
    // the closing entry: hexagram 12 selects 0, 34, 0 and has two cards.
    for (int i = 0; i < mod::TarotCards.upperBound(); ++i)
        shown.append(mod::CardName[mod::TarotCards.at(i)]);
    QCOMPARE(shown, names);
}

void TestTarotCorrelation::shortCastKeepsTheList_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("no line") << QString();
    QTest::newRow("one line") << "0";
    QTest::newRow("three lines") << "010";
    QTest::newRow("five lines") << "01001";
    // The first six digits are hexagram 47, so a match on the start of the string alone would be
    // caught here.
    QTest::newRow("seven digits") << "0100110";
    QTest::newRow("not digits") << "01001x";
}

void TestTarotCorrelation::shortCastKeepsTheList()
{
    QFETCH(QString, pattern);

    QVERIFY(mod::selectReadingCards(QStringLiteral("010011"))); // hexagram 47
    QVERIFY(!mod::selectReadingCards(pattern));
    QCOMPARE(mod::TarotCards.entries(), (Cards{21, 33, 45, 0}));
    QCOMPARE(mod::TarotCards.upperBound(), 3);
}

void TestTarotCorrelation::shorterListReplacesLonger()
{
    QVERIFY(mod::selectReadingCards(QStringLiteral("010011"))); // three cards
    QVERIFY(mod::selectReadingCards(QStringLiteral("000000"))); // one card
    QCOMPARE(mod::TarotCards.entries(), (Cards{10, 0}));
    // The bound falls from 3 to 1. Index 2 held card 45 a moment ago, so the 0 read there below
    // also shows that nothing of the longer list is left.
    QCOMPARE(mod::TarotCards.upperBound(), 1);
    // Outside the list reads as 0 instead of running off its end.
    QCOMPARE(mod::TarotCards.at(2), qint16(0));
    QCOMPARE(mod::TarotCards.at(-1), qint16(0));
}

void TestTarotCorrelation::parseCorrelation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("leftOut"); // the lines of the rows left out

    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("rows, comments and blanks") << "# heading\n\n1: 15 59 67   # three\n 2 :10\n\t3:\t60\t\n"
                                               << "1:15 59 67;2:10;3:60" << QString();
    QTest::newRow("CR LF endings") << "4: 16 6\r\n5: 29\r\n"
                                   << "4:16 6;5:29" << QString();
    QTest::newRow("hexagram 0 and 65") << "0: 1\n65: 1\n64: 17\n"
                                       << "64:17"
                                       << "1 2";
    // A row without cards doesn't claim its hexagram: the second row for 3 is still taken, though
    // after a good row it would be left out as a repeat.
    QTest::newRow("no cards") << "3:\n3: 60\n"
                              << "3:60"
                              << "1";
    QTest::newRow("four cards") << "3: 1 2 3 4\n" << QString() << "1";
    QTest::newRow("card 78 and -1") << "3: 78\n4: -1\n5: 77\n"
                                    << "5:77"
                                    << "1 2";
    // 5x fails as a whole; its leading 5 is not taken as a card.
    QTest::newRow("not numbers") << "x: 3\n3: y\n3: 5x\n" << QString() << "1 2 3";
    QTest::newRow("no colon") << "3 60\n" << QString() << "1";
    QTest::newRow("first row of a hexagram wins") << "3: 60\n3: 5\n"
                                                  << "3:60"
                                                  << "2";
    // Too big for a 32-bit integer, once as hexagram and once as card, so both rows are left out
    // and no wrapped value gets in.
    QTest::newRow("huge numbers") << "99999999999: 1\n3: 99999999999\n" << QString() << "1 2";
}

void TestTarotCorrelation::parseCorrelation()
{
    QFETCH(QString, text);
    QFETCH(QString, rows);
    QFETCH(QString, leftOut);

    QStringList problems;
    // The full name is needed: inside this slot a plain parseCorrelation would mean the slot
    // itself.
    QCOMPARE(render(hexaloom::tarot::parseCorrelation(text, &problems)), rows);
    QStringList lines;
    for (const QString &problem : problems)
        lines << problem.section(QLatin1Char(' '), 1, 1).remove(QLatin1Char(':'));
    QCOMPARE(lines.join(QLatin1Char(' ')), leftOut);
}

// The built-in table is whole; a damaged or edited one is reported in plain
// words that name the lines left out.
void TestTarotCorrelation::report()
{
    QCOMPARE(hexaloom::tarot::correlationReport(), QString());
    hexaloom::tarot::useCorrelationTable(QStringLiteral("1: 15 59 67\n2: 10x\n3: 60\n3: 5\n"));
    // The report is kept and the built-in table put back before the text is checked, because a
    // failing QVERIFY2 returns at once and would leave the edited table in use. An empty text
    // stands for the built-in table.
    const QString report = hexaloom::tarot::correlationReport();
    hexaloom::tarot::useCorrelationTable(QString());
    QVERIFY2(report.startsWith(QStringLiteral("The card table of this copy of TW Hexaloom is damaged or has been "
                                              "edited")),
             qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("line 2: \"2: 10x\"")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("line 4: \"3: 5\"")), qPrintable(report));
    QCOMPARE(hexaloom::tarot::correlationReport(), QString());
    QCOMPARE(hexaloom::tarot::cardsForHexagram(2), (QList<qint16>{10}));
}

// No windows are opened here, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(TestTarotCorrelation)
#include "tst_tarotcorrelation.moc"
