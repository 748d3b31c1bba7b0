/*
 * Turns a numerology reading's JSON fields into a NamesRecord and back, and builds the callbacks
 * through which the journal lists, searches and shows such a reading. Each callback parses the
 * reading afresh through NamesRecord::of, so nothing is cached between calls. The keys that
 * writeTo writes must match those that of reads, or kept names and results come back empty.
 */
#include "NumerologyRecord.h"

#include <QJsonArray>
#include <QJsonObject>

namespace hexaloom::numerology {

// A missing key or a value of another type turns into an empty string, object or array here, so a
// damaged reading gives empty members instead of an error.
NamesRecord NamesRecord::of(const record::Reading &reading)
{
    NamesRecord record;
    const QJsonObject names = reading.fields.value(QStringLiteral("names")).toObject();
    record.firstName = names.value(QStringLiteral("first")).toString();
    record.middleName = names.value(QStringLiteral("middle")).toString();
    record.lastName = names.value(QStringLiteral("last")).toString();
    const QJsonArray results = reading.fields.value(QStringLiteral("results")).toArray();
    for (const auto &line : results)
        record.results << line.toString();
    return record;
}

// The names go in as one object, left out only when all three are empty: without a middle name,
// "middle" is still written as an empty string.
void NamesRecord::writeTo(record::Reading &reading) const
{
    reading.putField(QStringLiteral("names"),
                     QJsonObject{{QStringLiteral("first"), firstName},
                                 {QStringLiteral("middle"), middleName},
                                 {QStringLiteral("last"), lastName}},
                     firstName.isEmpty() && middleName.isEmpty() && lastName.isEmpty());
    reading.putField(QStringLiteral("results"), QJsonArray::fromStringList(results), results.isEmpty());
}

QString NamesRecord::fullName() const
{
    QStringList parts;
    for (const QString &part : {firstName, middleName, lastName}) {
        // Skipping empty parts avoids a double blank: "Ann", "" and "Lee" give "Ann Lee".
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

record::ReadingKind numerologyReadingKind()
{
    record::ReadingKind kind;
    kind.program = kNumerologyProgramId;
    kind.caption = QStringLiteral("IChing Numerology");
    kind.summary = [](const record::Reading &reading) {
        const NamesRecord names = NamesRecord::of(reading);
        // The list is tested before first(), which must not be called on an empty one; without a
        // usable first line the names stand in.
        if (!names.results.isEmpty() && !names.results.first().isEmpty())
            return names.results.first();
        return names.fullName();
    };
    kind.listedName = [](const record::Reading &reading) { return NamesRecord::of(reading).fullName(); };
    kind.searchText = [](const record::Reading &reading) {
        const NamesRecord names = NamesRecord::of(reading);
        return (QStringList{names.fullName()} + names.results).join(QLatin1Char('\n'));
    };
    kind.fields = [](const record::Reading &reading) {
        const NamesRecord names = NamesRecord::of(reading);
        return QList<std::pair<QString, QString>>{{QStringLiteral("First name"), names.firstName},
                                                  {QStringLiteral("Middle name"), names.middleName},
                                                  {QStringLiteral("Last name"), names.lastName}};
    };
    kind.text = [](const record::Reading &reading) {
        QStringList lines;
        // The loop binds to a data member of the temporary record, which keeps that record alive
        // until the loop ends.
        for (const QString &line : NamesRecord::of(reading).results) {
            if (!line.isEmpty())
                lines << line;
        }
        record::ReadingText text;
        if (!lines.isEmpty())
            text << record::TextSection{QStringLiteral("Results"), lines.join(QLatin1Char('\n'))};
        return text;
    };
    return kind;
}

} // namespace hexaloom::numerology
