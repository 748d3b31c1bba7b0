#include "Icons.h"

#include <QString>
#include <iterator>

namespace hexaloom {

// The pictures come drawn and embedded by the build (see Artwork.h); decoding a
// small PNG is much cheaper at start-up than drawing with fonts and gradients.

namespace {
QString coinFile(int size)
{
    return QStringLiteral(":/art/coin_%1.png").arg(size);
}
} // namespace

QPixmap coinPixmap(int size)
{
    QPixmap coin(coinFile(size));
    if (coin.isNull()) {
        // A size the build did not draw: scale down the nearest larger one.
        int from = *std::rbegin(artwork::kIconSizes);
        for (int drawn : artwork::kIconSizes) {
            if (drawn >= size) {
                from = drawn;
                break;
            }
        }
        coin = QPixmap(coinFile(from)).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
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
    for (int size : artwork::kIconSizes)
        icon.addFile(coinFile(size), QSize(size, size));
    return icon;
}

} // namespace hexaloom
