#pragma once

#include <QString>

namespace hexaloom::journal {

// The notes of one reading written in two places (another copy of the suite, or
// a file being imported: "theirs"; this journal: "yours"), as one text that
// loses neither: equal texts are kept once, a text that holds the other whole
// is kept alone, and otherwise both are kept, theirs first, a blank line between.
QString mergeNotes(const QString &theirs, const QString &yours);

} // namespace hexaloom::journal
