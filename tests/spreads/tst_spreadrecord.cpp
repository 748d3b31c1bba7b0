// A spread reading as the journal keeps, lists, finds, shows and exports it,
// through the reading kind the program registers.
#include "CardCatalogue.h"
#include "Journal.h"
#include "ReadingExport.h"
#include "ReadingKinds.h"
#include "SpreadData.h"
#include "SpreadRecord.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

using namespace hexaloom::journal;
using namespace hexaloom::spreads;
namespace tarot = hexaloom::tarot;

namespace {

// Looks a card up by its catalogue name, exact to the letter case, so the tests need not fix index
// numbers. A misspelt name gives -1 rather than failing here; the error then shows only in a later
// comparison.
int cardNamed(const QString &name)
{
    for (int k = 0; k < tarot::kCardCount; ++k) {
        if (tarot::catalogueName(k) == name)
            return k;
    }
    return -1;
}

// A Three Cards reading of the user's own cards: The Tower, The Star reversed, The Sun.
Reading threeCards()
{
    Reading r;
    r.key = QStringLiteral("5b0e2a52-6f4c-4b8e-9a57-3d1f2c9e7a10");
    r.program = kSpreadsProgramId;
    // Fixed, and given in UTC, because the export tests compare whole files byte for byte: a
    // current time would differ on each run. In the zone set by initTestCase() it is 19:30.
    r.created = QDateTime(QDate(2027, 1, 4), QTime(18, 30), Qt::UTC);
    r.name = QStringLiteral("Ana María");
    r.question = QStringLiteral("Where is my work heading?");
    // In order: the spread's id, whether the cards are the user's own, and the cards as laid, each
    // with its reversed flag. writeTo() puts these into the reading and leaves the name and
    // question set above to stand.
    SpreadRecord{QStringLiteral("three"),
                 true,
                 {{cardNamed(QStringLiteral("The Tower")), false},
                  {cardNamed(QStringLiteral("The Star")), true},
                  {cardNamed(QStringLiteral("The Sun")), false}}}
        .writeTo(r);
    return r;
}

} // namespace

// Each test builds its own reading with threeCards(), so none depends on what another changed.
// What they do share is the process-wide setup in initTestCase(), which Qt Test runs before the
// rest.
class TestSpreadRecord : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Must come before the tests: programName(), readingSummary(), readingText() and
        // readingAccepted() are given only an id or a reading, and find out how to treat a spread
        // through the registered kind.
        registerReadingKind(spreadsReadingKind());
        // A POSIX rule, so no zone database is needed: one hour ahead of UTC (the sign is
        // reversed), with summer time from the last Sunday of March to the last Sunday of October.
        // Any local time is then the same on every machine.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        // Makes the C library take up the changed TZ.
        tzset();
    }

    void itsFieldsReadBackAsWritten()
    {
        const Reading r = threeCards();
        const SpreadRecord record = SpreadRecord::of(r);
        QCOMPARE(record.spread, QStringLiteral("three"));
        QVERIFY(record.ownCards);
        QCOMPARE(record.cards.size(), 3);
        // The Star is the only reversed card of the three, so a flag lost or moved to a neighbour
        // shows here.
        QCOMPARE(record.cards.at(1), (LaidCard{cardNamed(QStringLiteral("The Star")), true}));
        QCOMPARE(r.fields.value(QStringLiteral("cards")).toArray().at(1).toObject().value(QStringLiteral("name")),
                 QStringLiteral("The Star"));
        // A dealt reading keeps no "ownCards" at all.
        Reading dealt = threeCards();
        // Written over a reading that already holds the user's own cards, so the earlier mark has
        // to go; merely not writing a new one would leave the old one behind.
        SpreadRecord{QStringLiteral("one"), false, {{0, false}}}.writeTo(dealt);
        QVERIFY(!dealt.fields.contains(QStringLiteral("ownCards")));
        QVERIFY(!SpreadRecord::of(dealt).ownCards);
    }

    void howTheJournalShowsIt()
    {
        const Reading r = threeCards();
        QCOMPARE(programName(kSpreadsProgramId), QStringLiteral("Tarot Spreads"));
        QCOMPARE(readingSummary(r), QStringLiteral("Three Cards: The Tower; The Star, reversed; The Sun"));
        const auto fields = readingFields(r);
        QCOMPARE(fields.size(), 3);
        QCOMPARE(fields.at(0), (std::pair{QStringLiteral("Spread"), QStringLiteral("Three Cards")}));
        QCOMPARE(fields.at(1).second, QStringLiteral("1. The Past: The Tower\n2. The Present: The Star, reversed\n"
                                                     "3. The Future: The Sun"));
        QCOMPARE(fields.at(2).second, QStringLiteral("You"));

        const ReadingText text = readingText(r);
        // One part for the spread itself and one for each of the three cards, so index 2 is the
        // second card.
        QCOMPARE(text.size(), 4);
        QCOMPARE(text.at(0).heading, QStringLiteral("Three Cards"));
        QCOMPARE(text.at(2).heading, QStringLiteral("2, The Present: The Star, reversed"));
        QCOMPARE(text.at(2).depth, 1);
        // The position's meaning, then the card's text as it lies: the Star's reversed one.
        const auto &star = tarot::cardTexts()[static_cast<size_t>(cardNamed(QStringLiteral("The Star")))];
        QVERIFY(text.at(2).text.startsWith(spreadById(QStringLiteral("three"))->positions.at(1).meaning));
        QVERIFY(text.at(2).text.endsWith(star.reverseDescription));
        QVERIFY(!text.at(2).text.contains(star.description));
    }

    void whatItRefuses_data()
    {
        QTest::addColumn<QString>("spread");
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("whole") << "three" << QList<int>{0, 1, 2} << true;
        // The spread has three positions, and the number of cards must match.
        QTest::newRow("a card short") << "three" << QList<int>{0, 1} << false;
        // The equal cards are not neighbours, so comparing each card with the one before would
        // miss them.
        QTest::newRow("a card twice") << "three" << QList<int>{5, 1, 5} << false;
        // Indices run from 0 to 77, so 78 is the first one outside.
        QTest::newRow("beyond the deck") << "three" << QList<int>{0, 1, 78} << false;
        QTest::newRow("no such spread") << "pyramid" << QList<int>{0} << false;
    }

    void whatItRefuses()
    {
        QFETCH(QString, spread);
        QFETCH(QList<int>, cards);
        QFETCH(bool, accepted);
        // Starts from a whole reading and replaces only its spread record, so the record alone
        // decides the outcome. writeTo() takes the bad ones too; refusing them is left to
        // readingAccepted().
        Reading r = threeCards();
        SpreadRecord record{spread, false, {}};
        for (int card : cards)
            record.cards << LaidCard{card, false};
        record.writeTo(r);
        QCOMPARE(readingAccepted(r), accepted);
    }

    // Kept, then found by its cards and its spread, and only under its program.
    void keptListedAndFound()
    {
        // Declared before the journal and so destroyed after it: the folder is removed only once
        // the journal object is gone.
        QTemporaryDir folder;
        Journal journal(folder.filePath(QStringLiteral("journal.sqlite")));
        journal.open();
        QVERIFY(journal.isAvailable());
        QVERIFY(journal.save(threeCards()));
        // In turn: part of a card's name in another case, the spread's shown name where the record
        // holds the id "three", and words from two different cards, which must therefore be
        // matched separately.
        for (const char *search : {"star", "Three Cards", "tower sun"}) {
            ReadingFilter filter;
            filter.search = QString::fromLatin1(search);
            const auto found = journal.list(filter);
            QVERIFY(found);
            QVERIFY2(found->size() == 1, search);
            QCOMPARE(found->at(0).fields, threeCards().fields);
        }
        ReadingFilter other;
        other.search = QStringLiteral("hermit");
        QCOMPARE(journal.list(other)->size(), 0);
        ReadingFilter mine;
        mine.program = kSpreadsProgramId;
        QCOMPARE(journal.list(mine)->size(), 1);
    }

    void exportsMatchTheFixtures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("made");
        QTest::newRow("Markdown") << "spreads.md" << toMarkdown(threeCards(), readingText(threeCards()));
        QTest::newRow("HTML") << "spreads.html" << toHtml(threeCards(), readingText(threeCards()));
    }

    void exportsMatchTheFixtures()
    {
        QFETCH(QString, name);
        QFETCH(QString, made);
        QFile fixture(QStringLiteral(HEXALOOM_SPREADS_FIXTURES "/") + name);
        // A fixture that cannot be opened gives an empty array, which the next check counts as a
        // difference, so a missing file fails the test.
        const QByteArray expected = fixture.open(QIODevice::ReadOnly) ? fixture.readAll() : QByteArray();
        if (expected.isEmpty() || made.toUtf8() != expected) {
            // What was made is kept beside the test program, so that it can be compared with the
            // fixture.
            const QString out = QCoreApplication::applicationDirPath() + QStringLiteral("/spreads-export/") + name;
            QDir().mkpath(QFileInfo(out).absolutePath());
            QFile actual(out);
            if (actual.open(QIODevice::WriteOnly))
                actual.write(made.toUtf8());
            QFAIL(qPrintable(QStringLiteral("%1 differs; what was made is in %2").arg(fixture.fileName(), out)));
        }
    }
};

QTEST_GUILESS_MAIN(TestSpreadRecord)
#include "tst_spreadrecord.moc"
