// The journal's backups, export and import at size: the automatic backup, the
// JSON export, and importing that export into an empty journal and into the
// same journal (every reading skipped), with the memory the import grows by.
// Not a test; prints its figures.
// Run: build/default/bin/bench_journal_exchange [readings] [runs]
#include "BenchSupport.h"
#include "Journal.h"
#include "JournalBackup.h"
#include "JournalExchange.h"
#include "JournalImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

using namespace hexaloom::journal;
using hexaloom::bench::Figures;

namespace {

// The process's resident memory now (VmRSS) or at its peak (VmHWM), in megabytes.
double memoryMb(const char *which)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(which))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

// Resets the peak to what the process holds now, so that the next peak is the import's own.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void print(const char *what, const Figures &f, double budget, double baseline)
{
    std::printf("%-40s median %8.1f ms  p95 %8.1f ms  max %8.1f ms  x%.1f of the bare copy  (budget %.0f ms: %s)\n",
                what, f.median, f.p95, f.max, baseline > 0 ? f.median / baseline : 0.0, budget,
                f.p95 < budget ? "within" : "OVER");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int readings = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    hexaloom::bench::registerProgramKinds();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal/journal.sqlite"));
    Journal journal(path);
    journal.open();
    for (int start = 0; start < readings; start += 5000) {
        QList<Reading> batch;
        for (int i = start; i < std::min(readings, start + 5000); ++i)
            batch << hexaloom::bench::sampleReading(i);
        if (!journal.restore(batch)) {
            std::printf("the journal cannot be filled: %s\n", qPrintable(journal.lastError()));
            return 1;
        }
    }
    journal.close();
    journal.open();
    std::printf("%d readings, journal %.1f MB\n", readings, double(QFileInfo(path).size()) / 1e6);

    // The bare baseline: the file copied as it lies, as a plain copy would.
    std::vector<double> bare;
    std::vector<double> backups;
    for (int run = 0; run < runs; ++run) {
        const QString copy = dir.filePath(QStringLiteral("bare-%1.sqlite").arg(run));
        bare.push_back(hexaloom::bench::timed([&] { QFile::copy(path, copy); }));
        QFile::remove(copy);
        // A new day each run, so that each one is due.
        const QDateTime day = QDateTime(QDate(2026, 1, 1).addDays(run), QTime(9, 0), Qt::UTC);
        backups.push_back(hexaloom::bench::timed([&] {
            const BackupResult result = backupIfDue(journal, day);
            if (!result.ok || result.path.isEmpty())
                std::printf("the backup failed: %s\n", qPrintable(result.message));
        }));
    }
    const double bareMedian = hexaloom::bench::figures(bare).median;
    std::printf("%-40s median %8.1f ms\n", "bare file copy (baseline)", bareMedian);
    print("automatic backup (VACUUM INTO)", hexaloom::bench::figures(backups), 1000, bareMedian);

    const QString json = dir.filePath(QStringLiteral("export.jsonl"));
    std::vector<double> exports;
    for (int run = 0; run < runs; ++run)
        exports.push_back(hexaloom::bench::timed([&] {
            const ExchangeResult result = exportJson(journal, {}, json);
            if (!result.ok)
                std::printf("the export failed: %s\n", qPrintable(result.message));
        }));
    std::printf("export %.1f MB\n", double(QFileInfo(json).size()) / 1e6);
    print("JSON export", hexaloom::bench::figures(exports), 3000, bareMedian);

    std::vector<double> intoEmpty;
    std::vector<double> intoSame;
    double growth = 0;
    double held = 0;
    for (int run = 0; run < std::max(1, runs / 2); ++run) {
        Journal empty(dir.filePath(QStringLiteral("empty%1/journal.sqlite").arg(run)));
        empty.open();
        resetPeak();
        const double before = memoryMb("VmRSS:");
        held = before;
        ImportSummary summary;
        intoEmpty.push_back(hexaloom::bench::timed([&] { summary = importFile(empty, json); }));
        growth = std::max(growth, memoryMb("VmHWM:") - before);
        if (!summary.ok || summary.added != readings)
            std::printf("the import failed: %s\n", qPrintable(summary.message));
        resetPeak();
        const double beforeSame = memoryMb("VmRSS:");
        intoSame.push_back(hexaloom::bench::timed([&] { summary = importFile(journal, json); }));
        growth = std::max(growth, memoryMb("VmHWM:") - beforeSame);
        if (!summary.ok || summary.skipped != readings)
            std::printf("the import failed: %s\n", qPrintable(summary.message));
    }
    print("import into an empty journal", hexaloom::bench::figures(intoEmpty), 10000, bareMedian);
    print("import into the same (all skipped)", hexaloom::bench::figures(intoSame), 5000, bareMedian);
    std::printf("%-40s %.1f MB over the %.1f MB held before it  (budget 100 MB: %s)\n",
                "peak memory growth during import", growth, held, growth < 100 ? "within" : "OVER");
    return 0;
}
