#pragma once

#include "Reading.h"
#include "ReadingKinds.h"

#include <QString>
#include <QStringList>

namespace hexaloom::numerology {

// The numerology program's id in the journal: never changes once released.
inline constexpr int kNumerologyProgramId = 4;

// What a numerology reading keeps in its own fields: the three names ("names":
// {"first", "middle", "last"}) and the result lines as the window showed them
// ("results"), each left out where empty.
struct NamesRecord {
    QString firstName;
    QString middleName;
    QString lastName;
    QStringList results;

    static NamesRecord of(const record::Reading &reading);
    void writeTo(record::Reading &reading) const;

    // The first, middle and last name, those that are set, with single blanks between.
    QString fullName() const;

    bool operator==(const NamesRecord &) const = default;
};

// How the journal keeps, lists (under the names), finds and shows a numerology reading.
record::ReadingKind numerologyReadingKind();

} // namespace hexaloom::numerology
