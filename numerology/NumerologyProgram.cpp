/*
 * Describes the numerology program and adds it to the suite: the window's factory is registered
 * under the same name that the descriptor gives as its first window.
 */
#include "NumerologyProgram.h"

#include "Forms.h"
#include "frmIChingNumerologyMain.h"
#include "NumerologyRecord.h"

namespace hexaloom::numerology {

const ProgramDescriptor &numerologyProgram()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // until the program exits.
    static const ProgramDescriptor program = [] {
        ProgramDescriptor d;
        d.reading = numerologyReadingKind();
        d.index = 1;
        d.place = 2;
        d.linkColour = QColor(0xFF, 0x00, 0xFF);
        d.icon = QStringLiteral(":/icons/numerology.png");
        d.firstWindow = frmIChingNumerologyMain::kName;
        d.windows = {frmIChingNumerologyMain::kName};
        return d;
    }();
    return program;
}

void registerNumerologyProgram(Forms &forms)
{
    forms.registerForm(frmIChingNumerologyMain::kName, [](Forms &f) { return new frmIChingNumerologyMain(f); });
    forms.programs().add(numerologyProgram());
}

} // namespace hexaloom::numerology
