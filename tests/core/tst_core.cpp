/*
 * Checks the casting rules from a single coin up to the finished hexagram. Draws become coins,
 * three coins a line value from 6 to 9, six values a cast, and the cast is turned into glyphs,
 * digits and a six-character pattern that looks up a row in the hexagram table. The later tests
 * hold that table against a full list of expected rows and check its parser. Line values run from
 * the bottom line up and 0 marks a line not yet cast, while patterns put the digits of each half
 * in reverse order.
 */
#include "Casting.h"
#include "HexagramTable.h"
#include "LineModel.h"

#include <algorithm>
#include <QSet>
#include <QTest>

using namespace hexaloom::core;

namespace {
// One expected table row. The texts themselves are not repeated here, only the number of lines in
// each, which is enough to notice a line lost, added or moved between judgement and image.
struct Row {
    const char *pattern;
    const char *title;
    int judgementLines;
    int imageLines;
};

// The table's patterns, titles and line counts, in table order.
const Row kRows[] = {
    {"111111", "1 Ch'ien The Creative", 2, 2},
    {"111000", "11 T'ai Peace", 3, 5},
    {"111001", "34 Ta Chuang The Power of the Great", 1, 4},
    {"111010", "5 Hsu Waiting (Nourishment)", 4, 4},
    {"111100", "26 Ta Ch'u The Taming Power of the Great", 4, 5},
    {"111110", "9 Hsiao Ch'u The Taming Power of the Small", 3, 4},
    {"111101", "14 Ta Yu Possession in Great Measure", 2, 4},
    {"111011", "43 Kuai Break-through (Resoluteness)", 6, 5},
    {"000111", "12 P'i Standstill [Stagnation]", 3, 5},
    {"000000", "2 K'un The Receptive", 8, 3},
    {"000001", "16 Yu Enthusiasm", 2, 7},
    {"000010", "8 Pi Holding Together [Union]", 7, 6},
    {"000100", "23 Po Splitting Apart", 2, 4},
    {"000110", "20 Kuan Contemplation (View)", 3, 5},
    {"000101", "35 Chin Progress", 3, 4},
    {"000011", "45 Ts'ui Gathering Together [Massing]", 6, 4},
    {"001111", "25 Wu Wang Innocence (The Unexpected)", 6, 5},
    {"001000", "24 Fu Return (The Turning Point)", 6, 7},
    {"001001", "51 Cho'^e'n The Arousing (Shock, Thunder)", 5, 4},
    {"001010", "3 Chun Difficulty at the Beginning", 4, 4},
    {"001100", "27 I The Corners of the Mouth (Providing Nourishment)", 5, 4},
    {"001110", "42 I Increase", 3, 4},
    {"001101", "21 Shih Ho Biting Through", 2, 4},
    {"001011", "17 Sui Following", 2, 4},
    {"010111", "6 Sung Conflict", 6, 4},
    {"010000", "7 Shih The Army", 3, 4},
    {"010001", "40 Hsieh Deliverance", 5, 4},
    {"010010", "29 K'an The Abysmal (Water)", 3, 4},
    {"010100", "4 Mo'^e'ng Youthful Folly", 7, 4},
    {"010110", "59 Huan Dispersion [Dissolution]", 4, 4},
    {"010101", "64 Wei Chi Before Completion", 4, 5},
    {"010011", "47 K'un Oppression (Exhaustion)", 5, 4},
    {"100111", "33 Tun Retreat", 2, 3},
    {"100000", "15 Ch'ien Modesty", 2, 5},
    {"100001", "62 Hsiao Kuo Preponderance of the Small", 7, 5},
    {"100010", "39 Chien Obstruction", 4, 4},
    {"100100", "52 Ko'^e'n Keeping Still, Mountain", 5, 5},
    {"100110", "53 Chien Development (Gradual Progress)", 4, 4},
    {"100101", "56 Lu The Wanderer", 3, 6},
    {"100011", "31 Hsien Influence (Wooing)", 3, 4},
    {"110111", "44 Kou Coming to Meet", 2, 4},
    {"110000", "46 Sho'^e'ng Pushing Upward", 5, 5},
    {"110001", "32 Ho'^e'ng Duration", 3, 3},
    {"110010", "48 Ching The Well", 7, 3},
    {"110100", "18 Ku Work on What Has Been Spoiled [Decay]", 5, 4},
    {"110110", "57 Sun The Gentle (The Penetrating, Wind)", 3, 5},
    {"110101", "50 Ting The Caldron", 2, 4},
    {"110011", "28 Ta Kuo Preponderance of the Great", 4, 6},
    {"101111", "13 T'ung Jo'^e'n Fellowship with Men", 4, 4},
    {"101000", "36 Ming I Darkening of the Light", 2, 4},
    {"101001", "55 Fo'^e'ng Abundance [Fullness]", 4, 4},
    {"101010", "63 Chi Chi After Completion", 4, 5},
    {"101100", "22 Pi Grace", 3, 5},
    {"101110", "37 Chia Jo'^e'n The Family [The Clan]", 1, 4},
    {"101101", "30 Li The Clinging, Fire", 3, 4},
    {"101011", "49 Ko Revolution (Molting)", 5, 4},
    {"011111", "10 Lu Treading [Conduct]", 2, 4},
    {"011000", "19 Lin Approach", 4, 6},
    {"011001", "54 Kuei Mei The Marrying Maiden", 3, 5},
    {"011010", "60 Chieh Limitation", 2, 4},
    {"011100", "41 Sun Decrease", 7, 4},
    {"011110", "61 Chung Fu Inner Truth", 4, 3},
    {"011101", "38 K'uei Opposition", 1, 4},
    {"011011", "58 Tui The Joyous, Lake", 2, 4},
};

// Builds a cast from the bottom line up. Places without a value stay 0, so lines({7, 7, 7}) is a
// cast stopped after three tosses. The index is not checked, so give no more than six values.
LineValues lines(std::initializer_list<int> values)
{
    LineValues result{};
    int i = 0;
    for (int v : values)
        result[static_cast<size_t>(i++)] = static_cast<qint16>(v);
    return result;
}
} // namespace

// The slots whose names end in _data fill the table for the slot of the same name without the
// suffix, which then runs once for each row.
class TestCore : public QObject {
    Q_OBJECT

private slots:
    void coinRule_data();
    void coinRule();
    void lineValues_data();
    void lineValues();
    void throwsAddUp();
    void castFillsSixSlots();
    void displayLines_data();
    void displayLines();
    void valuesOutsideSixToNineDrawNothing();
    void patternComposition_data();
    void patternComposition();
    void tableRows();
    void tableTextsKeepTheirShape();
    void lookup_data();
    void lookup();
    void parserSkipsIncompleteRows();
    void handTossCountsAsAThrow();
    void castAndChangedPatterns_data();
    void castAndChangedPatterns();
    void titlesNumberEveryHexagramOnce();
    void titleNumber_data();
    void titleNumber();
};

// Pins the boundary: a draw must be greater than a half to be heads, so exactly 0.5 is tails. The
// last row uses the largest float below 1.
void TestCore::coinRule_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("coin");
    QTest::newRow("zero is tails") << 0.0f << 0;
    QTest::newRow("just below a half is tails") << 0.4999f << 0;
    QTest::newRow("exactly a half is tails") << 0.5f << 0;
    QTest::newRow("just above a half is heads") << 0.5001f << 1;
    QTest::newRow("largest draw is heads") << std::nextafter(1.0f, 0.0f) << 1;
}

void TestCore::coinRule()
{
    QFETCH(float, draw);
    QFETCH(int, coin);
    QCOMPARE(coinFromDraw(draw), coin);
}

// The first glyph shows the line as cast and the second as it is after the change, and the digit
// goes with the second. An old yin 6 thus has digit 1 and an old yang 9 digit 0, while 7 and 8
// keep their own.
void TestCore::lineValues_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("digit");
    QTest::addColumn<bool>("changing");
    QTest::newRow("6 old yin") << 6 << "------ x ------"
                               << "----------------"
                               << "1" << true;
    QTest::newRow("7 young yang") << 7 << "----------------"
                                  << "----------------"
                                  << "1" << false;
    QTest::newRow("8 young yin") << 8 << "------    ------"
                                 << "------    ------"
                                 << "0" << false;
    QTest::newRow("9 old yang") << 9 << "------ o ------"
                                << "------    ------"
                                << "0" << true;
}

void TestCore::lineValues()
{
    QFETCH(int, value);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, digit);
    QFETCH(bool, changing);
    QCOMPARE(firstFigureGlyph(value), first);
    QCOMPARE(secondFigureGlyph(value), second);
    QCOMPARE(postChangeDigit(value), digit);
    QCOMPARE(isChanging(value), changing);
    // The changing glyphs are one character shorter than the plain ones, 15 against 16, so code
    // that lines them up can't assume one width.
    QCOMPARE(strYang.size(), 16);
    QCOMPARE(strYin.size(), 16);
    QCOMPARE(strChangingYin.size(), 15);
    QCOMPARE(strChangingYang.size(), 15);
}

void TestCore::throwsAddUp()
{
    // Heads counts 3 and tails 2; draws are used in coin order.
    QList<float> draws{0.9f, 0.5f, 0.1f};
    const Toss toss = throwCoins([&] { return draws.takeFirst(); });
    // The outer parentheses protect the commas inside the braces from the macro.
    QCOMPARE(toss.coins, (std::array<int, 3>{1, 0, 0}));
    QCOMPARE(toss.value, qint16(7));
    // An empty list shows that the throw took all three draws, one for each coin.
    QVERIFY(draws.isEmpty());
}

// Follows the slot index through a cast. It moves on after each of the first five tosses, but
// stays at 5 when the sixth completes the cast, so it never points past the last slot.
void TestCore::castFillsSixSlots()
{
    CastState cast;
    for (int i = 0; i < 5; ++i) {
        // Stores 6, 7, 8, 9 and 6 for i from 0 to 4, which makes a value in the wrong slot visible
        // in the comparison below.
        QVERIFY2(!cast.store(static_cast<qint16>(6 + i % 4)), "only the sixth toss completes a cast");
        QCOMPARE(cast.intLineNo, qint16(i + 1));
    }
    QVERIFY(cast.store(9));
    QCOMPARE(cast.intLineNo, qint16(5));
    QCOMPARE(cast.intLines, lines({6, 7, 8, 9, 6, 9}));
    // Clearing resets both the values and the index; with the index left at 5, the next toss would
    // land in the top slot.
    cast.clear();
    QCOMPARE(cast.intLines, LineValues{});
    QCOMPARE(cast.intLineNo, qint16(0));
}

// Each half is written as its three digits joined by a bar, lowest line first, so "1||" means that
// only the first of the three is set and "||" that none is. With 7, 9, 8 the lower half reads
// "1|0|0", since the 9 has already turned to 0.
void TestCore::displayLines_data()
{
    QTest::addColumn<LineValues>("cast");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<QString>("top");
    QTest::newRow("nothing cast") << LineValues{} << ""
                                  << "||"
                                  << "||";
    // A 6 and a 7 leave the same digit 1; only the text about changed lines tells them apart.
    QTest::newRow("first toss a 6") << lines({6}) << "Line 1 Changed\r\n"
                                    << "1||"
                                    << "||";
    QTest::newRow("first toss a 7") << lines({7}) << ""
                                    << "1||"
                                    << "||";
    QTest::newRow("lines 2 and 5 change") << lines({7, 9, 8, 7, 6, 8}) << "Line 2 Changed\r\nLine 5 Changed\r\n"
                                          << "1|0|0"
                                          << "1|1|0";
    QTest::newRow("all changing") << lines({6, 9, 6, 9, 6, 9})
                                  << "Line 1 Changed\r\nLine 2 Changed\r\nLine 3 Changed\r\n"
                                     "Line 4 Changed\r\nLine 5 Changed\r\nLine 6 Changed\r\n"
                                  << "1|0|1"
                                  << "0|1|0";
}

void TestCore::displayLines()
{
    QFETCH(LineValues, cast);
    QFETCH(QString, changed);
    QFETCH(QString, bottom);
    QFETCH(QString, top);
    // Written with its full namespace because the test slot has the same name and would otherwise
    // hide the function.
    const LineDisplay shown = hexaloom::core::displayLines(cast);
    QCOMPARE(shown.changedLines, changed);
    QCOMPARE(QStringList(shown.Bottom_H1.begin(), shown.Bottom_H1.end()).join('|'), bottom);
    QCOMPARE(QStringList(shown.Top_H1.begin(), shown.Top_H1.end()).join('|'), top);
    for (int i = 0; i < 6; ++i) {
        const int v = cast[static_cast<size_t>(i)];
        // A line not yet cast has the value 0 and must not be drawn.
        QCOMPARE(shown.drawn[i], v != 0);
        QCOMPARE(shown.firstGlyph[i], firstFigureGlyph(v));
        QCOMPARE(shown.secondGlyph[i], secondFigureGlyph(v));
        // Without a change both figures show the same line.
        if (v == 7 || v == 8)
            QCOMPARE(shown.firstGlyph[i], shown.secondGlyph[i]);
    }
}

// Values other than 6 to 9 leave their digit empty and add no text about a change, without
// disturbing their neighbours. Here only the 7 in place 4 and the 9 in place 6 count, so the upper
// half is "1", "" and "0".
void TestCore::valuesOutsideSixToNineDrawNothing()
{
    const LineDisplay shown = hexaloom::core::displayLines(lines({5, 10, -1, 7, 0, 9}));
    QCOMPARE(shown.drawn, (std::array<bool, 6>{false, false, false, true, false, true}));
    QCOMPARE(shown.Bottom_H1, (std::array<QString, 3>{}));
    QCOMPARE(shown.Top_H1, (std::array<QString, 3>{"1", "", "0"}));
    QCOMPARE(shown.changedLines, QStringLiteral("Line 6 Changed\r\n"));
    // The two figures number their labels in opposite directions: the first counts down from
    // Label6 for the bottom line to Label1 for the top, the second counts up from Label7 to
    // Label12.
    QCOMPARE(firstFigureLabel(0), QStringLiteral("Label6"));
    QCOMPARE(firstFigureLabel(5), QStringLiteral("Label1"));
    QCOMPARE(secondFigureLabel(0), QStringLiteral("Label7"));
    QCOMPARE(secondFigureLabel(5), QStringLiteral("Label12"));
}

void TestCore::patternComposition_data()
{
    QTest::addColumn<LineValues>("cast");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("title");
    // Lines from the bottom; 7 is yang, 8 is yin.
    QTest::newRow("yang at the bottom: Return") << lines({7, 8, 8, 8, 8, 8}) << "001000"
                                                << "24 Fu Return (The Turning Point)";
    QTest::newRow("yang third: Modesty") << lines({8, 8, 7, 8, 8, 8}) << "100000"
                                         << "15 Ch'ien Modesty";
    QTest::newRow("yang fourth: Enthusiasm") << lines({8, 8, 8, 7, 8, 8}) << "000001"
                                             << "16 Yu Enthusiasm";
    QTest::newRow("yang on top: Splitting Apart") << lines({8, 8, 8, 8, 8, 7}) << "000100"
                                                  << "23 Po Splitting Apart";
    QTest::newRow("a 9 turns: The Receptive") << lines({9, 8, 8, 8, 8, 8}) << "000000"
                                              << "2 K'un The Receptive";
    QTest::newRow("upper wind") << lines({8, 8, 8, 8, 7, 7}) << "000110"
                                << "20 Kuan Contemplation (View)";
    QTest::newRow("upper lake") << lines({8, 8, 8, 7, 7, 8}) << "000011"
                                << "45 Ts'ui Gathering Together [Massing]";
    // After the change the digits from the bottom are 1, 0, 0, 1, 1, 1. Reversing each half gives
    // "001" and "111".
    QTest::newRow("changing lines read after the change") << lines({6, 9, 9, 6, 6, 6}) << "001111"
                                                          << "25 Wu Wang Innocence (The Unexpected)";
    // Lines not cast contribute nothing, so the pattern comes out shorter than six characters and
    // finds no row.
    QTest::newRow("three lines cast") << lines({7, 7, 7}) << "111"
                                      << "";
    QTest::newRow("five lines cast") << lines({7, 7, 7, 8, 8}) << "11100"
                                     << "";
}

void TestCore::patternComposition()
{
    QFETCH(LineValues, cast);
    QFETCH(QString, pattern);
    QFETCH(QString, title);
    const LineDisplay shown = hexaloom::core::displayLines(cast);
    QCOMPARE(composePattern(shown.Bottom_H1, shown.Top_H1), pattern);
    const Hexagram *row = findHexagram(pattern);
    // A lookup without a result is compared as an empty title, which is what the rows for
    // unfinished casts expect.
    QCOMPARE(row ? row->title : QString(), title);
}

// Compares the table with kRows position by position, so the order of the rows matters as well as
// their content.
void TestCore::tableRows()
{
    const QList<Hexagram> &table = hexagramTable();
    QCOMPARE(table.size(), 64);
    QSet<QString> patterns;
    int total = 0;
    for (int i = 0; i < 64; ++i) {
        const Row &want = kRows[i];
        const Hexagram &row = table.at(i);
        // Names the row in the failure message, since a loop over 64 rows would otherwise not say
        // which one differs.
        const QString where = QStringLiteral("row %1 (%2)").arg(i + 1).arg(QLatin1String(want.pattern));
        QVERIFY2(row.pattern == QLatin1String(want.pattern), qPrintable(where));
        QVERIFY2(row.title == QString::fromUtf8(want.title), qPrintable(where + ": " + row.title));
        QVERIFY2(row.judgement.size() == want.judgementLines, qPrintable(where + " judgement lines"));
        QVERIFY2(row.image.size() == want.imageLines, qPrintable(where + " image lines"));
        patterns.insert(row.pattern);
        total += row.judgement.size() + row.image.size();
    }
    // The set drops duplicates, so 64 entries mean that no pattern occurs twice. With six binary
    // digits there are exactly 64 patterns, so none is missing either.
    QCOMPARE(patterns.size(), 64);
    QCOMPARE(total, 519);
}

// Sets the limits a new or edited text must keep: each line is at most 70 characters long, not
// empty, and has no blanks at either end.
void TestCore::tableTextsKeepTheirShape()
{
    for (const Hexagram &row : hexagramTable()) {
        for (const QString &line : row.judgement + row.image) {
            const QString where = row.pattern + QStringLiteral(": ") + line;
            QVERIFY2(line.size() <= 70, qPrintable(where));
            QVERIFY2(line == line.trimmed(), qPrintable(where));
            QVERIFY2(!line.isEmpty(), qPrintable(where));
        }
        // Joined with CR LF, no break after the last line.
        QCOMPARE(row.judgementText().count(QStringLiteral("\r\n")), row.judgement.size() - 1);
        QCOMPARE(row.imageText().count(QStringLiteral("\r\n")), row.image.size() - 1);
        QVERIFY(!row.judgementText().endsWith('\n'));
        QVERIFY(!row.imageText().endsWith('\n'));
    }
}

// Lookup needs an exact match: a pattern that is too short, too long, has blanks round it or holds
// another character finds nothing, and nothing is trimmed.
void TestCore::lookup_data()
{
    QTest::addColumn<QString>("strVal");
    QTest::addColumn<bool>("found");
    QTest::newRow("heaven") << "111111" << true;
    QTest::newRow("earth") << "000000" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("five characters") << "11111" << false;
    QTest::newRow("seven characters") << "1111111" << false;
    QTest::newRow("other characters") << "11111x" << false;
    QTest::newRow("blanks around") << " 111111" << false;
}

void TestCore::lookup()
{
    QFETCH(QString, strVal);
    QFETCH(bool, found);
    const Hexagram *row = findHexagram(strVal);
    QCOMPARE(row != nullptr, found);
    // Only a found row may be followed, as a miss returns a null pointer.
    if (row)
        QCOMPARE(row->pattern, strVal);
}

// Two rows go in and one comes out: the second has a title but neither judgement nor image and is
// dropped. The comment line and the blank line before "image:" must not end up in a text, and the
// CR LF endings of the input must not leave stray characters in the lines.
void TestCore::parserSkipsIncompleteRows()
{
    const QString text =
        QStringLiteral("# comment\r\n=== 111111\r\ntitle: A\r\njudgement:\r\none\r\n\r\nimage:\r\ntwo\r\nthree\r\n"
                       "=== 000000\r\ntitle: no texts\r\n");
    const QList<Hexagram> rows = parseHexagramTexts(text);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().judgementText(), QStringLiteral("one"));
    QCOMPARE(rows.first().imageText(), QStringLiteral("two\r\nthree"));
}

void TestCore::handTossCountsAsAThrow()
{
    // Every way three coins can fall gives the same line, tossed by hand or drawn.
    for (int faces = 0; faces < 8; ++faces) {
        // Uses the three bits of the counter as the coins, so 0 to 7 covers every combination. For
        // 5 the coins are 1, 0, 1.
        const std::array<int, 3> coins{faces & 1, (faces >> 1) & 1, (faces >> 2) & 1};
        QList<float> draws;
        // Any draw clearly on the right side of a half would do; these two turn back into the same
        // coins in throwCoins().
        for (int coin : coins)
            draws << (coin ? 0.75f : 0.25f);
        const Toss thrown = throwCoins([&] { return draws.takeFirst(); });
        const Toss byHand = tossOfCoins(coins);
        QCOMPARE(byHand.coins, coins);
        QCOMPARE(byHand.value, thrown.value);
        // Three tails make 6 and each heads adds one, so coins 1, 0, 1 give 8, the same as 3 + 2 +
        // 3.
        QCOMPARE(byHand.value, qint16(6 + coins[0] + coins[1] + coins[2]));
    }
}

void TestCore::castAndChangedPatterns_data()
{
    QTest::addColumn<LineValues>("cast");
    QTest::addColumn<QString>("asCast");
    QTest::addColumn<QString>("changed");
    QTest::newRow("41 with lines 2 and 5 becomes 42") << lines({7, 9, 8, 8, 6, 7}) << "41 Sun Decrease"
                                                      << "42 I Increase";
    QTest::newRow("no changing line") << lines({7, 7, 7, 7, 7, 7}) << "1 Ch'ien The Creative"
                                      << "1 Ch'ien The Creative";
    QTest::newRow("all changing") << lines({6, 6, 6, 6, 6, 6}) << "2 K'un The Receptive"
                                  << "1 Ch'ien The Creative";
    QTest::newRow("a 9 at the bottom") << lines({9, 8, 8, 8, 8, 8}) << "24 Fu Return (The Turning Point)"
                                       << "2 K'un The Receptive";
}

void TestCore::castAndChangedPatterns()
{
    QFETCH(LineValues, cast);
    QFETCH(QString, asCast);
    QFETCH(QString, changed);
    // The flag selects the reading: false takes the lines as they were cast, true takes them after
    // the changing ones have turned. Without a 6 or 9 in the cast both give the same pattern.
    const Hexagram *first = findHexagram(castPattern(cast, false));
    const Hexagram *second = findHexagram(castPattern(cast, true));
    QCOMPARE(first ? first->title : QString(), asCast);
    QCOMPARE(second ? second->title : QString(), changed);
    // The changed pattern is the one the window's line display composes.
    const LineDisplay shown = hexaloom::core::displayLines(cast);
    QCOMPARE(castPattern(cast, true), composePattern(shown.Bottom_H1, shown.Top_H1));
    // An unfinished cast gives a short pattern here as well, so both ways of building one agree on
    // lines not yet thrown.
    QCOMPARE(castPattern(lines({7, 7, 7}), false), QStringLiteral("111"));
}

// 64 different numbers with a smallest of 1 and a largest of 64 can only be 1 to 64, each used
// once.
void TestCore::titlesNumberEveryHexagramOnce()
{
    QSet<int> numbers;
    for (const Hexagram &row : hexagramTable())
        numbers.insert(hexaloom::core::titleNumber(row.title));
    QCOMPARE(numbers.size(), 64);
    QCOMPARE(*std::min_element(numbers.begin(), numbers.end()), 1);
    QCOMPARE(*std::max_element(numbers.begin(), numbers.end()), 64);
}

// The number is one or two digits at the start of the title, and 0 stands for none. Three digits
// also give 0 and are not cut down to 12.
void TestCore::titleNumber_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("number");
    QTest::newRow("one digit") << "9 Hsiao Ch'u The Taming Power of the Small" << 9;
    QTest::newRow("two digits") << "64 Wei Chi Before Completion" << 64;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("no number") << "Sun Decrease" << 0;
    QTest::newRow("three digits") << "123 Too Many Digits" << 0;
}

void TestCore::titleNumber()
{
    QFETCH(QString, title);
    QFETCH(int, number);
    QCOMPARE(hexaloom::core::titleNumber(title), number);
}

// Runs with a QCoreApplication only, so these tests need no display; a test that used widgets
// would have to change this macro.
QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
