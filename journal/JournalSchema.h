#pragma once

#include <QList>
#include <QStringList>

namespace hexaloom::journal {

// The journal's tables, version by version. Step i holds the statements that take
// a journal from version i to version i + 1; each step runs in a transaction of its
// own and ends by writing the new number into the file's user_version. A new
// version is one more step at the end; a step once released never changes.
const QList<QStringList> &schemaSteps();

// The version this build writes and reads: the number of steps.
int schemaVersion();

// The tables and the full-text index a journal of any version must have.
QStringList requiredTables();

} // namespace hexaloom::journal
