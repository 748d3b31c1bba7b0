/*
 * Checks the fixed astrology prose and the parser that splits raw text into paragraphs, calling
 * AstrologyTexts without an object, so the tests share no state. Qt Test runs the private slots as
 * tests; where a slot has a twin ending in _data, the twin fills a table first and the slot then
 * runs once per row, reading it with QFETCH. Chart positions 0 to 8, with 0 for the centre, index
 * both the year names and the year texts.
 */
#include "AstrologyTexts.h"

#include <QRegularExpression>
#include <QtTest>

using namespace hexaloom::astrology;

class TestAstrologyTexts : public QObject {
    Q_OBJECT

private slots:
    void yearNames();
    void yearTexts_data();
    void yearTexts();
    void seasonsFollowTheChart_data();
    void seasonsFollowTheChart();
    void introParagraphs_data();
    void introParagraphs();
    void introOutOfRangeIsEmpty();
    void parseParagraphs_data();
    void parseParagraphs();
};

namespace {

// True when the text holds only the codes 32 to 126 plus CR and LF. A tab, a curly quote or a long
// dash makes it false; an empty text passes.
bool plainAscii(const QString &text)
{
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (u > 126 || (u < 32 && u != '\r' && u != '\n'))
            return false;
    }
    return true;
}

} // namespace

void TestAstrologyTexts::yearNames()
{
    QCOMPARE(AstrologyTexts::strYearNames(),
             (QStringList{"The Center", "Heaven", "Lake", "Mountain", "Fire", "Water", "Earth", "Thunder", "Wind"}));
}

void TestAstrologyTexts::yearTexts_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<QString>("topic"); // the trigram year the text must speak of

    const int counts[] = {4, 3, 3, 3, 3, 4, 3, 3, 4};
    // The search for a topic is case-sensitive, so the centre's entry is in lower case and is
    // spelt unlike the name in strYearNames().
    const char *topics[] = {"centre", "Heaven", "Lake", "Mountain", "Fire", "Water", "Earth", "Thunder", "Wind"};
    for (int p = 0; p < 9; ++p)
        QTest::addRow("%d %s", p, topics[p]) << p << counts[p] << QString::fromLatin1(topics[p]);
}

void TestAstrologyTexts::yearTexts()
{
    QFETCH(int, position);
    QFETCH(int, paragraphs);
    QFETCH(QString, topic);

    // QCOMPARE leaves the function when it fails, so checking the size first keeps at(position)
    // inside the list.
    QCOMPARE(AstrologyTexts::strYearTexts().size(), 9);
    const QString text = AstrologyTexts::strYearTexts().at(position);
    QVERIFY2(text.size() >= 1150 && text.size() <= 1500, qPrintable(QString::number(text.size())));
    QVERIFY(plainAscii(text));
    QVERIFY(text.contains(topic));

    // Two CR LF pairs in a row part the paragraphs. A third pair would stay at the head of the
    // next part, where the comparison with trimmed() catches it.
    const QStringList parts = text.split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(parts.size(), paragraphs);
    for (const QString &part : parts) {
        QVERIFY(!part.isEmpty());
        QCOMPARE(part, part.trimmed());
        QVERIFY2(!part.contains(QLatin1Char('\r')) && !part.contains(QLatin1Char('\n')),
                 "a paragraph holds a stray line break");
    }
}

void TestAstrologyTexts::seasonsFollowTheChart_data()
{
    // The year texts tell one turn of the seasons around the chart: spring in
    // the east (Thunder), early summer in the south-east (Wind), midsummer in
    // the south (Fire), late summer in the south-west (Earth), autumn in the
    // west (Lake), late autumn into winter in the north-west (Heaven), winter
    // in the north (Water), the end of winter in the north-east (Mountain), and
    // the centre as the hub they turn around. Each row: a season's word and the
    // positions whose text may name it, so no year takes another's season.
    QTest::addColumn<QString>("season");
    QTest::addColumn<QList<int>>("positions");

    QTest::newRow("spring") << "spring" << QList<int>{3, 7, 8};
    QTest::newRow("summer") << "summer" << QList<int>{6, 8};
    QTest::newRow("midsummer") << "midsummer" << QList<int>{4};
    QTest::newRow("autumn") << "autumn" << QList<int>{1, 2};
    QTest::newRow("winter") << "winter" << QList<int>{1, 3, 5};
}

void TestAstrologyTexts::seasonsFollowTheChart()
{
    QFETCH(QString, season);
    QFETCH(QList<int>, positions);

    // The word boundaries keep "summer" from matching inside "midsummer": position 4 must name
    // midsummer and yet lack summer.
    const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(season), QRegularExpression::CaseInsensitiveOption);
    const QStringList texts = AstrologyTexts::strYearTexts();
    QCOMPARE(texts.size(), 9);
    for (int p = 0; p < 9; ++p) {
        const bool named = texts.at(p).contains(word);
        // This works both ways: a listed position must name the season, and an unlisted one must
        // not.
        QVERIFY2(named == positions.contains(p),
                 qPrintable(QStringLiteral("position %1 %2 %3").arg(p).arg(named ? "names" : "lacks", season)));
    }
}

void TestAstrologyTexts::introParagraphs_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("about");
    QTest::addColumn<QString>("topic");

    QTest::newRow("I Ching and change") << 1 << 390 << "yin";
    QTest::newRow("astrology on the I Ching") << 2 << 260 << "elements";
    QTest::newRow("nine-year cycle") << 3 << 170 << "nine years";
}

void TestAstrologyTexts::introParagraphs()
{
    QFETCH(int, number);
    QFETCH(int, about);
    QFETCH(QString, topic);

    const QString text = AstrologyTexts::introParagraph(number);
    // Integer division sets the margin: 390 / 8 is 48, so the first paragraph may have 342 to 438
    // characters.
    QVERIFY2(qAbs(text.size() - about) <= about / 8, qPrintable(QString::number(text.size())));
    QVERIFY(plainAscii(text));
    QVERIFY(!text.contains(QLatin1Char('\n')));
    QVERIFY(text.contains(topic));
}

// Paragraphs are numbered from 1 to 3; 0 and 4 are the nearest numbers outside that range, and
// both must give an empty string.
void TestAstrologyTexts::introOutOfRangeIsEmpty()
{
    QVERIFY(AstrologyTexts::introParagraph(0).isEmpty());
    QVERIFY(AstrologyTexts::introParagraph(4).isEmpty());
}

// The rows fix the parser's rules: lines are trimmed and joined by one space, a line of spaces
// counts as blank, and a run of blank lines yields no empty paragraph, at either end or in
// between.
void TestAstrologyTexts::parseParagraphs_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("paragraphs");

    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("wrapped lines join with a space") << "One\ntwo three\n  four  \n"
                                                     << QStringList{"One two three four"};
    QTest::newRow("blank lines separate") << "A b\n\nC\nd\n\n\n\nE\n" << QStringList{"A b", "C d", "E"};
    QTest::newRow("CR LF file with blank line of spaces") << "A\r\nb\r\n   \r\nC\r\n" << QStringList{"A b", "C"};
    QTest::newRow("leading and trailing blank lines") << "\n\nA\n\n" << QStringList{"A"};
}

void TestAstrologyTexts::parseParagraphs()
{
    QFETCH(QString, source);
    QFETCH(QStringList, paragraphs);
    QCOMPARE(AstrologyTexts::parseParagraphs(source), paragraphs);
}

QTEST_GUILESS_MAIN(TestAstrologyTexts)
#include "tst_astrologytexts.moc"
