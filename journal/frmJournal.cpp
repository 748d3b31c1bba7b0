#include "frmJournal.h"

#include "ControlFactories.h"
#include "DialogSetUp.h"
#include "Forms.h"
#include "JournalListModel.h"
#include "JournalService.h"
#include "ReadingExport.h"
#include "ReadingKinds.h"
#include "SearchQuery.h"
#include "Services.h"
#include "TextBoxKeys.h"
#include "Twips.h"
#include "WholeFile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTreeView>

#include <limits>
#include <memory>

namespace hexaloom::journal {

namespace {

// A label for a control, whose access key takes the focus to it.
QLabel *buddyLabel(QWidget *parent, const QString &name, const QString &caption, QWidget *buddy, int left, int top,
                   int width)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(buddy);
    placeTwips(label, left, top, width, 300);
    return label;
}

QString readingsText(qint64 count)
{
    return count == 1 ? QStringLiteral("1 reading") : QStringLiteral("%1 readings").arg(count);
}

} // namespace

frmJournal::frmJournal(Forms &forms, QWidget *parent)
    : QDialog(parent)
    , m_forms(forms)
{
    setObjectName(QStringLiteral("frmJournal"));
    setUpDialog(*this, caption());
    setFixedSize(px(kClientWidth), px(kClientHeight));
    buildControls();

    // Opened here, not before: a suite that never shows its journal never reads it.
    JournalService *service = journalService(m_forms);
    m_journal = service ? service->journal() : nullptr;
    if (!m_journal) {
        for (QWidget *control : {static_cast<QWidget *>(m_txtSearch), static_cast<QWidget *>(m_cboProgram),
                                 static_cast<QWidget *>(m_lstReadings), static_cast<QWidget *>(m_chkAllShown)})
            control->setEnabled(false);
    }
    refresh(0, 0);
    m_txtSearch->setFocus();
    centreOnScreen(*this);
}

void frmJournal::buildControls()
{
    m_txtSearch = new QLineEdit(this);
    m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
    m_txtSearch->setAccessibleName(QStringLiteral("Search"));
    m_txtSearch->setPlaceholderText(QStringLiteral("Names, questions, hexagrams, cards, notes"));
    m_txtSearch->setClearButtonEnabled(true);
    placeTwips(m_txtSearch, 1020, 120, 4800, 345);
    buddyLabel(this, QStringLiteral("lblSearch"), QStringLiteral("&Search:"), m_txtSearch, 120, 150, 900);
    connect(m_txtSearch, &QLineEdit::textChanged, this, &frmJournal::txtSearch_Change);
    m_txtSearch->installEventFilter(this);
    new TextBoxKeys(m_txtSearch); // Alt with a key that is no access key types nothing

    m_cboProgram = new QComboBox(this);
    m_cboProgram->setObjectName(QStringLiteral("cboProgram"));
    m_cboProgram->setAccessibleName(QStringLiteral("Program"));
    m_cboProgram->addItem(QStringLiteral("All programs"), 0);
    for (int program : registeredKinds())
        m_cboProgram->addItem(programName(program), program);
    m_cboProgram->move(px(7140), px(120));
    m_cboProgram->resize(px(2700), m_cboProgram->sizeHint().height());
    buddyLabel(this, QStringLiteral("lblProgram"), QStringLiteral("Pro&gram:"), m_cboProgram, 6060, 150, 1080);
    connect(m_cboProgram, &QComboBox::currentIndexChanged, this, &frmJournal::cboProgram_Click);

    m_lblCount = makeLabel(this, QStringLiteral("lblCount"), QString(), 10080, 150, 4500, 300);
    m_lblCount->setAccessibleDescription(QStringLiteral("How many readings the list shows"));

    m_model = new JournalListModel(this);
    m_lstReadings = new QTreeView(this);
    m_lstReadings->setObjectName(QStringLiteral("lstReadings"));
    m_lstReadings->setAccessibleName(QStringLiteral("Readings"));
    m_lstReadings->setRootIsDecorated(false);
    m_lstReadings->setUniformRowHeights(true);
    m_lstReadings->setAllColumnsShowFocus(true);
    m_lstReadings->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstReadings->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lstReadings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstReadings->setModel(m_model);
    m_lstReadings->header()->setStretchLastSection(true);
    m_lstReadings->setColumnWidth(JournalListModel::DateColumn, px(1950));
    m_lstReadings->setColumnWidth(JournalListModel::ProgramColumn, px(1800));
    m_lstReadings->setColumnWidth(JournalListModel::NameColumn, px(1500));
    m_lstReadings->installEventFilter(this);
    placeTwips(m_lstReadings, 120, 870, 8160, 7860);
    buddyLabel(this, QStringLiteral("lblReadings"), QStringLiteral("R&eadings:"), m_lstReadings, 120, 570, 2400);
    connect(m_lstReadings->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmJournal::lstReadings_Click);
    // A double click on a reading takes the keyboard to its notes, as Enter does.
    connect(m_lstReadings, &QTreeView::activated, this, [this] {
        if (m_txtNotes->isEnabled())
            m_txtNotes->setFocus();
    });

    m_txtReading = new QTextBrowser(this);
    m_txtReading->setObjectName(QStringLiteral("txtReading"));
    m_txtReading->setAccessibleName(QStringLiteral("Reading"));
    m_txtReading->setOpenLinks(false);
    m_txtReading->setTabChangesFocus(true);
    placeTwips(m_txtReading, 8460, 870, 6120, 5310);
    makeLabel(this, QStringLiteral("lblReading"), QStringLiteral("Reading:"), 8460, 570, 2400, 300);

    m_txtNotes = new QPlainTextEdit(this);
    m_txtNotes->setObjectName(QStringLiteral("txtNotes"));
    m_txtNotes->setAccessibleName(QStringLiteral("Notes"));
    m_txtNotes->setPlaceholderText(QStringLiteral("What happened since, what the reading meant to you..."));
    m_txtNotes->setTabChangesFocus(true);
    placeTwips(m_txtNotes, 8460, 6600, 6120, 2130);
    buddyLabel(this, QStringLiteral("lblNotes"), QStringLiteral("&Notes:"), m_txtNotes, 8460, 6300, 2400);
    connect(m_txtNotes, &QPlainTextEdit::textChanged, this, &frmJournal::txtNotes_Change);
    new TextBoxKeys(m_txtNotes);

    m_cmdDelete = makeButton(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete..."), 120, 8940, 1500, 375);
    connect(m_cmdDelete, &QPushButton::clicked, this, &frmJournal::cmdDelete_Click);
    m_cmdExport = makeButton(this, QStringLiteral("cmdExport"), QStringLiteral("E&xport..."), 1740, 8940, 1500, 375);
    connect(m_cmdExport, &QPushButton::clicked, this, &frmJournal::cmdExport_Click);
    m_cmdPrint = makeButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print..."), 3360, 8940, 1500, 375);
    connect(m_cmdPrint, &QPushButton::clicked, this, &frmJournal::cmdPrint_Click);
    m_chkAllShown = new QCheckBox(QStringLiteral("Export and print &all shown readings"), this);
    m_chkAllShown->setObjectName(QStringLiteral("chkAllShown"));
    m_chkAllShown->setAccessibleName(QStringLiteral("Export and print all shown readings"));
    placeTwips(m_chkAllShown, 5040, 8970, 5400, 315);
    connect(m_chkAllShown, &QCheckBox::toggled, this, &frmJournal::updateButtons);
    m_cmdFullReading =
        makeButton(this, QStringLiteral("cmdFullReading"), QStringLiteral("Full &Reading..."), 10860, 8940, 2100, 375);
    connect(m_cmdFullReading, &QPushButton::clicked, this, &frmJournal::cmdFullReading_Click);
    auto *fullReadingKey = new QAction(this);
    fullReadingKey->setShortcut(QKeySequence(Qt::Key_F5));
    connect(fullReadingKey, &QAction::triggered, this, &frmJournal::cmdFullReading_Click);
    addAction(fullReadingKey);
    QPushButton *close = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"), 13080, 8940, 1500, 375);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Enter presses the button that has the keyboard, else Close; the search box
    // and the list take Enter for themselves (eventFilter).
    close->setDefault(true);

    setTabOrder(m_txtSearch, m_cboProgram);
    setTabOrder(m_cboProgram, m_lstReadings);
    setTabOrder(m_lstReadings, m_txtReading);
    setTabOrder(m_txtReading, m_txtNotes);
    setTabOrder(m_txtNotes, m_cmdDelete);
    setTabOrder(m_cmdDelete, m_cmdExport);
    setTabOrder(m_cmdExport, m_cmdPrint);
    setTabOrder(m_cmdPrint, m_chkAllShown);
    setTabOrder(m_chkAllShown, m_cmdFullReading);
    setTabOrder(m_cmdFullReading, close);
}

bool frmJournal::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->modifiers() != Qt::NoModifier)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == m_txtSearch && enter) {
        // Enter takes the keyboard to the readings found.
        if (m_model->rowCount() > 0) {
            if (!m_lstReadings->currentIndex().isValid())
                m_lstReadings->setCurrentIndex(m_model->index(0, 0));
            m_lstReadings->setFocus();
        }
        return true;
    }
    if (watched == m_lstReadings && enter) {
        // And from a reading to its notes.
        if (m_txtNotes->isEnabled())
            m_txtNotes->setFocus();
        return true;
    }
    if (watched == m_lstReadings && key == Qt::Key_Delete) {
        // The Delete key deletes the reading, after asking, as the button does.
        if (m_cmdDelete->isEnabled())
            cmdDelete_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

ReadingFilter frmJournal::filter() const
{
    ReadingFilter filter;
    if (const int program = m_cboProgram->currentData().toInt(); program != 0)
        filter.program = program;
    filter.search = m_txtSearch->text();
    return filter;
}

void frmJournal::refresh(qint64 keepId, int fallbackRow)
{
    m_refreshing = true;
    m_model->setSource(m_journal, filter());
    int row = keepId != 0 ? m_model->rowOf(keepId) : -1;
    if (row < 0 && m_model->rowCount() > 0)
        row = qBound(0, fallbackRow, m_model->rowCount() - 1);
    if (row >= 0)
        m_lstReadings->setCurrentIndex(m_model->index(row, 0));
    m_refreshing = false;
    showSelected();
    showCount();
}

void frmJournal::txtSearch_Change()
{
    const Reading *shown = selectedReading();
    refresh(shown ? shown->id : 0, 0);
}

void frmJournal::cboProgram_Click()
{
    const Reading *shown = selectedReading();
    refresh(shown ? shown->id : 0, 0);
}

void frmJournal::lstReadings_Click()
{
    if (!m_refreshing)
        showSelected();
}

const Reading *frmJournal::selectedReading() const
{
    const QModelIndex current = m_lstReadings->currentIndex();
    return current.isValid() ? m_model->readingAt(current.row()) : nullptr;
}

void frmJournal::showSelected()
{
    const Reading *reading = selectedReading();
    m_filling = true;
    if (reading) {
        // The notes have their own box below, where they are written.
        Reading shown = *reading;
        shown.notes.clear();
        m_txtReading->setHtml(toHtml(shown, readingText(shown)));
        // The notes as they are now: another copy of the suite may have written them since the list was read.
        const std::optional<Reading> now = m_journal ? m_journal->reading(reading->id) : std::nullopt;
        m_notesKept = now ? now->notes : reading->notes;
        m_txtNotes->setPlainText(m_notesKept);
        m_notesFor = reading->id;
    } else {
        QString why;
        if (!m_journal)
            why = QStringLiteral("No journal can be kept in \"%1\". Readings can still be cast, but they are not "
                                 "kept.")
                      .arg(QDir::toNativeSeparators(journalService(m_forms) ? journalService(m_forms)->path()
                                                                            : QString()));
        else if (filter().search.trimmed().isEmpty() && !filter().program && m_model->total() == 0)
            why = QStringLiteral("No reading has been kept yet. Every reading is kept here as it completes: an I "
                                 "Ching or Tarot reading at its sixth toss, an astrology reading when its chart "
                                 "shows, a numerology reading when its result shows.");
        else
            why = QStringLiteral("No reading matches the search.");
        m_txtReading->setPlainText(why);
        m_txtNotes->clear();
        m_notesFor = 0;
        m_notesKept.clear();
    }
    m_txtNotes->setEnabled(reading != nullptr);
    m_filling = false;
    updateButtons();
}

void frmJournal::showCount()
{
    if (!m_journal) {
        m_lblCount->setText(QStringLiteral("The journal is unavailable."));
        return;
    }
    const qint64 total = m_model->total();
    const ReadingFilter shown = filter();
    m_lblCount->setToolTip(QString());
    if (shown.search.trimmed().isEmpty() && !shown.program) {
        m_lblCount->setText(readingsText(total) + QStringLiteral(" kept"));
    } else if (searchIsCut(shown.search)) {
        m_lblCount->setText(readingsText(total) + QStringLiteral(" found (search cut short)"));
        m_lblCount->setToolTip(QStringLiteral("Only the first %1 words of the search are searched, and only the "
                                              "first %2 letters of each.")
                                   .arg(kSearchMaxWords)
                                   .arg(kSearchMaxWordLength));
    } else {
        m_lblCount->setText(readingsText(total) + QStringLiteral(" found"));
    }
}

void frmJournal::updateButtons()
{
    const bool selected = selectedReading() != nullptr;
    const bool any = m_chkAllShown->isChecked() ? m_model->total() > 0 : selected;
    m_cmdDelete->setEnabled(selected);
    m_cmdExport->setEnabled(any);
    m_cmdPrint->setEnabled(any);
    const Reading *reading = selectedReading();
    m_cmdFullReading->setEnabled(m_forms.hasFullReading() && reading && opensFullReading(*reading));
}

void frmJournal::cmdFullReading_Click()
{
    if (!m_cmdFullReading->isEnabled())
        return;
    if (const Reading *reading = selectedReading())
        m_forms.openFullReading(*reading);
}

void frmJournal::txtNotes_Change()
{
    if (m_filling || m_notesFor == 0 || !m_journal)
        return;
    const QString notes = m_txtNotes->toPlainText();
    // Saved at every change, so that nothing typed is lost whatever happens next.
    QString theirs;
    NotesSaved saved = m_journal->setNotes(m_notesFor, notes, m_notesKept, &theirs);
    QString kept = notes;
    if (saved == NotesSaved::ChangedElsewhere) {
        // Another copy of the suite wrote this reading's notes meanwhile: both are
        // kept, theirs first, and the box shows them all.
        kept = theirs.isEmpty() ? notes : theirs + QStringLiteral("\n\n") + notes;
        saved = m_journal->setNotes(m_notesFor, kept, theirs, nullptr);
        if (saved == NotesSaved::Saved) {
            const int fromEnd = int(notes.size()) - m_txtNotes->textCursor().position();
            m_filling = true;
            m_txtNotes->setPlainText(kept);
            QTextCursor cursor = m_txtNotes->textCursor();
            cursor.setPosition(qMax(0, int(kept.size()) - fromEnd));
            m_txtNotes->setTextCursor(cursor);
            m_filling = false;
        }
    }
    if (saved != NotesSaved::Saved) {
        m_lblCount->setText(QStringLiteral("The notes could not be saved."));
        return;
    }
    m_notesKept = kept;
    m_model->setNotes(m_model->rowOf(m_notesFor), kept);
    showCount();
    if (kept != notes && !m_toldNotesElsewhere) {
        m_toldNotesElsewhere = true;
        m_forms.services().dialogs.message(
            QStringLiteral("The notes of this reading were also written in another copy of TW Hexaloom meanwhile. "
                           "Both are kept: the notes written there come first, and yours follow them."),
            MsgIcon::Information);
    }
}

void frmJournal::cmdDelete_Click()
{
    const Reading *reading = selectedReading();
    if (!reading || !m_journal)
        return;
    const QString name = readingListedName(*reading);
    const QString question =
        QStringLiteral("Delete the %1 reading%2 of %3 from the journal? Its notes are deleted with it, and it "
                       "cannot be brought back.")
            .arg(programName(reading->program), name.isEmpty() ? QString() : QStringLiteral(" for ") + name,
                 shownTime(reading->created));
    if (m_forms.services().dialogs.message(question, MsgIcon::Critical, MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
    const qint64 id = reading->id;
    const int row = m_lstReadings->currentIndex().row();
    if (!m_journal->remove(id)) {
        if (m_journal->isAvailable())
            m_forms.services().dialogs.message(
                QStringLiteral("The reading could not be deleted (%1).").arg(m_journal->lastError()),
                MsgIcon::Critical);
    }
    // The next reading down takes its place.
    refresh(0, row);
    m_lstReadings->setFocus();
}

QList<Reading> frmJournal::chosenReadings()
{
    if (m_chkAllShown->isChecked())
        return m_model->allShown();
    const Reading *reading = selectedReading();
    return reading ? QList<Reading>{*reading} : QList<Reading>();
}

void frmJournal::cmdExport_Click()
{
    const QList<Reading> readings = chosenReadings();
    if (readings.isEmpty())
        return;
    const bool one = !m_chkAllShown->isChecked();
    const QString suggested =
        one ? QStringLiteral("reading-") +
                  readings.first().created.toLocalTime().toString(QStringLiteral("yyyy-MM-dd-HHmm")) +
                  QStringLiteral(".md")
            : QStringLiteral("journal.md");
    Services &services = m_forms.services();
    const std::optional<QString> path = services.dialogs.saveFile(
        QStringLiteral("Export Readings"), QStringLiteral("Markdown (*.md);;HTML (*.html *.htm)"), QStringLiteral("md"),
        suggested);
    if (!path)
        return;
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
    QString why;
    if (!writeWholeFile(*path, text.toUtf8(), &why)) {
        services.dialogs.message(
            QStringLiteral("The readings could not be written to \"%1\": %2.%3")
                .arg(QDir::toNativeSeparators(*path), why,
                     earlier ? QStringLiteral(" The file that was there is kept as it was.") : QString()),
            MsgIcon::Critical);
    }
}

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
        if (position < m_first || position >= m_first + m_page.size()) {
            m_first = position - position % kPage;
            ReadingFilter page = m_filter;
            page.offset = m_first;
            page.limit = kPage;
            m_page = m_journal ? m_journal->list(page).value_or(QList<Reading>()) : QList<Reading>();
        }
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

void frmJournal::cmdPrint_Click()
{
    PrintJob job;
    job.title = caption();
    if (m_chkAllShown->isChecked()) {
        // Each reading is made as it is printed, on pages of its own.
        job.parts = int(qMin<qint64>(m_model->total(), std::numeric_limits<int>::max()));
        auto pages = std::make_shared<ReadingPages>(m_journal, filter());
        job.html = [pages](int part) {
            const Reading *reading = pages->at(part);
            return reading ? toHtml(*reading, readingText(*reading)) : QString();
        };
    } else if (const Reading *selected = selectedReading()) {
        const Reading reading = *selected;
        job.parts = 1;
        job.html = [reading](int) { return toHtml(reading, readingText(reading)); };
    }
    if (job.parts <= 0)
        return;
    const PrintResult result = m_forms.services().dialogs.print(job);
    if (result.outcome == PrintOutcome::Failed)
        m_forms.services().dialogs.message(QStringLiteral("The readings could not be printed: %1.").arg(result.reason),
                                           MsgIcon::Critical);
}

} // namespace hexaloom::journal
