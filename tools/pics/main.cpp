// Draws the coin faces of the reading windows into a folder:
//   hexaloom_pics <folder>
// writes heads.gif, tails.gif (I Ching reading) and heads.jpg, tails.jpg (Tarot
// reading): heads the lettered face, tails the reverse with its two marks. Reads each back
// with Qt and fails when one does not match, or when a font is missing.
#include "Artwork.h"
#include "GifWriter.h"

#include <cstdio>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

using namespace hexaloom::artwork;

// The reading windows show the faces on the standard window colour: QApplication's
// default palette (Fusion, offscreen platform, Debian 12's Qt 6.4) gives #efefef.
const QColor kWindowColour(0xEF, 0xEF, 0xEF);

// The coin laid on the window colour. A GIF knows only whole transparency, so
// the anti-aliased rim is blended onto the colour it will be seen on and only
// the pixels wholly outside the coin stay clear.
QImage onWindow(const QImage &coin, bool clearOutside)
{
    QImage flat(coin.size(), QImage::Format_ARGB32_Premultiplied);
    flat.fill(kWindowColour);
    QPainter p(&flat);
    p.drawImage(0, 0, coin);
    p.end();
    QImage face = flat.convertToFormat(QImage::Format_ARGB32);
    if (clearOutside) {
        const QImage alpha = coin.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                if (qAlpha(alpha.pixel(x, y)) == 0)
                    face.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return face;
}

int distance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// Reads a written file back and compares it with what was drawn; the limit is
// the mean difference per pixel allowed for the format's loss.
bool readsBack(const QString &path, const QImage &drawn, bool transparency, int limit)
{
    const QImage read(path);
    if (read.isNull() || read.size() != drawn.size()) {
        std::fprintf(stderr, "%s: Qt cannot read it back\n", qPrintable(path));
        return false;
    }
    const QImage got = read.convertToFormat(QImage::Format_ARGB32);
    qint64 total = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb want = drawn.pixel(x, y);
            const QRgb have = got.pixel(x, y);
            if (transparency && (qAlpha(want) < 128) != (qAlpha(have) < 128)) {
                std::fprintf(stderr, "%s: transparency differs at %d,%d\n", qPrintable(path), x, y);
                return false;
            }
            if (qAlpha(want) >= 128)
                total += distance(want, have);
        }
    }
    const qint64 mean = total / (qint64{drawn.width()} * drawn.height());
    if (mean > limit) {
        std::fprintf(stderr, "%s: read back differs by %lld a pixel\n", qPrintable(path), mean);
        return false;
    }
    return true;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: hexaloom_pics <folder>\n");
        return 2;
    }
    // Without its fonts the tool would letter the coin with empty boxes.
    const Fonts fonts;
    if (!fonts.problem().isEmpty()) {
        std::fprintf(stderr, "hexaloom_pics: %s", qPrintable(fonts.problem()));
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "%s: cannot create the folder\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (CoinSide side : {CoinSide::Heads, CoinSide::Tails}) {
        const QString name = side == CoinSide::Heads ? QStringLiteral("heads") : QStringLiteral("tails");
        const QImage coin = drawCoin(fonts, kReadingCoinSize, side);
        const QString gif = folder + QLatin1Char('/') + name + QStringLiteral(".gif");
        const QString jpg = folder + QLatin1Char('/') + name + QStringLiteral(".jpg");
        const QImage face = onWindow(coin, true);
        ok = writeFile(gif, hexaloom::tools::encodeGif(face)) && readsBack(gif, face, true, 12) && ok;
        const QImage flat = onWindow(coin, false);
        ok = flat.save(jpg, "JPG", 92) && readsBack(jpg, flat, false, 24) && ok;
    }
    return ok ? 0 : 1;
}
