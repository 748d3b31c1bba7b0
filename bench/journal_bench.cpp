// The reading journal's speed: saving one reading, and opening, listing and
// searching a journal of 10,000 readings. Not a test; prints its figures.
// Run: build/default/bin/bench_journal [readings]
#include "BenchSupport.h"
#include "Journal.h"
#include "TarotRecord.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace hexaloom::journal;
using hexaloom::bench::Figures;

namespace {

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// Timings taken in nanoseconds.
Figures figures(const QList<qint64> &ns)
{
    std::vector<double> times;
    for (qint64 n : ns)
        times.push_back(ms(n));
    return hexaloom::bench::figures(times);
}

void print(const char *what, const Figures &f, double budget)
{
    // The verdict holds the 95th percentile against the budget, not the median: a median of 3 ms
    // with a p95 of 6 ms is OVER a budget of 5.
    std::printf("%-44s median %7.2f ms  p95 %7.2f ms  max %7.2f ms  (budget %.0f ms: %s)\n", what, f.median, f.p95,
                f.max, budget, f.p95 < budget ? "within" : "OVER");
}

// A pragma's time on a connection of its own, as open() pays it.
double pragmaTime(const QString &path, const QString &pragma)
{
    double elapsed = 0;
    {
        // The connection and its query live in an inner block because Qt wants both gone before
        // removeDatabase() drops the name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-raw"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        QElapsedTimer timer;
        timer.start();
        query.exec(pragma);
        // The rows are stepped through inside the timing, since SQLite may do part of the work
        // only as they are fetched.
        while (query.next()) {
        }
        elapsed = ms(timer.nsecsElapsed());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-raw"));
    return elapsed;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    hexaloom::bench::registerProgramKinds();
    // At least 1,000 readings, also when the argument is no number (atoi gives 0), so that a first
    // page of 100 can always be filled.
    const int total = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 10000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.sqlite"));

    QList<qint64> saves;
    {
        Journal journal(path);
        // The folder is new, so any status but Created means that the journal could not be made.
        if (journal.open().status != JournalStatus::Created) {
            std::printf("cannot create %s\n", qPrintable(path));
            return 1;
        }
        QElapsedTimer timer;
        for (int i = 0; i < total; ++i) {
            // Made before the timer starts, so that building the sample is not counted as saving.
            const Reading r = hexaloom::bench::sampleReading(i);
            timer.start();
            if (!journal.save(r)) {
                std::printf("save %d failed: %s\n", i, qPrintable(journal.lastError()));
                return 1;
            }
            // Later saves only fill the journal to its size; their times are not kept.
            if (i < 500)
                saves << timer.nsecsElapsed();
        }
    }
    std::printf("journal of %d readings: %.1f MB (%s)\n", total, double(QFileInfo(path).size()) / (1024.0 * 1024.0),
                qPrintable(path));
    print("save one reading (first 500 saves)", figures(saves), 5);

    const int runs = 20;
    QList<qint64> opens, openOnly, searches, rareSearches, filtered, everything;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        Journal journal(path);
        const OpenResult opened = journal.open();
        // The timer runs on from here: the later reading for opens includes this one. An open of 3
        // ms and a list of 2 ms are kept as 3 and 5.
        openOnly << timer.nsecsElapsed();
        ReadingFilter first;
        first.limit = 100;
        const auto page = journal.list(first);
        opens << timer.nsecsElapsed();
        if (opened.status != JournalStatus::Opened || !page || page->size() != 100) {
            std::printf("open or first list failed\n");
            return 1;
        }

        ReadingFilter search;
        search.search = QStringLiteral("harvest journ");
        search.limit = 100;
        timer.start();
        const auto found = journal.list(search);
        const auto foundCount = journal.count(search);
        // Covers both calls, the page of at most 100 and the count.
        searches << timer.nsecsElapsed();

        // The same filter with another text, so the limit of 100 still holds; this time no count
        // is taken.
        search.search = QStringLiteral("Berg4323");
        timer.start();
        const auto rare = journal.list(search);
        rareSearches << timer.nsecsElapsed();

        ReadingFilter tarot;
        tarot.program = hexaloom::tarot::kTarotProgramId;
        tarot.search = QStringLiteral("star");
        tarot.limit = 100;
        timer.start();
        journal.list(tarot);
        filtered << timer.nsecsElapsed();

        // Listing everything is timed in the first three runs only, so its figures rest on three
        // values rather than twenty.
        if (run < 3) {
            timer.start();
            const auto all = journal.list();
            everything << timer.nsecsElapsed();
            // In this line -1 stands for a call that failed, as distinct from 0 for a search that
            // found nothing.
            if (run == 0)
                std::printf("search \"harvest journ\": %lld readings; \"Berg4323\": %lld; list of all: %lld\n",
                            foundCount ? *foundCount : -1LL, rare ? qint64(rare->size()) : -1LL,
                            all ? qint64(all->size()) : -1LL);
        }
        if (!found || !rare)
            return 1;
    }
    print("open (the header and the list of tables)", figures(openOnly), 100);
    print("open + first 100, newest first", figures(opens), 100);
    print("search, 2 words, first 100 + count", figures(searches), 100);
    print("search, a word in one reading", figures(rareSearches), 100);
    print("Tarot only + search, first 100", figures(filtered), 100);
    // A budget of 1e9 ms stands for none, since print() always compares with one.
    print("list all readings (not a budget)", figures(everything), 1e9);

    // The check of the whole file, when it is due, a step at a time after the
    // journal has opened: the longest step is what the window waits at most.
    {
        // The journal is opened and closed first, then its session row is set to 'open' over a
        // separate connection, and only then is it opened again. Writing the row before close()
        // would let the journal's own closing come after it.
        Journal journal(path);
        journal.open();
        journal.close();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-state"));
            db.setDatabaseName(path);
            db.open();
            QSqlQuery(db).exec(QStringLiteral("UPDATE journal_state SET value = 'open' WHERE name = 'session'"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-state"));
        journal.open();
        QList<qint64> steps;
        QElapsedTimer timer;
        // checkDue() decides whether the loop runs at all, and each checkStep() whether it goes
        // on. Each step is timed alone: steps of 4, 9 and 2 ms print as 3 steps, 15 ms in all, the
        // longest 9.
        for (bool more = journal.checkDue(); more;) {
            timer.start();
            more = journal.checkStep();
            steps << timer.nsecsElapsed();
        }
        double allSteps = 0;
        for (qint64 step : steps)
            allSteps += ms(step);
        // With no step taken the longest is given as 0, because max_element of an empty list
        // returns end(), which must not be dereferenced.
        std::printf("check of the whole file, when due: %lld steps, %.1f ms in all, the longest %.1f ms\n",
                    static_cast<long long>(steps.size()), allSteps,
                    steps.isEmpty() ? 0.0 : ms(*std::max_element(steps.begin(), steps.end())));
    }

    // Both calls use the same connection name, which works because each removes it before
    // returning.
    std::printf("PRAGMA quick_check: %.1f ms, PRAGMA integrity_check: %.1f ms\n",
                pragmaTime(path, QStringLiteral("PRAGMA quick_check")),
                pragmaTime(path, QStringLiteral("PRAGMA integrity_check")));
    return 0;
}
