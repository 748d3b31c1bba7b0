#include "frmJournal.h"

#include "ControlFactories.h"
#include "DialogSetUp.h"
#include "Forms.h"
#include "JournalBackupActions.h"
#include "JournalListModel.h"
#include "JournalOutput.h"
#include "JournalService.h"
#include "modHelp.h"
#include "NotesMerge.h"
#include "ReadingExport.h"
#include "ReadingKinds.h"
#include "ReadingPictureActions.h"
#include "SearchQuery.h"
#include "Services.h"
#include "TextBoxKeys.h"
#include "Twips.h"
#include "WindowGeometry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace hexaloom::journal {

namespace {

// A label for a control, whose access key takes the focus to it.
QLabel *buddyLabel(QWidget *parent, const QString &name, const QString &caption, QWidget *buddy)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(buddy);
    return label;
}

// A button of the suite's kind, named by its caption, that the layout places.
QPushButton *layoutButton(QWidget *parent, const QString &name, const QString &caption)
{
    QPushButton *button = makeButton(parent, name, caption, 0, 0, 1500, 375);
    // Never narrower than its caption.
    button->setMinimumWidth(qMax(px(1200), button->sizeHint().width()));
    return button;
}

// A control and its label above it, as one pane of a splitter.
QWidget *labelledPane(QWidget *label, QWidget *control, QWidget *besideLabel = nullptr)
{
    auto *pane = new QWidget;
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(60));
    auto *top = new QHBoxLayout;
    top->addWidget(label);
    // What beside it says follows the label, where the eye reading it goes next.
    if (besideLabel) {
        top->addSpacing(px(240));
        top->addWidget(besideLabel);
    }
    top->addStretch(1);
    layout->addLayout(top);
    layout->addWidget(control, 1);
    return pane;
}

// A line of the notes that can break only at its end costs its layout far more
// than its length, and one of many thousand letters stalls the box: notes with
// a run of letters and no space longer than this wrap anywhere.
constexpr qsizetype kNotesLongestRun = 1000;

bool hasLongRun(const QString &text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kNotesLongestRun)
            return true;
    }
    return false;
}

// The notes box, which wraps a long run of letters pasted or dropped into it
// anywhere before it lays the run out.
class NotesBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData *source) override
    {
        if (source->hasText() && hasLongRun(source->text()))
            setWordWrapMode(QTextOption::WrapAnywhere);
        QPlainTextEdit::insertFromMimeData(source);
    }
};

} // namespace

frmJournal::frmJournal(Forms &forms, QWidget *parent)
    : QDialog(parent)
    , m_forms(forms)
{
    setObjectName(QStringLiteral("frmJournal"));
    setUpDialog(*this, caption(), DialogFrame::CloseAndMaximize);
    buildControls();

    // Opened here, not before: a suite that never shows its journal never reads it.
    JournalService *service = journalService(m_forms);
    m_journal = service ? service->journal() : nullptr;
    m_history = std::make_unique<DeleteHistory>(m_journal);
    m_workTimer = new QTimer(this);
    m_workTimer->setInterval(0);
    connect(m_workTimer, &QTimer::timeout, this, &frmJournal::workStep);
    if (service) {
        // A file found damaged while the window is open (by its check, say) is
        // replaced under it: the list is read again once the journal call that
        // found it has returned.
        service->setReplacedHandler([this] { QTimer::singleShot(0, this, &frmJournal::refreshKeeping); });
    }
    if (!m_journal) {
        for (QWidget *control : {static_cast<QWidget *>(m_txtSearch), static_cast<QWidget *>(m_cboProgram),
                                 static_cast<QWidget *>(m_lstReadings), static_cast<QWidget *>(m_chkAllShown)})
            control->setEnabled(false);
    }
    refresh({}, {}, 0);
    // Backups, restore, JSON and CSV export, import: the File menu.
    new JournalBackupActions(*this, m_forms);
    m_txtSearch->setFocus();
    restoreSizes();
    centreOnScreen(*this);
}

frmJournal::~frmJournal()
{
    if (JournalService *service = journalService(m_forms))
        service->setReplacedHandler({});
}

void frmJournal::buildControls()
{
    m_txtSearch = new QLineEdit(this);
    m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
    m_txtSearch->setAccessibleName(QStringLiteral("Search"));
    m_txtSearch->setPlaceholderText(QStringLiteral("Names, questions, hexagrams, cards, notes"));
    m_txtSearch->setClearButtonEnabled(true);
    m_txtSearch->setMinimumWidth(px(2400));
    QLabel *lblSearch = buddyLabel(this, QStringLiteral("lblSearch"), QStringLiteral("&Search:"), m_txtSearch);
    connect(m_txtSearch, &QLineEdit::textChanged, this, &frmJournal::txtSearch_Change);
    m_txtSearch->installEventFilter(this);
    new TextBoxKeys(m_txtSearch); // Alt with a key that is no access key types nothing

    m_cboProgram = new QComboBox(this);
    m_cboProgram->setObjectName(QStringLiteral("cboProgram"));
    m_cboProgram->setAccessibleName(QStringLiteral("Program"));
    m_cboProgram->addItem(QStringLiteral("All programs"), 0);
    for (int program : registeredKinds())
        m_cboProgram->addItem(programName(program), program);
    m_cboProgram->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QLabel *lblProgram = buddyLabel(this, QStringLiteral("lblProgram"), QStringLiteral("Pro&gram:"), m_cboProgram);
    connect(m_cboProgram, &QComboBox::currentIndexChanged, this, &frmJournal::cboProgram_Click);

    m_lblCount = new QLabel(this);
    m_lblCount->setObjectName(QStringLiteral("lblCount"));
    m_lblCount->setTextFormat(Qt::PlainText);
    m_lblCount->setAccessibleDescription(QStringLiteral("How many readings the list shows"));
    // Room for a count with its words, so that the row does not move as it changes.
    m_lblCount->setMinimumWidth(px(3600));

    m_model = new JournalListModel(this);
    m_lstReadings = new QTreeView(this);
    m_lstReadings->setObjectName(QStringLiteral("lstReadings"));
    m_lstReadings->setAccessibleName(QStringLiteral("Readings"));
    m_lstReadings->setRootIsDecorated(false);
    m_lstReadings->setUniformRowHeights(true);
    m_lstReadings->setAllColumnsShowFocus(true);
    // Shift and Ctrl with the mouse, Shift with the arrows and Ctrl+Space select several.
    m_lstReadings->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_lstReadings->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lstReadings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstReadings->setModel(m_model);
    m_lstReadings->setMinimumWidth(px(4500));
    // The date and the program as wide as their longest words; the name a share
    // of the rest (fitColumns); the reading's summary takes what is left, and the
    // list scrolls sideways rather than squeeze them below their least.
    QHeaderView *header = m_lstReadings->header();
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(px(750));
    const QFontMetrics metrics(m_lstReadings->font());
    const int padding = 2 * metrics.averageCharWidth() + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin);
    m_lstReadings->setColumnWidth(JournalListModel::DateColumn,
                                  metrics.horizontalAdvance(QStringLiteral("28 Sep 2026, 23:59")) + padding);
    int programWidth = metrics.horizontalAdvance(QStringLiteral("Program"));
    for (int program : registeredKinds())
        programWidth = qMax(programWidth, metrics.horizontalAdvance(programName(program)));
    m_lstReadings->setColumnWidth(JournalListModel::ProgramColumn, programWidth + padding);
    m_lstReadings->setColumnWidth(JournalListModel::NameColumn, px(1800));
    connect(header, &QHeaderView::sectionResized, this, [this](int section) {
        if (section == JournalListModel::NameColumn && !m_fittingColumns)
            m_nameSetByHand = true;
    });
    m_lstReadings->viewport()->installEventFilter(this);
    m_lstReadings->installEventFilter(this);
    QLabel *lblReadings = buddyLabel(this, QStringLiteral("lblReadings"), QStringLiteral("R&eadings:"), m_lstReadings);
    connect(m_lstReadings->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmJournal::lstReadings_Click);
    connect(m_lstReadings->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_refreshing)
            return;
        updateButtons();
        showCount();
    });
    // A double click on a reading takes the keyboard to its notes, as Enter does.
    connect(m_lstReadings, &QTreeView::activated, this, [this] {
        if (m_txtNotes->isEnabled())
            m_txtNotes->setFocus();
    });
    // What the last delete or undo did, in a few words.
    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(QStringLiteral("lblStatus"));
    m_lblStatus->setTextFormat(Qt::PlainText);
    m_lblStatus->setAccessibleDescription(QStringLiteral("What the last command did"));

    m_txtReading = new QTextBrowser(this);
    m_txtReading->setObjectName(QStringLiteral("txtReading"));
    m_txtReading->setAccessibleName(QStringLiteral("Reading"));
    m_txtReading->setOpenLinks(false);
    m_txtReading->setTabChangesFocus(true);
    m_txtReading->setMinimumSize(px(3600), px(1500));
    QLabel *lblReading = new QLabel(QStringLiteral("Reading:"), this);
    lblReading->setObjectName(QStringLiteral("lblReading"));
    lblReading->setTextFormat(Qt::PlainText);

    m_txtNotes = new NotesBox(this);
    m_txtNotes->setObjectName(QStringLiteral("txtNotes"));
    m_txtNotes->setAccessibleName(QStringLiteral("Notes"));
    m_txtNotes->setPlaceholderText(QStringLiteral("What happened since, what the reading meant to you..."));
    m_txtNotes->setTabChangesFocus(true);
    m_txtNotes->setMinimumSize(px(3600), px(1200));
    QLabel *lblNotes = buddyLabel(this, QStringLiteral("lblNotes"), QStringLiteral("&Notes:"), m_txtNotes);
    connect(m_txtNotes, &QPlainTextEdit::textChanged, this, &frmJournal::txtNotes_Change);
    new TextBoxKeys(m_txtNotes);
    // Said beside the label when the box shows only the beginning of the notes.
    m_lblNotesCut = new QLabel(this);
    m_lblNotesCut->setObjectName(QStringLiteral("lblNotesCut"));
    m_lblNotesCut->setTextFormat(Qt::PlainText);
    m_lblNotesCut->setWordWrap(true);
    m_lblNotesCut->setAccessibleDescription(QStringLiteral("Whether the notes box shows the notes whole"));

    m_cmdDelete = layoutButton(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete..."));
    connect(m_cmdDelete, &QPushButton::clicked, this, &frmJournal::cmdDelete_Click);
    m_cmdUndoDelete = layoutButton(this, QStringLiteral("cmdUndoDelete"), QStringLiteral("&Undo Delete"));
    connect(m_cmdUndoDelete, &QPushButton::clicked, this, &frmJournal::cmdUndoDelete_Click);
    // Ctrl+Z undoes a delete where the readings are; in the notes it stays the box's own undo.
    auto *undoKey = new QAction(m_lstReadings);
    undoKey->setShortcut(QKeySequence::Undo);
    undoKey->setShortcutContext(Qt::WidgetShortcut);
    connect(undoKey, &QAction::triggered, this, &frmJournal::cmdUndoDelete_Click);
    m_lstReadings->addAction(undoKey);
    m_cmdExport = layoutButton(this, QStringLiteral("cmdExport"), QStringLiteral("E&xport..."));
    connect(m_cmdExport, &QPushButton::clicked, this, &frmJournal::cmdExport_Click);
    m_cmdPrint = layoutButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print..."));
    connect(m_cmdPrint, &QPushButton::clicked, this, &frmJournal::cmdPrint_Click);
    m_chkAllShown = new QCheckBox(QStringLiteral("Export and print &all shown readings"), this);
    m_chkAllShown->setObjectName(QStringLiteral("chkAllShown"));
    m_chkAllShown->setAccessibleName(QStringLiteral("Export and print all shown readings"));
    connect(m_chkAllShown, &QCheckBox::toggled, this, &frmJournal::updateButtons);
    m_cmdFullReading = layoutButton(this, QStringLiteral("cmdFullReading"), QStringLiteral("Full &Reading..."));
    connect(m_cmdFullReading, &QPushButton::clicked, this, &frmJournal::cmdFullReading_Click);
    auto *fullReadingKey = new QAction(this);
    fullReadingKey->setShortcut(QKeySequence(Qt::Key_F5));
    connect(fullReadingKey, &QAction::triggered, this, &frmJournal::cmdFullReading_Click);
    addAction(fullReadingKey);
    auto *close = layoutButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Enter presses the button that has the keyboard, else Close; the search box
    // and the list take Enter for themselves (eventFilter).
    close->setDefault(true);

    // The list beside the reading, the notes below the reading; each pane can be
    // made larger, none can vanish.
    m_splNotes = new QSplitter(Qt::Vertical, this);
    m_splNotes->setObjectName(QStringLiteral("splNotes"));
    m_splNotes->setChildrenCollapsible(false);
    m_splNotes->addWidget(labelledPane(lblReading, m_txtReading));
    m_splNotes->addWidget(labelledPane(lblNotes, m_txtNotes, m_lblNotesCut));
    m_splNotes->setStretchFactor(0, 1);
    m_splNotes->setSizes({px(5310), px(2130)});
    m_splList = new QSplitter(Qt::Horizontal, this);
    m_splList->setObjectName(QStringLiteral("splList"));
    m_splList->setChildrenCollapsible(false);
    m_splList->addWidget(labelledPane(lblReadings, m_lstReadings, m_lblStatus));
    m_splList->addWidget(m_splNotes);
    m_splList->setStretchFactor(0, 1);
    m_splList->setStretchFactor(1, 1);
    m_splList->setSizes({px(8160), px(6120)});

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(lblSearch);
    searchRow->addWidget(m_txtSearch, 3);
    searchRow->addSpacing(px(240));
    searchRow->addWidget(lblProgram);
    searchRow->addWidget(m_cboProgram);
    searchRow->addSpacing(px(240));
    searchRow->addWidget(m_lblCount, 2);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_cmdDelete);
    buttonRow->addWidget(m_cmdUndoDelete);
    buttonRow->addWidget(m_cmdExport);
    buttonRow->addWidget(m_cmdPrint);
    buttonRow->addWidget(m_chkAllShown);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_cmdFullReading);
    buttonRow->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(120), px(120), px(120), px(120));
    layout->addLayout(searchRow);
    layout->addWidget(m_splList, 1);
    layout->addLayout(buttonRow);

    setTabOrder(m_txtSearch, m_cboProgram);
    setTabOrder(m_cboProgram, m_lstReadings);
    setTabOrder(m_lstReadings, m_txtReading);
    setTabOrder(m_txtReading, m_txtNotes);
    setTabOrder(m_txtNotes, m_cmdDelete);
    setTabOrder(m_cmdDelete, m_cmdUndoDelete);
    setTabOrder(m_cmdUndoDelete, m_cmdExport);
    setTabOrder(m_cmdExport, m_cmdPrint);
    setTabOrder(m_cmdPrint, m_chkAllShown);
    setTabOrder(m_chkAllShown, m_cmdFullReading);
    setTabOrder(m_cmdFullReading, close);

    // The selected reading as a picture, from the File menu, before the
    // journal's own commands.
    m_mnuSavePicture = fileMenu()->addAction(savePictureCaption());
    m_mnuSavePicture->setObjectName(QStringLiteral("mnuSavePicture"));
    connect(m_mnuSavePicture, &QAction::triggered, this, &frmJournal::mnuSavePicture_Click);
    m_mnuCopyPicture = fileMenu()->addAction(copyPictureCaption());
    m_mnuCopyPicture->setObjectName(QStringLiteral("mnuCopyPicture"));
    connect(m_mnuCopyPicture, &QAction::triggered, this, &frmJournal::mnuCopyPicture_Click);
    fileMenu()->addSeparator();
}

QMenu *frmJournal::fileMenu()
{
    if (!m_mnuFile) {
        // The commands the button row has no room for.
        auto *bar = new QMenuBar(this);
        bar->setObjectName(QStringLiteral("mnuBar"));
        layout()->setMenuBar(bar);
        m_mnuFile = bar->addMenu(QStringLiteral("&File"));
        m_mnuFile->setObjectName(QStringLiteral("mnuFile"));
        m_mnuFile->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    }
    return m_mnuFile;
}

bool frmJournal::allShownChosen() const
{
    return m_chkAllShown->isChecked();
}

void frmJournal::setStatus(const QString &text)
{
    m_lblStatus->setText(text);
}

void frmJournal::restoreSizes()
{
    m_geometry = std::make_unique<WindowGeometry>(
        m_forms.services().settings, modHelp::kSettingsApp, settingsSection(),
        QList<QSplitter *>{m_splList, m_splNotes},
        EarlierSizeKeys{QStringLiteral("Size"),
                        QStringLiteral("Maximized"),
                        {QStringLiteral("List Splitter"), QStringLiteral("Notes Splitter")}});
    m_geometry->restore(*this, QSize(px(kClientWidth), px(kClientHeight)));
}

void frmJournal::done(int result)
{
    // Closed with a delete or an undo in hand: it is done to its end first, so
    // that no reading is left half deleted or not put back.
    if (m_history->busy()) {
        m_history->finish();
        workEnded();
    }
    m_geometry->keep(*this);
    QDialog::done(result);
}

void frmJournal::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_fitted) {
        m_fitted = true;
        WindowGeometry::fitScreen(*this);
    }
}

void frmJournal::fitColumns()
{
    // The name takes two fifths of what the date and the program leave, within
    // bounds, until the user sets it by hand; the summary takes the rest.
    if (m_nameSetByHand)
        return;
    QHeaderView *header = m_lstReadings->header();
    const int room = m_lstReadings->viewport()->width() - header->sectionSize(JournalListModel::DateColumn) -
                     header->sectionSize(JournalListModel::ProgramColumn);
    m_fittingColumns = true;
    header->resizeSection(JournalListModel::NameColumn, qBound(px(900), room * 2 / 5, px(2700)));
    m_fittingColumns = false;
}

bool frmJournal::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && m_lstReadings && watched == m_lstReadings->viewport())
        fitColumns();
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

void frmJournal::refresh(const QStringList &keys, const QString &current, int fallbackRow, int lastRow)
{
    m_refreshing = true;
    // The pages as far as the readings asked for are read in one go, the list reset once.
    m_model->setSource(m_journal, filter(), qMax(lastRow, fallbackRow));
    const auto rowOf = [this](const QString &key) {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            if (m_model->readingAt(row)->key == key)
                return row;
        }
        return -1;
    };
    // The readings asked for may lie further down than the first page.
    const QSet<QString> wanted(keys.begin(), keys.end());
    QList<int> rows;
    int scanned = 0;
    const auto scan = [&] {
        for (; scanned < m_model->rowCount(); ++scanned) {
            if (wanted.contains(m_model->readingAt(scanned)->key))
                rows << scanned;
        }
    };
    scan();
    while (rows.size() < wanted.size() && m_model->rowCount() <= lastRow && m_model->canFetchMore(QModelIndex())) {
        m_model->fetchMore(QModelIndex());
        scan();
    }
    int currentRow = current.isEmpty() ? -1 : rowOf(current);
    if (currentRow < 0 && !rows.isEmpty())
        currentRow = rows.first();
    if (currentRow < 0 && m_model->rowCount() > 0) {
        while (m_model->rowCount() <= fallbackRow && m_model->canFetchMore(QModelIndex()))
            m_model->fetchMore(QModelIndex());
        currentRow = qBound(0, fallbackRow, m_model->rowCount() - 1);
    }
    if (rows.isEmpty() && currentRow >= 0)
        rows = {currentRow};
    QItemSelectionModel *selection = m_lstReadings->selectionModel();
    if (currentRow >= 0) {
        // Set outright: the keys held down while the search was typed are no selection.
        // Rows next to each other as one range: a hundred thousand put back are one.
        QItemSelection chosen;
        std::sort(rows.begin(), rows.end());
        for (qsizetype i = 0; i < rows.size();) {
            qsizetype last = i;
            while (last + 1 < rows.size() && rows.at(last + 1) == rows.at(last) + 1)
                ++last;
            chosen.select(m_model->index(rows.at(i), 0),
                          m_model->index(rows.at(last), JournalListModel::ColumnCount - 1));
            i = last + 1;
        }
        selection->setCurrentIndex(m_model->index(currentRow, 0), QItemSelectionModel::NoUpdate);
        selection->select(chosen, QItemSelectionModel::ClearAndSelect);
        m_lstReadings->scrollTo(m_model->index(currentRow, 0));
    }
    m_refreshing = false;
    showSelected();
    showCount();
}

void frmJournal::refreshKeeping()
{
    QStringList keys;
    for (const Reading &reading : selectedReadings())
        keys << reading.key;
    const Reading *shown = selectedReading();
    refresh(keys, shown ? shown->key : QString(), 0);
}

void frmJournal::txtSearch_Change()
{
    // What the last delete did belongs to the list it was done in.
    m_lblStatus->clear();
    refreshKeeping();
}

void frmJournal::cboProgram_Click()
{
    m_lblStatus->clear();
    refreshKeeping();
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

QList<int> frmJournal::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : m_lstReadings->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

QList<Reading> frmJournal::selectedReadings() const
{
    QList<Reading> readings;
    for (int row : selectedRows()) {
        if (const Reading *reading = m_model->readingAt(row))
            readings << *reading;
    }
    return readings;
}

void frmJournal::showSelected()
{
    const Reading *reading = selectedReading();
    m_filling = true;
    if (reading) {
        // The notes have their own box below, where they are written.
        Reading shown = *reading;
        shown.notes.clear();
        m_txtReading->setHtml(toShownHtml(shown, readingText(shown)));
        // The notes as they are now: another copy of the suite may have written them since the list was read.
        const std::optional<Reading> now = m_journal ? m_journal->reading(reading->id) : std::nullopt;
        m_notesKept = now ? now->notes : reading->notes;
        showNotes(m_notesKept);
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
        showNotes(QString());
        m_notesFor = 0;
        m_notesKept.clear();
    }
    m_txtNotes->setEnabled(reading != nullptr && !m_working);
    m_filling = false;
    updateButtons();
}

void frmJournal::fitNotesWrap(const QString &notes)
{
    const QTextOption::WrapMode mode =
        hasLongRun(notes) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (m_txtNotes->wordWrapMode() != mode)
        m_txtNotes->setWordWrapMode(mode);
}

void frmJournal::showNotes(const QString &notes)
{
    // Notes longer than the journal keeps now (kept by another version, or a
    // damaged file) are shown as far as it keeps them, and cannot be changed
    // here, which would cut them: export writes them whole.
    const bool whole = notes.size() <= kNotesMaxLength;
    m_toldNotesCut = false;
    const QString shown = whole ? notes : textPrefix(notes, kNotesMaxLength);
    // Emptied first: the wrap changed with the last notes still in would lay them out again.
    m_txtNotes->clear();
    fitNotesWrap(shown);
    m_txtNotes->setReadOnly(!whole);
    m_txtNotes->setPlainText(shown);
    m_lblNotesCut->setText(whole ? QString()
                                 : QStringLiteral("The first %1 of %2 characters, which cannot be changed here: "
                                                  "export the reading to read them all.")
                                       .arg(groupedNumber(shown.size()), groupedNumber(notes.size())));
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
    if (const qsizetype selected = m_lstReadings->selectionModel()->selectedRows().size(); selected > 1)
        m_lblCount->setText(m_lblCount->text() + QStringLiteral(", %1 selected").arg(selected));
}

void frmJournal::updateButtons()
{
    const bool selected = m_journal && m_lstReadings->selectionModel()->hasSelection();
    const bool any = m_chkAllShown->isChecked() ? m_model->total() > 0 : selected;
    m_cmdDelete->setEnabled(selected && !m_history->busy());
    m_cmdUndoDelete->setEnabled(m_journal && m_history->canUndo());
    m_cmdExport->setEnabled(any);
    m_cmdPrint->setEnabled(any);
    const Reading *reading = selectedReading();
    const bool full = m_forms.hooks().hasFullReading() && reading && opensFullReading(*reading);
    m_cmdFullReading->setEnabled(full);
    m_mnuSavePicture->setEnabled(full);
    m_mnuCopyPicture->setEnabled(full);
}

void frmJournal::mnuSavePicture_Click()
{
    const Reading *reading = selectedReading();
    if (!m_mnuSavePicture->isEnabled() || !reading)
        return;
    const QString saved = saveReadingPicture(m_forms, *reading, caption());
    if (!saved.isEmpty())
        m_lblStatus->setText(
            QStringLiteral("The picture of the reading saved to \"%1\".").arg(QDir::toNativeSeparators(saved)));
}

void frmJournal::mnuCopyPicture_Click()
{
    const Reading *reading = selectedReading();
    if (!m_mnuCopyPicture->isEnabled() || !reading)
        return;
    copyReadingPicture(*reading);
    m_lblStatus->setText(QStringLiteral("The picture of the reading copied."));
}

void frmJournal::cmdFullReading_Click()
{
    if (!m_cmdFullReading->isEnabled())
        return;
    if (const Reading *reading = selectedReading())
        m_forms.hooks().openFullReading(*reading);
}

void frmJournal::txtNotes_Change()
{
    if (m_filling || m_notesFor == 0 || !m_journal || m_txtNotes->isReadOnly())
        return;
    QString notes = m_txtNotes->toPlainText();
    // No more than the journal keeps: what was typed or pasted last, which ends
    // at the cursor, loses its end, as one step with it for Undo.
    qsizetype cut = qMax<qsizetype>(0, notes.size() - kNotesMaxLength);
    if (cut > 0) {
        QTextCursor cursor = m_txtNotes->textCursor();
        const qsizetype end = cursor.position() >= cut ? cursor.position() : notes.size();
        qsizetype from = end - cut;
        if (from > 0 && notes.at(from - 1).isHighSurrogate() && notes.at(from).isLowSurrogate())
            --from;
        cursor.setPosition(int(from));
        cursor.setPosition(int(end), QTextCursor::KeepAnchor);
        m_filling = true;
        cursor.joinPreviousEditBlock();
        cursor.removeSelectedText();
        cursor.endEditBlock();
        m_filling = false;
        notes = m_txtNotes->toPlainText();
        cut = end - from;
    }
    fitNotesWrap(notes);
    // Saved at every change, so that nothing typed is lost whatever happens next.
    QString theirs;
    NotesSaved saved = m_journal->setNotes(m_notesFor, notes, m_notesKept, &theirs);
    QString kept = notes;
    if (saved == NotesSaved::ChangedElsewhere) {
        // Another copy of the suite wrote this reading's notes meanwhile: both are
        // kept, theirs first, and the box shows them all.
        const QString both = mergeNotes(theirs, notes);
        kept = textPrefix(both, kNotesMaxLength);
        cut += both.size() - kept.size();
        saved = m_journal->setNotes(m_notesFor, kept, theirs, nullptr);
        if (saved == NotesSaved::Saved) {
            const int fromEnd = int(notes.size()) - m_txtNotes->textCursor().position();
            m_filling = true;
            fitNotesWrap(kept);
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
    if (cut > 0 && !m_toldNotesCut) {
        // Once for the reading: typing on at the limit types nothing more, as in any full box.
        m_toldNotesCut = true;
        m_forms.services().dialogs.message(
            QStringLiteral("The journal keeps a reading's notes up to %1 characters, and these notes have reached "
                           "them: %2 that did not fit %3 not kept.")
                .arg(groupedNumber(kNotesMaxLength),
                     cut == 1 ? QStringLiteral("the character")
                              : QStringLiteral("the last %1 characters typed or pasted").arg(groupedNumber(cut)),
                     cut == 1 ? QStringLiteral("is") : QStringLiteral("are")),
            MsgIcon::Information);
    }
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
    // One delete or undo at a time.
    if (m_history->busy())
        return;
    const QList<int> rows = selectedRows();
    const QList<Reading> chosen = selectedReadings();
    if (chosen.isEmpty() || !m_journal)
        return;
    QString question;
    if (chosen.size() == 1) {
        const Reading &reading = chosen.first();
        const QString name = boundedText(readingListedName(reading), JournalListModel::kListedLength);
        const QString title =
            readingKind(reading.program) ? QStringLiteral("the ") + readingTitle(reading) : readingTitle(reading);
        question =
            QStringLiteral("Delete %1%2 of %3 from the journal? Its notes are deleted with it. "
                           "Undo Delete puts it back until this window closes.")
                .arg(title, name.isEmpty() ? QString() : QStringLiteral(" for ") + name, shownTime(reading.created));
    } else {
        question = QStringLiteral("Delete the %1 selected readings from the journal? Their notes are deleted with "
                                  "them. Undo Delete puts them back until this window closes.")
                       .arg(chosen.size());
    }
    // No is the default: Enter on its own deletes nothing.
    if (m_forms.services().dialogs.message(question, MsgIcon::Question, MsgButtons::YesNo, kAppTitle, MsgAnswer::No) !=
        MsgAnswer::Yes)
        return;
    QList<qint64> ids;
    for (const Reading &reading : chosen)
        ids << reading.id;
    m_deleteAsked = int(chosen.size());
    if (m_history->startDelete(ids, rows.first(), rows.last()))
        runWork();
}

void frmJournal::cmdUndoDelete_Click()
{
    if (!m_cmdUndoDelete->isEnabled() || !m_history->startUndo())
        return;
    runWork();
}

void frmJournal::runWork()
{
    // A delete or undo of a few readings is done at once; one of many goes on
    // from the event loop, the window painting and saying how far it is, with
    // nothing that could start other work or change the list taking input.
    if (!m_history->step()) {
        workEnded();
        return;
    }
    m_working = true;
    for (QWidget *control : workControls())
        control->setEnabled(false);
    updateButtons();
    showProgress();
    m_workTimer->start();
}

QList<QWidget *> frmJournal::workControls() const
{
    return {m_txtSearch, m_cboProgram, m_lstReadings, m_txtNotes, m_chkAllShown};
}

void frmJournal::showProgress()
{
    m_lblStatus->setText((m_history->work() == DeleteHistory::Work::Deleting
                              ? QStringLiteral("Deleting readings: %1 of %2...")
                              : QStringLiteral("Putting back readings: %1 of %2..."))
                             .arg(m_history->doneCount())
                             .arg(m_history->totalCount()));
}

void frmJournal::workStep()
{
    if (m_history->step()) {
        showProgress();
        return;
    }
    workEnded();
}

void frmJournal::workEnded()
{
    m_workTimer->stop();
    const bool wasWorking = m_working;
    if (m_working) {
        m_working = false;
        // The notes box follows the reading shown, below.
        for (QWidget *control : workControls()) {
            if (control != m_txtNotes)
                control->setEnabled(true);
        }
    }
    const DeleteHistory::Outcome &outcome = m_history->outcome();
    const DeleteHistory::Deleted &done = outcome.done;
    if (outcome.work == DeleteHistory::Work::Deleting) {
        if (outcome.failed && m_journal->isAvailable())
            m_forms.services().dialogs.message(
                QStringLiteral("The %1 could not be deleted (%2).")
                    .arg(m_deleteAsked == 1 ? QStringLiteral("reading") : QStringLiteral("readings"), outcome.error),
                MsgIcon::Critical);
        if (!done.readings.isEmpty())
            m_lblStatus->setText(readingsText(done.readings.size()) + QStringLiteral(" deleted."));
        else if (wasWorking)
            m_lblStatus->clear();
        if (outcome.failed && done.readings.isEmpty()) {
            refreshKeeping();
            return;
        }
        // The next reading down takes their place.
        refresh({}, {}, done.firstRow);
        m_lstReadings->setFocus();
        return;
    }
    if (outcome.failed) {
        // Said whatever the cause: readings not put back are gone once the window closes.
        m_forms.services().dialogs.message(
            m_journal->isAvailable()
                ? QStringLiteral("The deleted readings could not be put back (%1).").arg(outcome.error)
                : QStringLiteral("The deleted readings could not be put back: the journal is unavailable. Undo "
                                 "Delete can try again until this window closes."),
            MsgIcon::Critical);
        m_lblStatus->clear();
        refreshKeeping();
        return;
    }
    m_lblStatus->setText(readingsText(done.readings.size()) + QStringLiteral(" put back."));
    // Selected again, where the search and the filter still show them.
    QStringList keys;
    keys.reserve(done.readings.size());
    for (const Reading &reading : done.readings)
        keys << reading.key;
    refresh(keys, keys.first(), done.firstRow, done.lastRow);
    m_lstReadings->setFocus();
}

QList<Reading> frmJournal::chosenReadings()
{
    if (m_chkAllShown->isChecked())
        return m_model->allShown();
    return selectedReadings();
}

void frmJournal::cmdExport_Click()
{
    const bool selected = !m_chkAllShown->isChecked();
    if (const std::optional<QString> done =
            JournalOutput(m_forms, caption()).exportReadings(chosenReadings(), selected))
        m_lblStatus->setText(*done);
}

void frmJournal::cmdPrint_Click()
{
    JournalOutput output(m_forms, caption());
    const std::optional<QString> done = m_chkAllShown->isChecked()
                                            ? output.printAll(m_journal, filter(), m_model->total())
                                            : output.printReadings(selectedReadings());
    if (done)
        m_lblStatus->setText(*done);
}

} // namespace hexaloom::journal
