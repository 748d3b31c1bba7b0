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

} // namespace

const QList<QStringList> &schemaSteps()
{
    static const QList<QStringList> steps{version1()};
    return steps;
}

int schemaVersion()
{
    return int(schemaSteps().size());
}

QStringList requiredTables()
{
    return {QStringLiteral("readings"), QStringLiteral("reading_cards"), QStringLiteral("reading_results"),
            QStringLiteral("readings_fts")};
}

} // namespace hexaloom::journal
