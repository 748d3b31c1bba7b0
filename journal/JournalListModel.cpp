#include "JournalListModel.h"

#include "ReadingKinds.h"

#include <QLocale>

namespace hexaloom::journal {

JournalListModel::JournalListModel(QObject *parent)
    : QAbstractTableModel(parent)
{}

void JournalListModel::setSource(Journal *journal, const ReadingFilter &filter, int rows)
{
    m_journal = journal;
    m_filter = filter;
    reload(rows);
}

QList<Reading> JournalListModel::page(int limit) const
{
    if (!m_journal)
        return {};
    ReadingFilter filter = m_filter;
    filter.limit = limit;
    // The next page starts after the last reading read, wherever the list is.
    if (!m_readings.isEmpty())
        filter.after = ListPosition{m_readings.last().created, m_readings.last().id};
    return m_journal->list(filter).value_or(QList<Reading>());
}

void JournalListModel::reload(int rows)
{
    beginResetModel();
    m_readings.clear();
    // Whole pages, read in one go.
    m_readings = page(qMax(kPage, (rows + kPage) / kPage * kPage));
    m_total = m_journal ? m_journal->count(m_filter).value_or(0) : 0;
    // A journal that failed half-way shows what it did give.
    m_total = qMax<qint64>(m_total, m_readings.size());
    endResetModel();
}

// The pointer leads into the cached list, so use it at once: a reload or a fetched page can leave
// it dangling.
const Reading *JournalListModel::readingAt(int row) const
{
    return row >= 0 && row < m_readings.size() ? &m_readings.at(row) : nullptr;
}

int JournalListModel::rowOf(qint64 id) const
{
    for (qsizetype row = 0; row < m_readings.size(); ++row) {
        if (m_readings.at(row).id == id)
            return int(row);
    }
    return -1;
}

void JournalListModel::setNotes(int row, const QString &notes)
{
    // Changes the cached copy only; nothing is written to the journal here.
    if (row >= 0 && row < m_readings.size())
        m_readings[row].notes = notes;
}

QList<Reading> JournalListModel::allShown()
{
    // This ends because each fetchMore either adds rows or, on an empty page, lowers the total to
    // the rows held.
    while (canFetchMore(QModelIndex()))
        fetchMore(QModelIndex());
    return m_readings;
}

QString JournalListModel::listedTime(const Reading &reading)
{
    // A time that did not read as one when the reading was read.
    if (!reading.created.isValid())
        return QStringLiteral("unknown");
    // Short enough for its column; the reading itself shows the month in full.
    return QLocale::c().toString(reading.created.toLocalTime(), QStringLiteral("d MMM yyyy, HH:mm"));
}

int JournalListModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(m_readings.size());
}

int JournalListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant JournalListModel::data(const QModelIndex &index, int role) const
{
    const Reading *reading = readingAt(index.row());
    if (!reading || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    // A line of the list is no place for a whole text: however long the name (or
    // a summary made from a damaged file), a row shows its beginning, its tip a
    // little more, and the reading view the rest.
    const qsizetype max = role == Qt::DisplayRole ? kListedLength : kTipLength;
    switch (index.column()) {
    case DateColumn: return listedTime(*reading);
    case ProgramColumn: return programName(reading->program);
    case NameColumn: return boundedText(readingListedName(*reading), max);
    case SummaryColumn: return boundedText(readingSummary(*reading), max);
    default: return {};
    }
}

QVariant JournalListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case DateColumn: return QStringLiteral("Date");
    case ProgramColumn: return QStringLiteral("Program");
    case NameColumn: return QStringLiteral("Name");
    case SummaryColumn: return QStringLiteral("Reading");
    default: return {};
    }
}

bool JournalListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_readings.size() < m_total;
}

void JournalListModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    const QList<Reading> more = page(kPage);
    if (more.isEmpty()) {
        // The journal holds fewer than it counted (or failed): the list ends here.
        m_total = m_readings.size();
        return;
    }
    beginInsertRows(QModelIndex(), int(m_readings.size()), int(m_readings.size() + more.size() - 1));
    m_readings << more;
    endInsertRows();
}

} // namespace hexaloom::journal
