#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <QDate>
#include <QDateTime>
#include <QString>

class QDialog;

namespace hexaloom::record {
struct Reading;
} // namespace hexaloom::record

namespace hexaloom::inline services {

// Everything the windows need of the world outside the process goes through
// these interfaces, so tests can hand in fakes and never block on a real dialog.

enum class MsgIcon { None, Information, Critical, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

// Options of the open-file dialog, as bits of its flags.
enum OpenFileFlag : int {
    HideReadOnly = 0x4,       // no "open as read-only" choice
    FileMustExist = 0x1000,   // only an existing file can be chosen
    NoReadOnlyReturn = 0x8000 // a read-only file, or one in a write-protected folder, is refused
};

inline const QString kAppTitle = QStringLiteral("TW Hexaloom");

// What is printed: parts that each begin a page of their own (the readings of
// the journal), each made only when it is printed, so that a job of thousands
// of parts never becomes one huge document.
struct PrintJob {
    QString title;
    int parts = 0;
    // The whole HTML document of one part, 0 to parts - 1.
    std::function<QString(int part)> html;
    // The folder a PDF is first offered in; a PDF written inside privateFolder
    // is for its owner alone (mode 0600), as the journal's own files are.
    QString folder = {};
    QString privateFolder = {};
};

enum class PrintOutcome {
    Printed,
    Cancelled, // the print dialog was cancelled, or the printing stopped by the user
    Failed,
};

struct PrintResult {
    PrintOutcome outcome = PrintOutcome::Cancelled;
    QString reason;    // why it failed, in plain words
    QString file = {}; // the PDF written, when the job went to a file
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message box; a lone carriage return in the text is a line break.
    // Of Yes and No, defaultAnswer is the one Enter gives; Escape always gives No.
    // A question that could lose something asks with No as its default.
    virtual MsgAnswer message(const QString &text, MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok,
                              const QString &title = kAppTitle, MsgAnswer defaultAnswer = MsgAnswer::Yes) = 0;
    // The open-file dialog; nullopt when the user cancels.
    virtual std::optional<QString> openFile(const QString &title, const QString &filter,
                                            const QString &defaultExtension, int flags) = 0;
    // Runs a modal window to its end (the real one calls exec()).
    virtual int execModal(QDialog &dialog) = 0;
    // The save-file dialog, offering suggestedName (a whole path starts it in
    // that folder); a name typed without an extension takes defaultExtension.
    // nullopt when the user cancels.
    virtual std::optional<QString> saveFile(const QString &title, const QString &filter,
                                            const QString &defaultExtension, const QString &suggestedName) = 0;
    // The platform's print dialog, then the job: to a printer, or to a PDF file
    // where the platform offers it, with a way to stop it while it prints. A
    // file that was there is kept as it was unless the whole job was written.
    virtual PrintResult print(const PrintJob &job) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    // Hands the address to the desktop and goes on at once; only http and https
    // addresses are opened. False when the desktop said it could not open it.
    virtual bool open(const QString &address) = 0;
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // A missing value reads as an empty string.
    virtual QString value(const QString &app, const QString &section, const QString &key) const = 0;
    virtual void setValue(const QString &app, const QString &section, const QString &key, const QString &value) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    // The moment a reading completes, kept with it in the journal.
    virtual QDateTime now() const = 0;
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

// The reading journal as the windows use it: every completed reading is kept
// without asking (the journal window, which reads and edits what is kept, opens
// through the windows' registry). A journal that cannot be kept never stops a
// reading: the user is told once, in plain words, and the readings go on.
class ReadingJournal {
public:
    virtual ~ReadingJournal() = default;
    // Keeps a completed reading; its key makes a second save of it change
    // nothing. The id it is kept under, or nullopt when it could not be kept.
    virtual std::optional<qint64> save(const record::Reading &reading) = 0;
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
    ReadingJournal &journal;
};

} // namespace hexaloom::inline services
