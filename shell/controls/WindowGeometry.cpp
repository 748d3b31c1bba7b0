#include "WindowGeometry.h"

#include "DialogSetUp.h"
#include "Services.h"

#include <QByteArray>
#include <QDataStream>
#include <QScreen>
#include <QSplitter>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <utility>

namespace hexaloom::inline controls {

namespace {

// More than any screen: a kept pane wider than this is no pane size.
constexpr int kLargestPane = 100000;

std::optional<QByteArray> fromText(const QString &kept)
{
    if (kept.isEmpty())
        return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(kept.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return std::move(decoded.decoded);
}

// "700x500", when it is a size a window can have.
QSize sizeFromText(const QString &kept)
{
    const QStringList parts = kept.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return {};
    bool wide = false;
    bool high = false;
    const QSize size(parts.at(0).toInt(&wide), parts.at(1).toInt(&high));
    return wide && high && size.width() > 0 && size.height() > 0 ? size : QSize();
}

// Sizes that can be the splitter's panes: one for each, none negative or
// larger than any screen, not all of them nothing.
bool usablePanes(const QSplitter &splitter, const QList<int> &sizes)
{
    if (sizes.size() != splitter.count())
        return false;
    qint64 total = 0;
    for (int size : sizes) {
        if (size < 0 || size > kLargestPane)
            return false;
        total += size;
    }
    return total > 0;
}

// "544,408": the panes of a splitter, as an earlier version kept them.
QList<int> panesFromText(const QString &kept)
{
    QList<int> sizes;
    for (const QString &part : kept.split(QLatin1Char(','))) {
        bool ok = false;
        const int size = part.trimmed().toInt(&ok);
        if (!ok)
            return {};
        sizes << size;
    }
    return sizes;
}

QString panesText(const QSplitter &splitter)
{
    QStringList sizes;
    for (int size : splitter.sizes())
        sizes << QString::number(size);
    return sizes.join(QLatin1Char(','));
}

// What a window's kept geometry says: its size when not maximized, and whether
// it was. Read here, not only by Qt's restoreGeometry(), which takes a geometry
// cut short as if the rest were zeros. It holds a marker, a version, the
// frame's and the normal rectangles, the screen, the states, then from the
// second version the screen's width and from the third the window's rectangle.
struct KeptWindow {
    QSize size;
    bool maximized = false;
};

std::optional<KeptWindow> keptWindow(const QByteArray &geometry)
{
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 marker = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    QRect normal;
    qint32 screen = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    stream >> marker >> major >> minor >> frame >> normal >> screen >> maximized >> fullScreen;
    qint32 screenWidth = 0;
    if (major > 1)
        stream >> screenWidth;
    QRect window;
    if (major > 2)
        stream >> window;
    if (stream.status() != QDataStream::Ok || marker != 0x1D9D0CB || major < 1 || major > 3)
        return std::nullopt;
    return KeptWindow{major > 2 && !maximized ? window.size() : normal.size(), maximized != 0};
}

// The panes' sizes a splitter's kept state holds: it begins with a marker, a
// version and the list of sizes.
QList<int> panesInState(const QByteArray &state)
{
    QDataStream stream(state);
    qint32 marker = 0;
    qint32 version = 0;
    QList<int> sizes;
    stream >> marker >> version >> sizes;
    return stream.status() == QDataStream::Ok ? sizes : QList<int>();
}

} // namespace

WindowGeometry::WindowGeometry(SettingsStore &settings, QString app, QString section, QList<QSplitter *> splitters,
                               EarlierSizeKeys earlier)
    : m_settings(settings)
    , m_app(std::move(app))
    , m_section(std::move(section))
    , m_splitters(std::move(splitters))
    , m_earlier(std::move(earlier))
{}

QString WindowGeometry::splitterKey(const QSplitter &splitter)
{
    return splitter.objectName() + QStringLiteral(" State");
}

QString WindowGeometry::value(const QString &key) const
{
    return key.isEmpty() ? QString() : m_settings.value(m_app, m_section, key);
}

void WindowGeometry::setValue(const QString &key, const QString &value) const
{
    if (!key.isEmpty())
        m_settings.setValue(m_app, m_section, key, value);
}

void WindowGeometry::restore(QWidget &window, QSize firstSize) const
{
    QSize size;
    bool maximized = false;
    const QString kept = value(geometryKey());
    if (!kept.isEmpty()) {
        const std::optional<QByteArray> geometry = fromText(kept);
        if (const std::optional<KeptWindow> whole = geometry ? keptWindow(*geometry) : std::nullopt) {
            // Only the size and the state are taken from what Qt restores; sizes
            // no window can have, which it lets through, are left aside below.
            if (window.restoreGeometry(*geometry)) {
                maximized = window.windowState().testFlag(Qt::WindowMaximized);
                size = (maximized ? window.normalGeometry() : window.geometry()).size();
            } else {
                // Qt leaves aside a geometry kept on a screen of another width; its
                // size still holds, bounded by this screen.
                size = whole->size;
                maximized = whole->maximized;
            }
        }
        window.setWindowState(window.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    } else {
        // Kept by an earlier version: carried over once, the window's next keep() writing it anew.
        size = sizeFromText(value(m_earlier.size));
        maximized = value(m_earlier.maximized) == QLatin1String("1");
    }
    if (size.width() <= 0 || size.height() <= 0) {
        size = firstSize;
        maximized = false;
    }
    // Never larger than the screen it opens on, whatever was kept.
    if (const QScreen *shownOn = window.screen())
        size = size.boundedTo(shownOn->availableGeometry().size());
    window.resize(size.expandedTo(window.minimumSizeHint()));
    // Where it opens is not kept: the window places itself.
    window.setAttribute(Qt::WA_Moved, false);
    if (maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    restoreSplitters();
}

void WindowGeometry::restoreSplitters() const
{
    for (qsizetype i = 0; i < m_splitters.size(); ++i) {
        QSplitter &splitter = *m_splitters.at(i);
        const QString kept = value(splitterKey(splitter));
        if (!kept.isEmpty()) {
            const std::optional<QByteArray> state = fromText(kept);
            if (!state || !usablePanes(splitter, panesInState(*state)))
                continue;
            // The way it is split is the window's, whatever was kept.
            const Qt::Orientation orientation = splitter.orientation();
            const int handleWidth = splitter.handleWidth();
            splitter.restoreState(*state);
            splitter.setOrientation(orientation);
            splitter.setHandleWidth(handleWidth);
            continue;
        }
        if (i < m_earlier.splitters.size()) {
            const QList<int> sizes = panesFromText(value(m_earlier.splitters.at(i)));
            if (usablePanes(splitter, sizes))
                splitter.setSizes(sizes);
        }
    }
}

void WindowGeometry::keep(const QWidget &window) const
{
    setValue(geometryKey(), QString::fromLatin1(window.saveGeometry().toBase64()));
    for (const QSplitter *splitter : m_splitters)
        setValue(splitterKey(*splitter), QString::fromLatin1(splitter->saveState().toBase64()));

    const bool maximized = window.isMaximized();
    // A maximized window keeps the size it comes back to.
    const QSize size = maximized && window.normalGeometry().isValid() ? window.normalGeometry().size() : window.size();
    setValue(m_earlier.size, QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    setValue(m_earlier.maximized, maximized ? QStringLiteral("1") : QStringLiteral("0"));
    for (qsizetype i = 0; i < m_splitters.size() && i < m_earlier.splitters.size(); ++i)
        setValue(m_earlier.splitters.at(i), panesText(*m_splitters.at(i)));
}

void WindowGeometry::fitScreen(QWidget &window)
{
    const QScreen *shownOn = window.screen();
    if (!shownOn || window.isMaximized())
        return;
    // The frame is known once the window is there; the client area gives way to it.
    const QRect area = shownOn->availableGeometry();
    const QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    const QSize room(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
    if (window.width() <= room.width() && window.height() <= room.height())
        return;
    window.resize(window.size().boundedTo(room).expandedTo(window.minimumSizeHint()));
    centreOnScreen(window);
}

} // namespace hexaloom::inline controls
