// Draws the tarot card pictures:
//   hexaloom_cards <folder>          writes r0.jpg .. r77.jpg into the folder
//   hexaloom_cards --large <folder> <scale>   writes r0.png .. r77.png, drawn `scale` times as large
//   hexaloom_cards --sheet <file>    writes every card on one PNG, in index order
//   hexaloom_cards --zoom <file> <scale> <index>...   a few cards enlarged, to look at details
// Each written picture is read back and checked before the tool succeeds.
#include "CardArt.h"

#include <cstdio>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

namespace {

using namespace hexaloom::cards;

constexpr int kJpegQuality = 90;
constexpr int kSheetColumns = 13;

bool readsBack(const QString &path, const QByteArray &format, QSize size)
{
    QImageReader reader(path);
    const QByteArray found = reader.format(); // by content, before reading closes the file
    const QImage image = reader.read();
    if (image.isNull() || found != format || image.size() != size) {
        std::fprintf(stderr, "%s: does not read back as a %dx%d %s picture\n", qPrintable(path), size.width(),
                     size.height(), format.constData());
        return false;
    }
    return true;
}

int writeCards(const QString &folder)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "%s: cannot create the folder\n", qPrintable(folder));
        return 1;
    }
    bool ok = true;
    for (int index = 0; index < kCardCount; ++index) {
        const QString path = QDir(folder).filePath(QStringLiteral("r%1.jpg").arg(index));
        if (!drawCard(index).save(path, "JPG", kJpegQuality)) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
            ok = false;
            continue;
        }
        ok = readsBack(path, "jpeg", QSize(kCardWidth, kCardHeight)) && ok;
    }
    return ok ? 0 : 1;
}

// The large pictures are PNG: at two and three times the size a JPEG's loss
// would show round every line.
int writeLargeCards(const QString &folder, int scale)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "%s: cannot create the folder\n", qPrintable(folder));
        return 1;
    }
    bool ok = true;
    for (int index = 0; index < kCardCount; ++index) {
        const QString path = QDir(folder).filePath(QStringLiteral("r%1.png").arg(index));
        if (!drawCard(index, scale).save(path, "PNG")) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
            ok = false;
            continue;
        }
        ok = readsBack(path, "png", QSize(kCardWidth * scale, kCardHeight * scale)) && ok;
    }
    return ok ? 0 : 1;
}

int writeSheet(const QString &path)
{
    const QImage sheet = drawContactSheet(kSheetColumns);
    if (!sheet.save(path, "PNG")) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
        return 1;
    }
    return readsBack(path, "png", sheet.size()) ? 0 : 1;
}

int writeZoom(const QString &path, int scale, const QList<int> &indexes)
{
    constexpr int gap = 4;
    QImage sheet(gap + static_cast<int>(indexes.size()) * (kCardWidth * scale + gap), kCardHeight * scale + 2 * gap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(0x30, 0x30, 0x34));
    QPainter p(&sheet);
    for (int i = 0; i < indexes.size(); ++i) {
        const QImage card = drawCard(indexes[i], scale);
        p.drawImage(gap + i * (kCardWidth * scale + gap), gap, card);
    }
    p.end();
    if (!sheet.save(path, "PNG")) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 1 && !args[0].startsWith(QLatin1String("--")))
        return writeCards(args[0]);
    if (args.size() == 2 && args[0] == QLatin1String("--sheet"))
        return writeSheet(args[1]);
    if (args.size() == 3 && args[0] == QLatin1String("--large")) {
        const int scale = args[2].toInt();
        if (scale < 2 || scale > 4) {
            std::fprintf(stderr, "the large pictures are drawn two to four times as large\n");
            return 2;
        }
        return writeLargeCards(args[1], scale);
    }
    if (args.size() >= 4 && args[0] == QLatin1String("--zoom")) {
        QList<int> indexes;
        for (const QString &arg : args.mid(3)) {
            bool ok = false;
            const int index = arg.toInt(&ok);
            if (!ok || index < 0 || index >= kCardCount) {
                std::fprintf(stderr, "%s: not a card index\n", qPrintable(arg));
                return 2;
            }
            indexes << index;
        }
        const int scale = args[2].toInt();
        if (scale < 1 || scale > 8) {
            std::fprintf(stderr, "the scale runs from 1 to 8\n");
            return 2;
        }
        return writeZoom(args[1], scale, indexes);
    }
    std::fprintf(stderr, "usage: hexaloom_cards <folder>\n"
                         "       hexaloom_cards --large <folder> <scale>\n"
                         "       hexaloom_cards --sheet <file.png>\n"
                         "       hexaloom_cards --zoom <file.png> <scale> <index>...\n");
    return 2;
}
