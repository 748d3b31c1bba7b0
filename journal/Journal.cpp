#include "Journal.h"

#include "ReadingKinds.h"
#include "SearchQuery.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace hexaloom::journal {

namespace {

// Which version of the word index the rows of a journal were made by; a
// journal whose rows an earlier version made has them made again on opening.
// 2: every column's words folded as a search folds them (marks, case, the
// romanisations' apostrophes), the program's words from its reading kind.
// 3: the I Ching and Tarot readings also by how their lines were made ("yarrow").
const QString kIndexVersion = QStringLiteral("3");

// Qt binds a null string as SQL NULL; the text columns take '' instead.
QVariant text(const QString &value)
{
    return value.isNull() ? QVariant(QStringLiteral("")) : QVariant(value);
}

// A reading's columns: how each is written from a reading and read into one.
struct Column {
    const char *name;
    QVariant (*write)(const Reading &);
    void (*read)(Reading &, const QVariant &);
};

const Column kColumnTable[] = {
    {"id", [](const Reading &r) { return QVariant(r.id); },
     [](Reading &r, const QVariant &v) { r.id = v.toLongLong(); }},
    {"reading_key", [](const Reading &r) { return text(r.key); },
     [](Reading &r, const QVariant &v) { r.key = v.toString(); }},
    {"program", [](const Reading &r) { return QVariant(r.program); },
     [](Reading &r, const QVariant &v) { r.program = v.toInt(); }},
    {"created_utc", [](const Reading &r) { return QVariant(r.created.toUTC().toString(Qt::ISODateWithMs)); },
     [](Reading &r, const QVariant &v) { r.created = QDateTime::fromString(v.toString(), Qt::ISODateWithMs); }},
    {"name", [](const Reading &r) { return text(r.name); },
     [](Reading &r, const QVariant &v) { r.name = v.toString(); }},
    {"question", [](const Reading &r) { return text(r.question); },
     [](Reading &r, const QVariant &v) { r.question = v.toString(); }},
    {"cast_by_hand", [](const Reading &r) { return QVariant(int(r.castByHand)); },
     [](Reading &r, const QVariant &v) { r.castByHand = v.toBool(); }},
    {"notes", [](const Reading &r) { return text(r.notes); },
     [](Reading &r, const QVariant &v) { r.notes = v.toString(); }},
    {"fields",
     [](const Reading &r) {
         return QVariant(QString::fromUtf8(QJsonDocument(r.fields).toJson(QJsonDocument::Compact)));
     },
     [](Reading &r, const QVariant &v) {
         // A value that does not parse is ignored: the reading keeps its common fields.
         r.fields = QJsonDocument::fromJson(v.toString().toUtf8()).object();
     }},
};

// The columns by name, in the table's order, as a select list.
QString columnList()
{
    QStringList names;
    for (const Column &column : kColumnTable)
        names << QLatin1String(column.name);
    return names.join(QStringLiteral(", "));
}

const QString kColumns = columnList();

// The index row of a reading: its names, its question, the words of its
// program's own fields, and its notes, each folded as a search folds its words.
QVariantList indexValues(const Reading &reading)
{
    return {text(searchFold(reading.name)), text(searchFold(reading.question)),
            text(searchFold(readingSearchText(reading))), text(searchFold(reading.notes))};
}

// A search that matches more readings than this reads the list in the order of
// time and stops at the page's end, instead of reading every match and sorting
// them: a hundred thousand readings with one common word in a quarter of them
// give their first page in 4 ms that way, against 40 ms.
constexpr qint64 kCommonMatches = 1000;

// The WHERE clause of a filter, from fixed pieces, and the values it binds.
// Common matches are tested on each reading met in time order ("+id" keeps
// SQLite from driving the query from them).
QString whereClause(const ReadingFilter &filter, const QString &match, QVariantList *values, bool common = false)
{
    QStringList conditions;
    if (filter.program) {
        conditions << QStringLiteral("program = ?");
        *values << *filter.program;
    }
    if (!match.isEmpty()) {
        conditions << (common ? QStringLiteral("+id IN (SELECT rowid FROM readings_fts WHERE readings_fts MATCH ?)")
                              : QStringLiteral("id IN (SELECT rowid FROM readings_fts WHERE readings_fts MATCH ?)"));
        *values << match;
    }
    if (filter.after) {
        // Newest first: the next page starts with the next older reading.
        const QString created = filter.after->created.toUTC().toString(Qt::ISODateWithMs);
        conditions << QStringLiteral("(created_utc < ? OR (created_utc = ? AND id < ?))");
        *values << created << created << filter.after->id;
    }
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

} // namespace

Journal::Journal(const QString &path)
    : m_file(path)
{}

OpenResult Journal::open()
{
    const OpenResult result = m_file.open();
    if (m_file.isAvailable() && m_file.stateValue(QStringLiteral("index")).value_or(kIndexVersion) != kIndexVersion)
        rebuildIndex();
    return m_file.status().status == result.status ? result : m_file.status();
}

bool Journal::checkStep()
{
    switch (m_file.checkStep()) {
    case JournalFile::CheckStep::More: return true;
    case JournalFile::CheckStep::Passed: return false;
    case JournalFile::CheckStep::Damaged: recover(); return false;
    }
    return false;
}

// --- damage found in use ---

template <typename Op>
auto Journal::withRecovery(Op op) -> decltype(op())
{
    if (!m_file.isAvailable())
        return {};
    m_file.clearDamage();
    auto result = op();
    if (result || !m_file.damageSeen())
        return result;
    if (!recover())
        return {};
    m_file.clearDamage();
    return op();
}

bool Journal::recover()
{
    changed();
    // The readings keep their ids, so that a window showing one still finds it.
    std::optional<QList<Reading>> readings;
    return m_file.replaceDamaged(
        [&] {
            QSqlQuery rows = m_file.prepared(QStringLiteral("SELECT %1 FROM readings").arg(kColumns));
            readings = readRows(rows);
            return readings.has_value();
        },
        [&] {
            for (const Reading &reading : *readings) {
                if (insertReading(reading, true) == 0)
                    return false;
            }
            return true;
        });
}

// --- the word index ---

bool Journal::writeIndexRow(qint64 id, const Reading &reading)
{
    QSqlQuery query =
        m_file.prepared(QStringLiteral("INSERT INTO readings_fts (rowid, names, question, details, notes) "
                                       "VALUES (?, ?, ?, ?, ?)"),
                        QVariantList{id} + indexValues(reading));
    return m_file.exec(query);
}

bool Journal::indexNotes(qint64 id, const QString &notes)
{
    QSqlQuery index = m_file.prepared(QStringLiteral("UPDATE readings_fts SET notes = ? WHERE rowid = ?"),
                                      {text(searchFold(notes)), id});
    return m_file.exec(index);
}

bool Journal::rebuildIndex()
{
    changed();
    // A page of readings at a time, so that a journal of any size is made again
    // in a few megabytes.
    constexpr int kPage = 500;
    return m_file.inTransaction([&] {
        if (!m_file.exec(QStringLiteral("DELETE FROM readings_fts")))
            return false;
        for (qint64 last = 0;;) {
            QSqlQuery rows = m_file.prepared(
                QStringLiteral("SELECT %1 FROM readings WHERE id > ? ORDER BY id LIMIT %2").arg(kColumns).arg(kPage),
                {last});
            const std::optional<QList<Reading>> page = readRows(rows);
            if (!page)
                return false;
            for (const Reading &reading : *page) {
                if (!writeIndexRow(reading.id, reading))
                    return false;
                last = reading.id;
            }
            if (page->size() < kPage)
                break;
        }
        return m_file.setStateValue(QStringLiteral("index"), kIndexVersion);
    });
}

// --- readings ---

qint64 Journal::insertReading(const Reading &reading, bool keepId)
{
    Reading stored = reading;
    if (stored.key.isEmpty())
        stored.key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!stored.created.isValid())
        stored.created = QDateTime::currentDateTimeUtc();
    // A reading put back keeps its id unless another reading has taken it meanwhile.
    bool idFree = false;
    if (keepId && stored.id > 0) {
        QSqlQuery taken = m_file.prepared(QStringLiteral("SELECT 1 FROM readings WHERE id = ?"), {stored.id});
        if (!m_file.exec(taken))
            return 0;
        idFree = !taken.next();
    }
    QVariantList values;
    QStringList marks;
    for (const Column &column : kColumnTable) {
        values << column.write(stored);
        marks << QStringLiteral("?");
    }
    if (!idFree)
        values[0] = QVariant(); // the journal gives the id
    QSqlQuery insert =
        m_file.prepared(QStringLiteral("INSERT INTO readings (%1) VALUES (%2) ON CONFLICT (reading_key) DO NOTHING")
                            .arg(kColumns, marks.join(QStringLiteral(", "))),
                        values);
    if (!m_file.exec(insert))
        return 0;
    if (insert.numRowsAffected() == 0) {
        // Saved before under this key: that reading stays as it is.
        QSqlQuery existing =
            m_file.prepared(QStringLiteral("SELECT id FROM readings WHERE reading_key = ?"), {stored.key});
        return m_file.exec(existing) && existing.next() ? existing.value(0).toLongLong() : 0;
    }
    const qint64 id = insert.lastInsertId().toLongLong();
    insert.finish();
    return writeIndexRow(id, stored) ? id : 0;
}

std::optional<qint64> Journal::save(const Reading &given, QStringList *cut)
{
    Reading reading = given;
    const QStringList wasCut = reading.bound();
    if (cut)
        *cut = wasCut;
    changed();
    if (!m_file.isAvailable())
        return std::nullopt;
    if (reading.program <= 0 || !readingAccepted(reading)) {
        m_file.setLastError(QStringLiteral("the reading holds values the journal cannot store"));
        return std::nullopt;
    }
    return withRecovery([&]() -> std::optional<qint64> {
        qint64 id = 0;
        if (!m_file.inTransaction([&] {
                id = insertReading(reading, false);
                return id != 0;
            }))
            return std::nullopt;
        return id;
    });
}

std::optional<QList<Reading>> Journal::readRows(QSqlQuery &query)
{
    if (!m_file.exec(query))
        return std::nullopt;
    QList<Reading> readings;
    while (query.next()) {
        Reading r;
        int at = 0;
        for (const Column &column : kColumnTable)
            column.read(r, query.value(at++));
        readings << r;
    }
    if (query.lastError().isValid()) { // a step that failed part-way through the rows
        m_file.noteError(query.lastError());
        return std::nullopt;
    }
    return readings;
}

std::optional<qint64> Journal::matchCount(const QString &match)
{
    // Another copy of the suite may have written to the file since: its
    // data_version says so.
    QSqlQuery version = m_file.prepared(QStringLiteral("PRAGMA data_version"));
    if (!m_file.exec(version) || !version.next())
        return std::nullopt;
    const qint64 dataVersion = version.value(0).toLongLong();
    version.finish();
    if (match == m_countedMatch && m_matchCount >= 0 && dataVersion == m_countedVersion)
        return m_matchCount;
    QSqlQuery query =
        m_file.prepared(QStringLiteral("SELECT count(*) FROM readings_fts WHERE readings_fts MATCH ?"), {match});
    if (!m_file.exec(query) || !query.next())
        return std::nullopt;
    m_countedMatch = match;
    m_countedVersion = dataVersion;
    m_matchCount = query.value(0).toLongLong();
    return m_matchCount;
}

std::optional<bool> Journal::isCommon(const QString &match)
{
    if (match.isEmpty())
        return false;
    const std::optional<qint64> matches = matchCount(match);
    if (!matches)
        return std::nullopt;
    return *matches > kCommonMatches;
}

void Journal::changed()
{
    m_matchCount = -1;
}

std::optional<QList<Reading>> Journal::list(const ReadingFilter &filter)
{
    return withRecovery([&]() -> std::optional<QList<Reading>> {
        QVariantList values;
        const QString match = ftsQuery(filter.search);
        const std::optional<bool> common = isCommon(match);
        if (!common)
            return std::nullopt;
        const QString where = whereClause(filter, match, &values, *common);
        values << filter.limit << qMax(0, filter.offset);
        QSqlQuery query = m_file.prepared(QStringLiteral("SELECT %1 FROM readings%2 ORDER BY created_utc DESC, id DESC "
                                                         "LIMIT ? OFFSET ?")
                                              .arg(kColumns, where),
                                          values);
        return readRows(query);
    });
}

std::optional<Reading> Journal::reading(qint64 id)
{
    return withRecovery([&]() -> std::optional<Reading> {
        QSqlQuery query = m_file.prepared(QStringLiteral("SELECT %1 FROM readings WHERE id = ?").arg(kColumns), {id});
        const std::optional<QList<Reading>> rows = readRows(query);
        if (!rows || rows->isEmpty())
            return std::nullopt;
        return rows->first();
    });
}

std::optional<qint64> Journal::count(const ReadingFilter &filter)
{
    return withRecovery([&]() -> std::optional<qint64> {
        QVariantList values;
        const QString match = ftsQuery(filter.search);
        if (!match.isEmpty() && !filter.program && !filter.after)
            return matchCount(match); // the word index counts its own matches without reading a reading
        const std::optional<bool> common = isCommon(match);
        if (!common)
            return std::nullopt;
        QSqlQuery query = m_file.prepared(
            QStringLiteral("SELECT count(*) FROM readings%1").arg(whereClause(filter, match, &values, *common)),
            values);
        if (!m_file.exec(query) || !query.next())
            return std::nullopt;
        return query.value(0).toLongLong();
    });
}

bool Journal::setNotes(qint64 id, const QString &given)
{
    const QString notes = textPrefix(given, kNotesMaxLength);
    changed();
    return withRecovery([&] {
        return m_file.inTransaction([&] {
            QSqlQuery update =
                m_file.prepared(QStringLiteral("UPDATE readings SET notes = ? WHERE id = ?"), {text(notes), id});
            if (!m_file.exec(update) || update.numRowsAffected() != 1)
                return false;
            return indexNotes(id, notes);
        });
    });
}

NotesSaved Journal::setNotes(qint64 id, const QString &given, const QString &expected, QString *stored)
{
    const QString notes = textPrefix(given, kNotesMaxLength);
    changed();
    QString now;
    const std::optional<bool> saved = withRecovery([&]() -> std::optional<bool> {
        bool unchanged = false;
        const bool done = m_file.inTransaction([&] {
            QSqlQuery current = m_file.prepared(QStringLiteral("SELECT notes FROM readings WHERE id = ?"), {id});
            if (!m_file.exec(current))
                return false;
            if (!current.next()) {
                m_file.setLastError(QStringLiteral("the reading is no longer in the journal"));
                return false;
            }
            now = current.value(0).toString();
            current.finish();
            unchanged = now == expected || now == notes;
            if (!unchanged || now == notes)
                return true; // nothing to write
            QSqlQuery update =
                m_file.prepared(QStringLiteral("UPDATE readings SET notes = ? WHERE id = ?"), {text(notes), id});
            return m_file.exec(update) && indexNotes(id, notes);
        });
        if (!done)
            return std::nullopt;
        return unchanged;
    });
    if (!saved)
        return NotesSaved::Failed;
    if (!*saved) {
        if (stored)
            *stored = now;
        return NotesSaved::ChangedElsewhere;
    }
    return NotesSaved::Saved;
}

bool Journal::remove(qint64 id)
{
    changed();
    return withRecovery([&] {
        return m_file.inTransaction([&] {
            QSqlQuery reading = m_file.prepared(QStringLiteral("DELETE FROM readings WHERE id = ?"), {id});
            if (!m_file.exec(reading) || reading.numRowsAffected() != 1)
                return false;
            QSqlQuery index = m_file.prepared(QStringLiteral("DELETE FROM readings_fts WHERE rowid = ?"), {id});
            return m_file.exec(index);
        });
    });
}

bool Journal::remove(const QList<qint64> &ids, QList<Reading> *removed)
{
    changed();
    QList<Reading> taken;
    const bool done = withRecovery([&] {
        taken.clear();
        return m_file.inTransaction([&] {
            for (qint64 id : ids) {
                QSqlQuery row =
                    m_file.prepared(QStringLiteral("SELECT %1 FROM readings WHERE id = ?").arg(kColumns), {id});
                const std::optional<QList<Reading>> found = readRows(row);
                if (!found)
                    return false;
                if (found->isEmpty())
                    continue;
                QSqlQuery reading = m_file.prepared(QStringLiteral("DELETE FROM readings WHERE id = ?"), {id});
                QSqlQuery index = m_file.prepared(QStringLiteral("DELETE FROM readings_fts WHERE rowid = ?"), {id});
                if (!m_file.exec(reading) || !m_file.exec(index))
                    return false;
                taken << found->first();
            }
            return true;
        });
    });
    if (done && removed)
        *removed = taken;
    return done;
}

bool Journal::restore(const QList<Reading> &readings)
{
    changed();
    return withRecovery([&] {
        return m_file.inTransaction([&] {
            for (const Reading &reading : readings) {
                if (insertReading(reading, true) == 0)
                    return false;
            }
            return true;
        });
    });
}

bool Journal::importBatch(const QList<Reading> &readings,
                          const std::function<std::optional<Reading>(const Reading &, const Reading &)> &merge,
                          ImportCounts *counts)
{
    changed();
    ImportCounts done;
    const bool written = withRecovery([&] {
        done = {};
        return m_file.inTransaction([&] {
            for (const Reading &incoming : readings) {
                QSqlQuery row =
                    m_file.prepared(QStringLiteral("SELECT %1 FROM readings WHERE reading_key = ?").arg(kColumns),
                                    {text(incoming.key)});
                const std::optional<QList<Reading>> found = readRows(row);
                if (!found)
                    return false;
                row.finish();
                if (found->isEmpty()) {
                    if (insertReading(incoming, false) == 0)
                        return false;
                    ++done.added;
                    continue;
                }
                const std::optional<Reading> result = merge(found->first(), incoming);
                if (!result) {
                    ++done.skipped;
                    continue;
                }
                const Column &fields = kColumnTable[std::size(kColumnTable) - 1];
                const qint64 id = found->first().id;
                QSqlQuery update = m_file.prepared(
                    QStringLiteral("UPDATE readings SET notes = ?, cast_by_hand = ?, fields = ? WHERE id = ?"),
                    {text(result->notes), int(result->castByHand), fields.write(*result), id});
                QSqlQuery unindex = m_file.prepared(QStringLiteral("DELETE FROM readings_fts WHERE rowid = ?"), {id});
                if (!m_file.exec(update) || !m_file.exec(unindex) || !writeIndexRow(id, *result))
                    return false;
                ++done.merged;
            }
            return true;
        });
    });
    if (written && counts)
        *counts = done;
    return written;
}

} // namespace hexaloom::journal
