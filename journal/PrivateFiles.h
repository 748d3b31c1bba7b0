#pragma once

#include <QString>

class QSqlError;

namespace hexaloom::journal {

// The journal's files hold names, questions and notes: they are for their owner
// alone (folders 0700, files 0600), whatever the process's mask says.

// Makes the folder, and each missing folder above it, for its owner alone, and
// takes the rights of everybody else from the folder when it is ours already.
bool makePrivateFolder(const QString &folder);
// Makes an empty file for its owner alone; false when the name is taken.
bool createPrivateFile(const QString &path);
// Writes the file's data and then its folder's entry to the disk; false when
// either fails.
bool syncToDisk(const QString &file);
// What an SQLite error says, in the user's words where its code says it plainly.
QString plainWords(const QSqlError &error);

} // namespace hexaloom::journal
