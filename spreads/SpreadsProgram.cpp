/*
 * Describes the Tarot Spreads program to the suite and registers its window, its descriptor and a
 * start-up check of its data. The descriptor is built once and shared by reference.
 */
#include "SpreadsProgram.h"

#include "Forms.h"
#include "frmTarotSpreads.h"
#include "SpreadData.h"
#include "SpreadRecord.h"

namespace hexaloom::spreads {

namespace {

// What start-up says when the spreads built into the program cannot be read.
QString spreadsReport()
{
    // These ids have to match data/spreads.txt. parseSpreads drops a spread it can't read without
    // a word, so a missing id here is how that shows.
    for (const char *id : {"one", "three", "horseshoe", "celtic"}) {
        if (!spreadById(QString::fromLatin1(id)))
            return QStringLiteral("The spreads of TW Tarot Spreads are damaged.\rPlease Reinstall Software.");
    }
    return QString();
}

} // namespace

const ProgramDescriptor &spreadsProgram()
{
    static const ProgramDescriptor program = [] {
        ProgramDescriptor d;
        d.reading = spreadsReadingKind();
        d.index = 4;
        d.place = 4;
        d.linkColour = QColor(0xFF, 0xC0, 0x40);
        d.icon = QStringLiteral(":/icons/spreads.png");
        d.firstWindow = frmTarotSpreads::kName;
        d.windows = {frmTarotSpreads::kName};
        return d;
    }();
    return program;
}

void registerSpreadsProgram(Forms &forms)
{
    forms.registerForm(frmTarotSpreads::kName, [](Forms &f) { return new frmTarotSpreads(f); });
    forms.programs().add(spreadsProgram());
    // The function itself is handed over; it answers with an empty string when all four spreads
    // are found.
    forms.hooks().addDataCheck(spreadsReport);
}

} // namespace hexaloom::spreads
