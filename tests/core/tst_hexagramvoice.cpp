#include "HexagramTable.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace hexaloom::core;

// The hexagram texts speak with one voice: each formula of the classic has one
// wording (data/README.md), every line reads whole, and each image shows its
// two trigrams.

namespace {

// The hexagram's number in the traditional sequence, from the title.
int number(const Hexagram &row)
{
    return row.title.section(QLatin1Char(' '), 0, 0).toInt();
}

// A phrase as whole words, case-insensitive; a trailing '*' lets the last word
// take any ending ("steadfast*" finds "steadfastness" and "steadfastly").
QRegularExpression phrase(QString words)
{
    const bool stem = words.endsWith(QLatin1Char('*'));
    if (stem)
        words.chop(1);
    return QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(words) +
                                  (stem ? QStringLiteral("\\w*") : QStringLiteral("\\b")),
                              QRegularExpression::CaseInsensitiveOption);
}

QString joined(const QStringList &lines)
{
    return lines.join(QLatin1Char(' '));
}

// A formula's own sentence, standing alone: at the start of the text or after
// the end of another sentence, with exactly this wording and capitalisation.
QRegularExpression sentence(const QString &wording)
{
    return QRegularExpression(QStringLiteral("(?:^|(?<=[.!?] ))") + QRegularExpression::escape(wording));
}

QList<int> allBut(std::initializer_list<int> excluded)
{
    QList<int> result;
    for (int n = 1; n <= 64; ++n) {
        if (std::find(excluded.begin(), excluded.end(), n) == excluded.end())
            result.append(n);
    }
    return result;
}

} // namespace

class TestHexagramVoice : public QObject {
    Q_OBJECT

private slots:
    void formulaFollowsTheClassic_data();
    void formulaFollowsTheClassic();
    void formulaSentence_data();
    void formulaSentence();
    void formulaOnlyInItsSentence_data();
    void formulaOnlyInItsSentence();
    void rejectedWordingIsAbsent_data();
    void rejectedWordingIsAbsent();
    void linesEndAtAPause();
    void everyLineCarriesAThought();
    void imageShowsBothTrigrams();
};

void TestHexagramVoice::formulaFollowsTheClassic_data()
{
    // Each row: our one wording of a formula, the text it belongs in, and the
    // hexagrams whose Chinese text carries the formula. The wording must appear
    // in exactly those blocks, so a variant or a stray use shows at once.
    QTest::addColumn<QString>("wording");
    QTest::addColumn<bool>("inImage");
    QTest::addColumn<QList<int>>("hexagrams");

    auto judgement = [](const char *name, const char *wording, const QList<int> &hexagrams) {
        QTest::newRow(name) << QString::fromLatin1(wording) << false << hexagrams;
    };
    auto image = [](const char *name, const char *wording, const QList<int> &hexagrams) {
        QTest::newRow(name) << QString::fromLatin1(wording) << true << hexagrams;
    };

    judgement("zhen", "steadfast*", {1,  2,  3,  4,  5,  7,  8,  12, 13, 17, 19, 25, 26, 27, 30, 31, 32,
                                     33, 34, 36, 37, 39, 41, 45, 47, 49, 53, 56, 58, 59, 60, 61, 62, 63});
    judgement("ji", "good fortune",
              {2, 5, 6, 7, 8, 11, 26, 27, 30, 31, 38, 39, 40, 41, 45, 46, 47, 50, 53, 56, 61, 62, 63});
    judgement("yuan ji", "supreme good fortune", {41, 50});
    judgement("da ji", "great good fortune", {62});
    judgement("xiong", "misfortune", {6, 8, 19, 48, 54});
    judgement("da ren", "great person", {6, 39, 45, 46, 47, 57});
    judgement("jun zi in the judgement", "the wise person", {2, 12, 13, 15});

    image("jun zi", "the wise person", allBut({8, 11, 16, 20, 21, 23, 24, 25, 30, 44, 59}));
    image("xian wang", "the rulers of old", {8, 16, 20, 21, 24, 25, 59});
    image("hou", "the ruler", {11, 24, 44});
    image("da ren in the image", "the great person", {30});
    image("shang", "those above", {23});
    image("xiao ren", "small-minded people", {33});
    // The images advise; they give no verdicts.
    image("no good fortune in an image", "fortune", {});
    image("no misfortune in an image", "misfortune", {});
    image("no success in an image", "success", {});
    image("no blame in an image", "blame", {});
    image("no steadfastness in an image", "steadfast*", {});
    image("nothing pays in an image", "pays", {});
}

void TestHexagramVoice::formulaFollowsTheClassic()
{
    QFETCH(QString, wording);
    QFETCH(bool, inImage);
    QFETCH(QList<int>, hexagrams);

    const QList<Hexagram> &table = hexagramTable();
    QCOMPARE(table.size(), 64);
    const QRegularExpression re = phrase(wording);
    const QSet<int> expected(hexagrams.begin(), hexagrams.end());
    QStringList wrong;
    for (const Hexagram &row : table) {
        const bool found = joined(inImage ? row.image : row.judgement).contains(re);
        if (found != expected.contains(number(row)))
            wrong << QStringLiteral("%1 (%2)").arg(number(row)).arg(found ? "has it" : "lacks it");
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

void TestHexagramVoice::formulaSentence_data()
{
    // Where the classic has a formula standing alone, the judgement has our
    // sentence for it, word for word: each row lists the hexagrams whose Chinese
    // text carries the formula on its own, a number once for each time it does.
    QTest::addColumn<QString>("wording");
    QTest::addColumn<QList<int>>("hexagrams");

    auto row = [](const char *name, const char *wording, const QList<int> &hexagrams) {
        QTest::newRow(name) << QString::fromLatin1(wording) << hexagrams;
    };
    row("yuan heng", "Supreme success.", {1, 2, 3, 14, 17, 18, 19, 25, 46, 49});
    row("heng", "Success.",
        {4, 9, 10, 11, 13, 15, 21, 22, 24, 28, 30, 31, 32, 33, 45, 45, 47, 50, 51, 55, 58, 59, 60, 62, 64});
    row("xiao heng", "Small success.", {56, 57, 63});
    row("li zhen", "It pays to be steadfast.",
        {1, 3, 4, 17, 19, 25, 26, 30, 31, 32, 34, 45, 49, 53, 58, 59, 61, 62, 63});
    row("xiao li zhen", "It pays to be steadfast in small things.", {33});
    row("zhen ji", "Steadfastness brings good fortune.", {5, 27, 39, 56});
    row("xiao shi ji", "Good fortune in small things.", {38});
    row("wu jiu", "No blame.", {7, 8, 17, 24, 32, 41, 47, 52});
    row("hui wang", "Regret vanishes.", {49});
    row("li you you wang", "It pays to have somewhere to go.", {24, 28, 32, 41, 42, 43, 45, 57});
    row("bu li you you wang", "It does not pay to have somewhere to go.", {23, 25});
    row("wu you li", "Nothing pays.", {54, 64});
    row("li she da chuan", "It pays to cross the great water.", {5, 13, 18, 26, 42, 59, 61});
    row("bu li she da chuan", "It does not pay to cross the great water.", {6});
    row("li jian da ren", "It pays to see the great person.", {6, 39, 45, 57});
    row("li jian hou", "It pays to establish leaders.", {3, 16});
    row("wang jia you miao", "The king goes to the temple.", {45, 59});
    row("li xi nan", "It pays to go southwest.", {39, 40});
    row("wu xu, wu you", "Do not worry.", {46, 55});
}

void TestHexagramVoice::formulaSentence()
{
    QFETCH(QString, wording);
    QFETCH(QList<int>, hexagrams);

    QCOMPARE(hexagramTable().size(), 64);
    const QRegularExpression re = sentence(wording);
    QHash<int, int> expected;
    for (int n : hexagrams)
        ++expected[n];
    QStringList wrong;
    for (const Hexagram &row : hexagramTable()) {
        const int found = int(joined(row.judgement).count(re));
        if (found != expected.value(number(row)))
            wrong
                << QStringLiteral("%1 (%2 times, not %3)").arg(number(row)).arg(found).arg(expected.value(number(row)));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

void TestHexagramVoice::formulaOnlyInItsSentence_data()
{
    // A formula's words outside its own sentences: only where the classic joins
    // the formula to its subject ("bright success", "steadfast like a mare").
    // Anywhere else they would be a second rendering ("opens the way to
    // success", "there is no blame").
    QTest::addColumn<QString>("words");
    QTest::addColumn<QStringList>("sentences");
    QTest::addColumn<QList<int>>("joins");

    QTest::newRow("success") << "success" << QStringList{"Supreme success.", "Success.", "Small success."}
                             << QList<int>{5, 29};
    QTest::newRow("no blame") << "no blame" << QStringList{"No blame."} << QList<int>{};
    QTest::newRow("it pays to be steadfast")
        << "it pays to be steadfast"
        << QStringList{"It pays to be steadfast.", "It pays to be steadfast in small things."} << QList<int>{2, 36};
    QTest::newRow("steadfastness brings good fortune")
        << "steadfastness brings good fortune" << QStringList{"Steadfastness brings good fortune."} << QList<int>{2};
    QTest::newRow("small things") << "small things"
                                  << QStringList{"It pays to be steadfast in small things.",
                                                 "Good fortune in small things."}
                                  << QList<int>{22, 62};
    QTest::newRow("somewhere to go") << "somewhere to go"
                                     << QStringList{"It pays to have somewhere to go.",
                                                    "It does not pay to have somewhere to go."}
                                     << QList<int>{2, 3, 22, 40};
    QTest::newRow("great water") << "great water"
                                 << QStringList{"It pays to cross the great water.",
                                                "It does not pay to cross the great water."}
                                 << QList<int>{};
    QTest::newRow("see the great person")
        << "see the great person" << QStringList{"It pays to see the great person."} << QList<int>{46};
    QTest::newRow("leaders") << "leaders" << QStringList{"It pays to establish leaders."} << QList<int>{};
    QTest::newRow("temple") << "temple" << QStringList{"The king goes to the temple."} << QList<int>{};
    QTest::newRow("southwest") << "southwest" << QStringList{"It pays to go southwest."} << QList<int>{2};
    QTest::newRow("nothing pays") << "nothing pays" << QStringList{"Nothing pays."} << QList<int>{};
    QTest::newRow("regret") << "regret" << QStringList{"Regret vanishes."} << QList<int>{};
    QTest::newRow("worry") << "worry" << QStringList{"Do not worry."} << QList<int>{};
}

void TestHexagramVoice::formulaOnlyInItsSentence()
{
    QFETCH(QString, words);
    QFETCH(QStringList, sentences);
    QFETCH(QList<int>, joins);

    QCOMPARE(hexagramTable().size(), 64);
    const QRegularExpression re = phrase(words);
    const QSet<int> expected(joins.begin(), joins.end());
    QStringList wrong;
    for (const Hexagram &row : hexagramTable()) {
        QString rest = joined(row.judgement);
        for (const QString &wording : sentences)
            rest.remove(sentence(wording));
        const bool found = rest.contains(re);
        if (found != expected.contains(number(row)))
            wrong << QStringLiteral("%1 (%2)").arg(number(row)).arg(found ? rest : QStringLiteral("not joined"));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

void TestHexagramVoice::rejectedWordingIsAbsent_data()
{
    QTest::addColumn<QString>("wording");

    const char *rejected[] = {
        // Other renderings of the formulas than the one we chose.
        "furthers",
        "furthering",
        "perseverance",
        "persevere",
        "persevering",
        "steadfastness is rewarded",
        "holding steadily",
        "firm and correct",
        "favourable",
        "favorable",
        "advantageous",
        "sublime success",
        "great success",
        "success shines through",
        "opens the way to success",
        "there will be success",
        "there is no blame",
        "no mistake",
        "no error",
        "without blame",
        "blameless",
        "remorse",
        "regret disappears",
        "good luck",
        "bad luck",
        "ill fortune",
        "auspicious",
        "inauspicious",
        "great river",
        "great stream",
        "feudal lords",
        "appoint helpers",
        "small matters",
        "confidence",
        // The stock figures, named without rank or gender.
        "superior man",
        "superior person",
        "noble one",
        "noble person",
        "gentleman",
        "great man",
        "the sage",
        "kings of old",
        "ancient kings",
        "former kings",
        "inferior",
        "petty men",
        // No gendered pronouns, and the reader is never addressed as "you".
        "he",
        "him",
        "his",
        "himself",
        "she",
        "her",
        "hers",
        "herself",
        "man",
        "men",
        "you",
        "your",
        "yours",
        "yourself",
        "one's",
        "oneself",
        // No archaisms, and none of the stock frames of a translation.
        "thus",
        "bides",
        "unlooked-for",
        "thee",
        "thou",
        "thy",
        "hath",
        "doth",
        "whither",
        "wherefore",
        "betimes",
        "be not",
        "fear not",
        "the image of",
        "the picture of",
    };
    for (const char *wording : rejected)
        QTest::newRow(wording) << QString::fromLatin1(wording);
}

void TestHexagramVoice::rejectedWordingIsAbsent()
{
    QFETCH(QString, wording);
    const QRegularExpression re = phrase(wording);
    for (const Hexagram &row : hexagramTable()) {
        for (const QString &line : row.judgement + row.image)
            QVERIFY2(!line.contains(re), qPrintable(row.pattern + QStringLiteral(": ") + line));
    }
}

void TestHexagramVoice::linesEndAtAPause()
{
    // The reading window shows each line as its own line, so a line must end
    // where a reader would pause: on punctuation, never on a word that leads
    // into the next one, never inside parentheses.
    static const QSet<QString> weak = {
        "the", "a", "an", "of", "and", "to", "in", "with", "for", "on", "by", "from", "or", "but", "that",
    };
    static const QRegularExpression lastWord(QStringLiteral("([A-Za-z']+)\\W*$"));
    QCOMPARE(hexagramTable().size(), 64);
    for (const Hexagram &row : hexagramTable()) {
        for (const QStringList &block : {row.judgement, row.image}) {
            for (const QString &line : block) {
                const QString where = row.pattern + QStringLiteral(": ") + line;
                QVERIFY2(QStringLiteral(".,;:?!").contains(line.back()), qPrintable(where));
                const QString word = lastWord.match(line).captured(1).toLower();
                QVERIFY2(!weak.contains(word), qPrintable(where));
                QVERIFY2(line.count(QLatin1Char('(')) == line.count(QLatin1Char(')')) &&
                             line.lastIndexOf(QLatin1Char('(')) <= line.lastIndexOf(QLatin1Char(')')),
                         qPrintable(where));
            }
            // A text ends on a full sentence.
            QVERIFY2(QStringLiteral(".?!").contains(block.last().back()),
                     qPrintable(row.pattern + ": " + block.last()));
        }
    }
}

void TestHexagramVoice::everyLineCarriesAThought()
{
    // Lines are cut where the thought allows, not to reach a count: a line that
    // ends on a comma holds a clause of its own ("if need be," or "unafraid,"
    // would not), and the next line is no second verb tacked on with "and"
    // ("The wise person curbs their anger, / and holds their cravings in check.").
    static const QRegularExpression word(QStringLiteral("[A-Za-z']+"));
    static const QRegularExpression tackedOn(QStringLiteral("^and\\b"), QRegularExpression::CaseInsensitiveOption);
    QCOMPARE(hexagramTable().size(), 64);
    for (const Hexagram &row : hexagramTable()) {
        for (const QStringList &block : {row.judgement, row.image}) {
            for (qsizetype i = 0; i < block.size(); ++i) {
                const QString &line = block.at(i);
                if (!line.endsWith(QLatin1Char(',')))
                    continue;
                const QString where = row.pattern + QStringLiteral(": ") + line;
                QVERIFY2(line.count(word) >= 5, qPrintable(where));
                if (i + 1 < block.size())
                    QVERIFY2(!block.at(i + 1).contains(tackedOn),
                             qPrintable(where + QStringLiteral(" / ") + block.at(i + 1)));
            }
        }
    }
}

void TestHexagramVoice::imageShowsBothTrigrams()
{
    // Each trigram's picture and the words that show it.
    const QHash<QString, QStringList> pictures = {
        {"111", {"heaven", "heavens", "sky"}},
        {"000", {"earth", "ground"}},
        {"001", {"thunder"}},
        {"010", {"water", "rain", "clouds", "spring"}},
        {"100", {"mountain"}},
        {"110", {"wind", "wood", "tree", "trees"}},
        {"101", {"fire", "flame", "flames", "light", "lightning", "sun", "brightness"}},
        {"011", {"lake"}},
    };
    QCOMPARE(hexagramTable().size(), 64);
    for (const Hexagram &row : hexagramTable()) {
        const QString image = joined(row.image);
        for (const QString &code : {row.pattern.left(3), row.pattern.mid(3)}) {
            QVERIFY2(pictures.contains(code), qPrintable(row.pattern));
            bool shown = false;
            for (const QString &word : pictures.value(code))
                shown = shown || image.contains(phrase(word));
            QVERIFY2(shown, qPrintable(QStringLiteral("%1 does not show %2: %3").arg(row.pattern, code, image)));
        }
    }
}

QTEST_GUILESS_MAIN(TestHexagramVoice)
#include "tst_hexagramvoice.moc"
