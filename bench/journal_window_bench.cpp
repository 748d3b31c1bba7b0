// The journal window's speed with 10,000 readings kept (or as many as asked):
// opening it (the journal file opened, the first page of the list read, the
// newest reading shown with its texts, the whole window painted offscreen), a
// search typed into it (the list read again, the first reading found shown,
// painted) for a common word and for a rare one, 10,000 characters of
// one-letter words pasted into it, and deleting 1,000 selected readings after
// the question (and putting them back), against a bare dialog with a list and
// a text view painted in the same run; then every reading selected, deleted
// and put back (at most three runs of that, each from a fresh window). Not a
// test; prints its figures.
//
//   bench_journal_window [readings] [runs]
#include "BenchSupport.h"
#include "Forms.h"
#include "frmJournal.h"
#include "Journal.h"
#include "JournalListModel.h"
#include "JournalService.h"
#include "Services.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace hexaloom;
using hexaloom::bench::Figures;
using hexaloom::bench::figures;
using hexaloom::bench::timed;

namespace {

void print(const char *what, const Figures &f, double budget, const Figures *baseline = nullptr)
{
    std::printf("%-46s median %7.2f ms   p95 %7.2f ms", what, f.median, f.p95);
    if (budget > 0)
        std::printf("   (budget %.0f ms: %s)", budget, f.p95 < budget ? "within" : "OVER");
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
    const int total = argc > 1 ? std::max(100, std::atoi(argv[1])) : 10000;
    const int runs = argc > 2 ? std::max(5, std::atoi(argv[2])) : 30;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
    {
        journal::Journal journal(path);
        journal.open();
        // Ten thousand at a time, each batch in one step of the journal, as
        // Undo Delete puts readings back: a hundred thousand in seconds.
        for (int first = 0; first < total; first += 10000) {
            QList<record::Reading> batch;
            for (int i = first; i < std::min(total, first + 10000); ++i)
                batch << bench::sampleReading(i);
            if (!journal.restore(batch)) {
                std::printf("saving readings %d on failed: %s\n", first, qPrintable(journal.lastError()));
                return 1;
            }
        }
    }
    std::printf("journal of %d readings, %d runs\n", total, runs);

    bench::QuietServices quiet;

    // 10,000 characters of one-letter words pasted into the search box.
    QString flood;
    for (int i = 0; flood.size() < 10000; ++i)
        flood += QChar(QLatin1Char('a' + i % 26)) + QLatin1Char(' ');
    std::vector<double> opens, searches, rareSearches, floods, deletes, undos, bareOpens;
    for (int run = 0; run < runs; ++run) {
        // A fresh service each run: the journal file is opened and checked as at
        // the first F9 of a session.
        JournalService service(path, quiet.services().dialogs);
        bench::QuietServices keeping(&service);
        Forms forms(keeping.services());

        std::unique_ptr<journal::frmJournal> window;
        opens.push_back(timed([&] {
            window = std::make_unique<journal::frmJournal>(forms);
            window->show();
            window->grab(); // lays out and paints every control offscreen
        }));
        if (window->model()->total() != total) {
            std::printf("the window lists %lld readings\n", window->model()->total());
            return 1;
        }
        auto *search = window->findChild<QLineEdit *>(QStringLiteral("txtSearch"));
        // Typed as one change: each keystroke costs what one search costs.
        searches.push_back(timed([&] {
            search->setText(QStringLiteral("harbour"));
            window->grab();
        }));
        rareSearches.push_back(timed([&] {
            search->setText(QStringLiteral("Berg4323"));
            window->grab();
        }));
        floods.push_back(timed([&] {
            search->setText(flood);
            window->grab();
        }));
        search->clear();

        // The first 1,000 readings selected, the pages they are on read first.
        auto *readings = window->findChild<QTreeView *>(QStringLiteral("lstReadings"));
        while (window->model()->rowCount() < 1000 && window->model()->canFetchMore(QModelIndex()))
            window->model()->fetchMore(QModelIndex());
        readings->selectionModel()->select(QItemSelection(window->model()->index(0, 0), window->model()->index(999, 0)),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (window->selectedReadings().size() != 1000) {
            std::printf("%lld readings selected, not 1,000\n",
                        static_cast<long long>(window->selectedReadings().size()));
            return 1;
        }
        deletes.push_back(timed([&] {
            window->cmdDelete_Click();
            window->grab();
        }));
        if (window->model()->total() != total - 1000) {
            std::printf("after the delete the window lists %lld readings\n", window->model()->total());
            return 1;
        }
        undos.push_back(timed([&] {
            window->cmdUndoDelete_Click();
            window->grab();
        }));
        if (window->model()->total() != total) {
            std::printf("after Undo Delete the window lists %lld readings\n", window->model()->total());
            return 1;
        }
        if (run == 0)
            std::printf(
                "\"harbour\" finds %lld readings, \"Berg4323\" %lld\n",
                [&] {
                    search->setText(QStringLiteral("harbour"));
                    return window->model()->total();
                }(),
                [&] {
                    search->setText(QStringLiteral("Berg4323"));
                    return window->model()->total();
                }());

        bareOpens.push_back(timed([] {
            // The same controls with 200 rows and a page of text, from no file.
            QDialog dialog;
            dialog.setFixedSize(980, 640);
            auto *list = new QTreeWidget(&dialog);
            list->setGeometry(8, 58, 544, 524);
            list->setColumnCount(4);
            for (int i = 0; i < 200; ++i)
                list->addTopLevelItem(new QTreeWidgetItem(
                    {QStringLiteral("1 Jan 2020, 00:00"), QStringLiteral("IChing Software"),
                     QStringLiteral("Person %1").arg(i), QStringLiteral("41 Sun Decrease \u2192 42 I Increase")}));
            auto *view = new QTextBrowser(&dialog);
            view->setGeometry(564, 58, 408, 354);
            view->setHtml(QStringLiteral("<h1>IChing Software reading</h1><p>") +
                          QString(1500, QLatin1Char('x')).replace(QStringLiteral("xxxxx"), QStringLiteral("word ")) +
                          QStringLiteral("</p>"));
            dialog.show();
            dialog.grab();
        }));
    }

    // Every reading selected (the list read to its end first), deleted after
    // the question, and put back: the delete and the undo run in batches from
    // the event loop, timed until the window says they are done.
    std::vector<double> deleteAlls, undoAlls;
    const int massRuns = std::min(runs, 3);
    for (int run = 0; run < massRuns; ++run) {
        JournalService service(path, quiet.services().dialogs);
        bench::QuietServices keeping(&service);
        Forms forms(keeping.services());
        journal::frmJournal window(forms);
        window.show();
        auto *readings = window.findChild<QTreeView *>(QStringLiteral("lstReadings"));
        window.model()->allShown();
        readings->selectAll();
        const auto finish = [&] {
            while (window.busy())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            window.grab();
        };
        deleteAlls.push_back(timed([&] {
            window.cmdDelete_Click();
            finish();
        }));
        if (window.model()->total() != 0) {
            std::printf("after deleting all the window lists %lld readings\n", window.model()->total());
            return 1;
        }
        undoAlls.push_back(timed([&] {
            window.cmdUndoDelete_Click();
            finish();
        }));
        if (window.model()->total() != total || window.selectedReadings().size() != total) {
            std::printf("after Undo Delete of all the window lists %lld readings, %lld selected\n",
                        window.model()->total(), static_cast<long long>(window.selectedReadings().size()));
            return 1;
        }
    }

    const Figures bare = figures(bareOpens);
    print("bare dialog, list and text view, painted", bare, 0);
    print("journal window: open, list, show, painted", figures(opens), 50, &bare);
    print("search \"harbour\" (a common word), painted", figures(searches), 100, &bare);
    print("search \"Berg4323\" (one reading), painted", figures(rareSearches), 30, &bare);
    print("10,000 pasted characters of one-letter words", figures(floods), 100, &bare);
    print("delete 1,000 selected readings, painted", figures(deletes), 1000, &bare);
    print("Undo Delete of those 1,000, painted", figures(undos), 1000, &bare);
    print("delete every reading, painted", figures(deleteAlls), total >= 100000 ? 2000 : 0, &bare);
    print("Undo Delete of every reading, painted", figures(undoAlls), total >= 100000 ? 3000 : 0, &bare);
    return 0;
}
