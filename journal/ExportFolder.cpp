/*
 * Keeps the last export folder in the settings, checks it again each time it is asked for, and
 * finds the folder of the journal's file.
 */
#include "ExportFolder.h"

#include "JournalService.h"
#include "modHelp.h"
#include "Services.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace hexaloom::journal {

namespace {
const QString kSection = QStringLiteral("Journal");
const QString kFolderKey = QStringLiteral("Export Folder");

bool isFolder(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}
} // namespace

QString exportFolder(const SettingsStore &settings)
{
    const QString last = settings.value(modHelp::kSettingsApp, kSection, kFolderKey);
    // A relative path would depend on the current directory, so it is passed over even if it
    // exists.
    if (QDir::isAbsolutePath(last) && isFolder(last))
        return QDir::cleanPath(last);
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (isFolder(documents))
        return documents;
    return QDir::homePath();
}

void keepExportFolder(SettingsStore &settings, const QString &file)
{
    // An empty file name leaves the stored folder as it was; "/a/b/c.pdf" stores "/a/b".
    if (!file.isEmpty())
        settings.setValue(modHelp::kSettingsApp, kSection, kFolderKey, QFileInfo(file).absolutePath());
}

QString privateJournalFolder(Forms &forms)
{
    const JournalService *service = journalService(forms);
    return service ? QFileInfo(service->path()).absolutePath() : QString();
}

} // namespace hexaloom::journal
