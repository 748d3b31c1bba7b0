#include "NotesMerge.h"

namespace hexaloom::journal {

QString mergeNotes(const QString &theirs, const QString &yours)
{
    // An empty text is held by any other, so it never adds a blank line.
    if (yours.contains(theirs))
        return yours;
    if (theirs.contains(yours))
        return theirs;
    return theirs + QStringLiteral("\n\n") + yours;
}

} // namespace hexaloom::journal
