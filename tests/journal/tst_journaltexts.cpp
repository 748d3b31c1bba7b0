// What the journal shows with a reading, from the programs' own tables.
#include "CardCatalogue.h"
#include "CastRecord.h"
#include "HexagramTable.h"
#include "JournalSamples.h"
#include "ReadingKinds.h"

#include <QTest>

using namespace hexaloom;
using namespace hexaloom::journal;
namespace samples = journalsamples;

namespace {

// Reduces a reading to its section headings, in order, so a missing, extra or misplaced section
// shows up as a list difference. An empty text gives an empty list.
QStringList headingsOf(const ReadingText &text)
{
    QStringList list;
    for (const TextSection &section : text)
        list << section.heading;
    return list;
}

// Finds a hexagram by the number its title carries. The result points into the table, so the loop
// variable has to stay a reference: a copy would leave the pointer dangling.
const core::Hexagram *row(int number)
{
    for (const core::Hexagram &hexagram : core::hexagramTable()) {
        if (core::titleNumber(hexagram.title) == number)
            return &hexagram;
    }
    // Null when no title has the number, which is why callers check before dereferencing.
    return nullptr;
}

} // namespace

// The first test compares headings alone and the second picks out section texts by position. A
// section added or moved in the expected lists therefore also shifts the indexes used in the
// second test.
class TestJournalTexts : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots and their data functions, so the program kinds
    // are registered before a reading's text is asked for.
    void initTestCase() { samples::registerProgramKinds(); }

    void headings_data()
    {
        QTest::addColumn<Reading>("reading");
        QTest::addColumn<QStringList>("expected");
        const QStringList context41{"Hexagrams of Context", "Nuclear: 24 復 Fù, Return (The Turning Point)",
                                    "Opposite: 31 咸 Xián, Influence (Wooing)", "Inverse: 42 益 Yì, Increase"};
        const QStringList increase = QStringList{"The Figures",
                                                 "The hexagram cast: 41 損 Sǔn, Decrease",
                                                 "Above: 艮 Gèn, Mountain",
                                                 "Below: 兌 Duì, Lake",
                                                 "The Judgement",
                                                 "The Image",
                                                 "The Changing Lines",
                                                 "Nine in the second place — Line 2: yang, changing to yin",
                                                 "Six in the fifth place — Line 5: yin, changing to yang",
                                                 "Becomes: 42 益 Yì, Increase",
                                                 "Above: 巽 Xùn, Wind",
                                                 "Below: 震 Zhèn, Thunder",
                                                 "The Judgement",
                                                 "The Image"} +
                                     context41;
        // The full reading of the cast, both hexagrams and the changing lines.
        QTest::newRow("I Ching with changing lines") << samples::iching() << increase;
        // Six yang lines read the same upside down and have an all-yang nucleus, so just the
        // opposite names another hexagram.
        QTest::newRow("Tarot without changing lines, three cards")
            << samples::tarot()
            << QStringList{"The Figures",
                           "The hexagram cast: 1 乾 Qián, The Creative",
                           "Above: 乾 Qián, Heaven",
                           "Below: 乾 Qián, Heaven",
                           "The Judgement",
                           "The Image",
                           "No Changing Lines",
                           "Hexagrams of Context",
                           "Nuclear: the cast hexagram itself",
                           "Opposite: 2 坤 Kūn, The Receptive",
                           "Inverse: the cast hexagram itself",
                           "The Cards",
                           "The Magician",
                           "Ace of Swords",
                           "Knight of Swords"};
        // Born 1975, base number 7: the base number walks the chart one place a year.
        QStringList cycle{"1975: Base Year Number 7", "The Chart", "The Base Year"};
        // Three headings a year: 1976 is chart 2 (1976 - 1974) and 1983 is chart 9. With the three
        // of 1975 that makes 3 + 8 * 3 = 27 sections.
        for (int year = 1976; year <= 1983; ++year)
            cycle << QStringLiteral("%1: Energy Cycle Chart %2").arg(year).arg(year - 1974) << "The Chart"
                  << "Years Of";
        QTest::newRow("astrology: the whole cycle of nine years") << samples::astrology() << cycle;
        QTest::newRow("numerology: its result lines")
            << samples::numerology() << QStringList{QStringLiteral("Results")};
        // The lines kept make the reading, whatever titles an older version kept with them.
        Reading renamed = samples::iching();
        reading::CastRecord cast = reading::CastRecord::of(renamed);
        cast.first.title = QStringLiteral("41 A title from another version");
        cast.second = {0, QStringLiteral("No such hexagram")};
        // The record is changed apart from the reading, so without writing it back the row would
        // test the unaltered sample.
        cast.writeTo(renamed);
        QTest::newRow("the lines decide, not the titles kept") << renamed << increase;
        Reading uncast = samples::iching();
        // Read afresh, so that the false titles of the row before do not carry over into this one.
        cast = reading::CastRecord::of(uncast);
        // Three lines tossed and three still at 0.
        cast.lines = {7, 9, 8, 0, 0, 0};
        cast.writeTo(uncast);
        QTest::newRow("no complete cast: nothing") << uncast << QStringList{};
        Reading unknown = samples::iching();
        unknown.program = 99;
        QTest::newRow("a program this build does not know: nothing") << unknown << QStringList{};
    }

    void headings()
    {
        QFETCH(Reading, reading);
        QFETCH(QStringList, expected);
        // Compares length and order as well as wording; for the rows that expect nothing, the
        // reading text must have no sections at all.
        QCOMPARE(headingsOf(readingText(reading)), expected);
    }

    void textsAreThoseOfTheTables()
    {
        const ReadingText cast = readingText(samples::iching());
        QVERIFY(row(41) && row(42));
        // Section 4 is the judgement of the cast hexagram, 41; section 13 below is the image of
        // the one it becomes, 42.
        QCOMPARE(cast.at(4).text, row(41)->judgement.join(QLatin1Char('\n')));
        QCOMPARE(cast.at(13).text, row(42)->image.join(QLatin1Char('\n')));

        // A card shows its upright meaning.
        const ReadingText tarot = readingText(samples::tarot());
        // Section 12 is the first card, after the eleven hexagram sections and the heading of the
        // cards; 15 is The Magician's place in the card table.
        QCOMPARE(tarot.at(12).text, tarot::cardTexts()[15].description);

        // Born 1975: base number 7 in the centre; the chart's rows from north-west
        // to south-east; the base year lists ten years, each later year nine.
        const ReadingText chart = readingText(samples::astrology());
        // A failed comparison leaves the test here, before the indexes up to 26 are used.
        QCOMPARE(chart.size(), 27);
        QCOMPARE(chart.at(1).text, QStringLiteral("North-west 8, North 3, North-east 1\n"
                                                  "West 9, Centre 7, East 5\n"
                                                  "South-west 4, South 2, South-east 6"));
        QVERIFY(chart.at(0).text.startsWith(QStringLiteral("Base Number is Present in The Center Year\n\n")));
        // Ten parts also means no newline at the end, which would add an empty eleventh.
        QCOMPARE(chart.at(2).text.split(QLatin1Char('\n')).size(), 10);
        QVERIFY(chart.at(2).text.startsWith(QStringLiteral("1975\n1984\n")));
        // The last year: the base number in the wind's place, the south-east.
        QVERIFY(chart.at(24).text.startsWith(QStringLiteral("Base Number is Present in Wind Year\n\n")));
        // Compared with 1975, the number in each place is one higher, with 9 going round to 1, so
        // 7 has moved from the centre to the south-east.
        QCOMPARE(chart.at(25).text, QStringLiteral("North-west 9, North 4, North-east 2\n"
                                                   "West 1, Centre 8, East 6\n"
                                                   "South-west 5, South 3, South-east 7"));
        QCOMPARE(chart.at(26).text.split(QLatin1Char('\n')).first(), QStringLiteral("1983"));
        QCOMPARE(chart.at(26).text.split(QLatin1Char('\n')).size(), 9);
    }
};

// Runs without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(TestJournalTexts)
#include "tst_journaltexts.moc"
