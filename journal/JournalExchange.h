#pragma once

#include "Journal.h"
#include "Reading.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace hexaloom::journal {

// The journal's readings as files for elsewhere: JSON Lines that import back
// without loss (docs/journal-json.md), and CSV for spreadsheets.

inline const QString kExchangeFormat = QStringLiteral("hexaloom-journal");
constexpr int kExchangeVersion = 1;

// The bounds of a JSON export that import holds to; a file past one is refused
// with the number of its line.
constexpr qint64 kExchangeMaxLineBytes = qint64{16} * 1024 * 1024;
constexpr qsizetype kExchangeMaxKeyLength = 100;
constexpr qint64 kExchangeMaxFieldsBytes = 1000000;
constexpr qsizetype kExchangeMaxListItems = 1000;      // tags, links
constexpr qsizetype kExchangeMaxListItemLength = 1000; // one tag or link
constexpr qsizetype kExchangeMaxOutcomeLength = kNotesMaxLength;

struct ExchangeResult {
    bool ok = false;
    qint64 readings = 0; // how many were written
    QString message;     // what was written where, or why nothing was
};

// The header line: the format's name and version, when, and how many readings follow.
QByteArray exchangeHeader(const QDateTime &exported, qint64 readings);
// One reading as one line of the export, its newline included.
QByteArray exchangeLine(const Reading &reading);
// A reading from one line's object, every field's type and bound checked; empty,
// with *why set, when the line is not a sound reading.
std::optional<Reading> readingFromExchange(const QJsonObject &line, QString *why);

// Who may read an export: OwnerOnly makes the file for its owner alone (0600),
// as the journal's own files are, for one written into the journal's folder.
enum class ExportAccess { Usual, OwnerOnly };

// Writes the readings the filter takes (its limit and offset aside), newest
// first, a page at a time, whole or not at all: a file at `path` stays as it
// was unless the new one is complete.
ExchangeResult exportJson(Journal &journal, const ReadingFilter &filter, const QString &path,
                          const QDateTime &now = QDateTime::currentDateTimeUtc(),
                          ExportAccess access = ExportAccess::Usual);
// These readings, in their order, the same way.
ExchangeResult exportJson(const QList<Reading> &readings, const QString &path, const QDateTime &now,
                          ExportAccess access = ExportAccess::Usual);
// One row per reading for a spreadsheet: UTF-8 with a byte-order mark, RFC 4180
// quoting, CRLF line ends, and a cell that a spreadsheet would run as a formula
// made plain text.
ExchangeResult exportCsv(Journal &journal, const ReadingFilter &filter, const QString &path,
                         ExportAccess access = ExportAccess::Usual);
ExchangeResult exportCsv(const QList<Reading> &readings, const QString &path,
                         ExportAccess access = ExportAccess::Usual);
// One CSV cell: neutralised, then quoted where it must be.
QString csvCell(const QString &text);

} // namespace hexaloom::journal
