// The reading journal's speed: saving one reading, and opening, listing and
// searching a journal of 10,000 readings. Not a test; prints its figures.
// Run: build/default/bin/bench_journal [readings]
#include "Journal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace hexaloom::journal;

namespace {

const char *const kWords[] = {"harvest", "river", "letter",  "journey", "garden",  "promise", "winter", "bridge",
                              "market",  "stone", "lantern", "orchard", "harbour", "meadow",  "tower",  "window"};

// A reading of every program in turn, with texts that vary so the word index has
// a vocabulary of some size.
Reading sample(int i)
{
    Reading r;
    r.key = QStringLiteral("bench-%1").arg(i);
    r.program = Program(1 + i % 4);
    r.created = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(i) * 3600);
    r.name = QStringLiteral("Person %1").arg(i % 500);
    const auto word = [i](int n) { return QLatin1String(kWords[(i * 7 + n * 3) % 16]); };
    r.question =
        QStringLiteral("Will the %1 by the %2 bring news of the %3? (%4)").arg(word(0), word(1), word(2)).arg(i);
    r.notes = i % 3 ? QStringLiteral("Thought about the %1 again.").arg(word(3)) : QString();
    switch (r.program) {
    case Program::IChing:
    case Program::Tarot:
        r.lines = {7, 9, 8, 8, 6, 7};
        r.first = {41, QStringLiteral("41 Sun Decrease")};
        r.second = {42, QStringLiteral("42 I Increase")};
        if (r.program == Program::Tarot)
            r.cards = {{69, QStringLiteral("Page of Cups")}, {17, QStringLiteral("The Star")}};
        break;
    case Program::Astrology:
        r.birthYear = 1950 + i % 60;
        r.birthMonth = 1 + i % 12;
        r.birthDay = 1 + i % 28;
        r.baseNumber = 1 + i % 9;
        break;
    case Program::Numerology:
        r.firstName = QStringLiteral("Anna");
        r.lastName = QStringLiteral("Berg%1").arg(i);
        for (int k = 0; k < 9; ++k)
            r.results << QStringLiteral("Result line %1 of reading %2 is Lucky").arg(k).arg(i);
        break;
    }
    return r;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

struct Figures {
    double median;
    double p95;
    double max;
};

Figures figures(QList<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    const auto at = [&ns](double q) { return ms(ns.at(std::min<qsizetype>(ns.size() - 1, qsizetype(q * ns.size())))); };
    return {at(0.5), at(0.95), ms(ns.last())};
}

void print(const char *what, const Figures &f, double budget)
{
    std::printf("%-44s median %7.2f ms  p95 %7.2f ms  max %7.2f ms  (budget %.0f ms: %s)\n", what, f.median, f.p95,
                f.max, budget, f.p95 < budget ? "within" : "OVER");
}

// A pragma's time on a connection of its own, as open() pays it.
double pragmaTime(const QString &path, const QString &pragma)
{
    double elapsed = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-raw"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        QElapsedTimer timer;
        timer.start();
        query.exec(pragma);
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
    const int total = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 10000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.sqlite"));

    QList<qint64> saves;
    {
        Journal journal(path);
        if (journal.open().status != JournalStatus::Created) {
            std::printf("cannot create %s\n", qPrintable(path));
            return 1;
        }
        QElapsedTimer timer;
        for (int i = 0; i < total; ++i) {
            const Reading r = sample(i);
            timer.start();
            if (!journal.save(r)) {
                std::printf("save %d failed: %s\n", i, qPrintable(journal.lastError()));
                return 1;
            }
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
        searches << timer.nsecsElapsed();

        search.search = QStringLiteral("Berg4323");
        timer.start();
        const auto rare = journal.list(search);
        rareSearches << timer.nsecsElapsed();

        ReadingFilter tarot;
        tarot.program = Program::Tarot;
        tarot.search = QStringLiteral("star");
        tarot.limit = 100;
        timer.start();
        journal.list(tarot);
        filtered << timer.nsecsElapsed();

        if (run < 3) {
            timer.start();
            const auto all = journal.list();
            everything << timer.nsecsElapsed();
            if (run == 0)
                std::printf("search \"harvest journ\": %lld readings; \"Berg4323\": %lld; list of all: %lld\n",
                            foundCount ? *foundCount : -1LL, rare ? qint64(rare->size()) : -1LL,
                            all ? qint64(all->size()) : -1LL);
        }
        if (!found || !rare)
            return 1;
    }
    print("open (checks included)", figures(openOnly), 100);
    print("open + first 100, newest first", figures(opens), 100);
    print("search, 2 words, first 100 + count", figures(searches), 100);
    print("search, a word in one reading", figures(rareSearches), 100);
    print("Tarot only + search, first 100", figures(filtered), 100);
    print("list all readings (not a budget)", figures(everything), 1e9);

    std::printf("PRAGMA quick_check: %.1f ms, PRAGMA integrity_check: %.1f ms\n",
                pragmaTime(path, QStringLiteral("PRAGMA quick_check")),
                pragmaTime(path, QStringLiteral("PRAGMA integrity_check")));
    return 0;
}
