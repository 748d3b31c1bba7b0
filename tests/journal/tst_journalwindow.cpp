// The journal with the whole suite on fakes: a reading of each program kept as
// it completes and read back through the journal window; search, the program
// filter, notes, delete, export and print; and journal files that are damaged or
// cannot be used, which never stop a reading.
#include "SuiteFixture.h"

#include "DeleteHistory.h"
#include "frmJournal.h"
#include "Journal.h"
#include "JournalListModel.h"
#include "JournalSamples.h"
#include "JournalService.h"
#include "modHelp.h"
#include "PagedPrint.h"
#include "ProgramWindow.h"
#include "ReadingExport.h"
#include "ReadingKinds.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QSplitter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeView>
#include <QUuid>

#include <ctime>
#include <functional>
#include <sys/stat.h>
#include <tuple>

using namespace hexaloom;
using namespace hexaloom::test;
using journal::frmJournal;
using record::Reading;
namespace samples = journalsamples;

namespace {

enum ProgramButton { AstrologyButton = 0, NumerologyButton = 1, IChingButton = 2, TarotButton = 3 };

// Runs the journal window as the suite opens it, shown so that keys and the focus
// act as for a user; whileOpen acts on it before it closes. False when none opened.
bool withJournal(SuiteFixture &suite, const std::function<void(frmJournal &)> &whileOpen)
{
    return suite.withJournal([&suite] { suite.forms().hooks().openJournal(); }, whileOpen);
}

template <class T = QWidget>
T *control(QWidget *window, const char *name)
{
    return window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
}

// A name and a question typed into a reading program's start window, Next, and
// the lines tossed with the random source scripted: the reading window then.
ProgramWindow *castReading(SuiteFixture &suite, int button, const QString &name, const QString &question,
                           const QList<int> &lines)
{
    if (!suite.open(button))
        return nullptr;
    suite.type(name);
    suite.key(Qt::Key_Tab);
    suite.type(question);
    suite.key(Qt::Key_N, Qt::AltModifier);
    ProgramWindow *reading = suite.shownProgram();
    for (int value : lines) {
        suite.fakes.random.queueLine(value);
        QString why;
        if (!press(reading, QStringLiteral("cmdToss"), &why)) {
            qWarning("%s", qPrintable(why));
            return nullptr;
        }
    }
    return reading;
}

ProgramWindow *astrologyReading(SuiteFixture &suite, const QString &name, int year, int month, int day)
{
    ProgramWindow *window = suite.open(AstrologyButton);
    if (!window)
        return nullptr;
    suite.type(name);
    control<QComboBox>(window, "cboYear")->setCurrentText(QString::number(year));
    control<QComboBox>(window, "cboMonth")->setCurrentIndex(month - 1);
    control<QComboBox>(window, "cboDate")->setCurrentIndex(day - 1);
    suite.key(Qt::Key_G, Qt::AltModifier);
    return window;
}

ProgramWindow *numerologyReading(SuiteFixture &suite, const QString &first, const QString &middle, const QString &last)
{
    ProgramWindow *window = suite.open(NumerologyButton);
    if (!window)
        return nullptr;
    suite.type(first);
    suite.key(Qt::Key_Tab);
    suite.type(middle);
    suite.key(Qt::Key_Tab);
    suite.type(last);
    suite.key(Qt::Key_G, Qt::AltModifier);
    return window;
}

journal::Journal *store(SuiteFixture &suite)
{
    return suite.fakes.journal.journal();
}

// The four samples kept, oldest first, so that the list shows numerology first.
QList<Reading> keepSamples(SuiteFixture &suite)
{
    QList<Reading> kept;
    for (Reading r : {samples::iching(), samples::tarot(), samples::astrology(), samples::numerology()}) {
        r.id = store(suite)->save(r).value_or(0);
        kept << r;
    }
    return kept;
}

QList<int> listedPrograms(const frmJournal &window)
{
    QList<int> programs;
    for (int row = 0; row < window.model()->rowCount(); ++row)
        programs << window.model()->readingAt(row)->program;
    return programs;
}

// That reading alone selected, as a click on it selects it.
void select(frmJournal &window, int row)
{
    auto *list = control<QTreeView>(&window, "lstReadings");
    list->selectionModel()->setCurrentIndex(window.model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// A click on a row of the list, with Shift or Ctrl held as asked.
void clickRow(frmJournal &window, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    auto *list = control<QTreeView>(&window, "lstReadings");
    const QRect where = list->visualRect(window.model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, where.center());
}

QList<int> selectedRows(const frmJournal &window)
{
    QList<int> rows;
    for (const Reading &reading : window.selectedReadings())
        rows << window.model()->rowOf(reading.id);
    return rows;
}

QStringList keysOf(const QList<Reading> &readings)
{
    QStringList keys;
    for (const Reading &reading : readings)
        keys << reading.key;
    return keys;
}

// The four samples and two readings of a run, newest first: run 1, run 0,
// numerology, astrology, Tarot, I Ching.
QList<Reading> keepSix(SuiteFixture &suite)
{
    QList<Reading> kept = keepSamples(suite);
    for (int i = 0; i < 2; ++i) {
        Reading r = samples::numbered(i);
        r.id = store(suite)->save(r).value_or(0);
        kept << r;
    }
    return kept;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pages of a PDF, as its page objects count them.
int pdfPages(const QByteArray &pdf)
{
    return pdf.startsWith("%PDF") ? int(pdf.count("/Type /Page") - pdf.count("/Type /Pages")) : 0;
}

QPageLayout a4()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("could not write %s", qPrintable(path));
}

// The files put aside beside the journal.
QStringList setAside(SuiteFixture &suite)
{
    const QFileInfo journalFile(suite.fakes.journal.path());
    QStringList files;
    const QStringList found = QDir(journalFile.absolutePath())
                                  .entryList({journalFile.fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
    // Its log and index, should SQLite have made them while looking at it, went with it.
    for (const QString &name : found) {
        if (!name.endsWith(QLatin1String("-wal")) && !name.endsWith(QLatin1String("-shm")))
            files << name;
    }
    return files;
}

} // namespace

class TestJournalWindow : public QObject {
    Q_OBJECT

private:
    // The user's home folder, with a documents folder, where the dialogs start.
    QTemporaryDir m_home;
    QString documents() const { return m_home.filePath(QStringLiteral("Documents")); }

    // Compares with a committed fixture; a difference leaves what was made beside
    // the test binary, to be read with diff.
    void compareWithFixture(const QString &name, const QByteArray &made)
    {
        const QByteArray expected = fileBytes(QStringLiteral(HEXALOOM_JOURNAL_FIXTURES "/") + name);
        if (expected.isEmpty() || made != expected) {
            const QString out = QCoreApplication::applicationDirPath() + QStringLiteral("/journal-export/") + name;
            writeFile(out, made);
            QFAIL(qPrintable(QStringLiteral("%1 differs from its fixture; what was made is in %2").arg(name, out)));
        }
    }

private slots:
    void initTestCase()
    {
        // The journal shows local time: Central European, written out so that no
        // time zone files are needed.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
        QVERIFY(QDir().mkpath(documents()));
    }

    void everyProgramKeepsItsReading_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("listed"); // the list's columns, joined with |
        QTest::addColumn<QString>("shown");  // a line the reading view shows
        QTest::newRow("I Ching")
            << int(IChingButton)
            << "16 Dec 2026, 16:30|IChing Software|Ann Lee|41 損 Sǔn, Decrease \u2192 42 益 Yì, Increase, "
               "lines 2 and 5"
            << "Line 5: yin, changing to yang\nSomeone adds to it.";
        QTest::newRow("Tarot")
            << int(TarotButton)
            << "16 Dec 2026, 16:30|IChing Tarot|Lin Wei|1 乾 Qián, The Creative: The Magician, Ace of "
               "Swords, Knight of Swords"
            << "The Cards\nThe Magician\nEverything you need";
        // Its view holds the whole cycle, to the ninth year, the base number in the wind's place.
        QTest::newRow("astrology") << int(AstrologyButton)
                                   << "16 Dec 2026, 16:30|IChing Astrology|Amara|Born 7 March 1975, base number 7"
                                   << "1983: Energy Cycle Chart 9\nBase Number is Present in Wind Year";
        // Its summary is its first result line, and the view shows every line: both as the window showed them.
        QTest::newRow("numerology") << int(NumerologyButton)
                                    << "16 Dec 2026, 16:30|IChing Numerology|John Ronald Tolkien|{result 0}"
                                    << "{result 1}";
    }

    // The reading read back through the journal window, field by field, against
    // what its program window was given and showed.
    void everyProgramKeepsItsReading()
    {
        QFETCH(int, button);
        QFETCH(QString, listed);
        QFETCH(QString, shown);
        SuiteFixture suite;

        Reading expected;
        expected.created = suite.fakes.clock.moment;
        ProgramWindow *window = nullptr;
        if (button == IChingButton || button == TarotButton) {
            const bool tarot = button == TarotButton;
            expected.program = tarot ? samples::kTarot : samples::kIChing;
            expected.name = tarot ? QStringLiteral("Lin Wei") : QStringLiteral("Ann Lee");
            expected.question = QStringLiteral("Should I move to the coast?");
            const QList<int> lines = tarot ? QList<int>{7, 7, 7, 7, 7, 7} : QList<int>{7, 9, 8, 8, 6, 7};
            window = castReading(suite, button, expected.name, expected.question, lines);
            reading::CastRecord cast;
            for (int i = 0; i < 6; ++i)
                cast.lines[static_cast<size_t>(i)] = lines.at(i);
            if (tarot) {
                cast.first = {1, QStringLiteral("1 Ch'ien The Creative")};
                tarot::setReadingCards(expected, {{15, QStringLiteral("The Magician")},
                                                  {59, QStringLiteral("Ace of Swords")},
                                                  {67, QStringLiteral("Knight of Swords")}});
            } else {
                cast.first = {41, QStringLiteral("41 Sun Decrease")};
                cast.second = {42, QStringLiteral("42 I Increase")};
            }
            cast.writeTo(expected);
            QVERIFY(window);
            // What the window showed is the hexagram kept.
            QCOMPARE(control<QLabel>(window, "lblJudgement")->text(),
                     cast.second.isEmpty() ? cast.first.title : cast.second.title);
        } else if (button == AstrologyButton) {
            expected.program = samples::kAstrology;
            expected.name = QStringLiteral("Amara");
            astrology::BirthRecord{1975, 3, 7, 7}.writeTo(expected);
            window = astrologyReading(suite, expected.name, 1975, 3, 7);
            QVERIFY(window);
            // Later pages belong to the same reading: nothing more is kept.
            PRESS(window, QStringLiteral("cmdNext"));
            PRESS(window, QStringLiteral("cmdNext"));
        } else {
            expected.program = samples::kNumerology;
            numerology::NamesRecord names{
                QStringLiteral("John"), QStringLiteral("Ronald"), QStringLiteral("Tolkien"), {}};
            window = numerologyReading(suite, names.firstName, names.middleName, names.lastName);
            QVERIFY(window);
            for (int k = 0; k < 9; ++k)
                names.results << control<QLabel>(window, QStringLiteral("lblResult_%1").arg(k).toLatin1())->text();
            QVERIFY(names.results.at(0).startsWith(QStringLiteral("First Name is ")));
            listed.replace(QStringLiteral("{result 0}"), names.results.at(0));
            shown.replace(QStringLiteral("{result 1}"), names.results.at(1));
            names.writeTo(expected);
        }
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
        QCOMPARE(store(suite)->count().value_or(-1), 1);

        const bool opened = withJournal(suite, [&](frmJournal &journal) {
            QCOMPARE(journal.model()->rowCount(), 1);
            const Reading *actual = journal.selectedReading();
            QVERIFY(actual);
            QVERIFY2(QUuid::fromString(actual->key).isNull() == false, qPrintable(actual->key));
            expected.id = actual->id;
            expected.key = actual->key;
            const QString differences = samples::differences(expected, *actual);
            QVERIFY2(differences.isEmpty(), qPrintable(differences));

            QStringList columns;
            for (int column = 0; column < journal::JournalListModel::ColumnCount; ++column)
                columns << journal.model()->index(0, column).data().toString();
            QCOMPARE(columns.join(QLatin1Char('|')), listed);
            const QString view = control<QTextBrowser>(&journal, "txtReading")->toPlainText();
            QVERIFY2(view.contains(shown), qPrintable(view));
        });
        QVERIFY(opened);
    }

    void aSecondReadingIsASecondEntry()
    {
        SuiteFixture suite;
        QVERIFY(numerologyReading(suite, QStringLiteral("Ann"), QString(), QStringLiteral("Lee")));
        ProgramWindow *window = suite.shownProgram();
        PRESS(window, QStringLiteral("cmdBack"));
        suite.type(QStringLiteral("Bo"));
        suite.key(Qt::Key_Tab);
        suite.key(Qt::Key_Tab);
        suite.type(QStringLiteral("Lee"));
        suite.key(Qt::Key_G, Qt::AltModifier);
        const std::optional<QList<Reading>> kept = store(suite)->list();
        QVERIFY(kept);
        QCOMPARE(kept->size(), 2);
        QCOMPARE(numerology::NamesRecord::of(kept->at(0)).firstName, QStringLiteral("Bo"));
        QVERIFY(kept->at(0).key != kept->at(1).key);
    }

    // A reading of a program this version does not know (its id beyond 32
    // bits), and one whose stored time does not read as a time, among more
    // than a page: each listed once, named and timed as unknown, and the
    // list goes on past them to the oldest.
    void readingsOfUnknownProgramsAndTimesAreListed()
    {
        SuiteFixture suite;
        QList<Reading> many;
        for (int i = 0; i < 250; ++i)
            many << samples::numbered(i);
        QVERIFY(store(suite)->restore(many));
        const QString timeless = many.at(150).key;
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("time-raw"));
            raw.setDatabaseName(suite.fakes.journal.path());
            QVERIFY(raw.open());
            QSqlQuery query(raw);
            // Its second out of range: it keeps its place among the others.
            QVERIFY(query.exec(QStringLiteral("UPDATE readings SET created_utc = substr(created_utc, 1, 17) || "
                                              "'99.000Z' WHERE reading_key = '%1'")
                                   .arg(timeless)));
            QCOMPARE(query.numRowsAffected(), 1);
            // As a later version would keep a reading of a program of its own.
            QVERIFY(query.exec(QStringLiteral("UPDATE readings SET program = 4294967298 WHERE reading_key = '%1'")
                                   .arg(many.at(100).key)));
            QCOMPARE(query.numRowsAffected(), 1);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("time-raw"));
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            const QList<Reading> listed = journal.model()->allShown();
            QCOMPARE(listed.size(), 250);
            const QStringList keys = keysOf(listed);
            QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), 250);
            QCOMPARE(keys.last(), many.first().key);
            const QString unknown = QStringLiteral("a reading of a program this version does not know");
            const int wide = int(keys.indexOf(many.at(100).key));
            QCOMPARE(journal.model()->readingAt(wide)->program, 4294967298LL);
            QCOMPARE(journal.model()->index(wide, journal::JournalListModel::ProgramColumn).data().toString(), unknown);
            const int row = int(keys.indexOf(timeless));
            QCOMPARE(journal.model()->index(row, journal::JournalListModel::DateColumn).data().toString(),
                     QStringLiteral("unknown"));

            select(journal, wide);
            suite.fakes.dialogs.answer(MsgAnswer::No);
            PRESS(&journal, QStringLiteral("cmdDelete"));
            QVERIFY2(suite.fakes.dialogs.boxes.last().text.startsWith(QStringLiteral("Delete ") + unknown),
                     qPrintable(suite.fakes.dialogs.boxes.last().text));
        }));
    }

    void search_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("found");
        QTest::newRow("a word of a question") << "lisbon" << QList<int>{samples::kIChing};
        QTest::newRow("a hexagram title") << "Decrease" << QList<int>{samples::kIChing};
        QTest::newRow("a title without its apostrophe") << "Chien" << QList<int>{samples::kTarot};
        QTest::newRow("a card name") << "Magician" << QList<int>{samples::kTarot};
        QTest::newRow("the start of a name") << "Okaf" << QList<int>{samples::kAstrology};
        QTest::newRow("a word of the notes") << "spring" << QList<int>{samples::kIChing};
        QTest::newRow("a numerology name") << "Tolkien" << QList<int>{samples::kNumerology};
        QTest::newRow("nothing matches") << "zebra" << QList<int>{};
    }

    void search()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, found);
        SuiteFixture suite;
        keepSamples(suite);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            QCOMPARE(journal.model()->rowCount(), 4);
            auto *search = control<QLineEdit>(&journal, "txtSearch");
            QCOMPARE(QApplication::focusWidget(), search);
            QTest::keyClicks(search, typed);
            QCOMPARE(listedPrograms(journal), found);
            QCOMPARE(control<QLabel>(&journal, "lblCount")->text(),
                     found.size() == 1 ? QStringLiteral("1 reading found") : QStringLiteral("0 readings found"));
            if (found.isEmpty()) {
                QVERIFY(!journal.selectedReading());
                QCOMPARE(control<QTextBrowser>(&journal, "txtReading")->toPlainText(),
                         QStringLiteral("No reading matches the search."));
                QVERIFY(!control<QPushButton>(&journal, "cmdDelete")->isEnabled());
            } else {
                QCOMPARE(journal.selectedReading()->program, found.first());
            }
            // Emptying the box shows every reading again.
            search->clear();
            QCOMPARE(journal.model()->rowCount(), 4);
        }));
    }

    // Thousands of words pasted into the search box: the search takes its first
    // words only, and the window says so.
    void aLongSearchIsCutAndSaysSo()
    {
        SuiteFixture suite;
        keepSamples(suite);
        QString letters;
        for (int i = 0; letters.size() < 10000; ++i)
            letters += QChar(QLatin1Char('a' + i % 26)) + QLatin1Char(' ');
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            auto *search = control<QLineEdit>(&journal, "txtSearch");
            search->setFocus();
            QGuiApplication::clipboard()->setText(QStringLiteral("Lisbon ") + letters);
            QTest::keyClick(search, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(search->text().size(), 7 + letters.size());
            auto *count = control<QLabel>(&journal, "lblCount");
            QCOMPARE(count->text(), QStringLiteral("0 readings found (search cut short)"));
            QVERIFY2(count->sizeHint().width() <= count->width(), "the count is cut off");
            QVERIFY(count->toolTip().contains(QStringLiteral("first 12 words")));
            search->setText(QStringLiteral("Lisbon"));
            QCOMPARE(count->text(), QStringLiteral("1 reading found"));
            QVERIFY(count->toolTip().isEmpty());
        }));
    }

    void filterByProgram()
    {
        SuiteFixture suite;
        keepSamples(suite);
        Reading another = samples::iching();
        another.key = QStringLiteral("another");
        another.question = QStringLiteral("And the harbour?");
        store(suite)->save(another);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            auto *programs = control<QComboBox>(&journal, "cboProgram");
            QCOMPARE(programs->count(), 6);
            QCOMPARE(programs->currentText(), QStringLiteral("All programs"));
            programs->setCurrentIndex(programs->findText(QStringLiteral("IChing Software")));
            QCOMPARE(listedPrograms(journal), (QList<int>{samples::kIChing, samples::kIChing}));
            QCOMPARE(control<QLabel>(&journal, "lblCount")->text(), QStringLiteral("2 readings found"));
            // With a search: both must hold.
            QTest::keyClicks(control<QLineEdit>(&journal, "txtSearch"), QStringLiteral("harbour"));
            QCOMPARE(journal.model()->rowCount(), 1);
            QCOMPARE(journal.selectedReading()->question, QStringLiteral("And the harbour?"));
            programs->setCurrentIndex(programs->findText(QStringLiteral("IChing Tarot")));
            QCOMPARE(journal.model()->rowCount(), 0);
            programs->setCurrentIndex(0);
            QCOMPARE(journal.model()->rowCount(), 1);
        }));
    }

    void notesAreSavedAsTheyAreTyped()
    {
        SuiteFixture suite;
        const QList<Reading> kept = keepSamples(suite);
        const qint64 tarot = kept.at(1).id;
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            select(journal, journal.model()->rowOf(tarot));
            auto *notes = control<QPlainTextEdit>(&journal, "txtNotes");
            QVERIFY(notes->isEnabled());
            QVERIFY(notes->toPlainText().isEmpty());
            notes->setFocus();
            QTest::keyClicks(notes, QStringLiteral("The shop did well"));
            // Each keystroke is kept at once.
            QCOMPARE(store(suite)->reading(tarot)->notes, QStringLiteral("The shop did well"));
            QTest::keyClick(notes, Qt::Key_Backspace);
            QCOMPARE(store(suite)->reading(tarot)->notes, QStringLiteral("The shop did wel"));
            // Another reading shows its own notes; coming back shows these.
            select(journal, journal.model()->rowOf(kept.at(0).id));
            QCOMPARE(notes->toPlainText(), kept.at(0).notes);
            select(journal, journal.model()->rowOf(tarot));
            QCOMPARE(notes->toPlainText(), QStringLiteral("The shop did wel"));
        }));
        // The next opening, and the search, find them.
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            QTest::keyClicks(control<QLineEdit>(&journal, "txtSearch"), QStringLiteral("shop did"));
            QCOMPARE(journal.model()->rowCount(), 1);
            QCOMPARE(control<QPlainTextEdit>(&journal, "txtNotes")->toPlainText(), QStringLiteral("The shop did wel"));
        }));
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    // The same reading's notes written in two copies of the suite (two machines
    // sharing a home folder): the copy that writes second used to replace the
    // other's notes without a word. Now both are kept, the other copy's first,
    // and the user is told once.
    void notesWrittenInAnotherCopyAreKept()
    {
        SuiteFixture suite;
        const QList<Reading> kept = keepSamples(suite);
        const qint64 tarot = kept.at(1).id;
        suite.fakes.dialogs.answer(MsgAnswer::Ok);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            select(journal, journal.model()->rowOf(tarot));
            auto *notes = control<QPlainTextEdit>(&journal, "txtNotes");
            notes->setFocus();
            QTest::keyClicks(notes, QStringLiteral("Mine"));
            {
                journal::Journal other(suite.fakes.journal.path());
                QCOMPARE(other.open().status, journal::JournalStatus::Opened);
                QVERIFY(other.setNotes(tarot, QStringLiteral("From the other copy.")));
            }
            QTest::keyClicks(notes, QStringLiteral(", all of it"));
        }));
        const QString both = QStringLiteral("From the other copy.\n\nMine, all of it");
        QCOMPARE(store(suite)->reading(tarot)->notes, both);
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        QCOMPARE(suite.fakes.dialogs.boxes.first().icon, MsgIcon::Information);
        QVERIFY2(suite.fakes.dialogs.boxes.first().text.contains(QStringLiteral("another copy")),
                 qPrintable(suite.fakes.dialogs.boxes.first().text));
        // The box shows what is kept.
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            select(journal, journal.model()->rowOf(tarot));
            QCOMPARE(control<QPlainTextEdit>(&journal, "txtNotes")->toPlainText(), both);
        }));
    }

    // One reading with 10 MB of notes on one line froze the window for over a
    // minute as it opened, laying them out in the notes box; a 10 MB name for
    // over two, in the list and the reading view. Texts kept longer than the
    // journal keeps now (by another version, or a damaged file) open at once:
    // the list shows a name's beginning, the view and the notes box as much as
    // the journal keeps, said so, and export writes them whole.
    void hugeStoredTextsAreShownBounded_data()
    {
        QTest::addColumn<bool>("words"); // words on one line, or one letter over and over
        QTest::newRow("words") << true;
        QTest::newRow("one letter") << false;
    }

    void hugeStoredTextsAreShownBounded()
    {
        QFETCH(bool, words);
        constexpr qsizetype huge = 10 * 1000 * 1000;
        QString text;
        if (words) {
            text.reserve(huge + 16);
            for (int i = 0; text.size() < huge; ++i)
                text += QStringLiteral("word%1 ").arg(i % 1000);
            text.truncate(huge);
        } else {
            text = QString(huge, QLatin1Char('x'));
        }
        SuiteFixture suite;
        const QList<Reading> kept = keepSamples(suite);
        const qint64 named = kept.at(0).id; // I Ching
        const qint64 noted = kept.at(1).id; // Tarot
        {
            // Past the journal, as another version or a damaged file leaves them.
            QSqlQuery update(QSqlDatabase::database(QSqlDatabase::connectionNames().first()));
            QVERIFY(update.prepare(QStringLiteral("UPDATE readings SET name = ? WHERE id = ?")));
            update.addBindValue(text);
            update.addBindValue(named);
            QVERIFY(update.exec());
            QVERIFY(update.prepare(QStringLiteral("UPDATE readings SET notes = ? WHERE id = ?")));
            update.addBindValue(text);
            update.addBindValue(noted);
            QVERIFY(update.exec());
        }
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("huge.md"));
        suite.fakes.dialogs.chooseFile(path);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            auto *list = control<QTreeView>(&journal, "lstReadings");
            auto *view = control<QTextBrowser>(&journal, "txtReading");
            auto *notes = control<QPlainTextEdit>(&journal, "txtNotes");
            QVERIFY(notes);
            // The list: a name's beginning and an ellipsis.
            const QModelIndex name =
                journal.model()->index(journal.model()->rowOf(named), journal::JournalListModel::NameColumn);
            const QString listed = name.data().toString();
            QCOMPARE(listed.size(), journal::JournalListModel::kListedLength + 1);
            QVERIFY(text.startsWith(listed.chopped(1)));
            QCOMPARE(listed.back(), QChar(0x2026));
            QCOMPARE(name.data(Qt::ToolTipRole).toString().size(), journal::JournalListModel::kTipLength + 1);
            list->viewport()->grab();

            // The view: the name as far as a name is kept, and how much more there is.
            select(journal, journal.model()->rowOf(named));
            const QString shown = view->document()->toPlainText();
            QVERIFY2(shown.size() < 2 * record::kNameMaxLength, qPrintable(QString::number(shown.size())));
            QVERIFY2(shown.contains(QStringLiteral("9,967,233 characters more")),
                     qPrintable(shown.left(300).right(200)));
            view->grab();

            // The notes box: the notes as far as the journal keeps them, read-only, said beside its label.
            select(journal, journal.model()->rowOf(noted));
            QCOMPARE(notes->toPlainText().size(), record::kNotesMaxLength);
            QVERIFY(text.startsWith(notes->toPlainText()));
            QVERIFY(notes->isReadOnly());
            QCOMPARE(notes->wordWrapMode(),
                     words ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere);
            QCOMPARE(control<QLabel>(&journal, "lblNotesCut")->text(),
                     QStringLiteral("The first 1,000,000 of 10,000,000 characters, which cannot be changed here: "
                                    "export the reading to read them all."));
            notes->grab();
            // Typing into them changes nothing.
            notes->setFocus();
            QTest::keyClick(journal.windowHandle(), Qt::Key_A);
            QCOMPARE(store(suite)->reading(noted)->notes.size(), huge);

            // Printed as the view shows it; exported whole.
            PRESS(&journal, QStringLiteral("cmdPrint"));
            const QString printed = suite.fakes.dialogs.printedTexts.last();
            QVERIFY2(printed.size() < 2 * record::kNotesMaxLength, qPrintable(QString::number(printed.size())));
            QVERIFY(printed.contains(QStringLiteral("9,000,000 characters more")));
            PRESS(&journal, QStringLiteral("cmdExport"));

            // Another reading's notes show whole and can be written again.
            select(journal, journal.model()->rowOf(kept.at(2).id));
            QVERIFY(!notes->isReadOnly());
            QVERIFY(control<QLabel>(&journal, "lblNotesCut")->text().isEmpty());
        }));
        const QString exported = QString::fromUtf8(fileBytes(path));
        QVERIFY2(exported.size() > huge, qPrintable(QString::number(exported.size())));
        QVERIFY(exported.contains(text.right(1000)));
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    // Notes typed or pasted beyond what the journal keeps are kept up to it,
    // the box shows what is kept, and the user is told once.
    void notesBeyondTheBoundAreCutAndSaid()
    {
        SuiteFixture suite;
        const QList<Reading> kept = keepSamples(suite);
        const qint64 tarot = kept.at(1).id;
        suite.fakes.dialogs.answer(MsgAnswer::Ok);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            select(journal, journal.model()->rowOf(tarot));
            auto *notes = control<QPlainTextEdit>(&journal, "txtNotes");
            const QString almost =
                QStringLiteral("notes ").repeated(record::kNotesMaxLength / 6 + 1).left(record::kNotesMaxLength - 3);
            notes->setPlainText(almost);
            QCOMPARE(store(suite)->reading(tarot)->notes, almost);
            QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
            notes->setFocus();
            notes->moveCursor(QTextCursor::End);
            QGuiApplication::clipboard()->setText(QStringLiteral("abcdef"));
            QTest::keyClick(journal.windowHandle(), Qt::Key_V, Qt::ControlModifier);
            const QString full = almost + QStringLiteral("abc");
            QCOMPARE(store(suite)->reading(tarot)->notes, full);
            QCOMPARE(notes->toPlainText(), full);
            // Typing on at the limit types nothing more.
            QTest::keyClick(journal.windowHandle(), Qt::Key_X);
            QCOMPARE(store(suite)->reading(tarot)->notes, full);
            QCOMPARE(notes->toPlainText(), full);
            // A paste in the middle keeps its beginning and what fits after it.
            notes->setPlainText(almost);
            QTextCursor cursor = notes->textCursor();
            cursor.setPosition(10);
            notes->setTextCursor(cursor);
            QGuiApplication::clipboard()->setText(QStringLiteral("PASTED"));
            QTest::keyClick(journal.windowHandle(), Qt::Key_V, Qt::ControlModifier);
            const QString pasted = almost.left(10) + QStringLiteral("PAS") + almost.mid(10);
            QCOMPARE(store(suite)->reading(tarot)->notes, pasted);
            QCOMPARE(notes->toPlainText(), pasted);
            QCOMPARE(notes->textCursor().position(), 13);
            // Undo takes back the paste whole.
            QTest::keyClick(journal.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(notes->toPlainText(), almost);
            QCOMPARE(store(suite)->reading(tarot)->notes, almost);
        }));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        QCOMPARE(suite.fakes.dialogs.boxes.first().text,
                 QStringLiteral("The journal keeps a reading's notes up to 1,000,000 characters, and these notes have "
                                "reached them: the last 3 characters typed or pasted that did not fit are not kept."));
    }

    // A long run of letters with no space, pasted, wraps anywhere before it is
    // laid out: wrapped at a space it would stall the box for minutes.
    void aPastedRunOfLettersWrapsAnywhere()
    {
        SuiteFixture suite;
        const QList<Reading> kept = keepSamples(suite);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            select(journal, journal.model()->rowOf(kept.at(1).id));
            auto *notes = control<QPlainTextEdit>(&journal, "txtNotes");
            QCOMPARE(notes->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
            notes->setFocus();
            const QString run(200000, QLatin1Char('x'));
            QGuiApplication::clipboard()->setText(run);
            QTest::keyClick(journal.windowHandle(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(notes->wordWrapMode(), QTextOption::WrapAnywhere);
            QVERIFY(store(suite)->reading(kept.at(1).id)->notes.contains(run));
            // Gone again, the notes wrap at spaces.
            QTest::keyClick(journal.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(notes->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        }));
    }

    // A reading whose name, question or notes are longer than the journal keeps
    // is kept with them cut to their bounds, and the user is told which.
    void aReadingsOverlongTextsAreCutAndSaid()
    {
        SuiteFixture suite;
        Reading reading = samples::numbered(1);
        reading.question = QString(record::kQuestionMaxLength + 5, QLatin1Char('q'));
        reading.notes = QString(record::kNotesMaxLength + 1, QLatin1Char('n'));
        suite.fakes.dialogs.answer(MsgAnswer::Ok);
        const std::optional<qint64> id = suite.fakes.journal.save(reading);
        QVERIFY(id);
        const std::optional<Reading> stored = store(suite)->reading(*id);
        QCOMPARE(stored->name, reading.name);
        QCOMPARE(stored->question, reading.question.left(record::kQuestionMaxLength));
        QCOMPARE(stored->notes, reading.notes.left(record::kNotesMaxLength));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        QCOMPARE(suite.fakes.dialogs.boxes.first().text,
                 QStringLiteral("The journal keeps a reading's question up to 32,767 characters: the first 32,767 "
                                "of this reading's question are kept, the rest is left out. The journal keeps a "
                                "reading's notes up to 1,000,000 characters: the first 1,000,000 of this reading's "
                                "notes are kept, the rest is left out."));
    }

    void deleteAsksFirst()
    {
        SuiteFixture suite;
        const QList<Reading> kept = keepSamples(suite);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            // Newest first: numerology, astrology, Tarot, I Ching.
            select(journal, 1);
            QCOMPARE(journal.selectedReading()->id, kept.at(2).id);

            suite.fakes.dialogs.answer(MsgAnswer::No);
            PRESS(&journal, QStringLiteral("cmdDelete"));
            QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
            const MessageBoxRecord asked = suite.fakes.dialogs.boxes.last();
            QCOMPARE(asked.buttons, MsgButtons::YesNo);
            QCOMPARE(asked.text, QStringLiteral("Delete the IChing Astrology reading for Amara Okafor of 18 December "
                                                "2026, 21:00 from the journal? Its notes are deleted with it. Undo "
                                                "Delete puts it back until this window closes."));
            // A question, and Enter alone deletes nothing.
            QCOMPARE(asked.icon, MsgIcon::Question);
            QCOMPARE(asked.defaultAnswer, MsgAnswer::No);
            QCOMPARE(store(suite)->count().value_or(-1), 4);

            // The Delete key in the list asks too; Yes deletes.
            suite.fakes.dialogs.answer(MsgAnswer::Yes);
            auto *list = control<QTreeView>(&journal, "lstReadings");
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Delete);
            QCOMPARE(suite.fakes.dialogs.boxes.size(), 2);
            QCOMPARE(store(suite)->count().value_or(-1), 3);
            QVERIFY(!store(suite)->reading(kept.at(2).id));
            // The next one down takes its place, and the list keeps the keyboard.
            QCOMPARE(journal.selectedReading()->id, kept.at(1).id);
            QCOMPARE(QApplication::focusWidget(), list);
            QCOMPARE(control<QLabel>(&journal, "lblCount")->text(), QStringLiteral("3 readings kept"));
        }));
    }

    void deleteSeveralAndUndo_data()
    {
        QTest::addColumn<QList<int>>("clicks"); // rows clicked, the first alone, the others with the modifier
        QTest::addColumn<int>("modifier");
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("Shift+click, a range") << QList<int>{1, 3} << int(Qt::ShiftModifier) << QList<int>{1, 2, 3};
        QTest::newRow("Ctrl+click, apart") << QList<int>{0, 2, 5} << int(Qt::ControlModifier) << QList<int>{0, 2, 5};
    }

    // Three readings chosen with the mouse go in one step after one question,
    // and Undo Delete brings them back as they were: ids, keys, notes and all.
    void deleteSeveralAndUndo()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(int, modifier);
        QFETCH(QList<int>, selected);
        SuiteFixture suite;
        keepSix(suite);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            for (qsizetype i = 0; i < clicks.size(); ++i)
                clickRow(journal, clicks.at(i), i == 0 ? Qt::NoModifier : Qt::KeyboardModifiers(modifier));
            QCOMPARE(selectedRows(journal), selected);
            // The view shows the reading clicked last.
            QCOMPARE(journal.selectedReading()->id, journal.model()->readingAt(clicks.last())->id);
            QList<Reading> before;
            for (const Reading &reading : journal.selectedReadings())
                before << store(suite)->reading(reading.id).value_or(Reading());
            // What a search finds, before and after.
            const auto found = [&suite] {
                QList<qint64> counts;
                for (const char *words : {"spring", "\"Reading number\"", "Lisbon", "Magician", "Amara", "Tolkien"}) {
                    journal::ReadingFilter filter;
                    filter.search = QString::fromLatin1(words);
                    counts << store(suite)->count(filter).value_or(-1);
                }
                return counts;
            };
            const QList<qint64> foundBefore = found();
            auto *undo = control<QPushButton>(&journal, "cmdUndoDelete");
            QVERIFY(!undo->isEnabled());

            suite.fakes.dialogs.answer(MsgAnswer::Yes);
            PRESS(&journal, QStringLiteral("cmdDelete"));
            QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
            const MessageBoxRecord asked = suite.fakes.dialogs.boxes.last();
            QCOMPARE(asked.text, QStringLiteral("Delete the 3 selected readings from the journal? Their notes are "
                                                "deleted with them. Undo Delete puts them back until this window "
                                                "closes."));
            QCOMPARE(asked.icon, MsgIcon::Question);
            QCOMPARE(asked.defaultAnswer, MsgAnswer::No);
            QCOMPARE(store(suite)->count().value_or(-1), 3);
            for (const Reading &gone : before)
                QVERIFY(!store(suite)->reading(gone.id));
            QCOMPARE(journal.model()->rowCount(), 3);
            QCOMPARE(control<QLabel>(&journal, "lblCount")->text(), QStringLiteral("3 readings kept"));
            QCOMPARE(control<QLabel>(&journal, "lblStatus")->text(), QStringLiteral("3 readings deleted."));
            // The next reading down takes the place of the first one deleted.
            QCOMPARE(selectedRows(journal), QList<int>{qMin(selected.first(), 2)});
            QVERIFY(undo->isEnabled());

            PRESS(&journal, QStringLiteral("cmdUndoDelete"));
            QCOMPARE(store(suite)->count().value_or(-1), 6);
            for (const Reading &back : before) {
                const std::optional<Reading> now = store(suite)->reading(back.id);
                QVERIFY2(now, qPrintable(back.key));
                const QString differences = samples::differences(back, *now);
                QVERIFY2(differences.isEmpty(), qPrintable(differences));
            }
            // Selected again, where they were, the list keeping the keyboard.
            QCOMPARE(selectedRows(journal), selected);
            QCOMPARE(keysOf(journal.selectedReadings()), keysOf(before));
            QCOMPARE(QApplication::focusWidget(), control(&journal, "lstReadings"));
            QCOMPARE(control<QLabel>(&journal, "lblStatus")->text(), QStringLiteral("3 readings put back."));
            QCOMPARE(control<QLabel>(&journal, "lblCount")->text(), QStringLiteral("6 readings kept, 3 selected"));
            QVERIFY(!undo->isEnabled());
            // The notes shown are the ones put back.
            QCOMPARE(control<QPlainTextEdit>(&journal, "txtNotes")->toPlainText(), journal.selectedReading()->notes);
            QCOMPARE(journal.selectedReading()->notes, store(suite)->reading(journal.selectedReading()->id)->notes);
            // Put back into the word index too: the search finds them again.
            QCOMPARE(found(), foundBefore);
        }));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
    }

    // Each delete is put back in turn, the last first, until the window closes.
    void undoPutsBackEachDeleteInTurn()
    {
        SuiteFixture suite;
        const QList<Reading> kept = keepSamples(suite);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            auto *undo = control<QPushButton>(&journal, "cmdUndoDelete");
            for (int deletes = 0; deletes < 2; ++deletes) {
                select(journal, 0);
                suite.fakes.dialogs.answer(MsgAnswer::Yes);
                PRESS(&journal, QStringLiteral("cmdDelete"));
            }
            // Numerology went first, astrology second.
            QCOMPARE(store(suite)->count().value_or(-1), 2);
            QCOMPARE(control<QLabel>(&journal, "lblStatus")->text(), QStringLiteral("1 reading deleted."));
            PRESS(&journal, QStringLiteral("cmdUndoDelete"));
            QCOMPARE(keysOf(journal.selectedReadings()), QStringList{kept.at(2).key});
            QCOMPARE(control<QLabel>(&journal, "lblStatus")->text(), QStringLiteral("1 reading put back."));
            QVERIFY(undo->isEnabled());
            // The first delete again, then the one before it is not undone a second time.
            select(journal, 0);
            suite.fakes.dialogs.answer(MsgAnswer::Yes);
            PRESS(&journal, QStringLiteral("cmdDelete"));
            PRESS(&journal, QStringLiteral("cmdUndoDelete"));
            PRESS(&journal, QStringLiteral("cmdUndoDelete"));
            QCOMPARE(keysOf(journal.selectedReadings()), QStringList{kept.at(3).key});
            QVERIFY(!undo->isEnabled());
            QCOMPARE(store(suite)->count().value_or(-1), 4);
            // A No deletes nothing and leaves nothing to undo.
            suite.fakes.dialogs.answer(MsgAnswer::No);
            PRESS(&journal, QStringLiteral("cmdDelete"));
            QVERIFY(!undo->isEnabled());
            select(journal, 0);
            suite.fakes.dialogs.answer(MsgAnswer::Yes);
            PRESS(&journal, QStringLiteral("cmdDelete"));
            QVERIFY(undo->isEnabled());
        }));
        // A window opened afresh has nothing to put back.
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            QVERIFY(!control<QPushButton>(&journal, "cmdUndoDelete")->isEnabled());
            QCOMPARE(journal.model()->rowCount(), 3);
        }));
    }

    // Every reading selected with Ctrl+A and deleted, and put back with Ctrl+Z:
    // more than a batch, so that both go on from the event loop, the status
    // line saying how far they are, nothing that could start other work taking
    // input meanwhile; closing the window meanwhile finishes them first.
    void aMassDeleteAndUndoGoOnWhileTheWindowAnswers()
    {
        SuiteFixture suite;
        const int total = journal::DeleteHistory::kBatch + 500;
        QList<Reading> many;
        for (int i = 0; i < total; ++i)
            many << samples::numbered(i);
        QVERIFY(store(suite)->restore(many));
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            auto *list = control<QTreeView>(&journal, "lstReadings");
            auto *status = control<QLabel>(&journal, "lblStatus");
            auto *undo = control<QPushButton>(&journal, "cmdUndoDelete");
            journal.model()->allShown();
            list->setFocus();
            QTest::keyClick(journal.windowHandle(), Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(journal.selectedReadings().size(), total);
            const QList<Reading> before = journal.selectedReadings();

            suite.fakes.dialogs.answer(MsgAnswer::Yes);
            QTest::keyClick(list, Qt::Key_Delete);
            QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
            QVERIFY(journal.busy());
            QCOMPARE(status->text(),
                     QStringLiteral("Deleting readings: %1 of %2...").arg(journal::DeleteHistory::kBatch).arg(total));
            QCOMPARE(store(suite)->count().value_or(-1), 500);
            QVERIFY(!list->isEnabled());
            QVERIFY(!control<QLineEdit>(&journal, "txtSearch")->isEnabled());
            QVERIFY(!control<QPushButton>(&journal, "cmdDelete")->isEnabled());
            QVERIFY(!undo->isEnabled());
            // A second Undo or Delete meanwhile starts nothing.
            journal.cmdUndoDelete_Click();
            journal.cmdDelete_Click();
            QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
            QTRY_VERIFY(!journal.busy());
            QCOMPARE(store(suite)->count().value_or(-1), 0);
            QCOMPARE(status->text(), QStringLiteral("%1 readings deleted.").arg(total));
            QCOMPARE(control<QLabel>(&journal, "lblCount")->text(), QStringLiteral("0 readings kept"));
            QVERIFY(list->isEnabled());
            QVERIFY(undo->isEnabled());

            QTest::keyClick(journal.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
            QTRY_VERIFY(!journal.busy());
            QCOMPARE(store(suite)->count().value_or(-1), total);
            QCOMPARE(status->text(), QStringLiteral("%1 readings put back.").arg(total));
            QCOMPARE(control<QLabel>(&journal, "lblCount")->text(),
                     QStringLiteral("%1 readings kept, %1 selected").arg(total));
            // Selected again, every one, the list read as far as they go and keeping the keyboard.
            QCOMPARE(keysOf(journal.selectedReadings()), keysOf(before));
            QCOMPARE(QApplication::focusWidget(), list);
            for (const Reading &reading : {before.first(), before.at(total / 2), before.last()}) {
                const QString differences =
                    samples::differences(reading, store(suite)->reading(reading.id).value_or(Reading()));
                QVERIFY2(differences.isEmpty(), qPrintable(differences));
            }

            // Deleted again and put back, the window closed half-way through the undo.
            suite.fakes.dialogs.answer(MsgAnswer::Yes);
            QTest::keyClick(list, Qt::Key_Delete);
            QTRY_VERIFY(!journal.busy());
            PRESS(&journal, QStringLiteral("cmdUndoDelete"));
            QVERIFY(journal.busy());
            QCOMPARE(
                status->text(),
                QStringLiteral("Putting back readings: %1 of %2...").arg(journal::DeleteHistory::kBatch).arg(total));
            journal.reject();
            QVERIFY(!journal.busy());
            QCOMPARE(store(suite)->count().value_or(-1), total);
        }));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 2);
    }

    // The check of the file finds it damaged while a delete waits to be
    // undone: the file is replaced, and Undo Delete puts the readings back,
    // whole, into the journal that took its place.
    void undoAfterTheFileWasReplacedPutsTheReadingsBackWhole()
    {
        SuiteFixture suite;
        const QString path = suite.fakes.journal.path();
        {
            journal::Journal source(path);
            source.open();
            for (int i = 0; i < 300; ++i)
                QVERIFY(source.save(samples::numbered(i)));
        }
        // As in the test above: the file not closed, the page of the oldest readings overwritten.
        int page = 0;
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("undo-raw"));
            raw.setDatabaseName(path);
            QVERIFY(raw.open());
            QSqlQuery query(raw);
            QVERIFY(query.exec(QStringLiteral("UPDATE journal_state SET value = 'open' WHERE name = 'session'")));
            QVERIFY(query.exec(QStringLiteral("SELECT min(pageno) FROM dbstat WHERE name = 'readings' AND "
                                              "pagetype = 'leaf'")));
            QVERIFY(query.next());
            page = query.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("undo-raw"));
        QVERIFY(page > 2);
        QByteArray bytes = fileBytes(path);
        bytes.replace((page - 1) * 4096, 4096, QByteArray(4096, '\x5a'));
        writeFile(path, bytes);

        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            QVERIFY(suite.fakes.journal.checking());
            clickRow(journal, 0);
            clickRow(journal, 2, Qt::ShiftModifier);
            QList<Reading> before;
            for (const Reading &reading : journal.selectedReadings())
                before << store(suite)->reading(reading.id).value_or(Reading());
            QCOMPARE(before.size(), 3);
            suite.fakes.dialogs.answer(MsgAnswer::Yes);
            PRESS(&journal, QStringLiteral("cmdDelete"));
            QCOMPARE(control<QLabel>(&journal, "lblStatus")->text(), QStringLiteral("3 readings deleted."));

            suite.fakes.dialogs.answer(MsgAnswer::Ok);
            QTRY_VERIFY(!suite.fakes.journal.checking());
            QCOMPARE(setAside(suite).size(), 1);
            QTRY_COMPARE(journal.model()->total(), 0);
            QVERIFY(control<QPushButton>(&journal, "cmdUndoDelete")->isEnabled());

            PRESS(&journal, QStringLiteral("cmdUndoDelete"));
            QCOMPARE(store(suite)->count().value_or(-1), 3);
            for (const Reading &back : before) {
                const std::optional<Reading> now = store(suite)->reading(back.id);
                QVERIFY2(now, qPrintable(back.key));
                const QString differences = samples::differences(back, *now);
                QVERIFY2(differences.isEmpty(), qPrintable(differences));
                journal::ReadingFilter filter;
                filter.search = back.question.section(QLatin1Char(' '), 0, 2);
                QVERIFY(keysOf(store(suite)->list(filter).value_or(QList<Reading>())).contains(back.key));
            }
            QCOMPARE(keysOf(journal.selectedReadings()), keysOf(before));
            QCOMPARE(control<QLabel>(&journal, "lblStatus")->text(), QStringLiteral("3 readings put back."));
        }));
    }

    // A journal gone unavailable while a delete waits to be undone: Undo
    // Delete says so, and can try again once the journal is back.
    void anUndoThatCannotBeDoneSaysWhy()
    {
        SuiteFixture suite;
        const QList<Reading> kept = keepSamples(suite);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            select(journal, 0);
            suite.fakes.dialogs.answer(MsgAnswer::Yes);
            PRESS(&journal, QStringLiteral("cmdDelete"));
            QCOMPARE(store(suite)->count().value_or(-1), 3);
            store(suite)->close();
            suite.fakes.dialogs.answer(MsgAnswer::Ok);
            PRESS(&journal, QStringLiteral("cmdUndoDelete"));
            QCOMPARE(suite.fakes.dialogs.boxes.size(), 2);
            QCOMPARE(suite.fakes.dialogs.boxes.last().text,
                     QStringLiteral("The deleted readings could not be put back: the journal is unavailable. Undo "
                                    "Delete can try again until this window closes."));
            QCOMPARE(suite.fakes.dialogs.boxes.last().icon, MsgIcon::Critical);
            QVERIFY(control<QPushButton>(&journal, "cmdUndoDelete")->isEnabled());
            QVERIFY(store(suite)->open().status != journal::JournalStatus::Unavailable);
            PRESS(&journal, QStringLiteral("cmdUndoDelete"));
            QCOMPARE(store(suite)->count().value_or(-1), 4);
            QCOMPARE(keysOf(journal.selectedReadings()), QStringList{kept.last().key});
        }));
    }

    // Export and print take the readings selected, one or more; "all shown" takes every one.
    void exportAndPrintTakeTheSelectedReadings()
    {
        SuiteFixture suite;
        keepSamples(suite);
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("two.md"));
        suite.fakes.dialogs.chooseFile(path);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            // Numerology and Tarot.
            clickRow(journal, 0);
            clickRow(journal, 2, Qt::ControlModifier);
            PRESS(&journal, QStringLiteral("cmdPrint"));
            PRESS(&journal, QStringLiteral("cmdExport"));
            control<QCheckBox>(&journal, "chkAllShown")->setChecked(true);
            PRESS(&journal, QStringLiteral("cmdPrint"));
        }));
        QCOMPARE(suite.fakes.dialogs.printedParts, (QList<int>{2, 4}));
        QCOMPARE(suite.fakes.dialogs.fileDialogs,
                 QStringList{QStringLiteral("Export Readings|Markdown (*.md);;HTML (*.html *.htm)|md|") + documents() +
                             QStringLiteral("/journal.md")});
        const QString printed = suite.fakes.dialogs.printedTexts.first();
        const QString exported = QString::fromUtf8(fileBytes(path));
        for (const QString &text : {printed, exported}) {
            QVERIFY2(text.contains(QStringLiteral("IChing Numerology reading")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("IChing Tarot reading")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("IChing Astrology reading")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("IChing Software reading")), qPrintable(text));
        }
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    void keepsItsSizeAndPanes_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("left at a size") << false;
        QTest::newRow("left maximized") << true;
    }

    // The size and the panes it was left with, read by the next window.
    void keepsItsSizeAndPanes()
    {
        QFETCH(bool, maximized);
        SuiteFixture suite;
        keepSamples(suite);
        QList<int> list;
        QList<int> notes;
        {
            frmJournal first(suite.forms());
            QVERIFY(first.minimumSize() != first.maximumSize()); // the user may resize it
            QVERIFY(first.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            first.show();
            QVERIFY(QTest::qWaitForWindowExposed(&first));
            first.resize(760, 520);
            QTRY_COMPARE(first.size(), QSize(760, 520));
            first.layout()->activate();
            auto *splitList = control<QSplitter>(&first, "splList");
            auto *splitNotes = control<QSplitter>(&first, "splNotes");
            // The list made wider and the notes taller, as a drag would leave them.
            for (const auto &[splitter, share] : {std::pair{splitList, 0.6}, std::pair{splitNotes, 0.33}}) {
                const int room = splitter->sizes().at(0) + splitter->sizes().at(1);
                const int moved = int(room * share);
                splitter->setSizes({moved, room - moved});
                QCOMPARE(splitter->sizes().at(0), moved);
            }
            list = splitList->sizes();
            notes = splitNotes->sizes();
            if (maximized) {
                first.showMaximized();
                QTRY_VERIFY(first.isMaximized());
            }
            first.reject();
        }
        QCOMPARE(suite.fakes.settings.values.value(modHelp::kSettingsApp + QStringLiteral("/Journal/Size")),
                 QStringLiteral("760x520"));
        frmJournal again(suite.forms());
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        if (maximized) {
            QTRY_VERIFY(again.isMaximized());
            again.showNormal();
        }
        QTRY_COMPARE(again.size(), QSize(760, 520));
        again.layout()->activate();
        QCOMPARE(control<QSplitter>(&again, "splList")->sizes(), list);
        QCOMPARE(control<QSplitter>(&again, "splNotes")->sizes(), notes);
    }

    void carriesOverTheSizesKeptEarlier_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("left at a size") << false;
        QTest::newRow("left maximized") << true;
    }

    // Settings written before the geometry was kept whole hold only the size, the
    // state and the panes as text: the journal opens as it was left, and once it
    // has closed the geometry it keeps is what the next one opens with.
    void carriesOverTheSizesKeptEarlier()
    {
        QFETCH(bool, maximized);
        SuiteFixture suite;
        keepSamples(suite);
        // Panes as a window of that size would leave them.
        QList<int> list;
        QList<int> notes;
        {
            frmJournal sample(suite.forms());
            sample.show();
            QVERIFY(QTest::qWaitForWindowExposed(&sample));
            sample.resize(760, 520);
            QTRY_COMPARE(sample.size(), QSize(760, 520));
            sample.layout()->activate();
            for (const auto &[name, share, sizes] :
                 {std::tuple{"splList", 0.6, &list}, std::tuple{"splNotes", 0.33, &notes}}) {
                auto *splitter = control<QSplitter>(&sample, name);
                const int room = splitter->sizes().at(0) + splitter->sizes().at(1);
                splitter->setSizes({int(room * share), room - int(room * share)});
                *sizes = splitter->sizes();
            }
        }
        const auto text = [](const QList<int> &sizes) {
            return QStringLiteral("%1,%2").arg(sizes.at(0)).arg(sizes.at(1));
        };
        const QString section = modHelp::kSettingsApp + QStringLiteral("/Journal/");
        suite.fakes.settings.values.clear();
        suite.fakes.settings.values.insert(section + QStringLiteral("Size"), QStringLiteral("760x520"));
        suite.fakes.settings.values.insert(section + QStringLiteral("Maximized"),
                                           maximized ? QStringLiteral("1") : QStringLiteral("0"));
        suite.fakes.settings.values.insert(section + QStringLiteral("List Splitter"), text(list));
        suite.fakes.settings.values.insert(section + QStringLiteral("Notes Splitter"), text(notes));

        const auto opensAsLeft = [&] {
            frmJournal window(suite.forms());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTRY_COMPARE(window.isMaximized(), maximized);
            if (maximized) {
                window.showNormal();
                QTRY_VERIFY(!window.isMaximized());
            }
            QTRY_COMPARE(window.size(), QSize(760, 520));
            window.layout()->activate();
            QCOMPARE(control<QSplitter>(&window, "splList")->sizes(), list);
            QCOMPARE(control<QSplitter>(&window, "splNotes")->sizes(), notes);
            if (maximized)
                window.showMaximized();
            QTRY_COMPARE(window.isMaximized(), maximized);
            window.reject();
        };
        opensAsLeft();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!suite.fakes.settings.values.value(section + QStringLiteral("Geometry")).isEmpty());
        // Carried over once: the earlier keys no longer decide.
        suite.fakes.settings.values.insert(section + QStringLiteral("Size"), QStringLiteral("400x300"));
        suite.fakes.settings.values.insert(section + QStringLiteral("Maximized"),
                                           maximized ? QStringLiteral("0") : QStringLiteral("1"));
        suite.fakes.settings.values.insert(section + QStringLiteral("List Splitter"), QStringLiteral("10,900"));
        opensAsLeft();
    }

    void columnsFollowTheListsWidth_data()
    {
        QTest::addColumn<int>("listWidth");
        QTest::newRow("narrow") << 420;
        QTest::newRow("wide") << 900;
    }

    // The columns fill the list without a sideways scroll while they can, the
    // summary keeping the most room; a name column set by hand keeps its width.
    void columnsFollowTheListsWidth()
    {
        QFETCH(int, listWidth);
        SuiteFixture suite;
        keepSamples(suite);
        frmJournal window(suite.forms());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(1200, 640);
        QTRY_COMPARE(window.width(), 1200);
        auto *splitter = control<QSplitter>(&window, "splList");
        const int room = splitter->sizes().at(0) + splitter->sizes().at(1);
        splitter->setSizes({listWidth, room - listWidth});
        auto *list = control<QTreeView>(&window, "lstReadings");
        QTRY_COMPARE(list->header()->length(), list->viewport()->width());
        const int name = list->columnWidth(journal::JournalListModel::NameColumn);
        const int summary = list->columnWidth(journal::JournalListModel::SummaryColumn);
        QVERIFY2(summary > name, qPrintable(QStringLiteral("name %1, summary %2").arg(name).arg(summary)));
        QVERIFY(name >= list->header()->minimumSectionSize());

        list->header()->resizeSection(journal::JournalListModel::NameColumn, 150);
        splitter->setSizes({listWidth + 100, room - listWidth - 100});
        QTRY_COMPARE(list->header()->length(), list->viewport()->width());
        QCOMPARE(list->columnWidth(journal::JournalListModel::NameColumn), 150);
    }

    void sizesThatCannotBeUsedAreLeftAside_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("panes");
        QTest::newRow("not a size") << "wide"
                                    << "a,b";
        QTest::newRow("no size at all") << "0x0"
                                        << "0,0";
        QTest::newRow("negative") << "-700x500"
                                  << "-5,300";
        QTest::newRow("three panes for two") << ""
                                             << "100,100,100";
        QTest::newRow("larger than the screen") << "30000x20000"
                                                << "9000,9000";
    }

    void sizesThatCannotBeUsedAreLeftAside()
    {
        QFETCH(QString, size);
        QFETCH(QString, panes);
        SuiteFixture suite;
        QList<int> firstTime;
        {
            frmJournal fresh(suite.forms());
            fresh.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fresh));
            firstTime = control<QSplitter>(&fresh, "splList")->sizes();
        }
        const QString section = modHelp::kSettingsApp + QStringLiteral("/Journal/");
        suite.fakes.settings.values.insert(section + QStringLiteral("Size"), size);
        suite.fakes.settings.values.insert(section + QStringLiteral("List Splitter"), panes);
        frmJournal window(suite.forms());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect screen = window.screen()->availableGeometry();
        QVERIFY2(screen.contains(window.frameGeometry()), "the window leaves the screen");
        QVERIFY(window.width() >= window.minimumSizeHint().width());
        QVERIFY(window.height() >= window.minimumSizeHint().height());
        for (int pane : control<QSplitter>(&window, "splList")->sizes())
            QVERIFY(pane > 100);
        if (!size.startsWith(QLatin1String("30000")))
            QCOMPARE(control<QSplitter>(&window, "splList")->sizes(), firstTime);
    }

    void exportMatchesTheFixtures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("allShown");
        QTest::addColumn<QString>("suggested");
        // The I Ching reading with the texts of its hexagram; all shown readings
        // with the program filter on the numerology, whose texts are its own.
        QTest::newRow("one reading as Markdown") << "window-iching.md" << false << "reading-2026-12-16-1530.md";
        QTest::newRow("one reading as HTML") << "window-iching.html" << false << "reading-2026-12-16-1530.md";
        QTest::newRow("all shown as Markdown") << "window-journal.md" << true << "journal.md";
    }

    void exportMatchesTheFixtures()
    {
        QFETCH(QString, file);
        QFETCH(bool, allShown);
        QFETCH(QString, suggested);
        SuiteFixture suite;
        const QList<Reading> kept = keepSamples(suite);
        QVERIFY(store(suite)->save(samples::numbered(3)));
        QTemporaryDir out;
        const QString path = out.filePath(file);
        suite.fakes.dialogs.chooseFile(path);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            if (allShown) {
                auto *programs = control<QComboBox>(&journal, "cboProgram");
                programs->setCurrentIndex(programs->findText(QStringLiteral("IChing Numerology")));
                QCOMPARE(journal.model()->rowCount(), 2);
            } else {
                select(journal, journal.model()->rowOf(kept.at(0).id));
            }
            control<QCheckBox>(&journal, "chkAllShown")->setChecked(allShown);
            PRESS(&journal, QStringLiteral("cmdExport"));
        }));
        QCOMPARE(suite.fakes.dialogs.fileDialogs,
                 QStringList{QStringLiteral("Export Readings|Markdown (*.md);;HTML (*.html *.htm)|md|") + documents() +
                             QLatin1Char('/') + suggested});
        compareWithFixture(file, fileBytes(path));
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    void exportCancelledOrUnwritable()
    {
        SuiteFixture suite;
        keepSamples(suite);
        suite.fakes.dialogs.chooseFile(std::nullopt);
        suite.fakes.dialogs.chooseFile(suite.fakes.folder.filePath(QStringLiteral("no/such/folder/x.md")));
        suite.fakes.dialogs.answer(MsgAnswer::Ok);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            PRESS(&journal, QStringLiteral("cmdExport"));
            QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
            PRESS(&journal, QStringLiteral("cmdExport"));
        }));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        QVERIFY(suite.fakes.dialogs.boxes.first().text.startsWith(QStringLiteral("The readings could not be written")));
    }

    void exportToAFullDiskKeepsTheEarlierFile_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<bool>("readOnly"); // a folder that may not be written, in place of the full disk
        QTest::newRow("a new file") << false << false;
        QTest::newRow("over an earlier export") << true << false;
        QTest::newRow("a read-only folder") << false << true;
        QTest::newRow("over an earlier export in a read-only folder") << true << true;
    }

    // A disk that takes no byte more: a small export used to stay in the file's
    // buffer until its commit, whose failure went unnoticed, and an empty file
    // took the place of the earlier one without a word.
    void exportToAFullDiskKeepsTheEarlierFile()
    {
        QFETCH(bool, earlier);
        QFETCH(bool, readOnly);
        SuiteFixture suite;
        const QList<Reading> kept = keepSamples(suite);
        QTemporaryDir out;
        QVERIFY(QFile::setPermissions(out.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
        const QString path = out.filePath(QStringLiteral("reading.md"));
        const QByteArray before = "# The export of last week\n";
        if (earlier)
            writeFile(path, before);
        if (readOnly && WriteProtectedFolder(out.path()).writable())
            QSKIP("this system writes where modes say no");
        suite.fakes.dialogs.chooseFile(path);
        suite.fakes.dialogs.answer(MsgAnswer::Ok);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            select(journal, journal.model()->rowOf(kept.at(0).id));
            if (readOnly) {
                WriteProtectedFolder locked(out.path());
                PRESS(&journal, QStringLiteral("cmdExport"));
            } else {
                FileSizeLimit full(0);
                PRESS(&journal, QStringLiteral("cmdExport"));
            }
        }));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        const MessageBoxRecord told = suite.fakes.dialogs.boxes.first();
        QCOMPARE(told.icon, MsgIcon::Critical);
        QVERIFY2(told.text.startsWith(
                     QStringLiteral("The readings could not be written to \"%1\"").arg(QDir::toNativeSeparators(path))),
                 qPrintable(told.text));
        if (readOnly)
            QVERIFY2(told.text.contains(QStringLiteral(": there is no permission to write there.")),
                     qPrintable(told.text));
        if (earlier) {
            QVERIFY2(told.text.contains(QStringLiteral("kept as it was")), qPrintable(told.text));
            QCOMPARE(fileBytes(path), before);
        } else {
            QVERIFY(!QFileInfo::exists(path));
        }
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), earlier ? 1 : 0);
    }

    // The File menu's picture entries, with keys sent to the window: greyed
    // with no reading selected and for a reading with no full reading; for an I
    // Ching reading a PNG where exports start, and the picture on the clipboard.
    void picturesOfTheSelectedReading()
    {
        SuiteFixture suite;
        const QList<Reading> kept = keepSamples(suite);
        QApplication::clipboard()->clear();
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("decrease.png"));
        suite.fakes.dialogs.chooseFile(path);
        QString status;
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            auto *save = control<QAction>(&journal, "mnuSavePicture");
            auto *copy = control<QAction>(&journal, "mnuCopyPicture");
            QVERIFY(save && copy);
            QCOMPARE(save->text(), QStringLiteral("Sa&ve as Picture..."));
            QCOMPARE(copy->text(), QStringLiteral("Copy Pic&ture"));
            const auto fromTheMenu = [&journal](Qt::Key key) {
                QTest::keyClick(&journal, Qt::Key_F, Qt::AltModifier);
                QWidget *menu = QApplication::activePopupWidget();
                if (!menu)
                    return false;
                QTest::keyClick(menu, key);
                // A greyed entry leaves the menu open.
                if (QWidget *open = QApplication::activePopupWidget())
                    QTest::keyClick(open, Qt::Key_Escape);
                return true;
            };
            control<QTreeView>(&journal, "lstReadings")->selectionModel()->clear();
            QVERIFY(!save->isEnabled());
            QVERIFY(!copy->isEnabled());
            select(journal, journal.model()->rowOf(kept.at(2).id)); // astrology
            QVERIFY(!save->isEnabled());
            QVERIFY(!copy->isEnabled());
            QVERIFY(fromTheMenu(Qt::Key_V));
            QVERIFY(fromTheMenu(Qt::Key_T));
            QVERIFY(suite.fakes.dialogs.fileDialogs.isEmpty());
            QVERIFY(QApplication::clipboard()->image().isNull());

            select(journal, journal.model()->rowOf(kept.at(0).id)); // I Ching
            QVERIFY(save->isEnabled());
            QVERIFY(copy->isEnabled());
            QVERIFY(fromTheMenu(Qt::Key_V));
            QTRY_VERIFY(QFileInfo::exists(path));
            QVERIFY(fromTheMenu(Qt::Key_T));
            QTRY_VERIFY(!QApplication::clipboard()->image().isNull());
            status = control<QLabel>(&journal, "lblStatus")->text();
        }));
        QCOMPARE(
            suite.fakes.dialogs.fileDialogs,
            QStringList{QStringLiteral("Save as Picture|PNG image (*.png)|png|") + documents() +
                        kept.at(0).created.toLocalTime().toString(QStringLiteral("'/reading-'yyyy-MM-dd-HHmm'.png'"))});
        QImage saved;
        QVERIFY(saved.loadFromData(fileBytes(path), "PNG"));
        QCOMPARE(saved.width(), 1080);
        QCOMPARE(QApplication::clipboard()->image().size(), saved.size());
        QCOMPARE(status, QStringLiteral("The picture of the reading copied."));
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    void exportAndPrintStartWhereTheLastFileWent_data()
    {
        QTest::addColumn<bool>("documents");
        QTest::newRow("in the documents folder") << true;
        QTest::newRow("at home, where there is no documents folder") << false;
    }

    // The dialogs used to start in the folder the suite was started from. They
    // start in the documents folder, then where the last export or PDF went,
    // and the line above the list says what was written where.
    void exportAndPrintStartWhereTheLastFileWent()
    {
        QFETCH(bool, documents);
        if (!documents)
            QVERIFY(QDir(this->documents()).removeRecursively());
        const auto again = qScopeGuard([this] { QDir().mkpath(this->documents()); });
        const QString first = documents ? this->documents() : m_home.path();
        SuiteFixture suite;
        keepSamples(suite);
        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkpath(QStringLiteral("pdf")));
        const QString exported = out.filePath(QStringLiteral("week.md"));
        const QString pdf = out.filePath(QStringLiteral("pdf/week.pdf"));
        QStringList printFolders;
        QString printTo = pdf; // the PDF the print dialog writes, or none for a printer
        suite.fakes.dialogs.onPrint = [&](const PrintJob &job) {
            printFolders << job.folder;
            return PrintResult{PrintOutcome::Printed, QString(), printTo};
        };
        suite.fakes.dialogs.chooseFile(exported);
        const auto status = [](frmJournal &journal) { return control<QLabel>(&journal, "lblStatus")->text(); };
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            control<QCheckBox>(&journal, "chkAllShown")->setChecked(true);
            PRESS(&journal, QStringLiteral("cmdExport"));
            QCOMPARE(status(journal), QStringLiteral("4 readings exported to \"%1\".").arg(exported));
            PRESS(&journal, QStringLiteral("cmdPrint"));
            QCOMPARE(status(journal), QStringLiteral("4 readings printed to \"%1\".").arg(pdf));
        }));
        // The next window, as in the next session, starts where the PDF went.
        suite.fakes.dialogs.chooseFile(std::nullopt);
        printTo.clear();
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            control<QCheckBox>(&journal, "chkAllShown")->setChecked(true);
            PRESS(&journal, QStringLiteral("cmdExport"));
            QCOMPARE(status(journal), QString());
            PRESS(&journal, QStringLiteral("cmdPrint"));
            QCOMPARE(status(journal), QStringLiteral("4 readings printed."));
        }));
        const QString dialog = QStringLiteral("Export Readings|Markdown (*.md);;HTML (*.html *.htm)|md|");
        QCOMPARE(suite.fakes.dialogs.fileDialogs,
                 (QStringList{dialog + first + QStringLiteral("/journal.md"),
                              dialog + out.filePath(QStringLiteral("pdf/journal.md"))}));
        QCOMPARE(printFolders, (QStringList{out.path(), out.filePath(QStringLiteral("pdf"))}));
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    void anExportInTheJournalsFolderIsPrivate_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<bool>("inJournalFolder");
        QTest::addColumn<bool>("earlier"); // over a file that others could read
        QTest::newRow("Markdown in the journal's folder") << false << true << false;
        QTest::newRow("Markdown over a file in the journal's folder") << false << true << true;
        QTest::newRow("Markdown elsewhere") << false << false << false;
        QTest::newRow("PDF in the journal's folder") << true << true << false;
        QTest::newRow("PDF over a file in the journal's folder") << true << true << true;
        QTest::newRow("PDF elsewhere") << true << false << false;
    }

    // The journal's folder is for its owner alone, and so is what is written
    // there; elsewhere a file follows the user's file mask.
    void anExportInTheJournalsFolderIsPrivate()
    {
        QFETCH(bool, pdf);
        QFETCH(bool, inJournalFolder);
        QFETCH(bool, earlier);
        const mode_t mask = ::umask(022);
        const auto restore = qScopeGuard([mask] { ::umask(mask); });
        SuiteFixture suite;
        keepSamples(suite);
        QTemporaryDir out;
        const QString folder =
            inJournalFolder ? QFileInfo(journalService(suite.forms())->path()).absolutePath() : out.path();
        const QString path = folder + (pdf ? QStringLiteral("/readings.pdf") : QStringLiteral("/readings.md"));
        if (earlier) {
            writeFile(path, "an earlier export\n");
            QVERIFY(QFile::setPermissions(path,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        if (pdf)
            suite.fakes.dialogs.onPrint = [&path](const PrintJob &job) { return printToPdf(job, path, a4()); };
        else
            suite.fakes.dialogs.chooseFile(path);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            control<QCheckBox>(&journal, "chkAllShown")->setChecked(true);
            PRESS(&journal, pdf ? QStringLiteral("cmdPrint") : QStringLiteral("cmdExport"));
        }));
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
        QVERIFY(fileBytes(path).size() > 100);
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, inJournalFolder ? 0600u : 0644u);
    }

    void printSendsTheReadingToThePrintDialog()
    {
        SuiteFixture suite;
        const QList<Reading> kept = keepSamples(suite);
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("printed.pdf"));
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            select(journal, journal.model()->rowOf(kept.at(0).id));
            PRESS(&journal, QStringLiteral("cmdPrint"));
            QCOMPARE(suite.fakes.dialogs.printTitles, QStringList{QStringLiteral("TW Hexaloom Journal")});
            const QString one = suite.fakes.dialogs.printedTexts.last();
            QVERIFY(one.contains(QStringLiteral("IChing Software reading")));
            QVERIFY(one.contains(record::readingText(kept.at(0)).first().text.split(QStringLiteral("\r\n")).first()));
            QVERIFY(one.contains(QStringLiteral("Read it again in spring.")));
            QVERIFY(!one.contains(QStringLiteral("IChing Tarot reading")));

            // All shown: each reading on pages of its own, as the print dialog's PDF shows.
            suite.fakes.dialogs.onPrint = [&pdf](const PrintJob &job) { return printToPdf(job, pdf, a4()); };
            control<QCheckBox>(&journal, "chkAllShown")->setChecked(true);
            PRESS(&journal, QStringLiteral("cmdPrint"));
            suite.fakes.dialogs.onPrint = {};
        }));
        const QString all = suite.fakes.dialogs.printedTexts.last();
        for (const char *title : {"IChing Software reading", "IChing Tarot reading", "IChing Astrology reading",
                                  "IChing Numerology reading"})
            QVERIFY2(all.contains(QLatin1String(title)), title);
        QVERIFY(pdfPages(fileBytes(pdf)) >= 4);
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    // Thousands of readings used to become one document of thousands of pages,
    // made before the print dialog showed: 3,001 printed as one blank page.
    // Each reading is now made as it is printed, on pages of its own.
    void allShownPrintsEveryReadingAtSize()
    {
        // Thousands of readings take their time, the more so under the sanitizers:
        // this case runs as a test of its own, with a timeout of its own.
        if (!qEnvironmentVariableIsSet("HEXALOOM_JOURNAL_AT_SIZE"))
            QSKIP("runs as tst_journalwindow_at_size");
        SuiteFixture suite;
        const int readings = 3001;
        for (int i = 0; i < readings; ++i)
            QVERIFY(store(suite)->save(samples::numbered(i)));
        // Printed as the print service prints, page by page, onto a PDF of a low
        // resolution (text is laid out faster, and the pages are the same).
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        suite.fakes.dialogs.onPrint = [&pdf](const PrintJob &job) {
            QPdfWriter writer(&pdf);
            writer.setPageLayout(a4());
            writer.setResolution(72);
            return PrintResult{printParts(writer, job), QString()};
        };
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            control<QCheckBox>(&journal, "chkAllShown")->setChecked(true);
            PRESS(&journal, QStringLiteral("cmdPrint"));
        }));
        const int pages = pdfPages(pdf.data());
        QVERIFY2(pages >= readings, qPrintable(QStringLiteral("%1 pages").arg(pages)));
        QCOMPARE(suite.fakes.dialogs.printedParts, QList<int>{readings});
        const QString text = suite.fakes.dialogs.printedTexts.last();
        // Newest first: the last one kept, down to the first.
        const qsizetype newest = text.indexOf(samples::numbered(readings - 1).notes);
        QVERIFY(newest >= 0);
        QVERIFY(newest < text.indexOf(samples::numbered(0).notes));
        QVERIFY(suite.fakes.dialogs.boxes.isEmpty());
    }

    void aPrintThatFailsIsSaid_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("told");
        QTest::newRow("failed") << int(PrintOutcome::Failed)
                                << "The readings could not be printed: \"/home/ann/journal.pdf\" could not be "
                                   "written: the disk is full.";
        QTest::newRow("cancelled or stopped") << int(PrintOutcome::Cancelled) << QString();
        QTest::newRow("printed") << int(PrintOutcome::Printed) << QString();
    }

    void aPrintThatFailsIsSaid()
    {
        QFETCH(int, outcome);
        QFETCH(QString, told);
        SuiteFixture suite;
        keepSamples(suite);
        suite.fakes.dialogs.onPrint = [outcome](const PrintJob &) {
            return PrintResult{PrintOutcome(outcome), outcome == int(PrintOutcome::Failed)
                                                          ? QStringLiteral("\"/home/ann/journal.pdf\" could not be "
                                                                           "written: the disk is full")
                                                          : QString()};
        };
        if (!told.isEmpty())
            suite.fakes.dialogs.answer(MsgAnswer::Ok);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) { PRESS(&journal, QStringLiteral("cmdPrint")); }));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty()) {
            QCOMPARE(suite.fakes.dialogs.boxes.first().text, told);
            QCOMPARE(suite.fakes.dialogs.boxes.first().icon, MsgIcon::Critical);
        }
    }

    // A reading that cannot be kept says why in plain words (it used to give the
    // complaint of the rollback that followed), and only once.
    void aReadingThatCannotBeKeptSaysWhy()
    {
        SuiteFixture suite;
        keepSamples(suite);
        // A journal that may not grow by a page, as on a full disk.
        QSqlQuery limit(QSqlDatabase::database(QSqlDatabase::connectionNames().first()));
        QVERIFY(limit.exec(QStringLiteral("PRAGMA page_count")) && limit.next());
        QVERIFY(limit.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(limit.value(0).toInt())));
        limit.finish();
        Reading large = samples::numbered(9);
        large.notes = QString(256 * 1024, QLatin1Char('q'));
        suite.fakes.dialogs.answer(MsgAnswer::Ok);
        QVERIFY(!suite.fakes.journal.save(large));
        large.key = QStringLiteral("another");
        QVERIFY(!suite.fakes.journal.save(large));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        QCOMPARE(suite.fakes.dialogs.boxes.first().text,
                 QStringLiteral("This reading could not be kept in the journal \"%1\" (the disk is full). The "
                                "reading itself is not affected.")
                     .arg(QDir::toNativeSeparators(suite.fakes.journal.path())));
    }

    void damagedFileIsSetAsideAndReadingsGoOn_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        QByteArray noise(64 * 1024, '\0');
        QRandomGenerator seeded(20261216);
        for (char &c : noise)
            c = char(seeded.bounded(256));
        QTest::newRow("random bytes") << noise;

        // A journal of fifty readings cut off half-way, as a failed copy leaves it.
        QTemporaryDir folder;
        const QString whole = folder.filePath(QStringLiteral("whole.sqlite"));
        {
            journal::Journal source(whole);
            source.open();
            for (int i = 0; i < 50; ++i)
                source.save(samples::numbered(i));
        }
        const QByteArray bytes = fileBytes(whole);
        QVERIFY(bytes.size() > 8192);
        QTest::newRow("truncated copy") << bytes.left(bytes.size() / 2);
    }

    void damagedFileIsSetAsideAndReadingsGoOn()
    {
        QFETCH(QByteArray, damaged);
        SuiteFixture suite;
        writeFile(suite.fakes.journal.path(), damaged);

        suite.fakes.dialogs.answer(MsgAnswer::Ok);
        ProgramWindow *reading =
            castReading(suite, IChingButton, QStringLiteral("Ann"), QStringLiteral("Why?"), {7, 9, 8, 8, 6, 7});
        QVERIFY(reading);
        // The reading stands, told once in plain words where the file is and where it went.
        QCOMPARE(control<QLabel>(reading, "lblJudgement")->text(), QStringLiteral("42 I Increase"));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        const MessageBoxRecord told = suite.fakes.dialogs.boxes.first();
        const QStringList aside = setAside(suite);
        QCOMPARE(aside.size(), 1);
        QVERIFY2(told.text.contains(QDir::toNativeSeparators(suite.fakes.journal.path())), qPrintable(told.text));
        QVERIFY2(told.text.contains(aside.first()), qPrintable(told.text));
        QCOMPARE(told.icon, MsgIcon::Information);
        // Kept as it was found, never overwritten.
        const QString asidePath =
            QFileInfo(suite.fakes.journal.path()).absolutePath() + QLatin1Char('/') + aside.first();
        QCOMPARE(fileBytes(asidePath), damaged);

        // The new journal holds the reading, and the next one is kept without a word.
        QCOMPARE(store(suite)->count().value_or(-1), 1);
        QVERIFY(numerologyReading(suite, QStringLiteral("Ann"), QString(), QStringLiteral("Lee")));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        QCOMPARE(store(suite)->count().value_or(-1), 2);
    }

    // The check of the whole file runs while the window waits for the user; a
    // damaged page it finds sets the file aside once, says so, and the list
    // shows the journal that took its place.
    void theCheckFindsDamageWhileTheWindowIsOpen()
    {
        SuiteFixture suite;
        const QString path = suite.fakes.journal.path();
        {
            journal::Journal source(path);
            source.open();
            for (int i = 0; i < 300; ++i)
                QVERIFY(source.save(samples::numbered(i)));
        }
        // The last session did not close the file, and the page of its oldest
        // readings, which the list's first page never reads, is overwritten.
        int page = 0;
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check-raw"));
            raw.setDatabaseName(path);
            QVERIFY(raw.open());
            QSqlQuery query(raw);
            QVERIFY(query.exec(QStringLiteral("UPDATE journal_state SET value = 'open' WHERE name = 'session'")));
            QVERIFY(query.exec(QStringLiteral("SELECT min(pageno) FROM dbstat WHERE name = 'readings' AND "
                                              "pagetype = 'leaf'")));
            QVERIFY(query.next());
            page = query.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check-raw"));
        QVERIFY(page > 2);
        QByteArray bytes = fileBytes(path);
        bytes.replace((page - 1) * 4096, 4096, QByteArray(4096, '\x5a'));
        writeFile(path, bytes);

        suite.fakes.dialogs.answer(MsgAnswer::Ok);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            QCOMPARE(journal.model()->total(), 300);
            QVERIFY(suite.fakes.journal.checking());
            QTRY_VERIFY(!suite.fakes.journal.checking());
            QTRY_COMPARE(journal.model()->total(), 0);
            QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
            QVERIFY2(suite.fakes.dialogs.boxes.first().text.contains(QStringLiteral("is damaged")),
                     qPrintable(suite.fakes.dialogs.boxes.first().text));
            QCOMPARE(setAside(suite).size(), 1);
            QVERIFY(journal.isVisible());
        }));
    }

    void unusableFolderLeavesReadingsGoing()
    {
        SuiteFixture suite;
        // A file where the journal's folder should be: no journal can be kept.
        writeFile(QFileInfo(suite.fakes.journal.path()).absolutePath(), "not a folder");

        suite.fakes.dialogs.answer(MsgAnswer::Ok);
        ProgramWindow *reading =
            castReading(suite, TarotButton, QStringLiteral("Ann"), QStringLiteral("Why?"), {7, 7, 7, 7, 7, 7});
        QVERIFY(reading);
        QCOMPARE(control<QLabel>(reading, "lblJudgement")->text(), QStringLiteral("1 Ch'ien The Creative"));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
        QCOMPARE(suite.fakes.dialogs.boxes.first().icon, MsgIcon::Critical);
        QVERIFY(suite.fakes.dialogs.boxes.first().text.contains(QDir::toNativeSeparators(suite.fakes.journal.path())));

        // Told once: the next reading goes on without a word.
        QVERIFY(astrologyReading(suite, QStringLiteral("Ann"), 1980, 1, 1));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);

        // The journal window says so and offers nothing to act on.
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            QCOMPARE(control<QLabel>(&journal, "lblCount")->text(), QStringLiteral("The journal is unavailable."));
            QVERIFY(control<QTextBrowser>(&journal, "txtReading")
                        ->toPlainText()
                        .contains(QDir::toNativeSeparators(suite.fakes.journal.path())));
            for (const char *name : {"txtSearch", "lstReadings", "txtNotes", "cmdDelete", "cmdExport", "cmdPrint"})
                QVERIFY2(!control(&journal, name)->isEnabled(), name);
        }));
        QCOMPARE(suite.fakes.dialogs.boxes.size(), 1);
    }

    void keysOfTheWindow()
    {
        SuiteFixture suite;
        keepSamples(suite);
        QVERIFY(withJournal(suite, [&](frmJournal &journal) {
            auto *search = control<QLineEdit>(&journal, "txtSearch");
            auto *list = control<QTreeView>(&journal, "lstReadings");
            auto *notes = control<QPlainTextEdit>(&journal, "txtNotes");
            QCOMPARE(QApplication::focusWidget(), search);
            // Enter in the search box goes to the readings found, Enter there to the notes.
            QTest::keyClicks(search, QStringLiteral("Lisbon"));
            QTest::keyClick(search, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), list);
            QTest::keyClick(list, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), notes);
            // Tab leaves the notes rather than typing a tab into them.
            QTest::keyClick(notes, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdDelete"));
            // Access keys reach every control.
            const QList<std::pair<Qt::Key, const char *>> keys = {{Qt::Key_S, "txtSearch"},
                                                                  {Qt::Key_G, "cboProgram"},
                                                                  {Qt::Key_E, "lstReadings"},
                                                                  {Qt::Key_N, "txtNotes"}};
            for (const auto &[key, name] : keys) {
                QTest::keyClick(&journal, key, Qt::AltModifier);
                QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
            }
            // No two controls share an access key.
            QMap<QChar, QString> taken;
            const auto accessKey = [](const QString &caption) {
                for (qsizetype at = caption.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < caption.size();
                     at = caption.indexOf(QLatin1Char('&'), at + 2)) {
                    if (caption.at(at + 1) != QLatin1Char('&'))
                        return caption.at(at + 1).toLower();
                }
                return QChar();
            };
            QList<std::pair<QString, QString>> captions;
            for (const QAbstractButton *button : journal.findChildren<QAbstractButton *>())
                captions.append({button->objectName(), button->text()});
            for (const QLabel *label : journal.findChildren<QLabel *>())
                captions.append({label->objectName(), label->buddy() ? label->text() : QString()});
            // The menu bar's titles take Alt keys of the window too.
            for (const QMenuBar *bar : journal.findChildren<QMenuBar *>()) {
                for (const QAction *menu : bar->actions())
                    captions.append({menu->objectName().isEmpty() ? menu->text() : menu->objectName(), menu->text()});
            }
            for (const auto &[name, caption] : captions) {
                const QChar key = accessKey(caption);
                if (key.isNull())
                    continue;
                QVERIFY2(
                    !taken.contains(key),
                    qPrintable(QStringLiteral("%1 and %2 both take Alt+%3").arg(taken.value(key), name, QString(key))));
                taken.insert(key, name);
            }
            QCOMPARE(taken.size(), 12);
            // Alt with a key that is no access key types nothing into the boxes.
            const QString searched = search->text();
            const QString noted = notes->toPlainText();
            for (QWidget *box : std::initializer_list<QWidget *>{search, notes}) {
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Z, Qt::AltModifier);
            }
            QCOMPARE(search->text(), searched);
            QCOMPARE(notes->toPlainText(), noted);
            QTest::keyClick(journal.windowHandle(), Qt::Key_A, Qt::AltModifier);
            QTRY_VERIFY(control<QCheckBox>(&journal, "chkAllShown")->isChecked());
            // Escape closes the window, from wherever the keyboard is.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!journal.isVisible());
        }));
    }
};

QTEST_MAIN(TestJournalWindow)
#include "tst_journalwindow.moc"
