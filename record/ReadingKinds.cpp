#include "ReadingKinds.h"

#include <QMap>

namespace hexaloom::journal {

namespace {

// Filled while the suite is assembled, before any reading is shown.
QMap<int, ReadingKind> &kinds()
{
    static QMap<int, ReadingKind> registered;
    return registered;
}

} // namespace

void registerReadingKind(const ReadingKind &kind)
{
    kinds().insert(kind.program, kind);
}

const ReadingKind *readingKind(int program)
{
    const auto found = kinds().constFind(program);
    return found == kinds().constEnd() ? nullptr : &*found;
}

QList<int> registeredKinds()
{
    return kinds().keys();
}

} // namespace hexaloom::journal
