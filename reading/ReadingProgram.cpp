/*
 * Describes the I Ching program and makes it known to Forms: first the builders of its two
 * windows, then the descriptor that refers to those windows by the same names.
 */
#include "ReadingProgram.h"

#include "CastRecord.h"
#include "Forms.h"
#include "FrmIChingSoftwareMain.h"
#include "frmIChingSoftwareStart.h"

namespace hexaloom::reading {

const ProgramDescriptor &readingProgram()
{
    // Filled on the first call and constant afterwards, so the returned reference stays valid
    // until the program ends.
    static const ProgramDescriptor program = [] {
        ProgramDescriptor d;
        d.reading = ichingReadingKind();
        d.index = 2;
        d.place = 0;
        d.linkColour = QColor(0x00, 0xFF, 0x00);
        d.icon = QStringLiteral(":/icons/reading.png");
        d.firstWindow = FrmIChingSoftwareMain::kName;
        d.windows = {FrmIChingSoftwareMain::kName, frmIChingSoftwareStart::kName};
        return d;
    }();
    return program;
}

void registerReadingProgram(Forms &forms)
{
    forms.registerForm(frmIChingSoftwareStart::kName, [](Forms &f) { return new frmIChingSoftwareStart(f); });
    forms.registerForm(FrmIChingSoftwareMain::kName, [](Forms &f) { return new FrmIChingSoftwareMain(f); });
    forms.programs().add(readingProgram());
}

} // namespace hexaloom::reading
