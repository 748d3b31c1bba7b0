/*
 * Turns readings into JSON Lines or CSV files, and turns a parsed JSON object back into a checked
 * reading. Both kinds of export run through exportWith, which pulls readings from a ReadingSource
 * (a filter paged through the journal, or a list in memory), formats them with the function it is
 * given and gathers the bytes into chunks for a WholeFile. A WholeFile has to be opened, written
 * and then committed, in that order; without the commit its temporary file is removed. A failure
 * travels back as false, its reason held by the source or by the file. Import stands apart:
 * readingFromExchange stops at the first value it refuses.
 */
#include "JournalExchange.h"

#include "PrivateFiles.h"
#include "ReadingKinds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <cerrno>
#include <cstdio>

namespace hexaloom::journal {

namespace {

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A file written under a temporary name beside its place, and put there only
// once it is complete and on the disk; dropped, it leaves nothing behind.
class WholeFile {
public:
    WholeFile(const QString &path, ExportAccess access)
        : m_path(QFileInfo(path).absoluteFilePath())
        , m_access(access)
    {
        // The temporary file shares the target's folder, so that the rename in commit stays within
        // one file system and replaces the target in one step. "june.csv" is written as
        // ".june.csv.part-" and 12 hex digits, which keeps two exports to the same place apart.
        const QFileInfo info(m_path);
        m_file.setFileName(info.absoluteDir().filePath(
            QStringLiteral(".%1.part-%2").arg(info.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(12))));
    }
    ~WholeFile()
    {
        if (!m_done) {
            m_file.close();
            m_file.remove();
        }
    }
    WholeFile(const WholeFile &) = delete;
    WholeFile &operator=(const WholeFile &) = delete;

    bool open()
    {
        // A private file is made so, never readable by others on its way.
        const bool opened = m_access == ExportAccess::OwnerOnly
                                ? m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                                              QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                                : m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        return opened || fail();
    }
    // A short write counts as a failure, and an empty chunk succeeds, since 0 bytes written equals
    // its size.
    bool write(const QByteArray &bytes) { return m_file.write(bytes) == bytes.size() || fail(); }
    // The order matters: the bytes have to be on the disk before the rename, or a power cut could
    // leave the target's name on an incomplete file.
    bool commit()
    {
        if (!m_file.flush())
            return fail();
        m_file.close();
        // Closing can fail too, so the error is read after it and not just after the flush.
        if (m_file.error() != QFileDevice::NoError || !syncToDisk(m_file.fileName()))
            return fail();
        if (::rename(QFile::encodeName(m_file.fileName()).constData(), QFile::encodeName(m_path).constData()) != 0)
            return fail();
        // Makes the new name itself last. Its result is not passed on, because the target has
        // already been replaced and "Nothing was written" would no longer be true.
        syncToDisk(m_path);
        m_done = true;
        return true;
    }
    QString why() const { return m_why; }

private:
    // Records why the file failed and returns false, so that callers can end with "|| fail()" or
    // "return fail()". The first reason is kept; a later failure does not replace it.
    bool fail()
    {
        if (m_why.isEmpty()) {
            m_why = errno == ENOSPC || errno == EFBIG || m_file.error() == QFileDevice::ResourceError
                        ? QStringLiteral("the disk is full")
                        : m_file.errorString();
            if (m_why.isEmpty())
                m_why = QStringLiteral("the file cannot be written");
        }
        return false;
    }

    QString m_path;
    ExportAccess m_access;
    QFile m_file;
    QString m_why;
    bool m_done = false;
};

// Every reading the filter takes, newest first, a page at a time; false when a page cannot be read.
bool eachReading(Journal &journal, const ReadingFilter &given, const std::function<bool(const Reading &)> &take,
                 QString *why)
{
    // Paging is set here whatever the caller's filter says, so an export is not cut to the page a
    // window happens to show.
    ReadingFilter filter = given;
    filter.limit = 1000;
    filter.offset = 0;
    filter.after.reset();
    for (;;) {
        const std::optional<QList<Reading>> page = journal.list(filter);
        if (!page) {
            *why = journal.lastError();
            return false;
        }
        for (const Reading &reading : *page) {
            if (!take(reading))
                return false;
        }
        // A short page is the last one. With 2500 readings the pages hold 1000, 1000 and 500; with
        // 2000 a third, empty page ends the loop, so constLast below is not asked of an empty
        // list.
        if (page->size() < filter.limit)
            return true;
        // The next page starts from the last reading seen and not from a count of rows, so
        // readings added or deleted during the export do not shift the pages. The id goes along to
        // tell apart readings made at the same moment.
        filter.after = ListPosition{page->constLast().created, page->constLast().id};
    }
}

// Hands each reading of an export to take, in order; false when they cannot all be read.
using ReadingSource = std::function<bool(const std::function<bool(const Reading &)> &take, QString *why)>;

// The filter is copied into the source but the journal is held by reference, so the source must
// not outlive the journal.
ReadingSource filtered(Journal &journal, const ReadingFilter &filter)
{
    return [&journal, filter](const std::function<bool(const Reading &)> &take, QString *why) {
        return eachReading(journal, filter, take, why);
    };
}

// Holds the caller's list by reference: it must stay alive and unchanged until exportWith returns.
// The walk stops at the first reading that take refuses, and why is left alone, since a list in
// memory has no read error of its own.
ReadingSource listed(const QList<Reading> &readings)
{
    return [&readings](const std::function<bool(const Reading &)> &take, QString *) {
        return std::all_of(readings.begin(), readings.end(), take);
    };
}

// Writes head, then one formatted piece for each reading, and commits. The name in what goes into
// the messages.
ExchangeResult exportWith(const ReadingSource &source, const QString &path, const QByteArray &head,
                          const std::function<QByteArray(const Reading &)> &line, const QString &what,
                          ExportAccess access)
{
    WholeFile file(path, access);
    qint64 written = 0;
    QString why;
    QByteArray chunk;
    // Each step runs only if the one before it succeeded, so commit is reached only with the whole
    // export written. On any failure the file's destructor clears up when this function returns.
    const bool done = file.open() && file.write(head) &&
                      source(
                          [&](const Reading &reading) {
                              chunk += line(reading);
                              ++written;
                              // Pieces are gathered until they reach 1 MiB (1048576 bytes), which
                              // keeps memory bounded without a write for each reading. What
                              // remains below that size is written after the source has finished.
                              if (chunk.size() < (1 << 20))
                                  return true;
                              const bool ok = file.write(chunk);
                              chunk.clear();
                              return ok;
                          },
                          &why) &&
                      file.write(chunk) && file.commit();
    if (!done) {
        // The source fills why when a page cannot be read. If it is empty, the file stopped the
        // export, and the file knows the reason.
        if (why.isEmpty())
            why = file.why();
        return {false, 0,
                QStringLiteral("The %1 export could not be written to \"%2\": %3. Nothing was written.")
                    .arg(what, shown(path), why)};
    }
    return {
        true, written,
        QStringLiteral("%1 readings were exported as %2 to \"%3\".").arg(groupedNumber(written), what, shown(path))};
}

// Lengths here are QString sizes, in UTF-16 units: a character outside the basic plane, such as
// most emoji, counts as 2.
bool isString(const QJsonValue &value, qsizetype max)
{
    return value.isString() && value.toString().size() <= max;
}

bool isListOfStrings(const QJsonValue &value, qsizetype maxLength)
{
    if (!value.isArray() || value.toArray().size() > kExchangeMaxListItems)
        return false;
    const QJsonArray items = value.toArray();
    return std::all_of(items.begin(), items.end(), [&](const QJsonValue &item) { return isString(item, maxLength); });
}

} // namespace

QByteArray exchangeHeader(const QDateTime &exported, qint64 readings)
{
    QJsonObject header;
    header.insert(QStringLiteral("format"), kExchangeFormat);
    header.insert(QStringLiteral("version"), kExchangeVersion);
    header.insert(QStringLiteral("exported"), exported.toUTC().toString(Qt::ISODateWithMs));
    header.insert(QStringLiteral("readings"), readings);
    // Compact JSON holds no line breaks, and those inside texts are escaped, so the newline added
    // here is the only one and marks the end of the record.
    return QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray exchangeLine(const Reading &reading)
{
    QJsonObject line;
    line.insert(QStringLiteral("key"), reading.key);
    line.insert(QStringLiteral("program"), reading.program);
    line.insert(QStringLiteral("created"), reading.created.toUTC().toString(Qt::ISODateWithMs));
    line.insert(QStringLiteral("name"), reading.name);
    line.insert(QStringLiteral("question"), reading.question);
    line.insert(QStringLiteral("castByHand"), reading.castByHand);
    line.insert(QStringLiteral("notes"), reading.notes);
    line.insert(QStringLiteral("fields"), reading.fields);
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

// Key, program and created are required. The other fields may be missing and then keep what a new
// Reading holds, but a JSON null is not a missing value and is refused for its type.
std::optional<Reading> readingFromExchange(const QJsonObject &line, QString *why)
{
    const auto refuse = [&](const QString &reason) -> std::optional<Reading> {
        *why = reason;
        return std::nullopt;
    };
    Reading reading;
    const QJsonValue key = line.value(QStringLiteral("key"));
    // Trimming is just for this test: a key of blanks is refused, while an accepted key is kept
    // exactly as written.
    if (!key.isString() || key.toString().trimmed().isEmpty())
        return refuse(QStringLiteral("the reading has no key"));
    if (key.toString().size() > kExchangeMaxKeyLength)
        return refuse(QStringLiteral("the key is longer than %1 characters").arg(kExchangeMaxKeyLength));
    reading.key = key.toString();

    const QJsonValue program = line.value(QStringLiteral("program"));
    const double number = program.toDouble(-1);
    // JSON numbers arrive as doubles. The range is tested before the cast, since converting a
    // double that does not fit is undefined; the last test refuses fractions: 3.5 becomes 3, which
    // differs, while 3.0 passes as 3.
    if (!program.isDouble() || number < 1 || number > 2147483647 || number != double(qint64(number)))
        return refuse(QStringLiteral("\"program\" is not a program's number"));
    reading.program = int(number);

    const QJsonValue created = line.value(QStringLiteral("created"));
    reading.created = QDateTime::fromString(created.toString(), Qt::ISODateWithMs);
    // A value that is not a string gives an empty text, and so an invalid date. A time written
    // without a zone is read as local time before it is turned into UTC.
    if (!created.isString() || !reading.created.isValid())
        return refuse(QStringLiteral("\"created\" is not a date and time"));
    reading.created = reading.created.toUTC();

    // Each row pairs a field's name with its bound and the member it fills, so another plain text
    // needs just one more row.
    const struct {
        const char *name;
        qsizetype max;
        QString *into;
    } texts[] = {{"name", kNameMaxLength, &reading.name},
                 {"question", kQuestionMaxLength, &reading.question},
                 {"notes", kNotesMaxLength, &reading.notes}};
    for (const auto &field : texts) {
        const QJsonValue value = line.value(QLatin1String(field.name));
        if (value.isUndefined())
            continue;
        if (!value.isString())
            return refuse(QStringLiteral("\"%1\" is not a text").arg(QLatin1String(field.name)));
        if (value.toString().size() > field.max)
            return refuse(QStringLiteral("\"%1\" is longer than %2 characters")
                              .arg(QLatin1String(field.name), groupedNumber(field.max)));
        *field.into = value.toString();
    }

    const QJsonValue byHand = line.value(QStringLiteral("castByHand"));
    if (!byHand.isUndefined() && !byHand.isBool())
        return refuse(QStringLiteral("\"castByHand\" is not true or false"));
    reading.castByHand = byHand.toBool(false);

    const QJsonValue fields = line.value(QStringLiteral("fields"));
    if (!fields.isUndefined()) {
        if (!fields.isObject())
            return refuse(QStringLiteral("\"fields\" is not an object"));
        // The size is that of the object written out again as compact JSON, so spaces in the
        // imported line do not count against the bound.
        if (QJsonDocument(fields.toObject()).toJson(QJsonDocument::Compact).size() > kExchangeMaxFieldsBytes)
            return refuse(
                QStringLiteral("\"fields\" is larger than %1 bytes").arg(groupedNumber(kExchangeMaxFieldsBytes)));
        reading.fields = fields.toObject();
    }

    // Kept by later versions; checked here, kept by none yet.
    const QJsonValue outcome = line.value(QStringLiteral("outcome"));
    if (!outcome.isUndefined() && !isString(outcome, kExchangeMaxOutcomeLength))
        return refuse(QStringLiteral("\"outcome\" is not a text of at most %1 characters")
                          .arg(groupedNumber(kExchangeMaxOutcomeLength)));
    const QJsonValue tags = line.value(QStringLiteral("tags"));
    if (!tags.isUndefined() && !isListOfStrings(tags, kExchangeMaxListItemLength))
        return refuse(QStringLiteral("\"tags\" is not a list of at most %1 texts").arg(kExchangeMaxListItems));
    // Links are held to the length of a key, 100, where a tag may have 1000.
    const QJsonValue links = line.value(QStringLiteral("links"));
    if (!links.isUndefined() && !isListOfStrings(links, kExchangeMaxKeyLength))
        return refuse(QStringLiteral("\"links\" is not a list of at most %1 keys").arg(kExchangeMaxListItems));

    // Comes last because it judges the reading as a whole, with its program and fields already
    // filled in.
    if (!readingAccepted(reading))
        return refuse(QStringLiteral("the reading holds values its program could not have made"));
    return reading;
}

ExchangeResult exportJson(Journal &journal, const ReadingFilter &filter, const QString &path, const QDateTime &now,
                          ExportAccess access)
{
    // The header is the first line and states how many readings follow, so they are counted before
    // anything is written. The count must cover the whole filter, hence no limit, offset or
    // position. If it fails, no file has been touched yet.
    ReadingFilter all = filter;
    all.limit = -1;
    all.offset = 0;
    all.after.reset();
    const std::optional<qint64> count = journal.count(all);
    if (!count) {
        return {false, 0,
                QStringLiteral("The JSON export could not be written to \"%1\": %2. Nothing was written.")
                    .arg(shown(path), journal.lastError())};
    }
    return exportWith(filtered(journal, filter), path, exchangeHeader(now, *count), exchangeLine,
                      QStringLiteral("JSON"), access);
}

ExchangeResult exportJson(const QList<Reading> &readings, const QString &path, const QDateTime &now,
                          ExportAccess access)
{
    return exportWith(listed(readings), path, exchangeHeader(now, readings.size()), exchangeLine,
                      QStringLiteral("JSON"), access);
}

QString csvCell(const QString &text)
{
    QString cell = text;
    // A spreadsheet runs a cell that starts so as a formula.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // The apostrophe goes in before the quoting, so that it ends up inside the quotes: =SUM(A1,B1)
    // becomes "'=SUM(A1,B1)". Harmless texts that start so change as well: -5 becomes '-5.
    if (!cell.isEmpty() && formulaStarts.contains(cell.front()))
        cell.prepend(QLatin1Char('\''));
    if (cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('\n')) ||
        cell.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the outer ones are added, or the outer ones would be
        // doubled too: say "hi" becomes "say ""hi""".
        cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        cell = QLatin1Char('"') + cell + QLatin1Char('"');
    }
    return cell;
}

namespace {

ExchangeResult csvWith(const ReadingSource &source, const QString &path, ExportAccess access)
{
    // Cells are quoted one by one before they are joined, so the commas between them stay bare and
    // those within a text do not split it.
    const auto row = [](const QStringList &cells) {
        QStringList quoted;
        for (const QString &cell : cells)
            quoted << csvCell(cell);
        return quoted.join(QLatin1Char(',')).toUtf8() + "\r\n";
    };
    // The column titles have to keep the order of the cells in the row built for each reading
    // below.
    const QByteArray head = QByteArray("\xEF\xBB\xBF") +
                            row({QStringLiteral("Key"), QStringLiteral("Program"), QStringLiteral("Created (UTC)"),
                                 QStringLiteral("Name"), QStringLiteral("Question"), QStringLiteral("Cast by hand"),
                                 QStringLiteral("Details"), QStringLiteral("Notes")});
    return exportWith(
        source, path, head,
        [&](const Reading &reading) {
            // A reading's fields share one cell, a "label: value" line for each, so the columns
            // stay the same whichever program made the reading. With two or more fields, the line
            // breaks make csvCell quote the cell.
            QStringList details;
            for (const auto &[label, value] : readingFields(reading))
                details << label + QStringLiteral(": ") + value;
            return row({reading.key, programName(reading.program),
                        reading.created.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), reading.name,
                        reading.question, reading.castByHand ? QStringLiteral("yes") : QStringLiteral("no"),
                        details.join(QLatin1Char('\n')), reading.notes});
        },
        QStringLiteral("CSV"), access);
}

} // namespace

ExchangeResult exportCsv(Journal &journal, const ReadingFilter &filter, const QString &path, ExportAccess access)
{
    return csvWith(filtered(journal, filter), path, access);
}

ExchangeResult exportCsv(const QList<Reading> &readings, const QString &path, ExportAccess access)
{
    return csvWith(listed(readings), path, access);
}

} // namespace hexaloom::journal
