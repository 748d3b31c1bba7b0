#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QSplitter;
class QWidget;

namespace hexaloom::inline services {
class SettingsStore;
} // namespace hexaloom::inline services

namespace hexaloom::inline controls {

// The keys a window kept its size under before its geometry was kept whole: its
// size as "700x500", "1" when it was left maximized (none when empty), and the
// panes of each of its splitters as "544,408", in the order the splitters are
// given. Read when the window's geometry is not kept yet, and still written, so
// that an earlier version of the suite sharing the settings finds the window as
// it was left.
struct EarlierSizeKeys {
    QString size;
    QString maximized;
    QStringList splitters;
};

// Remembers a resizable window's geometry (its size and whether it is
// maximized) and the panes of its splitters in a section of the settings. A
// kept geometry that cannot be used is left aside; the window never opens
// larger than the screen; where it opens is the window's own business.
class WindowGeometry {
public:
    WindowGeometry(SettingsStore &settings, QString app, QString section, QList<QSplitter *> splitters = {},
                   EarlierSizeKeys earlier = {});

    // Gives the window, before it is shown, the geometry and the panes it was
    // left with, or firstSize and the panes as they are when none can be used.
    void restore(QWidget &window, QSize firstSize) const;
    // Keeps the window's geometry and its splitters' panes, for the next restore().
    void keep(const QWidget &window) const;

    // Makes a shown window, its frame included, no larger than the screen it
    // shows on, centred again when it had to shrink.
    static void fitScreen(QWidget &window);

    // The keys the geometry and a splitter's panes are kept under.
    static QString geometryKey() { return QStringLiteral("Geometry"); }
    static QString splitterKey(const QSplitter &splitter);

private:
    QString value(const QString &key) const;
    void setValue(const QString &key, const QString &value) const;
    void restoreSplitters() const;

    SettingsStore &m_settings;
    QString m_app;
    QString m_section;
    QList<QSplitter *> m_splitters;
    EarlierSizeKeys m_earlier;
};

} // namespace hexaloom::inline controls
