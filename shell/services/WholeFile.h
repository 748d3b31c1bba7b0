#pragma once

#include <QByteArray>
#include <QString>

namespace hexaloom::inline services {

// Writes bytes to the file at path whole or not at all. The bytes go into a new
// file beside it, which is synced to the disk and checked at every step before it
// takes the name, so that a full disk or any other failure leaves the file that
// was there as it was, and never an empty or cut-off one. Only a regular file is
// written over (a link to one writes over the file it names); a folder, a device
// or a pipe at the path is refused and left alone. A file written over keeps its
// permissions; a new one gets the usual ones. With OwnerOnly the file is for
// its owner alone (0600), new or written over. False on failure, with the reason
// in plain words ("the disk is full") in *reason.
enum class FileAccess { Usual, OwnerOnly };
bool writeWholeFile(const QString &path, const QByteArray &bytes, QString *reason = nullptr,
                    FileAccess access = FileAccess::Usual);

// Whether the file at path (or the file a link there names) is in the folder or
// in a folder below it; false when the folder does not exist.
bool isInsideFolder(const QString &path, const QString &folder);

// The reason for a failed file operation with the system's error number, in plain words.
QString fileErrorText(int errorNumber);

} // namespace hexaloom::inline services
