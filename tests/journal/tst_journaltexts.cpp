// What the journal shows with a reading, from the programs' own tables.
#include "CardCatalogue.h"
#include "HexagramTable.h"
#include "JournalSamples.h"
#include "ReadingTexts.h"

#include <QTest>

using namespace hexaloom;
using namespace hexaloom::journal;
namespace samples = journalsamples;

namespace {

QStringList headingsOf(const ReadingText &text)
{
    QStringList list;
    for (const TextSection &section : text)
        list << section.heading;
    return list;
}

const core::Hexagram *row(int number)
{
    for (const core::Hexagram &hexagram : core::hexagramTable()) {
        if (core::titleNumber(hexagram.title) == number)
            return &hexagram;
    }
    return nullptr;
}

} // namespace

class TestJournalTexts : public QObject {
    Q_OBJECT

private slots:
    void headings_data()
    {
        QTest::addColumn<Reading>("reading");
        QTest::addColumn<QStringList>("expected");
        // The reading window shows the hexagram after its changing lines have turned.
        QTest::newRow("I Ching with changing lines")
            << samples::iching() << QStringList{"The Judgement: 42 I Increase", "The Image", "Changing Lines"};
        QTest::newRow("Tarot without changing lines, three cards")
            << samples::tarot()
            << QStringList{"The Judgement: 1 Ch'ien The Creative", "The Image", "The Magician", "Ace of Swords",
                           "Knight of Swords"};
        QTest::newRow("astrology: the first page")
            << samples::astrology() << QStringList{"Base Year Chart", "Base Year Number 7", "The Base Years"};
        QTest::newRow("numerology keeps its own lines") << samples::numerology() << QStringList{};
        Reading renamed = samples::iching();
        renamed.second.title = QStringLiteral("42 A title from another version");
        QTest::newRow("a title not in the table is found by its number")
            << renamed << QStringList{"The Judgement: 42 I Increase", "The Image", "Changing Lines"};
        Reading unknown = samples::iching();
        unknown.second = {0, QStringLiteral("No such hexagram")};
        QTest::newRow("no hexagram found: the changing lines only") << unknown << QStringList{"Changing Lines"};
    }

    void headings()
    {
        QFETCH(Reading, reading);
        QFETCH(QStringList, expected);
        QCOMPARE(headingsOf(readingText(reading)), expected);
    }

    void textsAreThoseTheProgramShowed()
    {
        const ReadingText cast = readingText(samples::iching());
        QVERIFY(row(42));
        QCOMPARE(cast.at(0).text, row(42)->judgementText());
        QCOMPARE(cast.at(1).text, row(42)->imageText());
        QCOMPARE(cast.at(2).text, QStringLiteral("Line 2 Changed\r\nLine 5 Changed"));

        const ReadingText tarot = readingText(samples::tarot());
        const tarot::CardText &magician = tarot::cardTexts()[15];
        QCOMPARE(tarot.at(2).text, QStringLiteral("Description: ") + magician.description +
                                       QStringLiteral("\nReverse Description: ") + magician.reverseDescription);

        // Born 1975: base number 7 in the centre; the chart's rows from north-west to south-east.
        const ReadingText chart = readingText(samples::astrology());
        QCOMPARE(chart.at(0).text, QStringLiteral("North-west 8, North 3, North-east 1\n"
                                                  "West 9, Centre 7, East 5\n"
                                                  "South-west 4, South 2, South-east 6"));
        QVERIFY(chart.at(1).text.startsWith(QStringLiteral("Base Number is Present in ")));
        QVERIFY(chart.at(2).text.startsWith(QStringLiteral("1975\n1984\n")));
    }
};

QTEST_GUILESS_MAIN(TestJournalTexts)
#include "tst_journaltexts.moc"
