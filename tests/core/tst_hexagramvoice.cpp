#include "HexagramTable.h"
#include "LineTexts.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace hexaloom::core;

// The hexagram texts and the line statements speak with one voice: each
// formula of the classic has one wording (data/README.md), every line reads
// whole, and each image shows its two trigrams.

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

// Wordings the texts never use: other renderings of the formulas, stock
// figures, gendered pronouns, "you", archaisms.
QStringList rejectedWordings()
{
    return {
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
}

// Other renderings of the formulas that only the line statements have.
QStringList rejectedLineWordings()
{
    return {
        "peril*",       "perilous",     "dangerous",   "humiliat*",  "distress",     "repent*",
        "occasion for", "cause for",    "everything",  "do not act", "in the end",   "ultimately",
        "undertaking*", "abide*",       "good faith",  "truthful",   "trust*",       "gossip",
        "not the time", "no fault",     "adversity",   "tarry",      "hidden lines", "calamity",
        "injury",       "no beginning", "seventh day", "run after",  "little talk",
    };
}

// Every statement of the lines file by its place: "41.2" is line 2 of hexagram
// 41, "1.all" the all-lines statement of hexagram 1.
QMap<QString, QString> statementsByPlace()
{
    QMap<QString, QString> statements;
    for (const LineStatements &block : lineTable()) {
        const Hexagram *row = findHexagram(block.pattern);
        const int n = row ? number(*row) : 0;
        for (int i = 0; i < 6; ++i)
            statements.insert(QStringLiteral("%1.%2").arg(n).arg(i + 1), joined(block.lines[static_cast<size_t>(i)]));
        if (!block.allLines.isEmpty())
            statements.insert(QStringLiteral("%1.all").arg(n), joined(block.allLines));
    }
    return statements;
}

// Every text by its place: the statements as above, and "41.j" and "41.i"
// for the judgement and the image of hexagram 41.
QMap<QString, QString> textsByPlace()
{
    QMap<QString, QString> texts = statementsByPlace();
    for (const Hexagram &row : hexagramTable()) {
        texts.insert(QStringLiteral("%1.j").arg(number(row)), joined(row.judgement));
        texts.insert(QStringLiteral("%1.i").arg(number(row)), joined(row.image));
    }
    return texts;
}

// Ends where a reader would pause: on punctuation, never on a word that leads
// into the next line, never inside parentheses.
bool endsAtAPause(const QString &line)
{
    static const QSet<QString> weak = {
        "the", "a", "an", "of", "and", "to", "in", "with", "for", "on", "by", "from", "or", "but", "that",
    };
    static const QRegularExpression lastWord(QStringLiteral("([A-Za-z']+)\\W*$"));
    if (line.isEmpty() || !QStringLiteral(".,;:?!").contains(line.back()))
        return false;
    // After a full stop a sentence is over, whatever its last word.
    if (!QStringLiteral(".?!").contains(line.back()) && weak.contains(lastWord.match(line).captured(1).toLower()))
        return false;
    return line.count(QLatin1Char('(')) == line.count(QLatin1Char(')')) &&
           line.lastIndexOf(QLatin1Char('(')) <= line.lastIndexOf(QLatin1Char(')'));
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
    void lineFormulaFollowsTheClassic_data();
    void lineFormulaFollowsTheClassic();
    void rejectedWordingIsAbsentFromTheLines_data();
    void rejectedWordingIsAbsentFromTheLines();
    void lineStatementsEndAtAPause();
    void wordingAcrossTheTexts_data();
    void wordingAcrossTheTexts();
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

    for (const QString &wording : rejectedWordings())
        QTest::newRow(qPrintable(wording)) << wording;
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

void TestHexagramVoice::lineFormulaFollowsTheClassic_data()
{
    // Each row: our one wording of a formula of the line statements and the
    // places whose Chinese statement carries the formula ("41.2": hexagram 41,
    // line 2). The wording must appear in exactly those statements.
    QTest::addColumn<QString>("wording");
    QTest::addColumn<QStringList>("places");

    auto line = [](const char *name, const char *wording, const char *places) {
        QTest::newRow(name) << QString::fromLatin1(wording)
                            << QString::fromLatin1(places).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };

    line("ji", "good fortune",
         "1.all 2.5 3.4 3.5 4.2 4.5 5.2 5.5 5.6 6.1 6.3 6.4 6.5 7.2 8.1 8.2 8.4 8.5 9.1 9.2 10.2 10.4 10.6 11.1 11.5 "
         "12.1 12.2 12.5 13.4 14.5 14.6 15.1 15.2 15.3 16.2 17.1 17.5 18.1 19.1 19.2 19.5 19.6 21.4 22.3 22.5 24.1 "
         "24.2 25.1 26.4 26.5 27.4 27.5 27.6 28.4 30.2 30.5 31.2 31.4 32.5 33.3 33.4 33.5 34.2 34.4 34.6 35.1 "
         "35.2 35.5 35.6 36.2 37.2 37.3 37.4 37.5 37.6 38.6 39.6 40.2 40.5 41.5 41.6 42.1 42.2 42.5 44.1 45.2 45.4 "
         "46.1 46.4 46.5 47.6 48.6 49.2 49.4 49.6 50.2 50.3 50.6 51.1 52.6 53.2 53.5 53.6 54.1 54.5 55.2 55.4 55.5 "
         "57.2 57.5 58.1 58.2 59.1 59.4 60.5 61.1 64.2 64.4 64.5");
    line("yuan ji", "supreme good fortune", "2.5 6.5 10.6 11.5 24.1 26.4 30.2 41.5 42.1 42.5 48.6 59.4");
    line("da ji", "great good fortune", "37.4 45.4 46.1 50.6");
    line("zhong ji", "it ends in good fortune", "5.2 5.6 6.1 6.3 10.4 15.3 18.1 22.5 37.6 50.3");
    line("zhen ji", "steadfastness brings good fortune",
         "3.5 5.5 6.4 8.2 8.4 10.2 12.1 15.2 16.2 17.1 19.1 22.3 27.5 31.4 33.5 34.2 34.4 35.1 35.2 37.2 40.2 41.6 "
         "42.2 44.1 46.5 49.6 57.5 64.2 64.4 64.5");
    line("xiong", "misfortune",
         "3.5 7.1 7.3 7.5 8.6 9.6 10.3 16.1 17.4 21.6 23.1 23.2 23.4 24.6 27.1 27.2 27.3 28.3 28.6 29.1 29.6 30.3 31.2 "
         "32.1 32.5 32.6 34.1 41.2 42.3 42.6 43.3 43.6 44.1 44.4 47.2 47.3 49.3 49.6 50.4 51.6 53.3 55.6 56.6 57.6 "
         "58.3 60.2 60.6 61.6 62.1 62.3 62.6 64.3");
    line("zheng xiong", "setting out brings misfortune", "9.6 27.2 34.1 41.2 47.2 49.3 49.6 51.6 64.3");
    line("zheng ji", "setting out brings good fortune", "11.1 47.6 49.2 54.1");
    line("zhen xiong", "steadfastness brings misfortune", "3.5 7.5 17.4 27.3 32.1 57.6 60.6 61.6");
    line("li", "danger",
         "1.3 6.3 9.6 10.5 18.1 21.5 24.3 26.1 27.6 33.1 33.3 34.3 35.4 35.6 37.3 38.4 44.3 49.3 51.2 51.5 52.3 53.1 "
         "56.3 58.5 62.4 63.6");
    line("zhen li", "steadfastness brings danger", "6.3 9.6 10.5 21.5 34.3 35.4 49.3 56.3");
    line("lin", "shame",
         "3.3 4.1 4.4 11.6 13.2 18.4 20.1 21.3 22.5 28.4 31.3 32.3 35.6 37.3 40.3 44.6 45.3 47.4 57.3 64.1");
    line("zhen lin", "steadfastness brings shame", "11.6 32.3 35.6 40.3");
    line("hui", "regret",
         "1.6 13.6 16.3 18.3 24.1 24.5 31.4 31.5 32.2 34.4 34.5 35.3 35.5 37.1 37.3 38.1 38.5 43.4 45.5 47.6 49.4 50.3 "
         "52.5 57.4 57.5 58.2 59.2 59.3 60.6 64.4 64.5");
    line("hui wang", "regret vanishes",
         "31.4 32.2 34.4 35.3 35.5 37.1 38.1 38.5 43.4 45.5 49.4 52.5 57.4 57.5 58.2 59.2 60.6 64.4");
    line("wu hui", "no regret", "13.6 24.5 31.5 34.5 59.3 64.5");
    line("you hui", "there will be regret", "1.6 16.3 47.6");
    line("jiu", "blame",
         "1.3 1.4 2.4 5.1 7.2 7.4 7.5 8.1 9.1 9.4 10.1 11.3 12.4 13.1 14.1 14.2 14.4 16.6 17.4 18.1 18.3 19.3 19.4 "
         "19.6 20.1 20.5 20.6 21.1 21.2 21.3 21.5 22.6 23.3 24.3 25.4 27.4 28.1 28.5 28.6 29.4 29.5 30.1 30.6 35.1 "
         "35.6 38.1 38.2 38.4 38.5 40.1 41.1 41.4 41.6 42.1 42.3 43.1 43.3 43.5 44.2 44.3 44.6 45.1 45.2 45.3 45.4 "
         "45.5 45.6 46.2 46.4 47.2 48.4 49.2 50.1 51.6 52.1 52.4 53.1 53.4 55.1 55.3 57.2 59.5 59.6 60.1 60.3 61.4 "
         "61.5 62.2 62.4 63.1 64.6");
    line("wu jiu", "no blame",
         "1.3 1.4 2.4 5.1 7.2 7.4 7.5 8.1 9.4 10.1 11.3 12.4 13.1 14.1 14.2 14.4 16.6 18.1 19.3 19.4 19.6 20.1 20.5 "
         "20.6 21.1 21.2 21.3 21.5 22.6 23.3 24.3 25.4 27.4 28.1 28.5 28.6 29.4 29.5 30.1 30.6 35.1 35.6 38.1 38.2 "
         "38.4 40.1 41.1 41.4 41.6 42.1 42.3 43.3 43.5 44.2 44.6 45.1 45.2 45.3 45.4 45.5 45.6 46.2 46.4 47.2 48.4 "
         "49.2 50.1 51.6 52.1 52.4 53.1 53.4 55.1 55.3 57.2 59.5 59.6 60.1 60.3 61.4 61.5 62.2 62.4 63.1 64.6");
    line("wu da jiu", "no great blame", "18.3 44.3");
    line("he jiu", "where is the blame in that", "9.1 17.4 38.5");
    line("li (it pays)", "pay*",
         "1.2 1.5 2.2 2.all 3.1 3.4 4.1 4.3 4.6 5.1 7.5 14.6 15.4 15.5 15.6 17.3 19.2 19.3 20.2 20.4 21.4 23.5 25.2 "
         "25.6 26.1 26.3 27.3 27.6 28.2 32.1 33.6 34.6 35.5 36.5 39.6 40.6 41.2 41.6 42.1 42.4 44.2 45.2 45.3 46.2 "
         "46.6 47.2 47.5 50.1 50.5 50.6 52.1 53.3 54.2 54.6 57.1 57.5 64.3");
    line("li zhen", "it pays to be steadfast", "2.all 21.4 26.3 36.5 41.2 50.5 52.1");
    line("wu bu li", "it pays in every way", "2.2 3.4 14.6 15.4 15.5 19.2 23.5 28.2 33.6 35.5 40.6 50.6 57.5");
    line("wu you li", "nothing pays", "4.3 19.3 25.6 27.3 32.1 34.6 45.3 54.6");
    line("you you wang", "somewhere to go", "14.2 25.2 26.3 33.1 36.1 41.6 44.1");
    line("li you you wang", "it pays to have somewhere to go", "25.2 26.3 41.6");
    line("she da chuan", "the great water", "15.1 27.5 27.6 64.3");
    line("li she da chuan", "it pays to cross the great water", "27.6 64.3");
    line("li jian da ren", "it pays to see the great person", "1.2 1.5 39.6");
    line("li jian hou", "it pays to establish leaders", "3.1");
    line("zhen", "steadfast*",
         "2.3 2.all 3.1 3.2 3.5 5.5 6.3 6.4 7.5 8.2 8.4 9.6 10.2 10.5 11.3 11.6 12.1 15.2 16.2 16.5 17.1 17.3 17.4 "
         "18.2 19.1 20.2 21.4 21.5 22.3 23.1 23.2 25.4 26.3 27.3 27.5 31.4 32.1 32.3 32.5 33.5 34.2 34.3 34.4 35.1 "
         "35.2 35.4 35.6 36.3 36.5 37.2 40.2 40.3 41.2 41.6 42.2 44.1 45.5 46.5 46.6 49.3 49.6 50.5 52.1 54.2 56.2 "
         "56.3 57.1 57.5 57.6 60.6 61.6 62.4 64.2 64.4 64.5");
    line("jian zhen", "steadfast in hardship", "11.3 21.4 26.3");
    line("yong zhen", "steadfast for the long run", "2.all 52.1");
    line("fu", "sincer*",
         "8.1 9.4 9.5 11.3 11.4 14.5 17.4 17.5 34.1 35.1 37.6 38.4 40.4 40.5 42.3 42.5 45.1 45.2 45.5 46.2 48.6 49.3 "
         "49.4 49.5 55.2 58.2 58.5 61.5 64.5 64.6");
    line("heng", "success", "12.1 12.2 26.6 60.4");
    line("da ren", "the great person", "1.2 1.5 12.2 12.5 39.6 49.5");
    line("jun zi", "the wise person", "1.3 3.3 9.6 15.1 15.3 20.1 20.5 20.6 23.6 33.4 34.3 36.1 40.5 43.3 49.6 64.5");
    line("xiao ren", "small-minded people", "7.6 12.2 14.3 20.1 23.6 33.4 34.3 40.5 49.6 63.3");
    line("xiao ren wu yong", "do not employ small-minded people", "7.6 63.3");
    line("wu yong", "make no move", "1.1 27.3 29.3");
    line("wu xu", "do not worry", "11.3 35.5 37.5 43.2 45.1");
    line("wu zhu", "do not chase", "38.1 51.2 63.2");
    line("qi ri de", "in seven days", "51.2 63.2");
    line("zai", "disaster", "24.6 25.3 56.1 62.6");
    line("xiao you yan", "a few complaints", "5.2 6.1");
    line("fei kou hun gou", "not as raiders but as suitors", "3.2 22.4 38.6");
    line("wu jiu wu yu", "no blame, and no praise", "2.4 28.5");
    line("ju", "stay put", "3.1 17.3 27.5 31.2 49.6");
    line("bu ke", "it will not do to", "18.2 27.5 36.3");
    line("bu li", "it does not pay", "4.6 44.2");
    line("yong zheng ma zhuang", "a strong horse comes to the rescue", "36.2 59.1");
    line("yue ji wang", "the moon is almost full", "9.6 54.5 61.4");
    line("han zhang", "brilliance kept hidden inside", "2.3 44.5");
    line("wu chu you zhong", "it starts badly but finishes well", "38.3 57.5");
    // 孚 in 44.1 says the pig is sure to stamp about, not that anyone is sincere.
}

void TestHexagramVoice::lineFormulaFollowsTheClassic()
{
    QFETCH(QString, wording);
    QFETCH(QStringList, places);

    const QMap<QString, QString> statements = statementsByPlace();
    QCOMPARE(statements.size(), 64 * 6 + 2);
    const QRegularExpression re = phrase(wording);
    const QSet<QString> expected(places.begin(), places.end());
    QStringList wrong;
    for (auto it = statements.cbegin(); it != statements.cend(); ++it) {
        const bool found = it.value().contains(re);
        if (found != expected.contains(it.key()))
            wrong << QStringLiteral("%1 (%2)").arg(it.key(), found ? "has it" : "lacks it");
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

void TestHexagramVoice::rejectedWordingIsAbsentFromTheLines_data()
{
    QTest::addColumn<QString>("wording");
    for (const QString &wording : rejectedWordings() + rejectedLineWordings())
        QTest::newRow(qPrintable(wording)) << wording;
}

void TestHexagramVoice::rejectedWordingIsAbsentFromTheLines()
{
    QFETCH(QString, wording);
    const QRegularExpression re = phrase(wording);
    const QMap<QString, QString> statements = statementsByPlace();
    QVERIFY(!statements.isEmpty());
    for (auto it = statements.cbegin(); it != statements.cend(); ++it)
        QVERIFY2(!it.value().contains(re), qPrintable(it.key() + QStringLiteral(": ") + it.value()));
}

void TestHexagramVoice::lineStatementsEndAtAPause()
{
    // Each line of a statement is shown as its own line, and a statement ends
    // on a full sentence.
    QCOMPARE(lineTable().size(), 64);
    for (const LineStatements &block : lineTable()) {
        QList<QStringList> statements(block.lines.begin(), block.lines.end());
        statements << block.allLines;
        for (const QStringList &statement : statements) {
            for (const QString &line : statement)
                QVERIFY2(endsAtAPause(line), qPrintable(block.pattern + QStringLiteral(": ") + line));
            if (!statement.isEmpty())
                QVERIFY2(QStringLiteral(".?!").contains(statement.last().back()),
                         qPrintable(block.pattern + QStringLiteral(": ") + statement.last()));
        }
    }
}

void TestHexagramVoice::wordingAcrossTheTexts_data()
{
    // A word of the classic keeps its one wording wherever it comes, in a
    // judgement ("41.j"), an image ("16.i") or a line ("42.2"): each row gives
    // the places whose Chinese has the word, and the wordings it replaced,
    // which appear nowhere. A row without places checks the variants alone.
    QTest::addColumn<QString>("wording");
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<QStringList>("rejected");

    auto row = [](const char *name, const char *wording, const char *places, const QStringList &rejected) {
        QTest::newRow(name) << QString::fromLatin1(wording)
                            << QString::fromLatin1(places).split(QLatin1Char(' '), Qt::SkipEmptyParts) << rejected;
    };

    row("ke zhen", "it is right to be steadfast", "2.3 25.4 41.j", {"steadfastness is fitting", "one may persevere"});
    row("sheng", "mishap", "6.2 24.6 25.6 51.3 62.6 25.j", {"trouble", "injury", "calamity"});
    row("ding", "caldron", "50.j 50.i 50.1 50.2 50.3 50.4 50.5 50.6", {"cauldron*"});
    row("dong", "ridgepole", "28.j 28.3 28.4", {"roof beam", "beam"});
    row("di", "the Lord on High", "16.i 59.i 42.2", {"highest god", "god", "gods"});
    row("da jun", "great ruler", "7.6 10.3 19.5", {"sovereign"});
    row("wang ji", "going on brings good fortune", "3.4 25.1 35.5", {"going brings", "going forward brings"});
    row("you shang", "earns honour", "29.j 55.1 60.5", {"earn respect", "earns respect", "will earn"});
    row("yi", "the fields of Yi", "34.5 56.6", {"border fields"});
    row("xiao wang da lai", "the small goes away; the great comes", "11.j", {"petty"});
    row("da wang xiao lai", "the great goes away; the small comes", "12.j", {"petty"});
    row("ming yi", "darkened", "36.j 36.1 36.2 36.3 36.4 36.5", {"dimmed"});
    row("qi", "", "", {"spouse", "spouses"});
    row("guan wo sheng", "looking at their own life", "20.3 20.5",
        {"the life being lived", "life that has been lived"});
    row("guan qi sheng", "looking at the lives of others", "20.6", {});
    row("xian jia", "three days before the day jia, three days after it", "18.j", {"think it through"});
    row("xian geng", "three days before the day geng, three days after it", "57.5", {});
    row("lu", "bounty", "43.i", {"income"});
}

void TestHexagramVoice::wordingAcrossTheTexts()
{
    QFETCH(QString, wording);
    QFETCH(QStringList, places);
    QFETCH(QStringList, rejected);

    const QMap<QString, QString> texts = textsByPlace();
    QCOMPARE(texts.size(), 64 * 8 + 2);
    QStringList wrong;
    if (!wording.isEmpty()) {
        const QRegularExpression re = phrase(wording);
        const QSet<QString> expected(places.begin(), places.end());
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            const bool found = it.value().contains(re);
            if (found != expected.contains(it.key()))
                wrong << QStringLiteral("%1 (%2)").arg(it.key(), found ? "has it" : "lacks it");
        }
    }
    for (const QString &variant : rejected) {
        const QRegularExpression re = phrase(variant);
        for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
            if (it.value().contains(re))
                wrong << QStringLiteral("%1 says \"%2\": %3").arg(it.key(), variant, it.value());
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

QTEST_GUILESS_MAIN(TestHexagramVoice)
#include "tst_hexagramvoice.moc"
