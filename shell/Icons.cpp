#include "Icons.h"

#include <iterator>
#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QString>
#include <QStyle>
#include <QStyleOption>

namespace hexaloom::inline shell {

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

QPixmap programIcon(const QString &file, int size)
{
    if (file.isEmpty())
        return QPixmap();
    // The icons are drawn as PNG: read as such, without asking every image
    // format plug-in of the toolkit whether it knows the file, which loads them
    // all while the main window is being built. A file of another kind is
    // still read, by whichever reader knows it.
    QImageReader png(file, "png");
    png.setAutoDetectImageFormat(false);
    QPixmap icon = QPixmap::fromImage(png.read());
    if (icon.isNull())
        icon = QPixmap(file);
    if (!icon.isNull() && icon.width() != size)
        icon = icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return icon;
}

namespace {
// The suite icon, decoding each size only when something asks for it: a window
// icon needs a few small sizes, and reading every drawn size at start-up would
// cost more than the whole main window's set-up.
class CoinIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(state);
        const int side = qMax(1, qMin(size.width(), size.height()));
        QPixmap &cached = m_pixmaps[side];
        if (cached.isNull())
            cached = coinPixmap(side);
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            return QApplication::style()->generatedIconPixmap(QIcon::Disabled, cached, &option);
        }
        return cached;
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // Window icons: what a title bar, a task bar or a window switcher shows.
        // The larger drawings serve the desktop's icon theme, installed as files.
        QList<QSize> sizes;
        for (int size : artwork::kIconSizes) {
            if (size <= kLargestWindowIcon)
                sizes.append(QSize(size, size));
        }
        return sizes;
    }
    QIconEngine *clone() const override { return new CoinIconEngine(*this); }
    QString key() const override { return QStringLiteral("hexaloom-coin"); }

private:
    static constexpr int kLargestWindowIcon = 64;
    QHash<int, QPixmap> m_pixmaps;
};
QIcon *g_suiteIcon = nullptr;
} // namespace

QIcon suiteIcon()
{
    // One icon for every window, built once: each new icon would put its
    // pictures into the toolkit's picture cache again, so every About window
    // left some memory behind. Its pictures go with the application, as
    // pictures must.
    if (!g_suiteIcon) {
        g_suiteIcon = new QIcon(new CoinIconEngine);
        qAddPostRoutine([] {
            delete g_suiteIcon;
            g_suiteIcon = nullptr;
        });
    }
    return *g_suiteIcon;
}

} // namespace hexaloom::inline shell
