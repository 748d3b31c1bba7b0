#pragma once

#include "Forms.h"
#include "JournalService.h"
#include "Services.h"

#include <functional>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

namespace hexaloom::test {

// A message box as a window asked for it.
struct MessageBoxRecord {
    QString text;
    MsgIcon icon;
    MsgButtons buttons;
    QString title;
    MsgAnswer defaultAnswer; // what Enter gives: Ok for a box with only Ok
};

// Records every box and answers from a script; an unscripted box fails the test.
class FakeDialogs : public Dialogs {
public:
    MsgAnswer message(const QString &text, MsgIcon icon, MsgButtons buttons, const QString &title,
                      MsgAnswer defaultAnswer) override;
    std::optional<QString> openFile(const QString &title, const QString &filter, const QString &defaultExtension,
                                    int flags) override;
    int execModal(QDialog &dialog) override;
    std::optional<QString> saveFile(const QString &title, const QString &filter, const QString &defaultExtension,
                                    const QString &suggestedName) override;
    PrintResult print(const PrintJob &job) override;

    // Queues the answers of the next boxes, in order.
    void answer(MsgAnswer answer, int times = 1);
    // Queues the result of the next file dialog, open or save (nullopt: cancelled).
    void chooseFile(std::optional<QString> path) { fileScript.append(path); }

    QList<MessageBoxRecord> boxes;
    QList<MsgAnswer> script;
    QStringList fileDialogs; // "title|filter|extension|flags" of each open dialog shown,
                             // "title|filter|extension|suggested name" of each save dialog
    QList<std::optional<QString>> fileScript;
    QStringList modals; // objectName of each modal window run
    // Runs while a modal window is "open"; the default leaves it at once.
    std::function<int(QDialog &)> onModal;
    // Each job sent to the print dialog: its title, its number of parts and the
    // plain text of its parts, one after another (of a job of more than
    // kPrintedPartsKept parts, the first and the last).
    static constexpr int kPrintedPartsKept = 100;
    QStringList printTitles;
    QList<int> printedParts;
    QStringList printedTexts;
    // Runs in place of the print dialog; the default prints nowhere and says it printed.
    std::function<PrintResult(const PrintJob &)> onPrint;
};

class FakeBrowser : public Browser {
public:
    bool open(const QString &address) override
    {
        opened.append(address);
        return !failing;
    }
    QStringList opened;
    bool failing = false; // the desktop cannot open any address
};

class FakeSettingsStore : public SettingsStore {
public:
    QString value(const QString &app, const QString &section, const QString &key) const override
    {
        return values.value(app + QLatin1Char('/') + section + QLatin1Char('/') + key);
    }
    void setValue(const QString &app, const QString &section, const QString &key, const QString &value) override
    {
        ++writes;
        if (!failWrites)
            values.insert(app + QLatin1Char('/') + section + QLatin1Char('/') + key, value);
    }
    QMap<QString, QString> values;
    int writes = 0;
    bool failWrites = false;
};

class FakeClock : public Clock {
public:
    QDate today() const override { return date; }
    QDateTime now() const override { return moment; }
    QDate date{2026, 12, 16};
    QDateTime moment{QDate(2026, 12, 16), QTime(15, 30), Qt::UTC};
};

// Gives scripted draws; a draw nobody scripted fails the test.
class FakeRandom : public Random {
public:
    void reseed() override { ++reseeds; }
    float next() override;
    // Draws for one toss: heads is 0.75, tails 0.25.
    void queueCoins(bool heads0, bool heads1, bool heads2);
    // Draws that cast the given line value (6, 7, 8 or 9).
    void queueLine(int value);
    // Draws for one line of the yarrow stalks that leave these counts: 5 or 9
    // from the first division (a draw below 0.75 or above it), then 4 or 8 from
    // each of the two others (below 0.5 or above it).
    void queueStalks(int first, int second, int third);
    QList<float> draws;
    int reseeds = 0;
};

class FakeInstanceGuard : public InstanceGuard {
public:
    bool anotherRunning() override { return another; }
    bool another = false;
};

class FakeEnvironment : public Environment {
public:
    QString programFolder() const override { return folder; }
    int screenWidthTwips() const override { return screenWidth; }
    void endProcess(int code) override
    {
        ++ends;
        exitCode = code;
    }
    QString folder;
    int screenWidth = 1280 * 15;
    int ends = 0;
    int exitCode = -1;
};

// One of each fake, a window registry on them, and a program folder of its own.
struct FakeSuite {
    FakeSuite();
    ~FakeSuite();
    // Creates pics/ with the four coin face files in the program folder.
    void makePics();

    FakeDialogs dialogs;
    FakeBrowser browser;
    FakeSettingsStore settings;
    FakeClock clock;
    FakeRandom random;
    FakeInstanceGuard instance;
    FakeEnvironment environment;
    QTemporaryDir folder;
    // A real journal on a file of the temporary folder.
    JournalService journal;
    Services services;
    Forms *forms = nullptr;
};

} // namespace hexaloom::test
