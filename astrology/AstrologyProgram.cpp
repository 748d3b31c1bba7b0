/*
 * Describes the astrology program to the suite, and enters that description and a factory for its
 * window in the given registry.
 */
#include "AstrologyProgram.h"

#include "AstrologyRecord.h"
#include "Forms.h"
#include "frmIChingAstrologyMain.h"

namespace hexaloom::astrology {

const ProgramDescriptor &astrologyProgram()
{
    // Filled once, on the first call; later calls return the same object, so the reference stays
    // valid.
    static const ProgramDescriptor program = [] {
        ProgramDescriptor d;
        d.reading = astrologyReadingKind();
        d.index = 0;
        d.place = 1;
        d.linkColour = QColor(0xFF, 0xFF, 0x00);
        d.icon = QStringLiteral(":/icons/astrology.png");
        d.firstWindow = frmIChingAstrologyMain::kName;
        d.windows = {frmIChingAstrologyMain::kName};
        return d;
    }();
    return program;
}

void registerAstrologyProgram(Forms &forms)
{
    forms.registerForm(frmIChingAstrologyMain::kName, [](Forms &f) { return new frmIChingAstrologyMain(f); });
    forms.programs().add(astrologyProgram());
}

} // namespace hexaloom::astrology
