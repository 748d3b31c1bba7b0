/*
 * Gives benchmarks a setting that needs no user: quiet versions of the suite's services, numbered
 * sample readings and small timing helpers. QuietServices owns the quiet objects and bundles them
 * as the services the suite's code expects, with the caller's own journal if one is passed. The
 * samples and the clock use fixed values, so that repeated runs do the same work. Times taken with
 * timed can be collected and handed to figures for a summary.
 */
#include "BenchSupport.h"

#include "AstrologyRecord.h"
#include "CastRecord.h"
#include "NumerologyRecord.h"
#include "Reading.h"
#include "TarotRecord.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>

#include <algorithm>

namespace hexaloom::bench {

namespace {

// Nothing appears on screen: file choices come back empty and modal dialogs count as rejected, so
// no call waits for a user.
class QuietDialogs : public Dialogs {
public:
    // A question is answered Yes, so that a benchmark can time what follows it.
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
        return std::nullopt;
    }
    PrintResult print(const PrintJob &) override { return {}; }
};
class NoBrowser : public Browser {
public:
    // Reports success without opening anything.
    bool open(const QString &) override { return true; }
};
// Reads give an empty string and writes are dropped, so a run neither depends on stored settings
// nor changes them.
class NoSettings : public SettingsStore {
public:
    QString value(const QString &, const QString &, const QString &) const override { return {}; }
    void setValue(const QString &, const QString &, const QString &, const QString &) override {}
};
// Time stands still at noon on 1 January 2026, so dates do not differ between runs.
class FixedClock : public Clock {
public:
    QDate today() const override { return QDate(2026, 1, 1); }
    QDateTime now() const override { return QDateTime(today(), QTime(12, 0)); }
};
// Every draw gives 0.5 and reseeding changes nothing, so code that draws numbers repeats exactly.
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
    // 1280 pixels at 15 twips each, which is 19200 twips.
    int screenWidthTwips() const override { return 1280 * 15; }
    // Returns to the caller, so the benchmark's process keeps running.
    void endProcess(int) override {}
};
class NoJournal : public ReadingJournal {
public:
    std::optional<qint64> save(const record::Reading &) override { return std::nullopt; }
};

// sampleReading picks from these modulo 16, so the list must keep at least sixteen entries.
const char *const kWords[] = {"harvest", "river", "letter",  "journey", "garden",  "promise", "winter", "bridge",
                              "market",  "stone", "lantern", "orchard", "harbour", "meadow",  "tower",  "window"};

} // namespace

// Holds the objects that m_services refers to, so they have to live as long as it is in use.
struct QuietServices::Parts {
    QuietDialogs dialogs;
    NoBrowser browser;
    NoSettings settings;
    FixedClock clock;
    FixedRandom random;
    NoOtherCopy instance;
    BenchEnvironment environment;
    NoJournal journal;
};

// m_parts has to be set before m_services, whose initialiser reads through it. A null journal
// selects the one that stores nothing.
QuietServices::QuietServices(ReadingJournal *journal)
    : m_parts(new Parts)
    , m_services{m_parts->dialogs, m_parts->browser,  m_parts->settings,    m_parts->clock,
                 m_parts->random,  m_parts->instance, m_parts->environment, journal ? *journal : m_parts->journal}
{}

QuietServices::~QuietServices()
{
    // Frees the quiet objects only; a journal passed in remains the caller's.
    delete m_parts;
}

// Builds the same reading for the same number, which must not be negative as it feeds an array
// index. For example, 2 gives program 3, created at 02:00 on 1 January 2020, with the birth date 3
// March 1952 and base number 3.
record::Reading sampleReading(int i)
{
    record::Reading r;
    r.key = QStringLiteral("bench-%1").arg(i);
    // The four programs in turn.
    r.program = 1 + i % 4;
    // Readings lie one hour apart. The product is taken in 64 bits so that a large number does not
    // overflow.
    r.created = QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(i) * 3600);
    r.name = QStringLiteral("Person %1").arg(i % 500);
    // Steps of three modulo 16 keep the words numbered 0 to 3 different within one reading.
    const auto word = [i](int n) { return QLatin1String(kWords[(i * 7 + n * 3) % 16]); };
    r.question =
        QStringLiteral("Will the %1 by the %2 bring news of the %3? (%4)").arg(word(0), word(1), word(2)).arg(i);
    // Every third reading, starting with number 0, has no notes.
    r.notes = i % 3 ? QStringLiteral("Thought about the %1 again.").arg(word(3)) : QString();
    if (r.program == reading::kIChingProgramId || r.program == tarot::kTarotProgramId) {
        reading::CastRecord{
            {7, 9, 8, 8, 6, 7}, {41, QStringLiteral("41 Sun Decrease")}, {42, QStringLiteral("42 I Increase")}}
            .writeTo(r);
        if (r.program == tarot::kTarotProgramId)
            tarot::setReadingCards(r, {{69, QStringLiteral("Page of Cups")}, {17, QStringLiteral("The Star")}});
    } else if (r.program == astrology::kAstrologyProgramId) {
        astrology::BirthRecord{1950 + i % 60, 1 + i % 12, 1 + i % 28, 1 + i % 9}.writeTo(r);
    } else {
        numerology::NamesRecord names{QStringLiteral("Anna"), QString(), QStringLiteral("Berg%1").arg(i), {}};
        for (int k = 0; k < 9; ++k)
            names.results << QStringLiteral("Result line %1 of reading %2 is Lucky").arg(k).arg(i);
        names.writeTo(r);
    }
    return r;
}

void registerProgramKinds()
{
    record::registerReadingKind(reading::ichingReadingKind());
    record::registerReadingKind(tarot::tarotReadingKind());
    record::registerReadingKind(astrology::astrologyReadingKind());
    record::registerReadingKind(numerology::numerologyReadingKind());
}

// Takes its list by value because it sorts it, then returns the median, the 95th percentile and
// the largest time.
Figures figures(std::vector<double> ms)
{
    // Has to come first: with no entries, size() - 1 would wrap round to a huge index.
    if (ms.empty())
        return {};
    std::sort(ms.begin(), ms.end());
    // Picks the nearest entry rather than averaging two. With 20 times, 0.5 gives index 10 and
    // 0.95 gives index 18; the largest is at 19.
    const auto at = [&ms](double q) {
        return ms.at(std::min(ms.size() - 1, static_cast<size_t>(q * double(ms.size() - 1) + 0.5)));
    };
    return {at(0.5), at(0.95), ms.back()};
}

double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    // Nanoseconds to milliseconds: 2,500,000 becomes 2.5.
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace hexaloom::bench
