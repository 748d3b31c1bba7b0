#pragma once

#include "Journal.h"

#include <QAbstractTableModel>

namespace hexaloom::journal {

// The readings of the journal window's list: those a filter takes, newest first,
// read a page at a time as the list is scrolled, so that a journal of thousands
// of readings opens and searches at once.
class JournalListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DateColumn, ProgramColumn, NameColumn, SummaryColumn, ColumnCount };
    static constexpr int kPage = 100;
    // The most of a name or a summary a row shows, and its tool tip.
    static constexpr qsizetype kListedLength = 200;
    static constexpr qsizetype kTipLength = 1000;

    explicit JournalListModel(QObject *parent = nullptr);

    // Shows what the filter takes of this journal; none without a journal.
    // The pages as far as this many rows are read at once.
    void setSource(Journal *journal, const ReadingFilter &filter, int rows = 0);
    // Reads the readings again (after a delete), the pages as far as this many rows at once.
    void reload(int rows = 0);

    // How many readings the filter takes, all pages counted.
    qint64 total() const { return m_total; }
    const Reading *readingAt(int row) const;
    // The row of a reading read so far, or -1.
    int rowOf(qint64 id) const;
    // Keeps the notes of a row as saved, so the list shows what the journal holds.
    void setNotes(int row, const QString &notes);
    // Every reading the filter takes, reading the pages not read yet.
    QList<Reading> allShown();

    // The list's words for a reading's date and time.
    static QString listedTime(const Reading &reading);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

private:
    // The next page of at most limit readings after those read so far.
    QList<Reading> page(int limit) const;

    Journal *m_journal = nullptr;
    ReadingFilter m_filter;
    QList<Reading> m_readings;
    qint64 m_total = 0;
};

} // namespace hexaloom::journal
