// The journal window's speed with 10,000 readings kept: opening it (the journal
// file opened and checked, the first page of the list read, the newest reading
// shown with its texts, the whole window painted offscreen) and a search typed
// into it (the list read again, the first reading found shown, painted), against
// a bare dialog with a list and a text view painted in the same run. Not a test;
// prints its figures.
//
//   bench_journal_window [readings] [runs]
#include "Forms.h"
#include "Journal.h"
#include "JournalListModel.h"
#include "JournalService.h"
#include "Services.h"
#include "frmJournal.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace hexaloom;

namespace {

// Services that answer at once: opening and searching meet no dialog.
class QuietDialogs : public Dialogs {
public:
    MsgAnswer message(const QString &, MsgIcon, MsgButtons, const QString &) override { return MsgAnswer::Ok; }
    std::optional<QString> openFile(const QString &, const QString &, const QString &, int) override
    {
        return std::nullopt;
    }
    int execModal(QDialog &) override { return QDialog::Rejected; }
    std::optional<QString> saveFile(const QString &, const QString &, const QString &, const QString &) override
    {
        return std::nullopt;
    }
    bool print(QTextDocument &, const QString &) override { return false; }
};
class NoBrowser : public Browser {
public:
    void open(const QString &) override {}
};
class NoSettings : public SettingsStore {
public:
    QString value(const QString &, const QString &, const QString &) const override { return {}; }
    void setValue(const QString &, const QString &, const QString &, const QString &) override {}
};
class FixedClock : public Clock {
public:
    QDate today() const override { return QDate(2026, 1, 1); }
    QDateTime now() const override { return QDateTime(today(), QTime(12, 0)); }
};
class FixedRandom : public Random {
public:
    void reseed() override {}
    float next() override { return 0.5f; }
};
class NoOtherCopy : public InstanceGuard {
public:
    bool anotherRunning() override { return false; }
};
class BenchEnvironment : public Environment {
public:
    QString programFolder() const override { return QCoreApplication::applicationDirPath(); }
    int screenWidthTwips() const override { return 1280 * 15; }
    void endProcess(int) override {}
};

const char *const kWords[] = {"harvest", "river", "letter",  "journey", "garden",  "promise", "winter", "bridge",
                              "market",  "stone", "lantern", "orchard", "harbour", "meadow",  "tower",  "window"};

// Readings of every program in turn, with questions that vary so the word index
// has a vocabulary of some size, and real titles and cards so the view has texts.
journal::Reading sample(int i)
{
    using journal::Program;
    journal::Reading r;
    r.key = QStringLiteral("bench-%1").arg(i);
    r.program = Program(1 + i % 4);
    r.created = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(i) * 3600);
    r.name = QStringLiteral("Person %1").arg(i % 500);
    const auto word = [i](int n) { return QLatin1String(kWords[(i * 7 + n * 3) % 16]); };
    r.question =
        QStringLiteral("Will the %1 by the %2 bring news of the %3? (%4)").arg(word(0), word(1), word(2)).arg(i);
    r.notes = i % 3 ? QStringLiteral("Thought about the %1 again.").arg(word(3)) : QString();
    switch (r.program) {
    case Program::IChing:
    case Program::Tarot:
        r.lines = {7, 9, 8, 8, 6, 7};
        r.first = {41, QStringLiteral("41 Sun Decrease")};
        r.second = {42, QStringLiteral("42 I Increase")};
        if (r.program == Program::Tarot)
            r.cards = {{69, QStringLiteral("Page of Cups")}, {17, QStringLiteral("The Star")}};
        break;
    case Program::Astrology:
        r.birthYear = 1950 + i % 60;
        r.birthMonth = 1 + i % 12;
        r.birthDay = 1 + i % 28;
        r.baseNumber = 1 + i % 9;
        break;
    case Program::Numerology:
        r.firstName = QStringLiteral("Anna");
        r.lastName = QStringLiteral("Berg%1").arg(i);
        for (int k = 0; k < 9; ++k)
            r.results << QStringLiteral("Result line %1 of reading %2 is Lucky").arg(k).arg(i);
        break;
    }
    return r;
}

struct Figures {
    double median = 0;
    double p95 = 0;
};

Figures figures(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) {
        return ms.at(std::min(ms.size() - 1, static_cast<size_t>(q * double(ms.size() - 1) + 0.5)));
    };
    return {at(0.5), at(0.95)};
}

double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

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
    const int total = argc > 1 ? std::max(100, std::atoi(argv[1])) : 10000;
    const int runs = argc > 2 ? std::max(5, std::atoi(argv[2])) : 30;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
    {
        journal::Journal journal(path);
        journal.open();
        for (int i = 0; i < total; ++i) {
            if (!journal.save(sample(i))) {
                std::printf("save %d failed: %s\n", i, qPrintable(journal.lastError()));
                return 1;
            }
        }
    }
    std::printf("journal of %d readings, %d runs\n", total, runs);

    QuietDialogs dialogs;
    NoBrowser browser;
    NoSettings settings;
    FixedClock clock;
    FixedRandom random;
    NoOtherCopy instance;
    BenchEnvironment environment;

    std::vector<double> opens, searches, rareSearches, bareOpens;
    for (int run = 0; run < runs; ++run) {
        // A fresh service each run: the journal file is opened and checked as at
        // the first F9 of a session.
        JournalService service(path, dialogs);
        Services services{dialogs, browser, settings, clock, random, instance, environment, service};
        Forms forms(services);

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
        if (run == 0)
            std::printf("\"harbour\" finds %lld readings, \"Berg4323\" %lld\n",
                        [&] { search->setText(QStringLiteral("harbour")); return window->model()->total(); }(),
                        [&] { search->setText(QStringLiteral("Berg4323")); return window->model()->total(); }());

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

    const Figures bare = figures(bareOpens);
    print("bare dialog, list and text view, painted", bare, 0);
    print("journal window: open, list, show, painted", figures(opens), 100, &bare);
    print("search \"harbour\" (a common word), painted", figures(searches), 100, &bare);
    print("search \"Berg4323\" (one reading), painted", figures(rareSearches), 100, &bare);
    return 0;
}
