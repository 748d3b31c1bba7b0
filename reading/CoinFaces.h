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
// decoded again until its file changes.
QPixmap face(const QString &path, int size);

} // namespace CoinFaces
} // namespace hexaloom::reading
