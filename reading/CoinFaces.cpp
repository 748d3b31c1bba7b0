#include "CoinFaces.h"

#include "RegularFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>

namespace hexaloom::reading {

namespace {

struct Entry {
    FileStamp stamp;
    int size = 0;
    qint64 outline = 0; // the outline's cache key, 0 for none
    QPixmap picture;
};

QHash<QString, Entry> *cache()
{
    // The pictures go before the application does, as pixmaps must.
    static QHash<QString, Entry> *faces = [] {
        auto *made = new QHash<QString, Entry>;
        qAddPostRoutine([] { cache()->clear(); });
        return made;
    }();
    return faces;
}

QPixmap decode(const QByteArray &bytes, int size)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Larger than shown: read at the size shown where the format can (JPEG), else scaled after.
    const QSize full = reader.size();
    if (full.isValid() && (full.width() > size || full.height() > size))
        reader.setScaledSize(full.scaled(size, size, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.width() > size || image.height() > size)
        image = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap CoinFaces::face(const QString &path, int size, const QPixmap &outline)
{
    const std::optional<FileStamp> stamp = regularFileStamp(path, kMaxFileBytes);
    if (!stamp)
        return {};
    const qint64 shape = outline.isNull() ? 0 : outline.cacheKey();
    const auto found = cache()->constFind(path);
    if (found != cache()->constEnd() && found->stamp == *stamp && found->size == size && found->outline == shape)
        return found->picture;
    const std::optional<QByteArray> bytes = readRegularFile(path, kMaxFileBytes);
    if (!bytes)
        return {};
    QPixmap picture = inOutline(decode(*bytes, size), outline);
    // Only a face that could be read is kept: one that comes back is read at the next toss.
    if (!picture.isNull())
        cache()->insert(path, Entry{*stamp, size, shape, picture});
    return picture;
}

QPixmap CoinFaces::inOutline(const QPixmap &face, const QPixmap &outline)
{
    if (face.isNull() || face.hasAlphaChannel() || outline.isNull())
        return face;
    QImage picture = face.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage shape = outline.toImage().scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, shape);
    painter.end();
    QPixmap cut = QPixmap::fromImage(picture);
    cut.setDevicePixelRatio(face.devicePixelRatio());
    return cut;
}

} // namespace hexaloom::reading
