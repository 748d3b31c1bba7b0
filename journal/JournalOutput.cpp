/*
 * Turns journal readings into a Markdown or HTML file, or into a print job, and gives back the
 * sentence that reports the result. An export builds the whole text in memory and hands it to
 * writeWholeFile. Both print methods instead fill a PrintJob with a number of parts and a function
 * that makes the HTML of one part, then pass it to the shared print step, which adds title and
 * folders and runs the dialog. Export and print both start in the remembered export folder and
 * update it only after a file was written.
 */
#include "JournalOutput.h"

#include "ExportFolder.h"
#include "Forms.h"
#include "ReadingExport.h"
#include "ReadingKinds.h"
#include "Services.h"
#include "WholeFile.h"

#include <QDir>
#include <QFileInfo>

#include <limits>
#include <memory>
#include <utility>

namespace hexaloom::journal {

namespace {

// The readings a filter takes, read a page at a time as a print job asks for
// them, so that printing thousands never holds them all.
class ReadingPages {
public:
    ReadingPages(Journal *journal, const ReadingFilter &filter)
        : m_journal(journal)
        , m_filter(filter)
    {}

    // The reading at a position of the list, or null when the journal holds no
    // reading there any more.
    const Reading *at(int position)
    {
        // The page is empty at first, so the first call reads one; later calls read again only
        // when the position lies outside the page held. Position 250 gives m_first 200, reads
        // readings 200 to 299 and takes index 50. A pointer handed out points into m_page, so it
        // is good only until another page is read.
        if (position < m_first || position >= m_first + m_page.size()) {
            m_first = position - position % kPage;
            ReadingFilter page = m_filter;
            page.offset = m_first;
            page.limit = kPage;
            m_page = m_journal ? m_journal->list(page).value_or(QList<Reading>()) : QList<Reading>();
        }
        // The last page can be shorter than kPage, and a failed read leaves it empty, so the index
        // is checked again here.
        const qsizetype index = position - m_first;
        return index >= 0 && index < m_page.size() ? &m_page.at(index) : nullptr;
    }

private:
    static constexpr int kPage = 100;
    Journal *m_journal;
    ReadingFilter m_filter;
    QList<Reading> m_page;
    int m_first = 0;
};

} // namespace

QString readingsText(qint64 count)
{
    return count == 1 ? QStringLiteral("1 reading") : QStringLiteral("%1 readings").arg(count);
}

JournalOutput::JournalOutput(Forms &forms, QString title)
    : m_forms(forms)
    , m_title(std::move(title))
{}

std::optional<QString> JournalOutput::exportReadings(const QList<Reading> &readings, bool selected)
{
    if (readings.isEmpty())
        return std::nullopt;
    // A single reading that is merely all the list shows still goes out as a list, under the
    // general name.
    const bool one = selected && readings.size() == 1;
    const QString suggested =
        one ? QStringLiteral("reading-") +
                  readings.first().created.toLocalTime().toString(QStringLiteral("yyyy-MM-dd-HHmm")) +
                  QStringLiteral(".md")
            : QStringLiteral("journal.md");
    Services &services = m_forms.services();
    const std::optional<QString> path = services.dialogs.saveFile(
        QStringLiteral("Export Readings"), QStringLiteral("Markdown (*.md);;HTML (*.html *.htm)"), QStringLiteral("md"),
        QDir(exportFolder(services.settings)).filePath(suggested));
    if (!path)
        return std::nullopt;
    // The ending of the chosen path decides the format, whatever its case; all but html and htm
    // give Markdown.
    const QString suffix = QFileInfo(*path).suffix().toLower();
    const bool html = suffix == QLatin1String("html") || suffix == QLatin1String("htm");
    QString text;
    if (one)
        text = html ? toHtml(readings.first(), readingText(readings.first()))
                    : toMarkdown(readings.first(), readingText(readings.first()));
    else
        text = html ? toHtml(readings, readingText) : toMarkdown(readings, readingText);

    // Written whole or not at all: a file that was there stays as it was if writing fails.
    const bool earlier = QFileInfo::exists(*path);
    // In the journal's own folder it is as private as the journal.
    const FileAccess access =
        isInsideFolder(*path, privateJournalFolder(m_forms)) ? FileAccess::OwnerOnly : FileAccess::Usual;
    QString why;
    if (!writeWholeFile(*path, text.toUtf8(), &why, access)) {
        services.dialogs.message(
            QStringLiteral("The readings could not be written to \"%1\": %2.%3")
                .arg(QDir::toNativeSeparators(*path), why,
                     earlier ? QStringLiteral(" The file that was there is kept as it was.") : QString()),
            MsgIcon::Critical);
        return std::nullopt;
    }
    keepExportFolder(services.settings, *path);
    return QStringLiteral("%1 exported to \"%2\".")
        .arg(readingsText(readings.size()), QDir::toNativeSeparators(QFileInfo(*path).absoluteFilePath()));
}

std::optional<QString> JournalOutput::printReadings(const QList<Reading> &readings)
{
    PrintJob job;
    job.parts = int(readings.size());
    // The lambda holds its own QList, so it does not depend on the caller's reference.
    job.html = [readings](int part) {
        const Reading &reading = readings.at(part);
        return toShownHtml(reading, readingText(reading));
    };
    return print(job);
}

std::optional<QString> JournalOutput::printAll(Journal *journal, const ReadingFilter &filter, qint64 total)
{
    // Each reading is made as it is printed, on pages of its own.
    PrintJob job;
    // Held to the range of int before the cast: a total of 3,000,000,000 becomes 2,147,483,647.
    job.parts = int(qMin<qint64>(total, std::numeric_limits<int>::max()));
    // Shared, so that copies of the lambda use the same page instead of each reading its own.
    auto pages = std::make_shared<ReadingPages>(journal, filter);
    job.html = [pages](int part) {
        const Reading *reading = pages->at(part);
        return reading ? toShownHtml(*reading, readingText(*reading)) : QString();
    };
    return print(job);
}

std::optional<QString> JournalOutput::print(PrintJob &job)
{
    if (job.parts <= 0)
        return std::nullopt;
    job.title = m_title;
    Services &services = m_forms.services();
    job.folder = exportFolder(services.settings);
    job.privateFolder = privateJournalFolder(m_forms);
    const PrintResult result = services.dialogs.print(job);
    if (result.outcome == PrintOutcome::Failed)
        services.dialogs.message(QStringLiteral("The readings could not be printed: %1.").arg(result.reason),
                                 MsgIcon::Critical);
    // A cancelled job ends here without a message; a failed one has had its message above.
    if (result.outcome != PrintOutcome::Printed)
        return std::nullopt;
    if (result.file.isEmpty())
        return readingsText(job.parts) + QStringLiteral(" printed.");
    keepExportFolder(services.settings, result.file);
    return QStringLiteral("%1 printed to \"%2\".").arg(readingsText(job.parts), QDir::toNativeSeparators(result.file));
}

} // namespace hexaloom::journal
