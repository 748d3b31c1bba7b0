// Draws the coin faces of the reading windows into a folder:
//   hexaloom_pics <folder>
// writes heads.gif, tails.gif (I Ching reading) and heads.jpg, tails.jpg (Tarot
// reading), then reads each back with Qt and fails when one does not match.
#include "GifWriter.h"
#include "Artwork.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cstdio>

namespace {

constexpr int kSize = 60;
const QColor kJpegBackground(0xF0, 0xF0, 0xF0);

// Four stroke groups round the hole, in the manner of the characters cast on a
// coin's face; drawn, not lettered, so no font is needed.
void drawFaceMarks(QPainter &p)
{
    QPen pen(QColor(0x4A, 0x2A, 0x0C), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Above the hole.
    p.drawLine(QPointF(25, 11), QPointF(35, 11));
    p.drawLine(QPointF(30, 8), QPointF(30, 19));
    p.drawLine(QPointF(26, 15), QPointF(28, 18));
    p.drawLine(QPointF(34, 15), QPointF(32, 18));
    // Below the hole.
    p.drawRect(QRectF(26, 41, 8, 9));
    p.drawLine(QPointF(26, 45.5), QPointF(34, 45.5));
    p.drawLine(QPointF(24, 52), QPointF(36, 52));
    // Right of the hole.
    p.drawLine(QPointF(42, 24), QPointF(50, 24));
    p.drawLine(QPointF(42, 30), QPointF(50, 30));
    p.drawLine(QPointF(42, 36), QPointF(50, 36));
    p.drawLine(QPointF(46, 24), QPointF(46, 36));
    // Left of the hole.
    p.drawLine(QPointF(14, 23), QPointF(14, 37));
    p.drawLine(QPointF(10, 27), QPointF(18, 27));
    QPainterPath hook;
    hook.moveTo(10, 33);
    hook.quadTo(14, 31, 18, 35);
    p.drawPath(hook);
}

// The back: a raised crescent above the hole and a dot below it.
void drawBackMarks(QPainter &p)
{
    p.setPen(QPen(QColor(0x3A, 0x2A, 0x10), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(23, 7, 14, 12), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x2A, 0x10));
    p.drawEllipse(QPointF(30, 46), 2.6, 2.6);
}

QImage drawFace(bool heads)
{
    QImage face(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 0, hexaloom::artwork::drawCoin(kSize));
    if (heads) {
        drawFaceMarks(p);
    } else {
        // A darker, greener patina tells the back from the face at a glance.
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.fillRect(face.rect(), QColor(0x20, 0x50, 0x40, 110));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        drawBackMarks(p);
    }
    p.end();
    return face.convertToFormat(QImage::Format_ARGB32);
}

QImage onBackground(const QImage &face)
{
    QImage flat(face.size(), QImage::Format_RGB32);
    flat.fill(kJpegBackground);
    QPainter p(&flat);
    p.drawImage(0, 0, face);
    return flat;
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
    const qint64 mean = total / (drawn.width() * drawn.height());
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
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "%s: cannot create the folder\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (bool heads : {true, false}) {
        const QString name = heads ? QStringLiteral("heads") : QStringLiteral("tails");
        const QImage face = drawFace(heads);
        const QString gif = folder + QLatin1Char('/') + name + QStringLiteral(".gif");
        const QString jpg = folder + QLatin1Char('/') + name + QStringLiteral(".jpg");
        ok = writeFile(gif, hexaloom::tools::encodeGif(face)) && readsBack(gif, face, true, 12) && ok;
        const QImage flat = onBackground(face);
        ok = flat.save(jpg, "JPG", 92) && readsBack(jpg, flat, false, 24) && ok;
    }
    return ok ? 0 : 1;
}
