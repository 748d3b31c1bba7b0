// The journal window with one reading whose notes or name is huge, as another
// version or a damaged file may have kept it: opening the window (the reading
// shown, its notes in their box, the whole window painted offscreen), printing
// the reading (its page made and laid out on A4) and exporting it as Markdown,
// for a text of words on one line and for a run of one letter, against a bare
// dialog with a list, a text view and a notes box painted in the same run. Not a
// test; prints its figures.
//
//   bench_journal_huge_fields [megabytes] [runs]
//
// The megabytes may be a fraction ("0.25"): an older window that lays out the
// whole text takes minutes at 10.
#include "BenchSupport.h"
#include "Forms.h"
#include "frmJournal.h"
#include "Journal.h"
#include "JournalListModel.h"
#include "JournalService.h"
#include "Services.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace hexaloom;
using hexaloom::bench::Figures;
using hexaloom::bench::figures;
using hexaloom::bench::timed;

namespace {

// Dialogs that export to one file and lay each page to print out as a printer would.
class WorkingDialogs : public Dialogs {
public:
    explicit WorkingDialogs(QString exportPath)
        : m_exportPath(std::move(exportPath))
    {}
    MsgAnswer message(const QString &, MsgIcon, MsgButtons buttons, const QString &, MsgAnswer) override
    {
        return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    std::optional<QString> openFile(const QString &, const QString &, const QString &, int) override
    {
        return std::nullopt;
    }
    int execModal(QDialog &) override { return QDialog::Rejected; }
    std::optional<QString> saveFile(const QString &, const QString &, const QString &, const QString &) override
    {
        return m_exportPath;
    }
    PrintResult print(const PrintJob &job) override
    {
        for (int part = 0; part < job.parts; ++part) {
            QTextDocument page;
            page.setHtml(job.html(part));
            page.setPageSize(QPageSize(QPageSize::A4).size(QPageSize::Point));
            pages += page.pageCount();
        }
        return {};
    }
    int pages = 0;

private:
    QString m_exportPath;
};

// Text of about this many characters on one line: words, or one letter.
QString hugeText(qsizetype size, bool words)
{
    if (!words)
        return QString(size, QLatin1Char('x'));
    QString text;
    text.reserve(size + 16);
    for (int i = 0; text.size() < size; ++i)
        text += QStringLiteral("word%1 ").arg(i % 1000);
    text.truncate(size);
    return text;
}

void print(const char *what, const Figures &f, const Figures *baseline = nullptr)
{
    std::printf("%-52s median %9.2f ms   p95 %9.2f ms", what, f.median, f.p95);
    if (baseline && baseline->median > 0)
        std::printf("   (%.1fx the bare dialog)", f.median / baseline->median);
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::registerProgramKinds();
    // A line at a time, so that a run cut short by a time limit still shows what it measured.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const double megabytes = argc > 1 ? std::max(0.001, std::atof(argv[1])) : 10.0;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const auto size = qsizetype(megabytes * 1000 * 1000);
    std::printf("one reading with a text of %lld characters on one line, %d runs\n", static_cast<long long>(size),
                runs);

    QTemporaryDir dir;
    bench::QuietServices quiet;
    Services &q = quiet.services();

    struct Case {
        const char *what;
        const char *column;
        bool words;
    };
    const Case cases[] = {
        {"notes of words", "notes", true},
        {"notes of one letter", "notes", false},
        {"name of words", "name", true},
        {"name of one letter", "name", false},
    };
    std::vector<double> bareOpens;
    for (int run = 0; run < runs; ++run) {
        bareOpens.push_back(timed([] {
            QDialog dialog;
            dialog.setFixedSize(980, 640);
            auto *list = new QTreeWidget(&dialog);
            list->setGeometry(8, 58, 544, 524);
            list->setColumnCount(4);
            list->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("1 Jan 2020, 00:00"),
                                                       QStringLiteral("IChing Software"), QStringLiteral("Person"),
                                                       QStringLiteral("41 Sun Decrease \u2192 42 I Increase")}));
            auto *view = new QTextBrowser(&dialog);
            view->setGeometry(564, 58, 408, 354);
            view->setHtml(QStringLiteral("<h1>IChing Software reading</h1><p>") +
                          QString(1500, QLatin1Char('x')).replace(QStringLiteral("xxxxx"), QStringLiteral("word ")) +
                          QStringLiteral("</p>"));
            auto *notes = new QPlainTextEdit(&dialog);
            notes->setGeometry(564, 420, 408, 160);
            notes->setPlainText(QStringLiteral("The shop did well."));
            dialog.show();
            dialog.grab();
        }));
    }
    const Figures bare = figures(bareOpens);
    print("bare dialog, list, text view and notes, painted", bare);

    int made = 0;
    for (const Case &one : cases) {
        const QString path = dir.filePath(QStringLiteral("journal-%1.sqlite").arg(made++));
        {
            journal::Journal journal(path);
            journal.open();
            if (!journal.save(bench::sampleReading(0))) {
                std::printf("save failed: %s\n", qPrintable(journal.lastError()));
                return 1;
            }
        }
        {
            // Written past the journal, as another version or a damaged file leaves it.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("huge"));
            db.setDatabaseName(path);
            db.open();
            QSqlQuery update(db);
            update.prepare(QStringLiteral("UPDATE readings SET %1 = ?").arg(QLatin1String(one.column)));
            update.addBindValue(hugeText(size, one.words));
            if (!update.exec()) {
                std::printf("could not write the %s\n", one.column);
                return 1;
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("huge"));

        const QString exportPath = dir.filePath(QStringLiteral("reading.md"));
        WorkingDialogs dialogs(exportPath);
        std::vector<double> opens, prints, exports;
        for (int run = 0; run < runs; ++run) {
            JournalService service(path, q.dialogs);
            Services services{dialogs, q.browser, q.settings, q.clock, q.random, q.instance, q.environment, service};
            Forms forms(services);
            std::unique_ptr<journal::frmJournal> window;
            opens.push_back(timed([&] {
                window = std::make_unique<journal::frmJournal>(forms);
                window->show();
                window->grab();
            }));
            if (window->model()->total() != 1 || !window->selectedReading()) {
                std::printf("the window shows no reading\n");
                return 1;
            }
            prints.push_back(timed([&] { window->cmdPrint_Click(); }));
            exports.push_back(timed([&] { window->cmdExport_Click(); }));
            if (QFileInfo(exportPath).size() < size) {
                std::printf("the export holds %lld bytes, not the whole text\n", QFileInfo(exportPath).size());
                return 1;
            }
        }
        const QByteArray what = QByteArray(one.what);
        print(("open, shown, painted: " + what).constData(), figures(opens), &bare);
        print(("print, laid out on A4: " + what).constData(), figures(prints), &bare);
        print(("export as Markdown: " + what).constData(), figures(exports), &bare);
    }
    return 0;
}
