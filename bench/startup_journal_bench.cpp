// The suite's start with a large journal in place against its start with none,
// each started as a whole process, alternating, on the offscreen platform: the
// journal opens on first use, so a journal of any size should cost the start
// nothing. Prints the medians of the time to the first paint and their ratio.
//
//   bench_startup_journal [runs] [readings]
#include "BenchSupport.h"
#include "Journal.h"
#include "ProcessStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace hexaloom;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    bench::registerProgramKinds();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const int readings = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100000;
    const std::string suite = bench::folderOf(argv[0]) + "/bench_suite";

    QTemporaryDir scratch;
    const std::string root = QDir::toNativeSeparators(scratch.path()).toStdString();
    for (const QString &folder : {QStringLiteral("config"), QStringLiteral(".cache"), QStringLiteral("runtime"),
                                  QStringLiteral("empty"), QStringLiteral("full")})
        QDir(scratch.path()).mkpath(folder);
    QFile::setPermissions(scratch.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Where the suite keeps its journal under XDG_DATA_HOME.
    const QString journalPath = scratch.filePath(QStringLiteral("full/TW Hexaloom/TWFreeHexaloom/journal.sqlite"));
    {
        journal::Journal journal(journalPath);
        journal.open();
        for (int i = 0; i < readings; ++i) {
            if (!journal.save(bench::sampleReading(i))) {
                std::fprintf(stderr, "save %d failed: %s\n", i, qPrintable(journal.lastError()));
                return 1;
            }
        }
    }
    const std::string runtime = root + "/runtime";
    const std::string withJournal = root + "/full";
    const std::string withNone = root + "/empty";

    // One unmeasured start of each warms the caches (fonts, libraries, the file).
    bench::runOnce(suite, root, runtime, nullptr, withJournal);
    bench::runOnce(suite, root, runtime, nullptr, withNone);
    std::vector<double> ms[2];
    int failures = 0;
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            const int which = (i + k) % 2;
            const bench::Sample s = bench::runOnce(suite, root, runtime, nullptr, which == 0 ? withJournal : withNone);
            if (s.firstPaintMs < 0)
                ++failures;
            else
                ms[which].push_back(s.firstPaintMs);
        }
    }
    if (ms[0].empty() || ms[1].empty()) {
        std::fprintf(stderr, "no measurements (%d failed runs)\n", failures);
        return 1;
    }
    std::printf("runs: %d each (offscreen platform, alternating), failed: %d\n", runs, failures);
    std::printf("suite, journal of %d readings in place   first paint median %6.1f ms\n", readings,
                bench::median(ms[0]));
    std::printf("suite, no journal                         first paint median %6.1f ms\n", bench::median(ms[1]));
    std::printf("ratio with the journal / without: %.2f\n", bench::median(ms[0]) / bench::median(ms[1]));
    return 0;
}
