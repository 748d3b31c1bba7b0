// Writes a saved reading file that the astrology and numerology windows can open:
//   hexaloom_savedreading out.num --line1 x --line2 y --line3 z --month March --day 7 --year 1975
// Six lines ending in CR LF, every character stored with the import's shift.
// A missing option gives an empty line; values are written as given, unchecked,
// so files with wrong dates can be made on purpose.
#include "SavedReading.h"
#include "WholeFile.h"

#include <cstdio>
#include <QCommandLineParser>
#include <QCoreApplication>

using namespace hexaloom;
using namespace hexaloom::savedreading;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("hexaloom_savedreading"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes a saved reading file: three lines of free text, then the month "
                       "name, the day and the year of birth."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The file to write, e.g. reading.num."));
    const std::array<QCommandLineOption, kSavedLineCount> options{
        QCommandLineOption(QStringLiteral("line1"), QStringLiteral("Line 1, free text."), QStringLiteral("text")),
        QCommandLineOption(QStringLiteral("line2"), QStringLiteral("Line 2, free text."), QStringLiteral("text")),
        QCommandLineOption(QStringLiteral("line3"), QStringLiteral("Line 3, free text."), QStringLiteral("text")),
        QCommandLineOption(QStringLiteral("month"), QStringLiteral("Month of birth, e.g. March."),
                           QStringLiteral("name")),
        QCommandLineOption(QStringLiteral("day"), QStringLiteral("Day of birth, e.g. 7."), QStringLiteral("day")),
        QCommandLineOption(QStringLiteral("year"), QStringLiteral("Year of birth, e.g. 1975."), QStringLiteral("year")),
    };
    for (const QCommandLineOption &option : options)
        parser.addOption(option);
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        std::fprintf(stderr, "Give exactly one file to write; see --help.\n");
        return 2;
    }

    QByteArray content;
    for (const QCommandLineOption &option : options) {
        const QString text = parser.value(option);
        const std::optional<QByteArray> stored = encodeSavedLine(text);
        if (!stored) {
            std::fprintf(stderr, "--%s: only characters from a space up to U+%04X can be stored.\n",
                         qPrintable(option.names().constFirst()), 0xFF - kSavedReadingShift);
            return 2;
        }
        content += *stored;
        content += "\r\n";
    }

    // Written aside and renamed once it is all on the disk, so a failure never
    // leaves half a file, and only a regular file is ever written over.
    QString why;
    if (!writeWholeFile(positional.constFirst(), content, &why)) {
        std::fprintf(stderr, "Cannot write %s: %s.\n", qPrintable(positional.constFirst()), qPrintable(why));
        return 1;
    }
    return 0;
}
