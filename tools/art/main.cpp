// Draws the suite's embedded pictures into a folder: hexaloom_art <folder>
// coin_<size>.png for every icon size and the reading windows' coin, and
// program_<index>.png for the program buttons.
#include "Artwork.h"

#include <cstdio>
#include <QDir>
#include <QGuiApplication>

using namespace hexaloom::artwork;

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: hexaloom_art <folder>\n");
        return 2;
    }
    // Without its fonts the tool would letter the pictures with empty boxes.
    const Fonts fonts;
    if (!fonts.problem().isEmpty()) {
        std::fprintf(stderr, "hexaloom_art: %s", qPrintable(fonts.problem()));
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    bool ok = true;
    const auto saveCoin = [&](int size) {
        ok &= drawCoin(fonts, size).save(folder + QStringLiteral("/coin_%1.png").arg(size), "PNG");
    };
    for (int size : kIconSizes)
        saveCoin(size);
    saveCoin(kReadingCoinSize);
    for (int index = 0; index < 4; ++index)
        ok &= drawProgramIcon(fonts, index, kProgramIconSize)
                  .save(folder + QStringLiteral("/program_%1.png").arg(index), "PNG");
    if (!ok)
        std::fprintf(stderr, "hexaloom_art: could not write into %s\n", argv[1]);
    return ok ? 0 : 1;
}
