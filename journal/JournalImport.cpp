/*
 * Brings the readings of another journal file or of a JSON export into an open journal. importFile
 * tells the two apart by their first bytes; both ways then feed readings one by one into a shared
 * batch, which importBatch writes with mergeImported as the rule for merging. An export is read
 * twice through LineReader, first to check every line and then to write, while a journal is read
 * page by page from a private copy. Failures end up as text in the summary.
 */
#include "JournalImport.h"

#include "JournalBackup.h"
#include "JournalExchange.h"
#include "NotesMerge.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>

namespace hexaloom::journal {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The lines of a file one at a time, none longer than the bound held in memory.
class LineReader {
public:
    explicit LineReader(const QString &path)
        : m_file(path)
    {}
    bool open() { return m_file.open(QIODevice::ReadOnly); }
    QString errorString() const { return m_file.errorString(); }
    qint64 number() const { return m_number; }

    enum class Got { Line, End, TooLong, Failed };
    // The next line, without its line end.
    Got next(QByteArray *line)
    {
        line->clear();
        if (m_file.atEnd())
            return Got::End;
        // Counted before the line is read, so that a line refused as too long is reported under
        // its own number.
        ++m_number;
        char buffer[65536];
        for (;;) {
            // readLine() stores at most 65,535 bytes and a closing zero, so a longer line arrives
            // in pieces, of which only the last can end in a newline.
            const qint64 read = m_file.readLine(buffer, sizeof buffer);
            if (read < 0)
                return m_file.atEnd() ? Got::Line : Got::Failed;
            // Tested before appending, so that line never outgrows the bound. The 2 extra bytes
            // leave room for the CR LF after a line of exactly kExchangeMaxLineBytes.
            if (line->size() + read > kExchangeMaxLineBytes + 2) {
                skipRest(buffer, sizeof buffer, read);
                return Got::TooLong;
            }
            line->append(buffer, read);
            if ((read > 0 && buffer[read - 1] == '\n') || m_file.atEnd())
                break;
        }
        // The LF has to go first, as only then is a CR last: "ab\r\n" becomes "ab\r", then "ab".
        if (line->endsWith('\n'))
            line->chop(1);
        if (line->endsWith('\r'))
            line->chop(1);
        return Got::Line;
    }

private:
    void skipRest(char *buffer, qint64 size, qint64 read)
    {
        // Stops at the start of the next line; when the piece in hand already ends in a newline,
        // nothing more is read.
        while (read > 0 && buffer[read - 1] != '\n' && !m_file.atEnd())
            read = m_file.readLine(buffer, size);
    }

    QFile m_file;
    qint64 m_number = 0;
};

// The lines of a JSON export as readings; pass `take` empty to check only.
// Empty when the whole file is sound and every reading was taken; else why not.
QString readExport(const QString &path, const std::function<bool(const Reading &)> &take, qint64 *badLine)
{
    LineReader reader(path);
    if (!reader.open())
        return QStringLiteral("it cannot be read (%1)").arg(reader.errorString());
    // The one place that sets badLine: failures that belong to no line, such as an unreadable
    // file, leave it as the caller had it.
    const auto atLine = [&](const QString &why) {
        *badLine = reader.number();
        return QStringLiteral("line %1: %2").arg(reader.number()).arg(why);
    };
    QByteArray line;
    bool headerSeen = false;
    for (;;) {
        const LineReader::Got got = reader.next(&line);
        if (got == LineReader::Got::End)
            break;
        if (got == LineReader::Got::Failed)
            return QStringLiteral("it cannot be read (%1)").arg(reader.errorString());
        if (got == LineReader::Got::TooLong)
            return atLine(QStringLiteral("the line is longer than the %1 bytes a line may have")
                              .arg(groupedNumber(kExchangeMaxLineBytes)));
        if (line.trimmed().isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        // Before the header, a line that is no object means the file is something else, so no line
        // is blamed; after it, the bad line is named.
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            return headerSeen ? atLine(QStringLiteral("the line is not a JSON object"))
                              : QStringLiteral("it is not a JSON export of the journal");
        }
        const QJsonObject object = document.object();
        if (!headerSeen) {
            if (object.value(QStringLiteral("format")).toString() != kExchangeFormat)
                return QStringLiteral("it is not a JSON export of the journal");
            const QJsonValue version = object.value(QStringLiteral("version"));
            if (!version.isDouble() || version.toDouble() != kExchangeVersion)
                return atLine(QStringLiteral("the export is of version %1, which this version of TW Hexaloom "
                                             "cannot read")
                                  .arg(version.toVariant().toString()));
            headerSeen = true;
            continue;
        }
        QString why;
        const std::optional<Reading> reading = readingFromExchange(object, &why);
        if (!reading)
            return atLine(why);
        // The word matters little: importFile prefers the reason that its own take has left in
        // stopped.
        if (take && !take(*reading))
            return QStringLiteral("stopped");
    }
    if (!headerSeen)
        return QStringLiteral("it is empty");
    return QString();
}

} // namespace

// Starts from the stored reading, so what is not touched here stays as the journal has it. With
// stored fields a=1 and incoming a=2, b=3, the result holds a=1, b=3. No value is returned when
// the incoming reading changes nothing.
std::optional<Reading> mergeImported(const Reading &stored, const Reading &incoming)
{
    Reading result = stored;
    result.notes = textPrefix(mergeNotes(incoming.notes, stored.notes), kNotesMaxLength);
    // A field that only the file has is brought over; the journal's own stay.
    for (auto member = incoming.fields.begin(); member != incoming.fields.end(); ++member) {
        if (!result.fields.contains(member.key()))
            result.fields.insert(member.key(), member.value());
    }
    if (result == stored)
        return std::nullopt;
    return result;
}

ImportSummary importFile(Journal &journal, const QString &path, const ImportOptions &options)
{
    ImportSummary summary;
    const QString file = shown(path);
    if (!journal.isAvailable()) {
        summary.message = QStringLiteral("Nothing was imported: the journal is not available.");
        return summary;
    }
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        summary.message = QStringLiteral("Nothing was imported: \"%1\" cannot be read.").arg(file);
        return summary;
    }
    // An SQLite file starts with these 15 characters and a zero byte, here the literal's own
    // terminator. A shorter file fails the comparison and is tried as an export.
    const bool isJournalFile = probe.read(16) == QByteArray("SQLite format 3", 16);
    probe.close();

    // At least 1, because this is also the page limit: with 0, an empty page would count as full
    // and the paging would ask for its last reading.
    const int batchSize = std::max(1, options.batchSize);
    QList<Reading> batch;
    QString stopped;
    // Counts are added only once importBatch has succeeded, so a failed batch is not in the
    // summary. An empty batch succeeds, which allows a closing call after either way of reading:
    // with a batch size of 500, 1,200 readings go as 500, 500 and a final 200.
    const auto flush = [&] {
        if (batch.isEmpty())
            return true;
        Journal::ImportCounts counts;
        if (!journal.importBatch(batch, mergeImported, &counts)) {
            stopped = journal.lastError();
            return false;
        }
        summary.added += counts.added;
        summary.broughtBack += counts.broughtBack;
        summary.merged += counts.merged;
        summary.skipped += counts.skipped;
        batch.clear();
        if (options.afterBatch)
            options.afterBatch(summary.added + summary.broughtBack + summary.merged + summary.skipped);
        return true;
    };
    const auto take = [&](const Reading &reading) {
        batch << reading;
        return batch.size() < batchSize || flush();
    };

    bool read = false;
    if (isJournalFile) {
        // Read from a private copy, opened as a journal is (an earlier version's
        // brought up to this one), so that the file itself is never written.
        QString why;
        const QString copy = privateCopyOf(path, journal.path(), &why);
        if (copy.isEmpty()) {
            summary.message = QStringLiteral("Nothing was imported: ") + why;
            return summary;
        }
        {
            // The inner scope destroys this journal before its file is deleted, since some
            // platforms refuse to remove an open file.
            Journal other(copy);
            other.file().setBackupBeforeMigration(false);
            other.open();
            if (!other.isAvailable()) {
                stopped = other.status().message;
            } else {
                ReadingFilter page;
                page.limit = batchSize;
                for (bool more = true; more && stopped.isEmpty();) {
                    const std::optional<QList<Reading>> readings = other.list(page);
                    if (!readings) {
                        stopped = other.lastError();
                        break;
                    }
                    for (Reading reading : *readings) {
                        reading.bound();
                        if (!take(reading))
                            break;
                    }
                    // A full page may have more behind it. With 1,000 readings and a limit of 500,
                    // the third page is empty, which ends the loop before constLast() is called on
                    // it.
                    more = readings->size() == page.limit;
                    if (more)
                        page.after = ListPosition{readings->constLast().created, readings->constLast().id};
                }
                read = stopped.isEmpty() && flush();
            }
            other.close();
        }
        // SQLite can leave side files with these suffixes next to a database; the empty suffix
        // stands for the copy itself.
        for (const QString &suffix :
             {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(copy + suffix);
    } else {
        // Once through to check it all, then once more to write it.
        const QString unsound = readExport(path, {}, &summary.line);
        if (!unsound.isEmpty()) {
            summary.message = QStringLiteral("Nothing was imported: \"%1\" %2.")
                                  .arg(file, summary.line > 0 ? QStringLiteral("was refused at ") + unsound
                                                              : QStringLiteral("was refused: ") + unsound);
            return summary;
        }
        qint64 unused = 0;
        const QString failed = readExport(path, take, &unused);
        read = failed.isEmpty() && flush();
        // A reason from flush is kept; failed counts when the reading itself broke, say because
        // the file changed after the check.
        if (!failed.isEmpty() && stopped.isEmpty())
            stopped = failed;
    }

    const QString counts = QStringLiteral("%1 added, %2 brought back, %3 skipped (already in the journal), %4 merged")
                               .arg(groupedNumber(summary.added), groupedNumber(summary.broughtBack),
                                    groupedNumber(summary.skipped), groupedNumber(summary.merged));
    // Batches written before the stop are not taken back, so the message gives their counts.
    if (!read) {
        summary.message = QStringLiteral("The import from \"%1\" stopped: %2. Before it: %3. Importing the file "
                                         "again finishes it.")
                              .arg(file, stopped, counts);
        return summary;
    }
    summary.ok = true;
    summary.message = QStringLiteral("Imported from \"%1\": %2.").arg(file, counts);
    return summary;
}

} // namespace hexaloom::journal
