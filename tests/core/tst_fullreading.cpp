#include "FullReadingPlan.h"
#include "HexagramNames.h"
#include "HexagramTable.h"
#include "LineTexts.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace hexaloom::core;

// What a full reading shows: which statements the rule picks for a cast, the
// line statements themselves, and the Chinese names.

namespace {

LineValues lines(std::initializer_list<int> values)
{
    LineValues result{};
    int i = 0;
    for (int v : values)
        result[static_cast<size_t>(i++)] = static_cast<qint16>(v);
    return result;
}

// A place in the lines file, for messages: "41 line 2" or "1 all lines".
QString where(const QString &pattern, int line)
{
    const Hexagram *row = findHexagram(pattern);
    const QString number = row ? QString::number(titleNumber(row->title)) : pattern;
    return line == 0 ? number + QStringLiteral(" all lines") : QStringLiteral("%1 line %2").arg(number).arg(line);
}

} // namespace

class TestFullReading : public QObject {
    Q_OBJECT

private slots:
    void plan_data();
    void plan();
    void noPlanForAnIncompleteCast_data();
    void noPlanForAnIncompleteCast();
    void changingLineHeading_data();
    void changingLineHeading();
    void linesFileParsedWhole();
    void linesParserKeepsWholeBlocks();
    void trigramNames();
    void hexagramNames();
    void namesParserSkipsBrokenRows();
};

void TestFullReading::plan_data()
{
    QTest::addColumn<LineValues>("cast");
    QTest::addColumn<QString>("castPattern");
    QTest::addColumn<QList<int>>("changing");
    QTest::addColumn<bool>("allLines");
    QTest::addColumn<QString>("relating");

    // Lines from the bottom: 7 yang, 8 yin, 9 yang turning yin, 6 yin turning yang.
    QTest::newRow("no change: 17 alone") << lines({7, 8, 8, 7, 7, 8}) << "001011" << QList<int>{} << false << "";
    QTest::newRow("one change: 24 becomes 2")
        << lines({9, 8, 8, 8, 8, 8}) << "001000" << QList<int>{1} << false << "000000";
    QTest::newRow("one change at the top: 2 becomes 23")
        << lines({8, 8, 8, 8, 8, 6}) << "000000" << QList<int>{6} << false << "000100";
    QTest::newRow("two changes: 41 becomes 42")
        << lines({7, 9, 8, 8, 6, 7}) << "011100" << QList<int>{2, 5} << false << "001110";
    QTest::newRow("five changes in 1: no all-lines statement")
        << lines({9, 9, 9, 9, 9, 7}) << "111111" << QList<int>{1, 2, 3, 4, 5} << false << "000100";
    QTest::newRow("all six in 1: becomes 2 with its all-lines statement")
        << lines({9, 9, 9, 9, 9, 9}) << "111111" << QList<int>{1, 2, 3, 4, 5, 6} << true << "000000";
    QTest::newRow("all six in 2: becomes 1 with its all-lines statement")
        << lines({6, 6, 6, 6, 6, 6}) << "000000" << QList<int>{1, 2, 3, 4, 5, 6} << true << "111111";
    QTest::newRow("all six elsewhere: 63 becomes 64, no all-lines statement")
        << lines({9, 6, 9, 6, 9, 6}) << "101010" << QList<int>{1, 2, 3, 4, 5, 6} << false << "010101";
}

void TestFullReading::plan()
{
    QFETCH(LineValues, cast);
    QFETCH(QString, castPattern);
    QFETCH(QList<int>, changing);
    QFETCH(bool, allLines);
    QFETCH(QString, relating);

    const std::optional<FullReadingPlan> plan = planFullReading(cast);
    QVERIFY(plan);
    QCOMPARE(plan->castPattern, castPattern);
    QCOMPARE(plan->relatingPattern, relating);
    QVERIFY(findHexagram(plan->castPattern));
    QCOMPARE(findHexagram(plan->relatingPattern) != nullptr, !relating.isEmpty());

    // The statements are those of the hexagram as cast, not of the one it becomes.
    const LineStatements *block = findLineStatements(castPattern);
    QVERIFY(block);
    QList<int> places;
    for (const ChangingLine &line : plan->changingLines) {
        places << line.place;
        QCOMPARE(line.value, int(cast[static_cast<size_t>(line.place - 1)]));
        QVERIFY(!line.statement.isEmpty());
        QCOMPARE(line.statement, block->lines[static_cast<size_t>(line.place - 1)]);
    }
    QCOMPARE(places, changing);
    QCOMPARE(!plan->allLinesStatement.isEmpty(), allLines);
    if (allLines)
        QCOMPARE(plan->allLinesStatement, block->allLines);
}

void TestFullReading::noPlanForAnIncompleteCast_data()
{
    QTest::addColumn<LineValues>("cast");
    QTest::newRow("nothing cast") << LineValues{};
    QTest::newRow("five lines cast") << lines({7, 8, 9, 6, 7});
    QTest::newRow("a value below 6") << lines({7, 8, 5, 7, 8, 7});
    QTest::newRow("a value above 9") << lines({7, 8, 7, 10, 8, 7});
}

void TestFullReading::noPlanForAnIncompleteCast()
{
    QFETCH(LineValues, cast);
    QVERIFY(!planFullReading(cast));
}

void TestFullReading::changingLineHeading_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("heading");
    QTest::newRow("a 6 in the second place") << 2 << 6 << "Line 2: yin, changing to yang";
    QTest::newRow("a 9 at the top") << 6 << 9 << "Line 6: yang, changing to yin";
}

void TestFullReading::changingLineHeading()
{
    QFETCH(int, place);
    QFETCH(int, value);
    QFETCH(QString, heading);
    ChangingLine line;
    line.place = place;
    line.value = value;
    QCOMPARE(hexaloom::core::changingLineHeading(line), heading);
}

void TestFullReading::linesFileParsedWhole()
{
    const QList<LineStatements> &table = lineTable();
    const QList<Hexagram> &hexagrams = hexagramTable();
    QCOMPARE(table.size(), 64);
    QCOMPARE(hexagrams.size(), 64);
    QSet<QString> statements;
    int count = 0;
    for (int i = 0; i < 64; ++i) {
        const LineStatements &block = table.at(i);
        // One block per hexagram, in the hexagram table's order.
        QCOMPARE(block.pattern, hexagrams.at(i).pattern);
        const bool firstTwo = block.pattern == QStringLiteral("111111") || block.pattern == QStringLiteral("000000");
        QVERIFY2(block.allLines.isEmpty() != firstTwo, qPrintable(where(block.pattern, 0)));
        QList<QStringList> all(block.lines.begin(), block.lines.end());
        if (firstTwo)
            all << block.allLines;
        for (int s = 0; s < all.size(); ++s) {
            const QStringList &statement = all.at(s);
            const QString place = where(block.pattern, s < 6 ? s + 1 : 0);
            QVERIFY2(statement.size() >= 1 && statement.size() <= 4, qPrintable(place));
            for (const QString &line : statement) {
                QVERIFY2(line.size() <= 70, qPrintable(place + ": " + line));
                QVERIFY2(!line.isEmpty() && line == line.trimmed(), qPrintable(place + ": " + line));
                for (QChar c : line)
                    QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7f, qPrintable(place + ": " + line));
            }
            // No statement stands in for another.
            const QString text = statement.join(QLatin1Char(' '));
            QVERIFY2(!statements.contains(text), qPrintable(place + " repeats: " + text));
            statements.insert(text);
            ++count;
        }
    }
    QCOMPARE(count, 64 * 6 + 2);
}

void TestFullReading::linesParserKeepsWholeBlocks()
{
    // Comments, blank lines and both line ends are taken; a statement may have
    // several lines; an unknown section's lines are dropped; a block that
    // lacks a statement is left out.
    QString text = QStringLiteral("# comment\r\n=== 111111\r\n");
    for (int n = 1; n <= 6; ++n)
        text += QStringLiteral("line %1:\r\nfirst of %1.\r\n\r\n").arg(n);
    text += QStringLiteral("line 6:\nmore of 6.\nline 7:\nlost.\nall lines:\nall of them.\n");
    text += QStringLiteral("=== 000000\nline 1:\nonly one.\n");
    const QList<LineStatements> blocks = parseLineTexts(text);
    QCOMPARE(blocks.size(), 1);
    const LineStatements &block = blocks.first();
    QCOMPARE(block.pattern, QStringLiteral("111111"));
    QCOMPARE(block.lines[0], QStringList{"first of 1."});
    QCOMPARE(block.lines[5], (QStringList{"first of 6.", "more of 6."}));
    QCOMPARE(block.allLines, QStringList{"all of them."});
    QVERIFY(parseLineTexts(QStringLiteral("line 1:\nno block.\n")).isEmpty());
}

void TestFullReading::trigramNames()
{
    const QList<TrigramName> &trigrams = nameTable().trigrams;
    const QStringList codes{"111", "000", "001", "010", "100", "110", "101", "011"};
    const QStringList english{"Heaven", "Earth", "Thunder", "Water", "Mountain", "Wind", "Fire", "Lake"};
    QCOMPARE(trigrams.size(), 8);
    QSet<QString> characters;
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(trigrams.at(i).code, codes.at(i));
        QCOMPARE(trigrams.at(i).english, english.at(i));
        QCOMPARE(trigrams.at(i).characters.size(), 1);
        characters.insert(trigrams.at(i).characters);
        QCOMPARE(findTrigramName(codes.at(i)), &trigrams.at(i));
    }
    QCOMPARE(characters.size(), 8);
    QVERIFY(!findTrigramName(QStringLiteral("11")));
}

void TestFullReading::hexagramNames()
{
    // Each pinyin syllable carries its tone mark.
    static const QRegularExpression toned(QStringLiteral("^[A-Z][a-z]*[āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ][a-z]*$"));
    const QList<HexagramName> &names = nameTable().hexagrams;
    const QList<Hexagram> &hexagrams = hexagramTable();
    QCOMPARE(names.size(), 64);
    QSet<QString> characters, english;
    QSet<int> numbers;
    for (int i = 0; i < 64; ++i) {
        const HexagramName &name = names.at(i);
        const Hexagram &row = hexagrams.at(i);
        const QString place = name.pattern + QStringLiteral(" ") + name.characters;
        // Each pattern once, in the hexagram table's order, with its number and the
        // English name that ends its title.
        QCOMPARE(name.pattern, row.pattern);
        QCOMPARE(findHexagramName(row.pattern), &name);
        QCOMPARE(name.number, titleNumber(row.title));
        QCOMPARE(findHexagramNumber(name.number), &name);
        QVERIFY2(row.title.endsWith(QLatin1Char(' ') + name.english), qPrintable(place));
        // The lower trigram's code is the first three digits of the pattern.
        const TrigramName *lower = findTrigramName(name.pattern.left(3));
        const TrigramName *upper = findTrigramName(name.pattern.mid(3));
        QVERIFY2(lower && upper, qPrintable(place));
        QCOMPARE(name.lower, lower->english);
        QCOMPARE(name.upper, upper->english);
        // A doubled trigram's hexagram bears the trigram's name.
        if (lower == upper)
            QCOMPARE(name.characters, lower->characters);
        // Chinese characters, one syllable of pinyin each.
        QVERIFY2(name.characters.size() == 1 || name.characters.size() == 2, qPrintable(place));
        for (QChar c : name.characters)
            QVERIFY2(c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff, qPrintable(place));
        const QStringList syllables = name.pinyin.split(QLatin1Char(' '));
        QCOMPARE(syllables.size(), name.characters.size());
        for (const QString &syllable : syllables)
            QVERIFY2(toned.match(syllable).hasMatch(), qPrintable(place + ": " + name.pinyin));
        characters.insert(name.characters);
        english.insert(name.english);
        numbers.insert(name.number);
    }
    QCOMPARE(characters.size(), 64);
    QCOMPARE(english.size(), 64);
    QCOMPARE(numbers.size(), 64);
    QVERIFY(!findHexagramName(QStringLiteral("11111")));

    // The one form shown: the table's titles give "Sun" to both 41 and 57, the names do not.
    QCOMPARE(hexagramDisplayName(41), QStringLiteral("41 損 Sǔn, Decrease"));
    QCOMPARE(hexagramDisplayName(57), QStringLiteral("57 巽 Xùn, The Gentle (The Penetrating, Wind)"));
    QCOMPARE(hexagramDisplayName(63), QStringLiteral("63 既濟 Jì Jì, After Completion"));
    for (int beyond : {0, -1, 65})
        QVERIFY(hexagramDisplayName(beyond).isEmpty());
}

void TestFullReading::namesParserSkipsBrokenRows()
{
    const NameTable table =
        parseNames(QStringLiteral("# comment\n"
                                  "trigram: 111 | heaven | 乾 | Qián\n"
                                  "trigram: 000 | earth | 坤\n"
                                  "hexagram: 111111 | 1 | heaven | heaven | 乾 | Qián | The Creative\n"
                                  "hexagram: 000000 | two | earth | earth | 坤 | Kūn | The Receptive\n"
                                  "hexagram: 000000 | 2 | earth | earth | 坤 | Kūn\n"
                                  "something else: 1 | 2 | 3 | 4\n"));
    QCOMPARE(table.trigrams.size(), 1);
    QCOMPARE(table.trigrams.first().pinyin, QStringLiteral("Qián"));
    QCOMPARE(table.hexagrams.size(), 1);
    QCOMPARE(table.hexagrams.first().number, 1);
    QCOMPARE(table.hexagrams.first().english, QStringLiteral("The Creative"));
}

QTEST_GUILESS_MAIN(TestFullReading)
#include "tst_fullreading.moc"
