// Draws the suite's embedded pictures:
//   hexaloom_art coins <folder> <size>...
//     coin_<size>.png for each size: the suite icon's sizes and the reading windows' coin;
//   hexaloom_art icon <file> coin
//   hexaloom_art icon <file> script|block|serif <letters> <#rrggbb>
//     a program's 32 × 32 icon, as its folder describes it.
#include "Artwork.h"

#include <cstdio>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

using namespace hexaloom::artwork;

namespace {

int usage()
{
    std::fprintf(stderr, "usage: hexaloom_art coins <folder> <size>...\n"
                         "       hexaloom_art icon <file> coin|script|block|serif [<letters> <#rrggbb>]\n");
    return 2;
}

bool saved(const QImage &image, const QString &file)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (image.save(file, "PNG"))
        return true;
    std::fprintf(stderr, "hexaloom_art: could not write %s\n", qPrintable(file));
    return false;
}

int drawCoins(const Fonts &fonts, const QString &folder, const QStringList &sizes)
{
    if (sizes.isEmpty())
        return usage();
    bool ok = true;
    for (const QString &text : sizes) {
        bool number = false;
        const int size = text.toInt(&number);
        if (!number || size < 1) {
            std::fprintf(stderr, "hexaloom_art: %s is no size\n", qPrintable(text));
            return 2;
        }
        ok &= saved(drawCoin(fonts, size), folder + QStringLiteral("/coin_%1.png").arg(size));
    }
    return ok ? 0 : 1;
}

int drawIcon(const Fonts &fonts, const QString &file, const QStringList &design)
{
    const std::optional<IconStyle> style = design.isEmpty() ? std::nullopt : iconStyle(design.at(0));
    if (!style)
        return usage();
    const QString letters = design.value(1);
    const QColor colour = QColor::fromString(design.value(2));
    if (*style != IconStyle::Coin && (design.size() != 3 || !colour.isValid()))
        return usage();
    if (const QString missing = fonts.missingLetters(*style, letters); !missing.isEmpty()) {
        std::fprintf(stderr, "hexaloom_art: %s", qPrintable(missing));
        return 1;
    }
    return saved(drawProgramIcon(fonts, *style, letters, colour, kProgramIconSize), file) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QStringList args = QGuiApplication::arguments().mid(1);
    if (args.size() < 2)
        return usage();
    // Without its fonts the tool would letter the pictures with empty boxes.
    const Fonts fonts;
    if (!fonts.problem().isEmpty()) {
        std::fprintf(stderr, "hexaloom_art: %s", qPrintable(fonts.problem()));
        return 1;
    }
    const QString command = args.takeFirst();
    const QString target = args.takeFirst();
    if (command == QLatin1String("coins"))
        return drawCoins(fonts, target, args);
    if (command == QLatin1String("icon"))
        return drawIcon(fonts, target, args);
    return usage();
}
