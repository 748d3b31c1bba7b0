#include "Icons.h"

#include <QCoreApplication>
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

namespace {
QIcon *g_suiteIcon = nullptr;
} // namespace

QIcon suiteIcon()
{
    // Built once: each new icon would put its pictures into the toolkit's
    // picture cache again, so every About window left some memory behind.
    if (!g_suiteIcon) {
        g_suiteIcon = new QIcon;
        for (int size : artwork::kIconSizes)
            g_suiteIcon->addFile(coinFile(size), QSize(size, size));
        // Its pictures go with the application, as pictures must.
        qAddPostRoutine([] {
            delete g_suiteIcon;
            g_suiteIcon = nullptr;
        });
    }
    return *g_suiteIcon;
}

} // namespace hexaloom
