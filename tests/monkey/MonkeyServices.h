#pragma once

#include "FakeServices.h"

#include <functional>
#include <QStringList>
#include <random>

namespace hexaloom::test {

// Answers every message box and file dialog from the monkey's own random
// source, and records each one, so that no box ever waits and none fails the run.
class AnsweringDialogs : public Dialogs {
public:
    explicit AnsweringDialogs(std::mt19937 &random)
        : m_random(random)
    {}

    MsgAnswer message(const QString &text, MsgIcon icon, MsgButtons buttons, const QString &title,
                      MsgAnswer defaultAnswer) override;
    std::optional<QString> openFile(const QString &title, const QString &filter, const QString &defaultExtension,
                                    int flags) override;
    int execModal(QDialog &dialog) override;
    // Exports go into saveFolder, or are cancelled; a print of a few readings
    // goes into a PDF there now and then, any other is cancelled.
    std::optional<QString> saveFile(const QString &title, const QString &filter, const QString &defaultExtension,
                                    const QString &suggestedName) override;
    PrintResult print(const PrintJob &job) override;

    // Files the open-file dialog may answer with; an empty entry is Cancel.
    QStringList files;
    QString saveFolder;
    // Runs a few random actions in a modal window while it is "open".
    std::function<void(QDialog &)> inModal;

    int boxes = 0;
    int fileDialogs = 0;
    int modals = 0;
    int open = 0;        // boxes and modal windows not yet answered or closed
    QString last;        // what the last box or dialog was, for the trace
    QString saved;       // the file the last save dialog answered with
    int boxesAtSave = 0; // the boxes shown until then

private:
    std::mt19937 &m_random;
};

// Uniform draws from the monkey's seed, in the real source's form.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::mt19937 &random)
        : m_random(random)
    {}
    void reseed() override {}
    float next() override { return static_cast<float>(m_random() >> 8) * (1.0f / 16777216.0f); }

private:
    std::mt19937 &m_random;
};

// The services the suite runs on under the monkey: fakes that record, and
// dialogs that answer whatever comes.
struct MonkeyServices {
    explicit MonkeyServices(std::mt19937 &engine);

    AnsweringDialogs dialogs;
    FakeBrowser browser;
    FakeSettingsStore settings;
    FakeClock clock;
    SeededRandom random;
    FakeInstanceGuard instance;
    FakeEnvironment environment;
    QTemporaryDir folder;
    JournalService journal;
    Services services;
};

} // namespace hexaloom::test
