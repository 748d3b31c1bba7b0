#include "QtServices.h"

#include "PagedPrint.h"
#include "ProgramFolder.h"
#include "RegularFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QUrl>
#include <QWindow>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hexaloom {

MsgAnswer QtDialogs::message(const QString &text, MsgIcon icon, MsgButtons buttons, const QString &title,
                             MsgAnswer defaultAnswer)
{
    QMessageBox box;
    // The box stands above the window that asks, even one that stays on top of
    // the desktop (the farewell window); it does not belong to it, so closing
    // that window can never delete the box.
    if (QWidget *asking = QApplication::activeWindow()) {
        if (asking->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        box.winId();
        if (box.windowHandle() && asking->windowHandle())
            box.windowHandle()->setTransientParent(asking->windowHandle());
    }
    prepare(box, text, icon, buttons, title, defaultAnswer);
    if (buttons == MsgButtons::YesNo)
        return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    box.exec();
    return MsgAnswer::Ok;
}

void QtDialogs::prepare(QMessageBox &box, const QString &text, MsgIcon icon, MsgButtons buttons, const QString &title,
                        MsgAnswer defaultAnswer)
{
    // A lone CR is the old line break of these messages; the text is never read as markup.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setTextFormat(Qt::PlainText);
    box.setText(shown);
    // A text can be selected and copied (a page address that would not open, say).
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setWindowTitle(title.isEmpty() ? kAppTitle : title);
    // A screen reader names the box by its title, and reads its text.
    box.setAccessibleName(box.windowTitle());
    box.setAccessibleDescription(shown);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // The default has the keyboard, so Enter gives it; Escape and the close box say No.
        box.setDefaultButton(defaultAnswer == MsgAnswer::No ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
}

namespace {
// The open-file dialog with the options the suite asks for: a read-only file is
// refused with a word to the user, and the dialog stays open for another choice.
class OpenFileDialog : public QFileDialog {
public:
    OpenFileDialog(const QString &title, const QString &filter, int flags)
        : QFileDialog(nullptr, title, QString(), filter)
        , m_flags(flags)
    {
        setOption(QFileDialog::DontUseNativeDialog); // so that accept() below decides
        setOption(QFileDialog::ReadOnly, false);
        setFileMode((flags & FileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        setAcceptMode(QFileDialog::AcceptOpen);
    }

    void accept() override
    {
        if ((m_flags & NoReadOnlyReturn) && !selectedFiles().isEmpty()) {
            const QFileInfo chosen(selectedFiles().constFirst());
            if (chosen.isFile() && (!chosen.isWritable() || !QFileInfo(chosen.absolutePath()).isWritable())) {
                QMessageBox::warning(this, windowTitle(),
                                     QStringLiteral("%1\nThis file is read-only or in a write-protected folder.\n"
                                                    "Please choose another file.")
                                         .arg(chosen.fileName()));
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    int m_flags;
};
} // namespace

std::optional<QString> QtDialogs::openFile(const QString &title, const QString &filter, const QString &defaultExtension,
                                           int flags)
{
    OpenFileDialog dialog(title, filter, flags);
    dialog.setDefaultSuffix(defaultExtension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

int QtDialogs::execModal(QDialog &dialog)
{
    return dialog.exec();
}

std::optional<QString> QtDialogs::saveFile(const QString &title, const QString &filter, const QString &defaultExtension,
                                           const QString &suggestedName)
{
    QFileDialog dialog(QApplication::activeWindow(), title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultExtension);
    // A name typed without an extension takes the one of the kind of file chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &chosen) {
        static const QRegularExpression firstPattern(QStringLiteral("\\*\\.(\\w+)"));
        const QRegularExpressionMatch match = firstPattern.match(chosen);
        if (match.hasMatch())
            dialog.setDefaultSuffix(match.captured(1));
    });
    // The toolkit asks before a file is overwritten.
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

PrintResult QtDialogs::print(const PrintJob &job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.title);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(job.title);
    if (dialog.exec() != QDialog::Accepted)
        return {PrintOutcome::Cancelled, QString()};

    // A long job shows how far it has come and can be stopped; it runs in this
    // thread, and the progress window lets the toolkit draw and take the click.
    QProgressDialog progress(QStringLiteral("Printing..."), QStringLiteral("&Stop"), 0, job.parts,
                             QApplication::activeWindow());
    progress.setWindowTitle(job.title);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    const PrintProgress goOn = [&](int done) {
        progress.setLabelText(QStringLiteral("Printing %1 of %2...").arg(done + 1).arg(job.parts));
        progress.setValue(done);
        if (!progress.wasCanceled())
            return true;
        // The pages made so far are not sent to the printer.
        if (!toFile)
            printer.abort();
        return false;
    };

    if (toFile)
        return printToPdf(job, printer.outputFileName(), printer.pageLayout(), goOn);
    const PrintOutcome printed = printParts(printer, job, goOn);
    if (printed == PrintOutcome::Cancelled)
        return {PrintOutcome::Cancelled, QString()};
    if (printed == PrintOutcome::Failed || printer.printerState() == QPrinter::Error)
        return {PrintOutcome::Failed,
                QStringLiteral("the printer \"%1\" did not take the pages").arg(printer.printerName())};
    return {PrintOutcome::Printed, QString()};
}

namespace {
// While a page opens, what the toolkit prints about it is withheld: its
// warnings name the whole address ("Launch failed (xdg-open <address>)"), and
// the address of a referral carries names and e-mail addresses.
QtMessageHandler g_passOn = nullptr;
Qt::HANDLE g_opening = nullptr;

void withholdAddress(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (QThread::currentThreadId() != g_opening)
        return g_passOn(type, context, message);
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    g_passOn(type, context,
             QStringLiteral("A web page could not be opened in the browser (its address is not shown)."));
}
} // namespace

bool QtBrowser::open(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    g_opening = QThread::currentThreadId();
    g_passOn = qInstallMessageHandler(withholdAddress);
    const bool opened = QDesktopServices::openUrl(url);
    qInstallMessageHandler(g_passOn);
    g_opening = nullptr;
    return opened;
}

namespace {
QString settingsKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

// The settings file holds a date and a few addresses; anything larger is not ours.
constexpr qint64 kMaxSettingsBytes = 1024 * 1024;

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

ClockSeededRandom::ClockSeededRandom()
{
    reseed();
}

void ClockSeededRandom::reseed()
{
    // The counter keeps two re-seeds within one clock tick apart.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32), ++m_reseeds};
    m_engine.seed(seq);
}

float ClockSeededRandom::next()
{
    // 24 random bits make every float step of [0, 1) equally likely and never 1.
    return static_cast<float>(m_engine() >> 8) * (1.0f / 16777216.0f);
}

LockFileInstanceGuard::LockFileInstanceGuard(const QStringList &lockPaths)
    : m_paths(lockPaths)
{}

LockFileInstanceGuard::~LockFileInstanceGuard()
{
    release();
}

namespace {

// The lock file's own text: who holds it, for a person who looks. The lock
// itself is the system's file lock on it, which ends with the process.
QByteArray ownerText()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
}

// Whether the path still names the file open at fd.
bool namesFile(const QByteArray &path, int fd)
{
    struct stat opened, named;
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

int openNoInterrupt(const QByteArray &path, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(path.constData(), flags | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool lockNow(int fd)
{
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

// An existing file at the lock's place that can be a lock: a regular file of ours.
bool canBeLock(int fd)
{
    struct stat info;
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

} // namespace

LockFileInstanceGuard::Outcome LockFileInstanceGuard::take(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty())
        return Outcome::Unusable;
    // A few rounds: another copy may be removing a stale lock, or making its own, meanwhile.
    for (int round = 0; round < 50; ++round) {
        int fd = openNoInterrupt(name, O_RDWR | O_CREAT | O_EXCL, 0600);
        if (fd >= 0) {
            // Ours, unless a copy that took the new, still empty file for a stale
            // one removes it before we lock it: then the round starts again.
            if (!lockNow(fd) || !namesFile(name, fd)) {
                ::close(fd);
                continue;
            }
            // Who holds it, for a person; on a full disk it stays empty and still locks.
            const QByteArray text = ownerText();
            [[maybe_unused]] const ssize_t written = ::write(fd, text.constData(), size_t(text.size()));
            m_fd = fd;
            m_held = name;
            return Outcome::Taken;
        }
        if (errno != EEXIST)
            return Outcome::Unusable; // no such folder, no right to write, no room for a file
        fd = openNoInterrupt(name, O_RDONLY | O_NONBLOCK);
        if (fd < 0) {
            if (errno == ENOENT)
                continue;             // removed meanwhile
            return Outcome::Unusable; // a link, or someone else's
        }
        if (!canBeLock(fd)) {
            ::close(fd);
            return Outcome::Unusable; // a folder or a pipe in the way: left alone
        }
        if (!lockNow(fd)) {
            const bool held = errno == EWOULDBLOCK;
            ::close(fd);
            return held ? Outcome::Held : Outcome::Unusable;
        }
        // Nobody holds it: whatever it says, its copy has ended (or it never was a lock).
        if (namesFile(name, fd))
            ::unlink(name.constData());
        ::close(fd);
    }
    return Outcome::Unusable;
}

bool LockFileInstanceGuard::isHeld(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = openNoInterrupt(name, O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    bool held = false;
    if (canBeLock(fd)) {
        if (lockNow(fd))
            ::flock(fd, LOCK_UN);
        else
            held = errno == EWOULDBLOCK;
    }
    ::close(fd);
    return held;
}

bool LockFileInstanceGuard::anotherRunning()
{
    if (m_tried)
        return m_refused;
    m_tried = true;
    for (qsizetype i = 0; i < m_paths.size(); ++i) {
        switch (take(m_paths.at(i))) {
        case Outcome::Held: m_refused = true; return true;
        case Outcome::Unusable: continue; // the next folder
        case Outcome::Taken:
            // A copy that found this folder unusable when it started holds a
            // later one: it is the one running.
            for (qsizetype j = i + 1; j < m_paths.size(); ++j) {
                if (isHeld(m_paths.at(j))) {
                    release();
                    m_refused = true;
                    return true;
                }
            }
            return false;
        }
    }
    // No folder can hold a lock at all: the suite starts, unguarded, rather
    // than claim that a copy runs when none may.
    return false;
}

void LockFileInstanceGuard::release()
{
    if (m_fd < 0)
        return;
    if (namesFile(m_held, m_fd))
        ::unlink(m_held.constData());
    ::close(m_fd);
    m_fd = -1;
    m_held.clear();
}

QString ProcessEnvironment::programFolder() const
{
    // The build passes where an installed copy keeps its data, relative to its bin/ folder.
    return findProgramFolder(QCoreApplication::applicationDirPath(), QStringLiteral(HEXALOOM_DATA_FROM_BIN),
                             [](const QString &folder) { return QFileInfo(folder).isDir(); });
}

int ProcessEnvironment::screenWidthTwips() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() * 15 : 1024 * 15;
}

void ProcessEnvironment::endProcess(int code)
{
    // Nothing runs after _Exit, no destructor either: what must go, goes first.
    if (m_beforeEnd)
        m_beforeEnd();
    std::fflush(nullptr);
    std::_Exit(code);
}

namespace {

// The home folder: $HOME as Qt reads it, or the user database's when it is unset.
QString homeFolder()
{
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return QDir::homePath();
    if (const passwd *user = ::getpwuid(::geteuid()); user && user->pw_dir)
        return QFile::decodeName(user->pw_dir);
    return QDir::homePath();
}

} // namespace

QStringList lockPaths(const QString &home, const QString &runtime, const QString &cache, const QString &temp)
{
    const QString hostLock = QStringLiteral("/tw-hexaloom-") + QSysInfo::machineHostName() + QStringLiteral(".lock");
    QStringList paths;
    // The same for every start of this user, whatever its runtime folder: a copy
    // started with another one still meets the lock of the first here.
    if (!home.isEmpty())
        paths << QDir::cleanPath(home + QStringLiteral("/.cache")) + hostLock;
    if (!runtime.isEmpty())
        paths << QDir::cleanPath(runtime) + QStringLiteral("/tw-hexaloom.lock");
    if (!cache.isEmpty())
        paths << QDir::cleanPath(cache) + hostLock;
    paths << QDir::cleanPath(temp) + QStringLiteral("/tw-hexaloom-") + QString::number(::geteuid()) +
                 QStringLiteral(".lock");
    paths.removeDuplicates();
    return paths;
}

QStringList defaultLockPaths()
{
    const QString home = homeFolder();
    // The first place needs its folder; a new account may not have one yet.
    if (!home.isEmpty())
        ::mkdir(QFile::encodeName(home + QStringLiteral("/.cache")).constData(), 0700);
    return lockPaths(home, QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                     QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), QDir::tempPath());
}

RealServices::RealServices(const QStringList &lockPaths)
    : instance(lockPaths)
{
    // The suite ends at once, with no destructors run: the lock is released first.
    environment.setBeforeEnd([this] { instance.release(); });
}

Services RealServices::services(ReadingJournal &journal)
{
    return Services{dialogs, browser, settings, clock, random, instance, environment, journal};
}

} // namespace hexaloom
