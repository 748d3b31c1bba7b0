/*
 * Adds a small program to the suite: a window that keeps a typed word, and a descriptor that tells
 * the suite and the journal how to show it. Registration hands Forms a factory under the window's
 * name and adds the descriptor, whose firstWindow must be that same name. The window and the
 * descriptor share no object, but they agree on the program number and the field key "word".
 */
#include "SampleProgram.h"

#include "CommonMenus.h"
#include "ControlFactories.h"
#include "Forms.h"
#include "Reading.h"
#include "Services.h"
#include "Twips.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QUuid>

namespace hexaloom::sample {

frmSampleMain::frmSampleMain(Forms &forms)
    : ProgramWindow(forms, QStringLiteral("frmSampleMain"))
{
    setProgramWindowLook(QStringLiteral("TW Sample Program"));
    setClientSizeTwips(6000, 2400);
    // The menus' exit action runs the same handler as the Exit button, so both ways out unload
    // with the same cause.
    CommonMenus::addOneWindowMenus(menuBar(), forms, [this] { cmdExit_Click(); });

    makeLabel(client(), QStringLiteral("lblWord"), QStringLiteral("Word:"), 240, 300, 1200, 300);
    m_txtWord = new QLineEdit(client());
    m_txtWord->setObjectName(QStringLiteral("txtWord"));
    m_txtWord->setAccessibleName(QStringLiteral("Word"));
    placeTwips(m_txtWord, 1440, 240, 4200, 345);

    QPushButton *keep = makeButton(client(), QStringLiteral("cmdKeep"), QStringLiteral("&Keep"), 3120, 1560, 1200, 375);
    connect(keep, &QPushButton::clicked, this, &frmSampleMain::cmdKeep_Click);
    QPushButton *exit = makeButton(client(), QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 4440, 1560, 1200, 375);
    connect(exit, &QPushButton::clicked, this, &frmSampleMain::cmdExit_Click);
}

void frmSampleMain::Form_Load()
{
    placeTopCentre();
}

// Its reading is the word typed, kept in its own field.
void frmSampleMain::cmdKeep_Click()
{
    record::Reading reading;
    // A fresh key for each press, so keeping the same word twice makes two readings.
    reading.key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    reading.program = sampleProgram().id();
    reading.created = services().clock.now();
    reading.fields.insert(QStringLiteral("word"), m_txtWord->text());
    services().journal.save(reading);
}

void frmSampleMain::cmdExit_Click()
{
    unload(CloseCause::Exit);
}

const ProgramDescriptor &sampleProgram()
{
    // Built once, on the first call; later calls return a reference to the same object, which
    // lives until the program ends.
    static const ProgramDescriptor program = [] {
        ProgramDescriptor d;
        d.reading.program = 5;
        d.reading.caption = QStringLiteral("Sample Program");
        d.index = 5;
        d.place = 5;
        d.linkColour = QColor(0x80, 0xC0, 0xFF);
        d.icon = QStringLiteral(":/icons/sample.png");
        d.firstWindow = QStringLiteral("frmSampleMain");
        d.windows = {d.firstWindow};
        // Its readings as the journal lists, finds and shows them.
        const auto word = [](const record::Reading &r) { return r.fields.value(QStringLiteral("word")).toString(); };
        // The lambdas capture word by value because they outlive this building function. A kept
        // "quincunx" is summed up as "The word quincunx".
        d.reading.summary = [word](const record::Reading &r) { return QStringLiteral("The word ") + word(r); };
        d.reading.searchText = word;
        d.reading.fields = [word](const record::Reading &r) {
            return QList<std::pair<QString, QString>>{{QStringLiteral("Word"), word(r)}};
        };
        return d;
    }();
    return program;
}

void registerSampleProgram(Forms &forms)
{
    forms.registerForm(QStringLiteral("frmSampleMain"), [](Forms &f) { return new frmSampleMain(f); });
    forms.programs().add(sampleProgram());
}

} // namespace hexaloom::sample
