/*
 * Keeps one map from program id to reading kind and answers questions about a reading from it.
 * Each lookup goes through readingKind; askKind then calls the kind's function, or gives a
 * fallback when the kind or the function is absent. Kinds have to be registered before their
 * readings are asked about, or those readings count as unknown.
 */
#include "ReadingKinds.h"

#include "Reading.h"

#include <QMap>

#include <limits>

namespace hexaloom::record {

namespace {

// Filled while the suite is assembled, before any reading is shown.
QMap<int, ReadingKind> &kinds()
{
    // Built on the first call, so a registration made during static initialisation already finds
    // the map ready.
    static QMap<int, ReadingKind> registered;
    return registered;
}

// What the kind's function makes of the reading, or the fallback where there is none.
template <typename Member, typename Result>
Result askKind(const Reading &reading, Member member, Result fallback)
{
    const ReadingKind *kind = readingKind(reading.program);
    // The member pointer picks one of the kind's functions; calling an empty std::function would
    // throw, hence the test.
    if (!kind || !(kind->*member))
        return fallback;
    return (kind->*member)(reading);
}

} // namespace

void registerReadingKind(const ReadingKind &kind)
{
    kinds().insert(kind.program, kind);
}

const ReadingKind *readingKind(qint64 program)
{
    // No kind is registered beyond an int: such an id is no program of this build.
    if (program < std::numeric_limits<int>::min() || program > std::numeric_limits<int>::max())
        return nullptr;
    // The range check above makes this cast lossless; without it a large id could wrap onto a
    // registered one. The result points into the map and is no copy.
    const auto found = kinds().constFind(int(program));
    return found == kinds().constEnd() ? nullptr : &*found;
}

QList<int> registeredKinds()
{
    // QMap keeps its keys sorted, which gives the promised order.
    return kinds().keys();
}

QString unknownProgramReading()
{
    return QStringLiteral("a reading of a program this version does not know");
}

QString programName(qint64 program)
{
    const ReadingKind *kind = readingKind(program);
    return kind ? kind->caption : unknownProgramReading();
}

QString readingTitle(const Reading &reading)
{
    const ReadingKind *kind = readingKind(reading.program);
    return kind ? kind->caption + QStringLiteral(" reading") : unknownProgramReading();
}

QString readingSummary(const Reading &reading)
{
    return askKind(reading, &ReadingKind::summary, QString());
}

QString readingListedName(const Reading &reading)
{
    if (!reading.name.isEmpty())
        return reading.name;
    return askKind(reading, &ReadingKind::listedName, QString());
}

QString readingSearchText(const Reading &reading)
{
    return askKind(reading, &ReadingKind::searchText, QString());
}

QList<std::pair<QString, QString>> readingFields(const Reading &reading)
{
    return askKind(reading, &ReadingKind::fields, QList<std::pair<QString, QString>>());
}

ReadingText readingText(const Reading &reading)
{
    return askKind(reading, &ReadingKind::text, ReadingText());
}

ReadingText weighedReadingText(const Reading &reading, WeighRule rule)
{
    const ReadingKind *kind = readingKind(reading.program);
    // This function takes the rule as a second argument, so askKind cannot call it; without it the
    // rule is dropped.
    if (kind && kind->weighedText)
        return kind->weighedText(reading, rule);
    return readingText(reading);
}

bool weighsTexts(const Reading &reading)
{
    const ReadingKind *kind = readingKind(reading.program);
    return kind && kind->weighedText;
}

QString readingMethod(const Reading &reading)
{
    return askKind(reading, &ReadingKind::method, QString());
}

bool readingAccepted(const Reading &reading)
{
    // The fallback is true so that a reading whose program is unknown, or has no check, is not
    // refused.
    return askKind(reading, &ReadingKind::accepts, true);
}

bool opensFullReading(const Reading &reading)
{
    const ReadingKind *kind = readingKind(reading.program);
    return kind && kind->fullReadingWindow;
}

} // namespace hexaloom::record
