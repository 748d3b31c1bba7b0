/*
 * Checks the derivation of the nuclear, opposite and inverse hexagrams, the choice of texts for a
 * cast by its number of changing lines, and the naming of single lines. The expected hexagrams are
 * recomputed with integer bit arithmetic in the helpers and turned into pattern strings only for
 * comparison, so the library's string handling is tested against a separate method. Exhaustive
 * loops over the 64 patterns and the 4096 casts stand beside hand-written rows, which tie the
 * results to traditional numbers. The tests share no state and may run in any order.
 */
#include "ContextHexagrams.h"
#include "HexagramTable.h"
#include "LineModel.h"
#include "LinesToWeigh.h"
#include "LineTexts.h"

#include <QSet>
#include <QTest>

using namespace hexaloom::core;

// What a practitioner's reading sets beside the cast: the hexagrams of
// context, the texts Zhu Xi's rules weigh, and the lines' traditional names.

namespace {

LineValues lines(std::initializer_list<int> values)
{
    LineValues result{};
    int i = 0;
    for (int v : values)
        result[static_cast<size_t>(i++)] = static_cast<qint16>(v);
    return result;
}

// A hexagram as six bits, bit 0 the bottom line (1 yang), written as the
// table writes it: each trigram from its top line down, the lower first.
QString patternOfBits(int bits)
{
    QString pattern;
    // The low three bits are the lower trigram and come first in the string. With only the bottom
    // line yang, bits is 1, the trigrams are 1 and 0, and the result is "001000": the bottom line
    // lands at the third character, not the first.
    for (int trigram : {bits & 7, bits >> 3}) {
        for (int bit = 2; bit >= 0; --bit)
            pattern += (trigram >> bit) & 1 ? QLatin1Char('1') : QLatin1Char('0');
    }
    return pattern;
}

// The nuclear hexagram as trigram arithmetic: lines 2-4 below, 3-5 above.
int nuclearBits(int bits)
{
    // Bits 1 to 3 become the lower trigram and bits 2 to 4 the upper, so the two middle lines are
    // used twice and the outer two drop out. For 21 (yang at places 1, 3 and 5) the lower part is
    // 2 and the upper is 5, giving 2 + 40 = 42.
    return ((bits >> 1) & 7) | (((bits >> 2) & 7) << 3);
}

// Turns the hexagram upside down by moving bit 0 to bit 5, bit 1 to bit 4 and so on; 21 becomes
// 42.
int inverseBits(int bits)
{
    int inverse = 0;
    for (int bit = 0; bit < 6; ++bit)
        inverse |= ((bits >> bit) & 1) << (5 - bit);
    return inverse;
}

int numberOf(const QString &pattern)
{
    const Hexagram *row = findHexagram(pattern);
    // 0 stands for a pattern without a table row. As no expected list holds a 0, such a pattern
    // shows up as a mismatch instead of a null dereference.
    return row ? titleNumber(row->title) : 0;
}

// Reverse lookup by scanning the table. An unknown number gives an empty pattern, which yields no
// context hexagrams and so fails the size check in knownContexts.
QString patternOfNumber(int number)
{
    for (const Hexagram &row : hexagramTable()) {
        if (titleNumber(row.title) == number)
            return row.pattern;
    }
    return {};
}

// "cast line 5", "relating judgement": one picked text, for readable failures.
QString describe(const TextToWeigh &text)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new kind here. The place is written only for the two kinds that name a single line.
    switch (text.kind) {
    case WeighedText::CastJudgement: return QStringLiteral("cast judgement");
    case WeighedText::CastLine: return QStringLiteral("cast line %1").arg(text.place);
    case WeighedText::RelatingJudgement: return QStringLiteral("relating judgement");
    case WeighedText::RelatingLine: return QStringLiteral("relating line %1").arg(text.place);
    case WeighedText::AllLinesStatement: return QStringLiteral("all lines");
    }
    return {};
}

// Keeps the order of the texts, because the order of weighing is part of what the rules fix.
QStringList describe(const QList<TextToWeigh> &texts)
{
    QStringList result;
    for (const TextToWeigh &text : texts)
        result.append(describe(text));
    return result;
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, whose rows it is run for. Renaming one of a pair without the other cuts the test off from
// its rows.
class TestReadingContext : public QObject {
    Q_OBJECT

private slots:
    void contextOfEveryPattern();
    void selfInverseAndSelfNuclear();
    void knownContexts_data();
    void knownContexts();
    void noContextOutsideAPattern_data();
    void noContextOutsideAPattern();
    void contextNotes();
    void zhuXiRules_data();
    void zhuXiRules();
    void allLinesStatementOnlyWhereTheClassicHasOne();
    void noRuleForAnIncompleteCast_data();
    void noRuleForAnIncompleteCast();
    void traditionalLineNames_data();
    void traditionalLineNames();
};

void TestReadingContext::contextOfEveryPattern()
{
    for (int bits = 0; bits < 64; ++bits) {
        const QString cast = patternOfBits(bits);
        QVERIFY2(findHexagram(cast), qPrintable(cast));
        // The order must match kContextKinds, nuclear, opposite, inverse, because the loop below
        // uses one index for both. XOR with 63 flips all six lines.
        const int expected[] = {nuclearBits(bits), bits ^ 63, inverseBits(bits)};
        QCOMPARE(nuclearPattern(cast), patternOfBits(expected[0]));
        QCOMPARE(oppositePattern(cast), patternOfBits(expected[1]));
        QCOMPARE(inversePattern(cast), patternOfBits(expected[2]));
        for (int place = 1; place <= 6; ++place)
            QCOMPARE(patternLineIsYang(cast, place), bool((bits >> (place - 1)) & 1));

        const QList<ContextHexagram> context = contextHexagrams(cast);
        // QCOMPARE leaves the function on failure, so the indexing below is reached only with
        // three entries.
        QCOMPARE(context.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const ContextHexagram &hexagram = context[i];
            QCOMPARE(hexagram.kind, kContextKinds[static_cast<size_t>(i)]);
            QCOMPARE(hexagram.pattern, patternOfBits(expected[i]));
            QCOMPARE(hexagram.sameAsCast, expected[i] == bits);
            std::optional<ContextKind> sameAs;
            // A hexagram equal to the cast gets no sameAs, and otherwise the earliest equal one
            // wins. For bits 21 all three expected values are 42: the nuclear one repeats nothing,
            // and the opposite and the inverse both name the nuclear, not each other.
            for (int earlier = 0; earlier < i && expected[i] != bits && !sameAs; ++earlier) {
                if (expected[earlier] == expected[i])
                    sameAs = kContextKinds[static_cast<size_t>(earlier)];
            }
            QVERIFY2(hexagram.sameAs == sameAs, qPrintable(QStringLiteral("%1, context %2").arg(cast).arg(i)));
        }
    }
}

// Collects the same two sets twice, once by comparing patterns and once from the sameAsCast flags,
// so that a wrong flag is caught even where the pattern is right.
void TestReadingContext::selfInverseAndSelfNuclear()
{
    QSet<int> ownInverse, ownNuclear, flaggedInverse, flaggedNuclear;
    for (const Hexagram &row : hexagramTable()) {
        const int number = titleNumber(row.title);
        if (inversePattern(row.pattern) == row.pattern)
            ownInverse.insert(number);
        if (nuclearPattern(row.pattern) == row.pattern)
            ownNuclear.insert(number);
        const QList<ContextHexagram> context = contextHexagrams(row.pattern);
        if (context[0].sameAsCast)
            flaggedNuclear.insert(number);
        if (context[2].sameAsCast)
            flaggedInverse.insert(number);
        QVERIFY2(!context[1].sameAsCast, "no hexagram is its own opposite");
    }
    QCOMPARE(ownInverse, (QSet<int>{1, 2, 27, 28, 29, 30, 61, 62}));
    // Being one's own nuclear hexagram forces each line to equal its neighbour, so only all yang
    // and all yin remain.
    QCOMPARE(ownNuclear, (QSet<int>{1, 2}));
    QCOMPARE(flaggedInverse, ownInverse);
    QCOMPARE(flaggedNuclear, ownNuclear);
}

void TestReadingContext::knownContexts_data()
{
    // By the traditional numbers; "same as" names the earlier context
    // hexagram it repeats, "cast" the cast hexagram itself.
    QTest::addColumn<int>("cast");
    QTest::addColumn<QList<int>>("numbers"); // nuclear, opposite, inverse
    QTest::addColumn<QStringList>("repeats");
    // The inverse equals both the cast and the nuclear hexagram here; "cast" is expected because
    // sameness with the cast takes precedence.
    QTest::newRow("1 is its own nuclear and inverse") << 1 << QList<int>{1, 2, 1} << QStringList{"cast", "", "cast"};
    QTest::newRow("2 likewise") << 2 << QList<int>{2, 1, 2} << QStringList{"cast", "", "cast"};
    QTest::newRow("3 all different") << 3 << QList<int>{23, 50, 4} << QStringList{"", "", ""};
    // Three yang lines below three yin are bits 7. The nuclear value is 3 + 8 = 11, hexagram 54,
    // while flipping and turning over both give 56, hexagram 12.
    QTest::newRow("11 opposite and inverse are 12") << 11 << QList<int>{54, 12, 12} << QStringList{"", "", "opposite"};
    QTest::newRow("17 opposite and inverse are 18") << 17 << QList<int>{53, 18, 18} << QStringList{"", "", "opposite"};
    QTest::newRow("27 its own inverse") << 27 << QList<int>{2, 28, 27} << QStringList{"", "", "cast"};
    QTest::newRow("29 its own inverse") << 29 << QList<int>{27, 30, 29} << QStringList{"", "", "cast"};
    QTest::newRow("44 nuclear 1") << 44 << QList<int>{1, 24, 43} << QStringList{"", "", ""};
    QTest::newRow("63 all three are 64") << 63 << QList<int>{64, 64, 64} << QStringList{"", "nuclear", "nuclear"};
}

void TestReadingContext::knownContexts()
{
    // The names fetched here must match the column names in the data slot, and the types must
    // match too.
    QFETCH(int, cast);
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, repeats);
    const QList<ContextHexagram> context = contextHexagrams(patternOfNumber(cast));
    QCOMPARE(context.size(), 3);
    QList<int> found;
    QStringList foundRepeats;
    // Reduces each entry to a number and a word, so a failing row reports readable values. The
    // cast flag is tested first, as it outranks any repeat among the three.
    for (const ContextHexagram &hexagram : context) {
        found.append(numberOf(hexagram.pattern));
        if (hexagram.sameAsCast)
            foundRepeats.append(QStringLiteral("cast"));
        else if (hexagram.sameAs == ContextKind::Nuclear)
            foundRepeats.append(QStringLiteral("nuclear"));
        else if (hexagram.sameAs == ContextKind::Opposite)
            foundRepeats.append(QStringLiteral("opposite"));
        else
            foundRepeats.append(hexagram.sameAs ? QStringLiteral("inverse") : QString());
    }
    QCOMPARE(found, numbers);
    // An entry without a repeat adds a null QString, which compares equal to the empty string in
    // the rows.
    QCOMPARE(foundRepeats, repeats);
}

void TestReadingContext::noContextOutsideAPattern_data()
{
    QTest::addColumn<QString>("pattern");
    // The rows break the length in both directions, then the alphabet at the right length: six
    // characters are not enough unless each is 0 or 1.
    QTest::newRow("empty") << "";
    QTest::newRow("five digits") << "11111";
    QTest::newRow("seven digits") << "1111110";
    QTest::newRow("another digit") << "111211";
    QTest::newRow("letters") << "abcdef";
}

void TestReadingContext::noContextOutsideAPattern()
{
    QFETCH(QString, pattern);
    QCOMPARE(nuclearPattern(pattern), QString());
    QCOMPARE(oppositePattern(pattern), QString());
    QCOMPARE(inversePattern(pattern), QString());
    QVERIFY(contextHexagrams(pattern).isEmpty());
    // Places 0 and 7 lie just outside the six lines. A false result is also what a yin line gives,
    // so it cannot by itself tell a caller that the pattern was invalid.
    for (int place = 0; place <= 7; ++place)
        QVERIFY(!patternLineIsYang(pattern, place));
}

void TestReadingContext::contextNotes()
{
    QSet<QString> notes;
    for (ContextKind kind : kContextKinds) {
        const QString note = contextHexagramNote(kind);
        QVERIFY(note.endsWith(QLatin1Char('.')));
        notes.insert(note);
    }
    // A set drops duplicates, so a size of three means that no two kinds share a note.
    QCOMPARE(notes.size(), 3);
    QVERIFY(contextHexagramNote(ContextKind::Nuclear).contains(QStringLiteral("middle lines")));
}

// Values run from the bottom line up; 6 and 9 are changing yin and yang, 7 and 8 are still. The
// expected texts are in order of weighing, in the wording of describe.
void TestReadingContext::zhuXiRules_data()
{
    QTest::addColumn<LineValues>("cast");
    QTest::addColumn<int>("changing");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("none: the cast judgement") << lines({7, 8, 7, 8, 7, 8}) << 0 << QStringList{"cast judgement"};
    QTest::newRow("one: that line") << lines({7, 7, 9, 8, 8, 8}) << 1 << QStringList{"cast line 3"};
    QTest::newRow("one at the top") << lines({8, 8, 8, 8, 8, 6}) << 1 << QStringList{"cast line 6"};
    QTest::newRow("two: the upper first")
        << lines({6, 7, 8, 9, 7, 8}) << 2 << QStringList{"cast line 4", "cast line 1"};
    QTest::newRow("two side by side") << lines({7, 7, 7, 7, 6, 9}) << 2 << QStringList{"cast line 6", "cast line 5"};
    QTest::newRow("three: both judgements, the cast first")
        << lines({6, 9, 6, 7, 7, 7}) << 3 << QStringList{"cast judgement", "relating judgement"};
    QTest::newRow("four: the relating hexagram's still lines, the lower first")
        << lines({6, 9, 7, 6, 8, 9}) << 4 << QStringList{"relating line 3", "relating line 5"};
    QTest::newRow("four, still lines at the ends")
        << lines({7, 9, 6, 6, 9, 8}) << 4 << QStringList{"relating line 1", "relating line 6"};
    QTest::newRow("five: the one still line") << lines({9, 9, 9, 9, 8, 9}) << 5 << QStringList{"relating line 5"};
    QTest::newRow("five, the still line at the bottom")
        << lines({7, 6, 6, 6, 6, 6}) << 5 << QStringList{"relating line 1"};
    QTest::newRow("six on 63: the relating judgement")
        << lines({9, 6, 9, 6, 9, 6}) << 6 << QStringList{"relating judgement"};
    // Six changing lines do not suffice for the all-lines statement: the yin line at the top makes
    // this a different hexagram from 1, so the relating judgement is expected.
    QTest::newRow("six, all yang but one") << lines({9, 9, 9, 9, 9, 6}) << 6 << QStringList{"relating judgement"};
    QTest::newRow("six on 1: the statement for all lines")
        << lines({9, 9, 9, 9, 9, 9}) << 6 << QStringList{"all lines"};
    QTest::newRow("six on 2: the statement for all lines")
        << lines({6, 6, 6, 6, 6, 6}) << 6 << QStringList{"all lines"};
}

void TestReadingContext::zhuXiRules()
{
    QFETCH(LineValues, cast);
    QFETCH(int, changing);
    QFETCH(QStringList, texts);
    const std::optional<LinesToWeigh> weigh = zhuXiLinesToWeigh(cast);
    // Must come before the dereferences below, since an empty optional stands for a cast without a
    // rule.
    QVERIFY(weigh);
    QCOMPARE(weigh->changing, changing);
    QCOMPARE(describe(weigh->texts), texts);
    QCOMPARE(weigh->castPattern, castPattern(cast, false));
    // Without changing lines the cast becomes no other hexagram, so the relating pattern is
    // expected to be empty and not a copy of the cast pattern.
    QCOMPARE(weigh->relatingPattern, changing == 0 ? QString() : castPattern(cast, true));
    // The reason names the count in words ("With three lines changing, ...").
    const char *counts[] = {"no line",    "one line",   "two lines",    "three lines",
                            "four lines", "five lines", "all six lines"};
    // The index stays within the seven entries because the rows hold counts from 0 to 6.
    QVERIFY2(weigh->reason.startsWith(QStringLiteral("With ") + QLatin1String(counts[changing])),
             qPrintable(weigh->reason));
    if (changing == 3) {
        QCOMPARE(weigh->reason, QStringLiteral("With three lines changing, the two judgements speak together: "
                                               "the cast hexagram's first, then the one it becomes."));
    }
}

void TestReadingContext::allLinesStatementOnlyWhereTheClassicHasOne()
{
    // Every cast of 6 to 9: the all-lines statement is weighed exactly where
    // all six lines change in a hexagram whose lines carry such a statement,
    // and each reason is kept for its own case.
    QSet<QString> reasons;
    int allLines = 0;
    // Two bits of the code choose each line's value, 6 plus 0 to 3, so 4 to the sixth power, 4096,
    // covers every complete cast. Code 0 is six sixes and code 4095 is six nines.
    for (int code = 0; code < 4096; ++code) {
        LineValues cast{};
        for (int i = 0; i < 6; ++i)
            cast[static_cast<size_t>(i)] = static_cast<qint16>(6 + ((code >> (2 * i)) & 3));
        const std::optional<LinesToWeigh> weigh = zhuXiLinesToWeigh(cast);
        QVERIFY(weigh && !weigh->texts.isEmpty());
        const LineStatements *statements = findLineStatements(weigh->castPattern);
        QVERIFY(statements);
        // The expectation is drawn from the line texts themselves and not from hexagram numbers;
        // the count after the loop then pins how many casts qualify.
        const bool expected = weigh->changing == 6 && !statements->allLines.isEmpty();
        const bool picked = weigh->texts.first().kind == WeighedText::AllLinesStatement;
        QCOMPARE(picked, expected);
        allLines += picked;
        reasons.insert(weigh->reason);
    }
    // One cast of all nines and one of all sixes.
    QCOMPARE(allLines, 2);
    // Eight distinct texts over 4096 casts also means that a reason may depend on the count but
    // not on which lines change; naming a place in it would break this check.
    QCOMPARE(reasons.size(), 8); // one a count, and the all-lines case
}

void TestReadingContext::noRuleForAnIncompleteCast_data()
{
    // A line at 0 counts as not cast, and a single value outside 6 to 9 is enough to refuse the
    // whole cast.
    QTest::addColumn<LineValues>("cast");
    QTest::newRow("nothing cast") << LineValues{};
    QTest::newRow("the top line missing") << lines({7, 7, 7, 7, 7, 0});
    QTest::newRow("a value above 9") << lines({7, 7, 10, 7, 7, 7});
    QTest::newRow("a value below 6") << lines({5, 7, 7, 7, 7, 7});
}

void TestReadingContext::noRuleForAnIncompleteCast()
{
    QFETCH(LineValues, cast);
    QVERIFY(!zhuXiLinesToWeigh(cast));
}

// Yin lines are called six and yang lines nine; the bottom and top places have wordings of their
// own, and a place outside 1 to 6 gives an empty name.
void TestReadingContext::traditionalLineNames_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("yang");
    QTest::addColumn<QString>("name");
    QTest::newRow("yin at the bottom") << 1 << false << "Six at the beginning";
    QTest::newRow("yang at the bottom") << 1 << true << "Nine at the beginning";
    QTest::newRow("yin second") << 2 << false << "Six in the second place";
    QTest::newRow("yang second") << 2 << true << "Nine in the second place";
    QTest::newRow("yin third") << 3 << false << "Six in the third place";
    QTest::newRow("yang fourth") << 4 << true << "Nine in the fourth place";
    QTest::newRow("yin fifth") << 5 << false << "Six in the fifth place";
    QTest::newRow("yang fifth") << 5 << true << "Nine in the fifth place";
    QTest::newRow("yin at the top") << 6 << false << "Six at the top";
    QTest::newRow("yang at the top") << 6 << true << "Nine at the top";
    QTest::newRow("no place 0") << 0 << true << "";
    QTest::newRow("no place 7") << 7 << false << "";
}

void TestReadingContext::traditionalLineNames()
{
    QFETCH(int, place);
    QFETCH(bool, yang);
    QFETCH(QString, name);
    QCOMPARE(traditionalLineName(place, yang), name);
}

// Supplies main with a QCoreApplication, so no display is needed. The moc include after it is
// required because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestReadingContext)
#include "tst_readingcontext.moc"
