#pragma once

#include "JournalService.h"
#include "Services.h"

#include <QLockFile>

class QMessageBox;
#include <random>

namespace hexaloom {

// The real services, on Qt.

class QtDialogs : public Dialogs {
public:
    // Dresses a message box as message() shows it: text, icon, buttons, title.
    static void prepare(QMessageBox &box, const QString &text, MsgIcon icon, MsgButtons buttons,
                        const QString &title);
    MsgAnswer message(const QString &text, MsgIcon icon, MsgButtons buttons,
                      const QString &title) override;
    std::optional<QString> openFile(const QString &title, const QString &filter,
                                    const QString &defaultExtension, int flags) override;
    int execModal(QDialog &dialog) override;
    std::optional<QString> saveFile(const QString &title, const QString &filter, const QString &defaultExtension,
                                    const QString &suggestedName) override;
    bool print(QTextDocument &document, const QString &title) override;
};

class QtBrowser : public Browser {
public:
    void open(const QString &address) override;
};

class QtSettingsStore : public SettingsStore {
public:
    QString value(const QString &app, const QString &section, const QString &key) const override;
    void setValue(const QString &app, const QString &section, const QString &key,
                  const QString &value) override;
};

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class ClockSeededRandom : public Random {
public:
    ClockSeededRandom();
    void reseed() override;
    float next() override;

private:
    std::mt19937 m_engine;
    unsigned m_reseeds = 0;
};

class LockFileInstanceGuard : public InstanceGuard {
public:
    explicit LockFileInstanceGuard(QString lockPath);
    bool anotherRunning() override;

private:
    QLockFile m_lock;
    bool m_tried = false;
    bool m_held = false;
    bool m_refused = false;
};

class ProcessEnvironment : public Environment {
public:
    QString programFolder() const override;
    int screenWidthTwips() const override;
    void endProcess(int code) override;
};

// Owns one of each real service.
struct RealServices {
    RealServices();
    QtDialogs dialogs;
    QtBrowser browser;
    QtSettingsStore settings;
    SystemClock clock;
    ClockSeededRandom random;
    LockFileInstanceGuard instance;
    ProcessEnvironment environment;
    JournalService journal;
    Services services();
};

QString defaultLockPath();

} // namespace hexaloom
