#include "JournalSchema.h"

namespace hexaloom::journal {

namespace {

// One row per reading, its rowid the reading's id, written with the reading in the
// same transaction. unicode61 folds case and drops accents, so "zoe" finds "Zoë".
QString wordIndexVersion1()
{
    return QStringLiteral(R"(CREATE VIRTUAL TABLE readings_fts USING fts5 (
    names, question, hexagrams, cards, results, notes,
    tokenize = 'unicode61 remove_diacritics 2'
))");
}

// Version 1: the readings, their cards and result lines, and the word index.
// Times are ISO 8601 in UTC with milliseconds ("2026-12-16T14:30:00.000Z"), so that
// text order is time order. The lines are six digits 6 to 9, line 1 first.
QStringList version1()
{
    return {
        QStringLiteral(R"(CREATE TABLE readings (
    id             INTEGER PRIMARY KEY,
    reading_key    TEXT    NOT NULL UNIQUE,
    program        INTEGER NOT NULL CHECK (program BETWEEN 1 AND 4),
    created_utc    TEXT    NOT NULL,
    name           TEXT    NOT NULL DEFAULT '',
    question       TEXT    NOT NULL DEFAULT '',
    lines          TEXT    NOT NULL DEFAULT ''
                   CHECK (lines = '' OR lines GLOB '[6789][6789][6789][6789][6789][6789]'),
    cast_by_hand   INTEGER NOT NULL DEFAULT 0 CHECK (cast_by_hand IN (0, 1)),
    first_number   INTEGER NOT NULL DEFAULT 0 CHECK (first_number BETWEEN 0 AND 64),
    first_title    TEXT    NOT NULL DEFAULT '',
    second_number  INTEGER NOT NULL DEFAULT 0 CHECK (second_number BETWEEN 0 AND 64),
    second_title   TEXT    NOT NULL DEFAULT '',
    birth_year     INTEGER NOT NULL DEFAULT 0,
    birth_month    INTEGER NOT NULL DEFAULT 0 CHECK (birth_month BETWEEN 0 AND 12),
    birth_day      INTEGER NOT NULL DEFAULT 0 CHECK (birth_day BETWEEN 0 AND 31),
    base_number    INTEGER NOT NULL DEFAULT 0 CHECK (base_number BETWEEN 0 AND 9),
    first_name     TEXT    NOT NULL DEFAULT '',
    middle_name    TEXT    NOT NULL DEFAULT '',
    last_name      TEXT    NOT NULL DEFAULT '',
    notes          TEXT    NOT NULL DEFAULT ''
))"),
        QStringLiteral("CREATE INDEX readings_by_time ON readings (created_utc, id)"),
        QStringLiteral("CREATE INDEX readings_by_program ON readings (program, created_utc, id)"),
        QStringLiteral(R"(CREATE TABLE reading_cards (
    reading_id  INTEGER NOT NULL REFERENCES readings (id) ON DELETE CASCADE,
    position    INTEGER NOT NULL,
    card_index  INTEGER NOT NULL CHECK (card_index BETWEEN 0 AND 77),
    card_name   TEXT    NOT NULL,
    PRIMARY KEY (reading_id, position)
) WITHOUT ROWID)"),
        QStringLiteral(R"(CREATE TABLE reading_results (
    reading_id  INTEGER NOT NULL REFERENCES readings (id) ON DELETE CASCADE,
    position    INTEGER NOT NULL,
    line        TEXT    NOT NULL,
    PRIMARY KEY (reading_id, position)
) WITHOUT ROWID)"),
        wordIndexVersion1(),
    };
}

// Version 2: a reading keeps the fields every program has as columns and the
// program's own fields (lines, hexagrams, cards, date of birth, names, result
// lines) as one JSON object, so that a program can keep what it likes without a
// new table. The fields a version 1 reading had come over into the object under
// the names the readings read them by, those that were empty or zero left out;
// the word index keeps its rows (their rowids are the readings' ids), its
// program texts under one column.
QStringList version2()
{
    return {
        QStringLiteral(R"(CREATE TABLE readings_v2 (
    id             INTEGER PRIMARY KEY,
    reading_key    TEXT    NOT NULL UNIQUE,
    program        INTEGER NOT NULL CHECK (program > 0),
    created_utc    TEXT    NOT NULL,
    name           TEXT    NOT NULL DEFAULT '',
    question       TEXT    NOT NULL DEFAULT '',
    cast_by_hand   INTEGER NOT NULL DEFAULT 0 CHECK (cast_by_hand IN (0, 1)),
    notes          TEXT    NOT NULL DEFAULT '',
    fields         TEXT    NOT NULL DEFAULT '{}'
))"),
        QStringLiteral(R"(INSERT INTO readings_v2 (id, reading_key, program, created_utc, name, question, cast_by_hand,
                         notes, fields)
SELECT r.id, r.reading_key, r.program, r.created_utc, r.name, r.question, r.cast_by_hand, r.notes,
    json_patch('{}', json_object(
        'lines', NULLIF(r.lines, ''),
        'first', CASE WHEN r.first_number <> 0 OR r.first_title <> ''
                      THEN json_object('number', r.first_number, 'title', r.first_title) END,
        'second', CASE WHEN r.second_number <> 0 OR r.second_title <> ''
                       THEN json_object('number', r.second_number, 'title', r.second_title) END,
        'cards', json(NULLIF((SELECT json_group_array(json_object('index', c.card_index, 'name', c.card_name))
                              FROM (SELECT card_index, card_name FROM reading_cards
                                    WHERE reading_id = r.id ORDER BY position) AS c), '[]')),
        'birth', CASE WHEN r.birth_year <> 0 OR r.birth_month <> 0 OR r.birth_day <> 0
                      THEN json_object('year', r.birth_year, 'month', r.birth_month, 'day', r.birth_day) END,
        'baseNumber', NULLIF(r.base_number, 0),
        'names', CASE WHEN r.first_name <> '' OR r.middle_name <> '' OR r.last_name <> ''
                      THEN json_object('first', r.first_name, 'middle', r.middle_name, 'last', r.last_name) END,
        'results', json(NULLIF((SELECT json_group_array(l.line)
                                FROM (SELECT line FROM reading_results
                                      WHERE reading_id = r.id ORDER BY position) AS l), '[]'))))
FROM readings AS r)"),
        QStringLiteral("DROP TABLE reading_cards"),
        QStringLiteral("DROP TABLE reading_results"),
        QStringLiteral("DROP TABLE readings"),
        QStringLiteral("ALTER TABLE readings_v2 RENAME TO readings"),
        QStringLiteral("CREATE INDEX readings_by_time ON readings (created_utc, id)"),
        QStringLiteral("CREATE INDEX readings_by_program ON readings (program, created_utc, id)"),
        QStringLiteral(R"(CREATE VIRTUAL TABLE readings_fts_v2 USING fts5 (
    names, question, details, notes,
    tokenize = 'unicode61 remove_diacritics 2'
))"),
        QStringLiteral(R"(INSERT INTO readings_fts_v2 (rowid, names, question, details, notes)
SELECT rowid, names, question, hexagrams || char(10) || cards || char(10) || results, notes FROM readings_fts)"),
        QStringLiteral("DROP TABLE readings_fts"),
        QStringLiteral("ALTER TABLE readings_fts_v2 RENAME TO readings_fts"),
    };
}

// Version 3: the journal's notes about itself (when its file was last checked
// whole, whether a session has it open, which version of the word index its
// rows were made by), so that opening it reads no more than its header and the
// check runs only when it is due. The word index is made again from the
// readings on the first opening, its words folded as searches fold them, with
// an index of the words' first letters: a search of one letter, the first key
// typed, costs a millisecond in a hundred thousand readings instead of tens.
QStringList version3()
{
    return {
        QStringLiteral(R"(CREATE TABLE journal_state (
    name   TEXT PRIMARY KEY,
    value  TEXT NOT NULL
) WITHOUT ROWID)"),
        QStringLiteral("DROP TABLE readings_fts"),
        QStringLiteral(R"(CREATE VIRTUAL TABLE readings_fts USING fts5 (
    names, question, details, notes,
    tokenize = 'unicode61 remove_diacritics 2',
    prefix = '1'
))"),
    };
}

// Version 4: the keys of the readings deleted here and when (in UTC, as the
// readings' times are written), so that an import can tell a reading brought
// back from one that is new. A key leaves the table when its reading is put
// back, saved or imported again.
QStringList version4()
{
    return {
        QStringLiteral(R"(CREATE TABLE deleted_readings (
    reading_key  TEXT PRIMARY KEY,
    deleted_at   TEXT NOT NULL
) WITHOUT ROWID)"),
    };
}

} // namespace

const QList<QStringList> &schemaSteps()
{
    static const QList<QStringList> steps{version1(), version2(), version3(), version4()};
    return steps;
}

int schemaVersion()
{
    return int(schemaSteps().size());
}

QStringList requiredTables()
{
    return {QStringLiteral("readings"), QStringLiteral("readings_fts")};
}

} // namespace hexaloom::journal
