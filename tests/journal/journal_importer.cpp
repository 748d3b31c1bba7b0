// Imports the file given into the journal at the path given, a batch of the
// size given at a time, and prints "<readings>" once each batch is written,
// then "done <added>" at the end, so that a test can kill it between or during
// batches.
#include "Journal.h"
#include "JournalImport.h"
#include "JournalSamples.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    journalsamples::registerProgramKinds();
    hexaloom::journal::Journal journal(QString::fromLocal8Bit(argv[1]));
    journal.open();
    hexaloom::journal::ImportOptions options;
    options.batchSize = std::atoi(argv[3]);
    options.afterBatch = [](qint64 readings) {
        std::printf("%lld\n", static_cast<long long>(readings));
        std::fflush(stdout);
    };
    const hexaloom::journal::ImportSummary summary =
        hexaloom::journal::importFile(journal, QString::fromLocal8Bit(argv[2]), options);
    std::printf("done %lld\n", static_cast<long long>(summary.added));
    return summary.ok ? 0 : 3;
}
