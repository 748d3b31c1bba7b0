// Draws the suite's embedded pictures into a folder: hexaloom_art <folder>
#include "Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: hexaloom_art <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    bool ok = true;
    for (int size : hexaloom::artwork::kCoinSizes)
        ok &= hexaloom::artwork::drawCoin(size).save(folder + QStringLiteral("/coin_%1.png").arg(size), "PNG");
    for (int index = 0; index < 4; ++index)
        ok &= hexaloom::artwork::drawProgramIcon(index, hexaloom::artwork::kProgramIconSize)
                  .save(folder + QStringLiteral("/program_%1.png").arg(index), "PNG");
    if (!ok)
        std::fprintf(stderr, "hexaloom_art: could not write into %s\n", argv[1]);
    return ok ? 0 : 1;
}
