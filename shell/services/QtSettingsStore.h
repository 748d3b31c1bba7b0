#pragma once

#include "Services.h"

namespace hexaloom::inline services {

// The settings in the user's settings file, on QSettings.
class QtSettingsStore : public SettingsStore {
public:
    QString value(const QString &app, const QString &section, const QString &key) const override;
    void setValue(const QString &app, const QString &section, const QString &key, const QString &value) override;
};

} // namespace hexaloom::inline services
