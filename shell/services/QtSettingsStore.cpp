#include "QtSettingsStore.h"

#include "RegularFile.h"

#include <QSettings>
#include <QStandardPaths>

#include <optional>

namespace hexaloom::inline services {

namespace {
QString settingsKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

// The settings file holds a date and a few addresses; anything larger is not ours.
constexpr qint64 kMaxSettingsBytes = qint64{1024} * 1024;

// The user's settings file (~/.config/TW Hexaloom/<app>.conf), named here so that
// it can be looked at before the toolkit, which reads it whole, opens it.
QString settingsFile(const QString &app)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/TW Hexaloom/") +
           app + QStringLiteral(".conf");
}

// A pipe in the file's place would hold start-up for good with no window, and a
// device or a huge file would be read without end: such a file is not read and
// not written, and the values read as empty (the built-in addresses, no date).
std::optional<QString> usableSettingsFile(const QString &app)
{
    const QString path = settingsFile(app);
    if (!missingOrRegularFile(path, kMaxSettingsBytes))
        return std::nullopt;
    return path;
}
} // namespace

QString QtSettingsStore::value(const QString &app, const QString &section, const QString &key) const
{
    const std::optional<QString> path = usableSettingsFile(app);
    if (!path)
        return {};
    QSettings store(*path, QSettings::IniFormat);
    return store.value(settingsKey(section, key)).toString();
}

void QtSettingsStore::setValue(const QString &app, const QString &section, const QString &key, const QString &value)
{
    const std::optional<QString> path = usableSettingsFile(app);
    if (!path)
        return;
    QSettings store(*path, QSettings::IniFormat);
    store.setValue(settingsKey(section, key), value);
    store.sync();
}

} // namespace hexaloom::inline services
