/*
 * Tries candidate folders in order through the caller's folderExists, so the choice itself never
 * touches the disk.
 */
#include "ProgramFolder.h"

#include <QDir>

namespace hexaloom::inline services {

QString findProgramFolder(const QString &executableFolder, const QString &dataFromExecutable,
                          const std::function<bool(const QString &folder)> &folderExists)
{
    QString beside = QDir::cleanPath(executableFolder);
    if (folderExists(QDir::cleanPath(beside + QStringLiteral("/pics"))))
        return beside;
    if (!dataFromExecutable.isEmpty()) {
        // cleanPath folds the "..": "/usr/bin" with "../share/hexaloom" gives
        // "/usr/share/hexaloom".
        QString data = QDir::cleanPath(beside + QLatin1Char('/') + dataFromExecutable);
        if (folderExists(data))
            return data;
    }
    return beside;
}

} // namespace hexaloom::inline services
