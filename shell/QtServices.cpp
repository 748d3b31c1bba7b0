#include "QtServices.h"

#include "ProgramFolder.h"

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
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace hexaloom {

MsgAnswer QtDialogs::message(const QString &text, MsgIcon icon, MsgButtons buttons,
                             const QString &title)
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
    prepare(box, text, icon, buttons, title);
    if (buttons == MsgButtons::YesNo)
        return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    box.exec();
    return MsgAnswer::Ok;
}

void QtDialogs::prepare(QMessageBox &box, const QString &text, MsgIcon icon, MsgButtons buttons,
                        const QString &title)
{
    // A lone CR is the old line break of these messages; the text is never read as markup.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setTextFormat(Qt::PlainText);
    box.setText(shown);
    box.setWindowTitle(title.isEmpty() ? kAppTitle : title);
    // A screen reader names the box by its title, and reads its text.
    box.setAccessibleName(box.windowTitle());
    box.setAccessibleDescription(shown);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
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

std::optional<QString> QtDialogs::openFile(const QString &title, const QString &filter,
                                           const QString &defaultExtension, int flags)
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

std::optional<QString> QtDialogs::saveFile(const QString &title, const QString &filter,
                                           const QString &defaultExtension, const QString &suggestedName)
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

bool QtDialogs::print(QTextDocument &document, const QString &title)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    document.print(&printer);
    return true;
}

void QtBrowser::open(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return;
    QDesktopServices::openUrl(url);
}

namespace {
QString settingsKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}
} // namespace

QString QtSettingsStore::value(const QString &app, const QString &section, const QString &key) const
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("TW Hexaloom"), app);
    return store.value(settingsKey(section, key)).toString();
}

void QtSettingsStore::setValue(const QString &app, const QString &section, const QString &key,
                               const QString &value)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("TW Hexaloom"), app);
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

LockFileInstanceGuard::LockFileInstanceGuard(QString lockPath)
    : m_lock(std::move(lockPath))
{
    m_lock.setStaleLockTime(0);
}

bool LockFileInstanceGuard::anotherRunning()
{
    if (!m_tried) {
        m_tried = true;
        // QLockFile takes over a lock whose process has died, so a crashed copy
        // never blocks the next start. A lock that cannot be made at all
        // (no writable folder) does not refuse the start either.
        m_held = m_lock.tryLock(0);
        m_refused = !m_held && m_lock.error() == QLockFile::LockFailedError;
    }
    return m_refused;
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
    std::fflush(nullptr);
    std::_Exit(code);
}

QString defaultLockPath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/tw-hexaloom.lock");
}

RealServices::RealServices()
    : instance(defaultLockPath())
    , journal(defaultJournalPath(), dialogs)
{
}

Services RealServices::services()
{
    return Services{dialogs, browser, settings, clock, random, instance, environment, journal};
}

} // namespace hexaloom
