#include "Icons.h"

#include <QString>

namespace hexaloom {

// The pictures come drawn and embedded by the build (see Artwork.h); decoding a
// small PNG is much cheaper at start-up than drawing with fonts and gradients.

QPixmap coinPixmap(int size)
{
    QPixmap coin(QStringLiteral(":/art/coin_%1.png").arg(size));
    if (coin.isNull())
        coin = QPixmap(QStringLiteral(":/art/coin_60.png")).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return coin;
}

QPixmap programIcon(int index, int size)
{
    QPixmap icon(QStringLiteral(":/art/program_%1.png").arg(index));
    if (!icon.isNull() && icon.width() != size)
        icon = icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return icon;
}

QIcon suiteIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addFile(QStringLiteral(":/art/coin_%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace hexaloom
