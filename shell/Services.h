#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QDialog;

namespace hexaloom {

// Everything the windows need of the world outside the process goes through
// these interfaces, so tests can hand in fakes and never block on a real dialog.

enum class MsgIcon { None, Information, Critical };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

// Options of the open-file dialog, as bits of its flags.
enum OpenFileFlag : int {
    HideReadOnly = 0x4,       // no "open as read-only" choice
    FileMustExist = 0x1000,   // only an existing file can be chosen
    NoReadOnlyReturn = 0x8000 // a read-only file, or one in a write-protected folder, is refused
};

inline const QString kAppTitle = QStringLiteral("TW Hexaloom");

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message box; a lone carriage return in the text is a line break.
    virtual MsgAnswer message(const QString &text, MsgIcon icon = MsgIcon::None,
                              MsgButtons buttons = MsgButtons::Ok,
                              const QString &title = kAppTitle) = 0;
    // The open-file dialog; nullopt when the user cancels.
    virtual std::optional<QString> openFile(const QString &title, const QString &filter,
                                            const QString &defaultExtension, int flags) = 0;
    // Runs a modal window to its end (the real one calls exec()).
    virtual int execModal(QDialog &dialog) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    // Fire and forget; only http and https addresses are opened.
    virtual void open(const QString &address) = 0;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // A missing value reads as an empty string.
    virtual QString value(const QString &app, const QString &section, const QString &key) const = 0;
    virtual void setValue(const QString &app, const QString &section, const QString &key,
                          const QString &value) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

class Random {
public:
    virtual ~Random() = default;
    virtual void reseed() = 0;
    // Uniform in [0, 1), single precision.
    virtual float next() = 0;
};

class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    // True when another copy of the suite runs for this user.
    virtual bool anotherRunning() = 0;
};

class Environment {
public:
    virtual ~Environment() = default;
    virtual QString programFolder() const = 0;
    virtual int screenWidthTwips() const = 0;
    // Ends the process at once; the real one never returns.
    virtual void endProcess(int code) = 0;
};

// The set of services handed to every window; every one is always there.
struct Services {
    Dialogs &dialogs;
    Browser &browser;
    SettingsStore &settings;
    Clock &clock;
    Random &random;
    InstanceGuard &instance;
    Environment &environment;
};

} // namespace hexaloom
