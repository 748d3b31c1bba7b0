// The reading journal's storage and search against a real SQLite file.
#include "CastRecord.h"
#include "Journal.h"
#include "JournalSamples.h"
#include "JournalSchema.h"
#include "ReadingKinds.h"
#include "SearchQuery.h"

#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

using namespace hexaloom::journal;
using hexaloom::astrology::BirthRecord;
using hexaloom::numerology::NamesRecord;
using hexaloom::reading::CastRecord;
namespace samples = journalsamples;

namespace {

// A second, plain connection to the journal's file, to see what is really stored.
class RawFile {
public:
    explicit RawFile(const QString &path)
        : m_name(QStringLiteral("raw-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~RawFile()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QVariant value(const QString &sql, const QVariantList &values = {}) const
    {
        QSqlQuery query(QSqlDatabase::database(m_name, false));
        query.prepare(sql);
        for (const QVariant &v : values)
            query.addBindValue(v);
        if (!query.exec() || !query.next())
            return QVariant();
        return query.value(0);
    }

private:
    static inline int s_count = 0;
    QString m_name;
};

QStringList keys(const std::optional<QList<Reading>> &readings)
{
    QStringList result;
    if (readings) {
        for (const Reading &r : *readings)
            result << r.key;
    }
    return result;
}

} // namespace

class TestJournal : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Journal> m_journal;
    QHash<QString, qint64> m_ids; // key to id of the four samples

    QString path() const { return m_dir.filePath(QStringLiteral("journal.sqlite")); }

private slots:
    void initTestCase() { samples::registerProgramKinds(); }

    void theDriversSqliteHasFts5()
    {
        // The Qt driver links the system's SQLite; the word index needs its FTS5.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fts5-probe"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        {
            QSqlQuery query(db);
            QVERIFY2(query.exec(QStringLiteral("CREATE VIRTUAL TABLE t USING fts5(a)")),
                     qPrintable(query.lastError().text()));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO t VALUES ('inner truth')")));
            QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM t WHERE t MATCH 'truth'")));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toInt(), 1);
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("fts5-probe"));
    }

    void init()
    {
        QVERIFY(m_dir.isValid());
        QFile::remove(path());
        m_journal = std::make_unique<Journal>(path());
        QCOMPARE(m_journal->open().status, JournalStatus::Created);
        m_ids.clear();
        for (const Reading &r : {samples::iching(), samples::tarot(), samples::astrology(), samples::numerology()}) {
            const std::optional<qint64> id = m_journal->save(r);
            QVERIFY2(id, qPrintable(m_journal->lastError()));
            m_ids.insert(r.key, *id);
        }
    }

    void cleanup()
    {
        m_journal.reset();
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(path() + suffix);
    }

    void aNewJournalHasTheSchemaAndTheLog()
    {
        m_journal->close();
        RawFile raw(path());
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), schemaVersion());
        QCOMPARE(raw.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        QCOMPARE(raw.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        // Made under another name and renamed into place: nothing of that is left.
        QVERIFY(!QFile::exists(path() + QStringLiteral(".new")));
    }

    void aReadingOfEachProgramComesBackWhole_data()
    {
        QTest::addColumn<Reading>("saved");
        QTest::newRow("I Ching with changing lines") << samples::iching();
        QTest::newRow("Tarot cast by hand with three cards") << samples::tarot();
        QTest::newRow("astrology") << samples::astrology();
        QTest::newRow("numerology with an empty last line") << samples::numerology();
    }

    void aReadingOfEachProgramComesBackWhole()
    {
        QFETCH(Reading, saved);
        Reading expected = saved;
        expected.id = m_ids.value(saved.key);

        const std::optional<Reading> byId = m_journal->reading(expected.id);
        QVERIFY(byId);
        QVERIFY2(samples::differences(expected, *byId).isEmpty(), qPrintable(samples::differences(expected, *byId)));
        QVERIFY(*byId == expected);
        QCOMPARE(byId->created.timeSpec(), Qt::UTC);

        // And again from a journal opened afresh on the same file.
        m_journal = std::make_unique<Journal>(path());
        QCOMPARE(m_journal->open().status, JournalStatus::Opened);
        const std::optional<QList<Reading>> all = m_journal->list();
        QVERIFY(all);
        const auto found = std::find_if(all->begin(), all->end(), [&](const Reading &r) { return r.key == saved.key; });
        QVERIFY(found != all->end());
        QVERIFY2(samples::differences(expected, *found).isEmpty(), qPrintable(samples::differences(expected, *found)));
    }

    void aDateTheCalendarLacksIsKeptAsChosen()
    {
        Reading r = samples::astrology();
        r.key = QStringLiteral("thirty-first-of-february");
        BirthRecord{1980, 2, 31, 2}.writeTo(r);
        const std::optional<qint64> id = m_journal->save(r);
        QVERIFY(id);
        const std::optional<Reading> back = m_journal->reading(*id);
        QVERIFY(back);
        QCOMPARE(readingSummary(*back), QStringLiteral("Born 31 February 1980, base number 2"));
    }

    void summaries_data()
    {
        QTest::addColumn<Reading>("reading");
        QTest::addColumn<QString>("summary");
        QTest::newRow("I Ching, two changing lines")
            << samples::iching() << QStringLiteral("41 損 Sǔn, Decrease \u2192 42 益 Yì, Increase, lines 2 and 5");
        Reading one = samples::iching();
        CastRecord cast = CastRecord::of(one);
        cast.lines = {7, 7, 6, 7, 7, 7};
        cast.second = {15, QStringLiteral("15 Ch'ien Modesty")};
        cast.writeTo(one);
        // The number names it, whatever title was kept.
        QTest::newRow("one changing line")
            << one << QStringLiteral("41 損 Sǔn, Decrease \u2192 15 謙 Qiān, Modesty, line 3");
        Reading three = samples::iching();
        cast = CastRecord::of(three);
        cast.lines = {9, 7, 7, 6, 7, 9};
        cast.writeTo(three);
        QTest::newRow("three changing lines")
            << three << QStringLiteral("41 損 Sǔn, Decrease \u2192 42 益 Yì, Increase, lines 1, 4 and 6");
        Reading still = samples::iching();
        cast = CastRecord::of(still);
        cast.lines = {7, 7, 8, 8, 8, 7};
        cast.second = {};
        cast.writeTo(still);
        QTest::newRow("no changing lines: the hexagram alone") << still << QStringLiteral("41 損 Sǔn, Decrease");
        Reading damaged = still;
        cast.first = {99, QStringLiteral("99 Kept Title")};
        cast.writeTo(damaged);
        QTest::newRow("a number beyond 64: the title kept") << damaged << QStringLiteral("99 Kept Title");
        QTest::newRow("Tarot adds the cards")
            << samples::tarot()
            << QStringLiteral("1 乾 Qián, The Creative: The Magician, Ace of Swords, Knight of Swords");
        QTest::newRow("astrology") << samples::astrology() << QStringLiteral("Born 7 March 1975, base number 7");
        QTest::newRow("numerology: the first verdict")
            << samples::numerology() << QStringLiteral("First Name is JOHN Not Very Lucky");
        Reading names = samples::numerology();
        NamesRecord record = NamesRecord::of(names);
        record.results.clear();
        record.writeTo(names);
        QTest::newRow("numerology without results: the names") << names << QStringLiteral("John Ronald Tolkien");
    }

    void summaries()
    {
        QFETCH(Reading, reading);
        QFETCH(QString, summary);
        QCOMPARE(readingSummary(reading), summary);
    }

    void search_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected"); // keys, newest first
        const QString iching = samples::iching().key;
        const QString tarot = samples::tarot().key;
        const QString astrology = samples::astrology().key;
        const QString numerology = samples::numerology().key;
        const QStringList all{numerology, astrology, tarot, iching};

        QTest::newRow("nothing typed") << QString() << all;
        QTest::newRow("a word of a question") << QStringLiteral("Lisbon") << QStringList{iching};
        QTest::newRow("the start of a word") << QStringLiteral("lisb") << QStringList{iching};
        QTest::newRow("a hexagram title") << QStringLiteral("Decrease") << QStringList{iching};
        QTest::newRow("the hexagram it becomes") << QStringLiteral("increase") << QStringList{iching};
        QTest::newRow("a title with its apostrophe") << QStringLiteral("Ch'ien") << QStringList{tarot};
        QTest::newRow("a title without its apostrophe") << QStringLiteral("chien") << QStringList{tarot};
        QTest::newRow("a card name") << QStringLiteral("Magician") << QStringList{tarot};
        QTest::newRow("two words, both needed") << QStringLiteral("knight swords") << QStringList{tarot};
        QTest::newRow("words from two readings find neither") << QStringLiteral("Lisbon Magician") << QStringList{};
        QTest::newRow("a result line") << QStringLiteral("TOLKIEN") << QStringList{numerology};
        QTest::newRow("a name without its accent") << QStringLiteral("zoe") << QStringList{iching};
        QTest::newRow("an astrology name") << QStringLiteral("okafor") << QStringList{astrology};
        QTest::newRow("a word nobody wrote") << QStringLiteral("zeppelin") << QStringList{};

        // What the search box may hold that the word index would read as its own syntax.
        QTest::newRow("a lone quote") << QStringLiteral("\"") << all;
        QTest::newRow("an open quote") << QStringLiteral("\"Lisbon") << QStringList{iching};
        QTest::newRow("a lone star") << QStringLiteral("*") << all;
        QTest::newRow("a star after a word") << QStringLiteral("Lisbon*") << QStringList{iching};
        QTest::newRow("a star inside a word") << QStringLiteral("Lis*bon") << QStringList{};
        QTest::newRow("NEAR is a word") << QStringLiteral("NEAR(Lisbon post)") << QStringList{};
        QTest::newRow("OR is a word, not either") << QStringLiteral("Lisbon OR Magician") << QStringList{};
        QTest::newRow("a minus sign") << QStringLiteral("-Lisbon") << QStringList{iching};
        QTest::newRow("a column name is a word") << QStringLiteral("question:Lisbon") << QStringList{};
        QTest::newRow("a caret") << QStringLiteral("^Lisbon") << QStringList{iching};
        QTest::newRow("brackets") << QStringLiteral("(Lisbon)") << QStringList{iching};
        QTest::newRow("braces and a colon") << QStringLiteral("{names}: zoe") << QStringList{};
        QTest::newRow("SQL") << QStringLiteral("'; DROP TABLE readings; --") << QStringList{};
        QTest::newRow("a quote inside a word") << QStringLiteral("Lis\"bon") << QStringList{};
        QTest::newRow("only punctuation") << QStringLiteral("\" ' ; -- ( ) * : ^") << all;
    }

    void searchIsBounded_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("words"); // phrases in the query
        QTest::addColumn<bool>("cut");  // the text held more than was searched
        QTest::addColumn<QStringList>("expected");
        QString letters;
        for (int i = 0; letters.size() < 10000; ++i)
            letters += QChar(QLatin1Char('a' + i % 26)) + QLatin1Char(' ');
        const QString twelve = QStringLiteral("Should I take the new post in Lisbon train home read spring");
        QTest::newRow("10,000 characters of one-letter words") << letters << kSearchMaxWords << true << QStringList{};
        QTest::newRow("twelve words, all searched") << twelve << 12 << false << QStringList{samples::iching().key};
        QTest::newRow("a thirteenth word is left out")
            << twelve + QStringLiteral(" zeppelin") << 12 << true << QStringList{samples::iching().key};
        QTest::newRow("punctuation is no word to count") << QStringLiteral("Lisbon ") + QString(40, QLatin1Char('-'))
                                                         << 1 << false << QStringList{samples::iching().key};
        QTest::newRow("a word of 10,000 letters is shortened")
            << QString(10000, QLatin1Char('x')) << 1 << true << QStringList{};
    }

    // A search pasted in of thousands of words used to freeze the window for
    // seconds and take 100 MB in the word index; only so many words, and so
    // many letters of each, are searched, and the caller can say so.
    void searchIsBounded()
    {
        QFETCH(QString, search);
        QFETCH(int, words);
        QFETCH(bool, cut);
        QFETCH(QStringList, expected);
        const QString query = ftsQuery(search);
        QCOMPARE(int(query.count(QStringLiteral("\"*"))), words);
        QVERIFY(query.size() <= kSearchMaxWords * (kSearchMaxWordLength + 4));
        QCOMPARE(searchIsCut(search), cut);
        ReadingFilter filter;
        filter.search = search;
        QCOMPARE(keys(m_journal->list(filter)), expected);
    }

    void search()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, expected);
        ReadingFilter filter;
        filter.search = search;
        const std::optional<QList<Reading>> found = m_journal->list(filter);
        QVERIFY2(found, qPrintable(m_journal->lastError()));
        QCOMPARE(keys(found), expected);
        QCOMPARE(m_journal->count(filter), std::optional<qint64>(expected.size()));
        // Whatever was typed, the readings are all still there.
        QCOMPARE(m_journal->count(), std::optional<qint64>(4));
    }

    // Every name a reading goes by finds it as people type it: the romanised
    // titles without their marks, the Chinese names in characters and in
    // pinyin with or without tones, card names, the date of birth.
    void searchFindsEveryName_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("expected"); // keys, newest first
        const QString abundance = samples::ichingOf(55).key;
        const QString arousing = samples::ichingOf(51).key;
        const QString folly = samples::ichingOf(4).key;
        const QString duration = samples::ichingOf(32).key;
        const QString modesty = samples::ichingOf(15).key;
        const QString iching = samples::iching().key;
        const QString tarot = samples::tarot().key;
        const QString astrology = samples::astrology().key;
        QTest::newRow("Feng, as typed") << "Feng" << QStringList{abundance};
        QTest::newRow("Fêng, with its circumflex") << "Fêng" << QStringList{abundance};
        QTest::newRow("Fēng, in pinyin with its tone") << "Fēng" << QStringList{abundance};
        QTest::newRow("fo'^e'ng, as the title writes it") << "fo'^e'ng" << QStringList{abundance};
        QTest::newRow("Chen") << "Chen" << QStringList{arousing};
        QTest::newRow("Zhen, its pinyin") << "zhen" << QStringList{arousing};
        QTest::newRow("Meng") << "Meng" << QStringList{folly};
        QTest::newRow("Heng") << "HENG" << QStringList{duration};
        QTest::newRow("Chien: two hexagrams") << "Chien" << QStringList{modesty, tarot};
        QTest::newRow("Ch’ien with a curly apostrophe") << "Ch’ien" << QStringList{modesty, tarot};
        QTest::newRow("Sun, the hexagram cast") << "Sun" << QStringList{iching};
        QTest::newRow("Yi, the pinyin of the one it becomes") << "yi" << QStringList{iching};
        QTest::newRow("its Chinese name") << "損" << QStringList{iching};
        QTest::newRow("one character of a name of two") << "濟" << QStringList{};
        QTest::newRow("a name in characters") << "豐" << QStringList{abundance};
        QTest::newRow("a card's whole name") << "Ace of Swords" << QStringList{tarot};
        QTest::newRow("a year of birth") << "1975" << QStringList{astrology};
        QTest::newRow("a date of birth written out") << "7 March 1975" << QStringList{astrology};
        QTest::newRow("a date of birth as numbers") << "1975-03-07" << QStringList{astrology};
        QTest::newRow("another year") << "1976" << QStringList{};
    }

    void searchFindsEveryName()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, expected);
        int day = 0;
        for (int number : {55, 51, 4, 32, 15}) {
            Reading r = samples::ichingOf(number);
            r.created = QDateTime(QDate(2027, 1, 1), QTime(9, 0), Qt::UTC).addDays(++day);
            QVERIFY(m_journal->save(r));
        }
        ReadingFilter filter;
        filter.search = search;
        QCOMPARE(keys(m_journal->list(filter)), expected);
        QCOMPARE(m_journal->count(filter), std::optional<qint64>(expected.size()));
    }

    // How the lines were made is kept with the reading, shown among its fields
    // and found by a search; a reading kept before says only whether its coins
    // were set by hand.
    void theCastingMethodIsKeptShownAndFound_data()
    {
        QTest::addColumn<QString>("method"); // as kept; empty for a reading kept before methods were
        QTest::addColumn<bool>("byHand");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("search");

        QTest::newRow("yarrow stalks") << "yarrow-stalks" << false << "with yarrow stalks"
                                       << "yarrow";
        QTest::newRow("entered values") << "entered-values" << false << "entered by hand (line values)"
                                        << "values";
        QTest::newRow("kept before: three coins") << "" << false << "with three coins"
                                                  << "three";
        QTest::newRow("kept before: own coins") << "" << true << "by hand (own coins)"
                                                << "own";
    }

    void theCastingMethodIsKeptShownAndFound()
    {
        QFETCH(QString, method);
        QFETCH(bool, byHand);
        QFETCH(QString, shown);
        QFETCH(QString, search);

        Reading r = samples::ichingOf(55);
        r.castByHand = byHand;
        if (!method.isEmpty()) {
            hexaloom::reading::CastRecord cast = hexaloom::reading::CastRecord::of(r);
            cast.method = *hexaloom::core::castingMethodFromName(method);
            cast.writeTo(r);
        }
        const std::optional<qint64> id = m_journal->save(r);
        QVERIFY(id);
        // Another reading that the search must not find.
        Reading other = samples::ichingOf(4);
        other.castByHand = !byHand && method.isEmpty();
        QVERIFY(m_journal->save(other));

        const std::optional<Reading> kept = m_journal->reading(*id);
        QVERIFY(kept);
        QCOMPARE(hexaloom::core::castingMethodText(hexaloom::reading::CastRecord::of(*kept).method), shown);
        const auto fields = readingFields(*kept);
        QVERIFY(std::find(fields.begin(), fields.end(), std::pair{QStringLiteral("Method"), shown}) != fields.end());
        ReadingFilter filter;
        filter.search = search;
        const QStringList found = keys(m_journal->list(filter));
        QVERIFY2(found.contains(r.key) && !found.contains(other.key), qPrintable(found.join(QLatin1Char(' '))));
    }

    void theProgramFilterAndTheSearchTogether()
    {
        Reading second = samples::iching();
        second.key = QStringLiteral("second-iching");
        second.created = second.created.addDays(10);
        second.question = QStringLiteral("Is the shop in Lisbon worth it?");
        QVERIFY(m_journal->save(second));

        ReadingFilter filter;
        filter.program = samples::kIChing;
        QCOMPARE(keys(m_journal->list(filter)), (QStringList{second.key, samples::iching().key}));
        QCOMPARE(m_journal->count(filter), std::optional<qint64>(2));
        filter.program = samples::kTarot;
        QCOMPARE(keys(m_journal->list(filter)), QStringList{samples::tarot().key});

        // "shop" is in the Tarot question and in the second I Ching question.
        filter.search = QStringLiteral("shop");
        QCOMPARE(keys(m_journal->list(filter)), QStringList{samples::tarot().key});
        filter.program = samples::kIChing;
        QCOMPARE(keys(m_journal->list(filter)), QStringList{second.key});
        filter.program.reset();
        QCOMPARE(keys(m_journal->list(filter)), (QStringList{second.key, samples::tarot().key}));
    }

    void newestFirstInPages()
    {
        ReadingFilter filter;
        filter.limit = 2;
        QCOMPARE(keys(m_journal->list(filter)), (QStringList{samples::numerology().key, samples::astrology().key}));
        filter.offset = 2;
        QCOMPARE(keys(m_journal->list(filter)), (QStringList{samples::tarot().key, samples::iching().key}));
        filter.offset = 4;
        QCOMPARE(keys(m_journal->list(filter)), QStringList{});
    }

    // Page after page, each starting after the last reading of the one before,
    // the list is the whole list newest first, whichever way it is read: for a
    // word in few readings (the list follows the word index) and for one in
    // more than a thousand (it follows the time and tests each reading), with
    // readings saved out of the order of their times, and a program's filter.
    void pagesAfterTheLastReadingShowTheWholeListInOrder_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("program");
        QTest::newRow("no search") << QString() << 0;
        QTest::newRow("a word in a few readings") << QStringLiteral("rare") << 0;
        QTest::newRow("a word in more than a thousand") << QStringLiteral("common") << 0;
        QTest::newRow("a common word in one program's readings") << QStringLiteral("common") << samples::kTarot;
        QTest::newRow("a rare word in one program's readings") << QStringLiteral("rare") << samples::kIChing;
    }

    void pagesAfterTheLastReadingShowTheWholeListInOrder()
    {
        QFETCH(QString, search);
        QFETCH(int, program);
        // 1,300 readings, saved in an order that is not the order of their
        // times, some of them at the same moment; the four of every test go first.
        QVERIFY(m_journal->remove(QList<qint64>(m_ids.values()), nullptr));
        QList<std::pair<Reading, qint64>> expected;
        for (int i = 0; i < 1300; ++i) {
            Reading r = samples::numbered(i);
            r.key = QStringLiteral("paged-%1").arg(i);
            r.created = QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64((i * 7919) % 1300 / 2) * 60);
            r.question = i % 13 == 0 ? QStringLiteral("a rare question") : QStringLiteral("a common question");
            const std::optional<qint64> id = m_journal->save(r);
            QVERIFY(id);
            if ((search.isEmpty() || r.question.contains(search)) && (program == 0 || r.program == program))
                expected.append({r, *id});
        }
        // Newest first; of two at the same moment, the one saved later.
        std::sort(expected.begin(), expected.end(), [](const auto &a, const auto &b) {
            return a.first.created != b.first.created ? a.first.created > b.first.created : a.second > b.second;
        });
        QStringList expectedKeys;
        for (const auto &[reading, id] : expected)
            expectedKeys << reading.key;

        ReadingFilter filter;
        filter.search = search;
        if (program != 0)
            filter.program = program;
        filter.limit = 100;
        QStringList listed;
        for (int pages = 0; pages < 20; ++pages) {
            const std::optional<QList<Reading>> page = m_journal->list(filter);
            QVERIFY(page);
            if (page->isEmpty())
                break;
            listed += keys(page);
            filter.after = ListPosition{page->last().created, page->last().id};
        }
        QCOMPARE(listed.size(), expectedKeys.size());
        QCOMPARE(listed, expectedKeys);
        filter.after.reset();
        QCOMPARE(m_journal->count(filter), std::optional<qint64>(expected.size()));
    }

    // A time stored that does not read as one (written by hand, or by a
    // version with another notion of times) keeps its place in the order of
    // the stored times: the pages go on past it, to the oldest reading.
    void pagesGoOnPastATimeThatDoesNotParse_data()
    {
        QTest::addColumn<int>("at"); // the place of the reading in the list, newest first
        QTest::addColumn<QString>("stored");
        QTest::newRow("the last of a page, its second out of range")
            << 99 << QStringLiteral("2027-01-01T08:30:99.000Z");
        QTest::newRow("a word, first in the order of texts") << 0 << QStringLiteral("yesterday");
        QTest::newRow("empty, last in the order of texts") << 249 << QString();
    }

    void pagesGoOnPastATimeThatDoesNotParse()
    {
        QFETCH(int, at);
        QFETCH(QString, stored);
        QVERIFY(m_journal->remove(QList<qint64>(m_ids.values()), nullptr));
        // 250 readings a minute apart, newest last; the one at `at` in the list
        // gets the stored time, which sorts among the others where it falls.
        QStringList saved;
        for (int i = 0; i < 250; ++i) {
            Reading r = samples::numbered(i);
            r.key = QStringLiteral("timed-%1").arg(i);
            r.created = QDateTime(QDate(2027, 1, 1), QTime(6, 0), Qt::UTC).addSecs(qint64(i) * 60);
            QVERIFY(m_journal->save(r));
            saved.prepend(r.key);
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("time-writer"));
        db.setDatabaseName(path());
        QVERIFY(db.open());
        {
            QSqlQuery update(db);
            update.prepare(QStringLiteral("UPDATE readings SET created_utc = ? WHERE reading_key = ?"));
            update.addBindValue(stored.isNull() ? QStringLiteral("") : stored);
            update.addBindValue(saved.at(at));
            QVERIFY2(update.exec(), qPrintable(update.lastError().text()));
            QCOMPARE(update.numRowsAffected(), 1);
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("time-writer"));

        // Pages of 100, each after the last reading of the one before, as the list reads them.
        ReadingFilter filter;
        filter.limit = 100;
        QStringList listed;
        bool unknownSeen = false;
        for (int pages = 0; pages < 10; ++pages) {
            const std::optional<QList<Reading>> page = m_journal->list(filter);
            QVERIFY(page);
            if (page->isEmpty())
                break;
            for (const Reading &r : *page) {
                listed << r.key;
                if (r.key == saved.at(at))
                    unknownSeen = true;
            }
            filter.after = ListPosition{page->last().created, page->last().id};
        }
        QVERIFY(unknownSeen);
        QCOMPARE(listed.size(), 250);
        QCOMPARE(QSet<QString>(listed.begin(), listed.end()).size(), 250);
        // The others in their order; the odd one where its stored text sorts.
        QStringList others = listed;
        others.removeOne(saved.at(at));
        QStringList expectedOthers = saved;
        expectedOthers.removeOne(saved.at(at));
        QCOMPARE(others, expectedOthers);
    }

    // A program's id is a 64-bit number: one beyond 32 bits, of a program this
    // version does not know, comes back whole and is named as unknown.
    void aProgramIdBeyond32BitsComesBackWhole()
    {
        const qint64 program = (qint64(1) << 32) + 3;
        Reading r = samples::numbered(1);
        r.key = QStringLiteral("wide-program");
        r.program = program;
        const std::optional<qint64> id = m_journal->save(r);
        QVERIFY2(id, qPrintable(m_journal->lastError()));
        QCOMPARE(m_journal->reading(*id)->program, program);
        ReadingFilter filter;
        filter.program = program;
        QCOMPARE(keys(m_journal->list(filter)), QStringList{r.key});
        // Not the program of its lower 32 bits.
        filter.program = 3;
        QVERIFY(!keys(m_journal->list(filter)).contains(r.key));
        const QString unknown = QStringLiteral("a reading of a program this version does not know");
        QCOMPARE(programName(program), unknown);
        QCOMPARE(readingTitle(*m_journal->reading(*id)), unknown);
        QCOMPARE(readingTitle(samples::tarot()), programName(samples::kTarot) + QStringLiteral(" reading"));
    }

    void notesAreSavedAndFound()
    {
        const qint64 id = m_ids.value(samples::tarot().key);
        ReadingFilter filter;
        filter.search = QStringLiteral("lighthouse");
        QCOMPARE(keys(m_journal->list(filter)), QStringList{});

        QVERIFY(m_journal->setNotes(id, QStringLiteral("Dreamt of a lighthouse that night.")));
        QCOMPARE(m_journal->reading(id)->notes, QStringLiteral("Dreamt of a lighthouse that night."));
        QCOMPARE(keys(m_journal->list(filter)), QStringList{samples::tarot().key});

        // New notes replace the old ones, in the index too.
        QVERIFY(m_journal->setNotes(id, QStringLiteral("A calm week.")));
        QCOMPARE(keys(m_journal->list(filter)), QStringList{});
        filter.search = QStringLiteral("calm");
        QCOMPARE(keys(m_journal->list(filter)), QStringList{samples::tarot().key});

        QVERIFY(m_journal->setNotes(id, QString()));
        QCOMPARE(m_journal->reading(id)->notes, QString());
        QVERIFY(!m_journal->setNotes(987654, QStringLiteral("nobody's")));
    }

    // A text longer than the journal keeps is cut at its bound, never inside a
    // character written with two, and the caller told which were cut.
    void overlongTextsAreCutAtTheirBounds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QStringList>("cut");
        const QString clef = QStringLiteral("\U0001D11E"); // two UTF-16 units
        QTest::newRow("all within") << QString(kNameMaxLength, QLatin1Char('n'))
                                    << QString(kQuestionMaxLength, QLatin1Char('q'))
                                    << QString(kNotesMaxLength, QLatin1Char('x')) << QStringList();
        QTest::newRow("name over") << QString(kNameMaxLength + 1, QLatin1Char('n')) << QStringLiteral("Why?")
                                   << QString() << QStringList{QStringLiteral("name")};
        QTest::newRow("question and notes over")
            << QStringLiteral("Ann") << QString(kQuestionMaxLength * 2, QLatin1Char('q'))
            << QString(kNotesMaxLength + 1, QLatin1Char('x'))
            << QStringList{QStringLiteral("question"), QStringLiteral("notes")};
        QTest::newRow("a pair across the bound")
            << QString(kNameMaxLength - 1, QLatin1Char('n')) + clef << QStringLiteral("Why?") << QString()
            << QStringList{QStringLiteral("name")};
    }

    void overlongTextsAreCutAtTheirBounds()
    {
        QFETCH(QString, name);
        QFETCH(QString, question);
        QFETCH(QString, notes);
        QFETCH(QStringList, cut);
        Reading reading = samples::numbered(7);
        reading.name = name;
        reading.question = question;
        reading.notes = notes;
        QStringList told{QStringLiteral("left from before")};
        const std::optional<qint64> id = m_journal->save(reading, &told);
        QVERIFY2(id, qPrintable(m_journal->lastError()));
        QCOMPARE(told, cut);
        const std::optional<Reading> stored = m_journal->reading(*id);
        QVERIFY(stored);
        for (const auto &[kept, given, max] : {std::tuple{stored->name, name, kNameMaxLength},
                                               std::tuple{stored->question, question, kQuestionMaxLength},
                                               std::tuple{stored->notes, notes, kNotesMaxLength}}) {
            QCOMPARE(kept, given.left(kept.size()));
            QVERIFY(kept.size() <= max);
            QVERIFY(kept.size() >= max - 1 || kept == given);
            QVERIFY(!kept.endsWith(QChar(0xD834)));
        }
        // Notes set later are cut at the same bound.
        QVERIFY(m_journal->setNotes(*id, QString(kNotesMaxLength + 10, QLatin1Char('y'))));
        QCOMPARE(m_journal->reading(*id)->notes, QString(kNotesMaxLength, QLatin1Char('y')));
        QCOMPARE(m_journal->setNotes(*id, QString(kNotesMaxLength + 10, QLatin1Char('z')),
                                     QString(kNotesMaxLength, QLatin1Char('y')), nullptr),
                 NotesSaved::Saved);
        QCOMPARE(m_journal->reading(*id)->notes, QString(kNotesMaxLength, QLatin1Char('z')));
    }

    // Notes saved against what this copy last saw of them: written by another
    // copy meanwhile, they are left as they are and handed back.
    void notesWrittenElsewhereAreNotOverwritten()
    {
        const qint64 id = m_ids.value(samples::tarot().key);
        QString stored = QStringLiteral("untouched");
        QCOMPARE(m_journal->setNotes(id, QStringLiteral("Mine"), QString(), &stored), NotesSaved::Saved);
        QCOMPARE(stored, QStringLiteral("untouched"));
        QVERIFY(m_journal->setNotes(id, QStringLiteral("Theirs"))); // the other copy

        QCOMPARE(m_journal->setNotes(id, QStringLiteral("Mine, more"), QStringLiteral("Mine"), &stored),
                 NotesSaved::ChangedElsewhere);
        QCOMPARE(stored, QStringLiteral("Theirs"));
        QCOMPARE(m_journal->reading(id)->notes, QStringLiteral("Theirs"));
        ReadingFilter filter;
        filter.search = QStringLiteral("more");
        QCOMPARE(m_journal->count(filter), std::optional<qint64>(0));
        // The same words written in both copies are no quarrel.
        QCOMPARE(m_journal->setNotes(id, QStringLiteral("Theirs"), QStringLiteral("Mine"), &stored), NotesSaved::Saved);
        QCOMPARE(m_journal->setNotes(987654, QStringLiteral("x"), QString(), &stored), NotesSaved::Failed);
    }

    void removeTakesTheReadingItsCardsAndItsIndexRow()
    {
        const qint64 id = m_ids.value(samples::tarot().key);
        QVERIFY(m_journal->remove(id));
        QVERIFY(!m_journal->reading(id));
        QCOMPARE(m_journal->count(), std::optional<qint64>(3));
        ReadingFilter filter;
        filter.search = QStringLiteral("Magician");
        QCOMPARE(keys(m_journal->list(filter)), QStringList{});
        QVERIFY(!m_journal->remove(id)); // gone already

        RawFile raw(path());
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM readings_fts WHERE rowid = ?"), {id}).toInt(), 0);
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM readings WHERE id = ?"), {id}).toInt(), 0);
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM readings_fts")).toInt(), 3);
        // The others keep their index rows.
        filter.search = QStringLiteral("Lisbon");
        QCOMPARE(keys(m_journal->list(filter)), QStringList{samples::iching().key});
    }

    // A delete keeps the keys of what it took, with its time, in the same step;
    // Undo Delete, and a save of the same reading, take them off again.
    void aDeleteIsKeptUntilTheReadingIsBack()
    {
        m_journal->file().setClock([] { return QDateTime(QDate(2026, 12, 16), QTime(14, 30), Qt::UTC); });
        const auto deletedAt = [this](const Reading &reading) {
            RawFile raw(path());
            return raw.value(QStringLiteral("SELECT deleted_at FROM deleted_readings WHERE reading_key = ?"),
                             {reading.key});
        };
        QList<Reading> removed;
        QVERIFY(m_journal->remove(QList<qint64>{m_ids.value(samples::iching().key), m_ids.value(samples::tarot().key)},
                                  &removed));
        QVERIFY(m_journal->remove(m_ids.value(samples::astrology().key)));
        for (const Reading &r : {samples::iching(), samples::tarot(), samples::astrology()})
            QCOMPARE(deletedAt(r).toString(), QStringLiteral("2026-12-16T14:30:00.000Z"));
        QVERIFY(deletedAt(samples::numerology()).isNull());

        QVERIFY(m_journal->restore(removed));
        QVERIFY(m_journal->save(samples::astrology()));
        for (const Reading &r : {samples::iching(), samples::tarot(), samples::astrology()})
            QVERIFY2(deletedAt(r).isNull(), qPrintable(r.key));
        QCOMPARE(m_journal->count(), std::optional<qint64>(4));
        RawFile raw(path());
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM deleted_readings")).toInt(), 0);
    }

    void theSameReadingSavedTwiceIsStoredOnce()
    {
        const qint64 id = m_ids.value(samples::iching().key);
        QVERIFY(m_journal->setNotes(id, QStringLiteral("My own notes.")));
        Reading again = samples::iching();
        again.name = QStringLiteral("Someone else");
        again.notes.clear();
        QCOMPARE(m_journal->save(again), std::optional<qint64>(id));
        QCOMPARE(m_journal->count(), std::optional<qint64>(4));
        const std::optional<Reading> stored = m_journal->reading(id);
        QCOMPARE(stored->name, samples::iching().name);
        QCOMPARE(stored->notes, QStringLiteral("My own notes."));

        RawFile raw(path());
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM readings_fts")).toInt(), 4);
    }

    void aReadingWithoutKeyOrTimeIsGivenThem()
    {
        Reading r = samples::astrology();
        r.key.clear();
        r.created = QDateTime();
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        const std::optional<qint64> first = m_journal->save(r);
        const std::optional<qint64> second = m_journal->save(r);
        QVERIFY(first && second);
        QVERIFY(*first != *second); // no key: two readings
        const std::optional<Reading> back = m_journal->reading(*first);
        QVERIFY(!back->key.isEmpty());
        QVERIFY(back->created >= before && back->created <= QDateTime::currentDateTimeUtc());
    }

    void valuesTheStoreCannotHoldAreRefused_data()
    {
        QTest::addColumn<Reading>("reading");
        const auto cast = [](std::array<int, 6> lines, int second) {
            Reading r = samples::iching();
            CastRecord record = CastRecord::of(r);
            record.lines = lines;
            record.second.number = second;
            record.writeTo(r);
            return r;
        };
        QTest::newRow("three lines of six") << cast({7, 8, 9, 0, 0, 0}, 42);
        QTest::newRow("a line value of 5") << cast({7, 9, 5, 8, 6, 7}, 42);
        QTest::newRow("hexagram 65") << cast({7, 9, 8, 8, 6, 7}, 65);
        Reading card = samples::tarot();
        QList<hexaloom::tarot::CardRef> cards = hexaloom::tarot::readingCards(card);
        cards << hexaloom::tarot::CardRef{78, QStringLiteral("No such card")};
        hexaloom::tarot::setReadingCards(card, cards);
        QTest::newRow("card 78") << card;
        Reading month = samples::astrology();
        BirthRecord{1975, 13, 7, 7}.writeTo(month);
        QTest::newRow("month 13") << month;
        Reading none = samples::iching();
        none.program = 0;
        QTest::newRow("no program") << none;
    }

    void valuesTheStoreCannotHoldAreRefused()
    {
        QFETCH(Reading, reading);
        reading.key = QStringLiteral("refused");
        QVERIFY(!m_journal->save(reading));
        QCOMPARE(m_journal->count(), std::optional<qint64>(4));
        QVERIFY(m_journal->isAvailable());
    }

    // Journals written by earlier versions, each with the same eight readings.
    void anEarlierJournalKeepsEveryReadingAndNote_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("version");
        QTest::newRow("the first version: a column a field") << QStringLiteral("schema1.sqlite") << 1;
        QTest::newRow("the second: a program's fields as JSON") << QStringLiteral("schema2.sqlite") << 2;
        QTest::newRow("the third: the journal's notes about itself") << QStringLiteral("schema3.sqlite") << 3;
    }

    void anEarlierJournalKeepsEveryReadingAndNote()
    {
        QFETCH(QString, fixture);
        QFETCH(int, version);
        cleanup();
        QVERIFY(QFile::copy(QStringLiteral(HEXALOOM_JOURNAL_FIXTURES "/") + fixture, path()));
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
        {
            RawFile raw(path());
            QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), version);
        }
        m_journal = std::make_unique<Journal>(path());
        QCOMPARE(m_journal->open().status, JournalStatus::Opened);

        const std::optional<QList<Reading>> all = m_journal->list();
        QVERIFY(all);
        QCOMPARE(all->size(), 8);
        for (const Reading &stored : *all) {
            Reading expected = samples::numbered(int(stored.id));
            if (stored.id == 4)
                expected.notes = QStringLiteral("Asked again in spring.\nZoë says: the well was dry.");
            if (stored.id == 7)
                expected.notes.clear();
            expected.id = stored.id;
            const QString differences = samples::differences(expected, stored);
            QVERIFY2(differences.isEmpty(), qPrintable(QStringLiteral("reading %1: ").arg(stored.id) + differences));
        }

        // The word index was made again: notes, card names, folded titles, names,
        // result lines and dates of birth are found; the program's filter still sorts them.
        const auto found = [this](const QString &words) {
            ReadingFilter filter;
            filter.search = words;
            const std::optional<QList<Reading>> readings = m_journal->list(filter);
            QList<qint64> ids;
            for (const Reading &r : readings.value_or(QList<Reading>()))
                ids << r.id;
            std::sort(ids.begin(), ids.end());
            return ids;
        };
        QCOMPARE(found(QStringLiteral("well dry")), QList<qint64>{4});
        QCOMPARE(found(QStringLiteral("magician")), (QList<qint64>{1, 5}));
        QCOMPARE(found(QStringLiteral("Chien")), (QList<qint64>{1, 5}));
        QCOMPARE(found(QStringLiteral("tolkien")), (QList<qint64>{3, 7}));
        QCOMPARE(found(QStringLiteral("RONALD lucky")), (QList<qint64>{3, 7}));
        QCOMPARE(found(QStringLiteral("1975-03-07")), (QList<qint64>{2, 6}));
        QCOMPARE(found(QStringLiteral("損")), (QList<qint64>{4, 8}));
        ReadingFilter astrologyOnly;
        astrologyOnly.program = samples::kAstrology;
        QCOMPARE(m_journal->count(astrologyOnly), std::optional<qint64>(2));

        // It is a journal of this version now: it takes new readings and notes.
        QVERIFY(m_journal->setNotes(7, QStringLiteral("Written after the move.")));
        QCOMPARE(found(QStringLiteral("move")), QList<qint64>{7});
        QVERIFY(m_journal->save(samples::iching()));
        QCOMPARE(m_journal->count(), std::optional<qint64>(9));
        QVERIFY(m_journal->remove(QList<qint64>{5}, nullptr));
        m_journal->close();
        RawFile raw(path());
        QCOMPARE(raw.value(QStringLiteral("SELECT reading_key FROM deleted_readings")).toString(),
                 samples::numbered(5).key);
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), schemaVersion());
        QCOMPARE(raw.value(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }
};

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
