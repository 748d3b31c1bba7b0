#pragma once

#include <QPixmap>
#include <QString>

namespace hexaloom::reading {

// The coin faces of the picture folder, each decoded once, at the size shown.
namespace CoinFaces {

// Coin pictures larger than this are not read.
inline constexpr qint64 kMaxFileBytes = qint64{8} * 1024 * 1024;

// The picture of that file, no larger than size by size pixels; a null pixmap
// when the file cannot be read as a picture. A face read before is not
// decoded again until its file changes. Given an outline, a face without
// transparency is cut to it (see inOutline).
QPixmap face(const QString &path, int size, const QPixmap &outline = {});

// A face without transparency (a JPEG, laid on a colour of its own) cut to a
// coin's outline: its pixels take the outline's alpha, so that round the rim
// and in the hole whatever stands behind the coin shows, as with a GIF face.
// A face with transparency is left as it is.
QPixmap inOutline(const QPixmap &face, const QPixmap &outline);

} // namespace CoinFaces
} // namespace hexaloom::reading
