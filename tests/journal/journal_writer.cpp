// Saves numbered readings, from the number given on, into the journal at the path
// given, and prints "<number> <id>" once each save has returned, until it is killed.
#include "Journal.h"
#include "JournalSamples.h"

#include <cstdio>
#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    journalsamples::registerProgramKinds();
    hexaloom::journal::Journal journal(QString::fromLocal8Bit(argv[1]));
    // The first line says how the file was found: "open 1" for a journal opened whole.
    std::printf("open %d\n", int(journal.open().status));
    std::fflush(stdout);
    if (!journal.isAvailable())
        return 3;
    const int first = std::atoi(argv[2]);
    for (int i = first; i < first + 1000000; ++i) {
        const std::optional<qint64> id = journal.save(journalsamples::numbered(i));
        if (!id) {
            std::printf("failed %d\n", i);
            std::fflush(stdout);
            return 4;
        }
        std::printf("%d %lld\n", i, static_cast<long long>(*id));
        std::fflush(stdout);
    }
    return 0;
}
