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
     [](Reading &r, const QVariant &v) { r.program = v.toLongLong(); }},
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

// A reading written into its row; one whose key (or id) is stored already is left out.
QString insertReadingSql()
{
    QStringList marks;
    for ([[maybe_unused]] const Column &column : kColumnTable)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO readings (%1) VALUES (%2) ON CONFLICT DO NOTHING")
        .arg(kColumns, marks.join(QStringLiteral(", ")));
}

const QString kInsertReading = insertReadingSql();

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
// A page that follows a reading starts after that reading's stored time, which
// every reading has whether or not it reads as a time; positionTime is it.
QString whereClause(const ReadingFilter &filter, const QString &match, QVariantList *values, bool common = false,
                    const QString &positionTime = QString())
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
        const QString &created = positionTime;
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

// Writes readings into the journal, each with its index row, through statements
// prepared once for them all: putting back a hundred thousand costs what each
// of them costs, and no more.
class Journal::Writer {
public:
    explicit Writer(JournalFile &file)
        : m_file(file)
    {}

    // The id of the reading stored, or 0 when it could not be. A reading stored
    // anew takes its key off the list of those deleted here; *wasDeleted says
    // whether it was on it.
    qint64 insert(const Reading &reading, bool keepId, bool *wasDeleted = nullptr)
    {
        if (wasDeleted)
            *wasDeleted = false;
        Reading stored = reading;
        if (stored.key.isEmpty())
            stored.key = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (!stored.created.isValid())
            stored.created = m_file.now().toUTC();
        QSqlQuery &insert = statement(m_insert, kInsertReading);
        int at = 0;
        for (const Column &column : kColumnTable)
            insert.bindValue(at++, column.write(stored));
        // A reading put back keeps its id unless another reading has taken it
        // meanwhile; a new one is given its id by the journal.
        const bool ownId = keepId && stored.id > 0;
        if (!ownId)
            insert.bindValue(0, QVariant());
        if (!m_file.exec(insert))
            return 0;
        if (insert.numRowsAffected() == 0) {
            // Saved before under this key: that reading stays as it is.
            const std::optional<qint64> existing = storedId(stored.key);
            if (!existing)
                return 0;
            if (*existing != 0 || !ownId)
                return *existing;
            // Its id taken by another reading: it is given a new one.
            insert.bindValue(0, QVariant());
            if (!m_file.exec(insert) || insert.numRowsAffected() == 0)
                return 0;
        }
        const qint64 id = insert.lastInsertId().toLongLong();
        insert.finish();
        QSqlQuery &forget = statement(m_forget, QStringLiteral("DELETE FROM deleted_readings WHERE reading_key = ?"));
        forget.bindValue(0, stored.key);
        if (!m_file.exec(forget))
            return 0;
        if (wasDeleted)
            *wasDeleted = forget.numRowsAffected() > 0;
        QSqlQuery &index = statement(m_index, QStringLiteral("INSERT INTO readings_fts (rowid, names, question, "
                                                             "details, notes) VALUES (?, ?, ?, ?, ?)"));
        index.bindValue(0, id);
        at = 1;
        for (const QVariant &value : indexValues(stored))
            index.bindValue(at++, value);
        return m_file.exec(index) ? id : 0;
    }

private:
    // The id of the reading stored under this key; 0 for none.
    std::optional<qint64> storedId(const QString &key)
    {
        QSqlQuery &existing = statement(m_existing, QStringLiteral("SELECT id FROM readings WHERE reading_key = ?"));
        existing.bindValue(0, key);
        if (!m_file.exec(existing))
            return std::nullopt;
        const qint64 id = existing.next() ? existing.value(0).toLongLong() : 0;
        existing.finish();
        return id;
    }

    QSqlQuery &statement(std::optional<QSqlQuery> &kept, const QString &sql)
    {
        if (!kept)
            kept = m_file.prepared(sql);
        return *kept;
    }

    JournalFile &m_file;
    std::optional<QSqlQuery> m_insert, m_existing, m_index, m_forget;
};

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
            Writer writer(m_file);
            for (const Reading &reading : *readings) {
                if (writer.insert(reading, true) == 0)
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

qint64 Journal::insertReading(const Reading &reading, bool keepId, bool *wasDeleted)
{
    return Writer(m_file).insert(reading, keepId, wasDeleted);
}

QString Journal::deletedNow() const
{
    return m_file.now().toUTC().toString(Qt::ISODateWithMs);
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

std::optional<QString> Journal::positionTime(const ReadingFilter &filter)
{
    if (!filter.after)
        return QString();
    // As stored: a time that does not read as one still has its place in the
    // list's order, and a time written another way than this version writes it
    // keeps its own.
    QSqlQuery stored =
        m_file.prepared(QStringLiteral("SELECT created_utc FROM readings WHERE id = ?"), {filter.after->id});
    if (!m_file.exec(stored))
        return std::nullopt;
    if (stored.next())
        return stored.value(0).toString();
    // Deleted since (in another copy, say): where it would be.
    return filter.after->created.toUTC().toString(Qt::ISODateWithMs);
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
        const std::optional<QString> position = positionTime(filter);
        if (!position)
            return std::nullopt;
        const QString where = whereClause(filter, match, &values, *common, *position);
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
        const std::optional<QString> position = positionTime(filter);
        if (!position)
            return std::nullopt;
        QSqlQuery query = m_file.prepared(QStringLiteral("SELECT count(*) FROM readings%1")
                                              .arg(whereClause(filter, match, &values, *common, *position)),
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
            QSqlQuery deleted = m_file.prepared(QStringLiteral("INSERT OR REPLACE INTO deleted_readings (reading_key, "
                                                               "deleted_at) SELECT reading_key, ? FROM readings "
                                                               "WHERE id = ?"),
                                                {deletedNow(), id});
            if (!m_file.exec(deleted))
                return false;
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
    // The ids as one JSON array, which SQLite reads as a table: one statement
    // takes them all, however many they are.
    QStringList numbers;
    numbers.reserve(ids.size());
    for (qint64 id : ids)
        numbers << QString::number(id);
    const QString chosen = QLatin1Char('[') + numbers.join(QLatin1Char(',')) + QLatin1Char(']');
    QList<Reading> taken;
    const bool done = withRecovery([&] {
        taken.clear();
        return m_file.inTransaction([&] {
            QSqlQuery rows = m_file.prepared(
                QStringLiteral("SELECT %1 FROM readings WHERE id IN (SELECT value FROM json_each(?)) ORDER BY id")
                    .arg(kColumns),
                {chosen});
            std::optional<QList<Reading>> found = readRows(rows);
            if (!found)
                return false;
            rows.finish();
            // The word index takes its rows out one by one (it needs each one's
            // words), through one statement.
            QSqlQuery index = m_file.prepared(QStringLiteral("DELETE FROM readings_fts WHERE rowid = ?"));
            for (const Reading &reading : *found) {
                index.bindValue(0, reading.id);
                if (!m_file.exec(index))
                    return false;
            }
            // Their keys are kept with the time, so that an import can say which readings it brought back.
            QSqlQuery deleted = m_file.prepared(
                QStringLiteral("INSERT OR REPLACE INTO deleted_readings (reading_key, deleted_at) SELECT reading_key, "
                               "? FROM readings WHERE id IN (SELECT value FROM json_each(?))"),
                {deletedNow(), chosen});
            if (!m_file.exec(deleted))
                return false;
            QSqlQuery readings = m_file.prepared(
                QStringLiteral("DELETE FROM readings WHERE id IN (SELECT value FROM json_each(?))"), {chosen});
            if (!m_file.exec(readings))
                return false;
            taken = std::move(*found);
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
            Writer writer(m_file);
            for (const Reading &reading : readings) {
                if (writer.insert(reading, true) == 0)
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
                    bool wasDeleted = false;
                    if (insertReading(incoming, false, &wasDeleted) == 0)
                        return false;
                    ++(wasDeleted ? done.broughtBack : done.added);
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
