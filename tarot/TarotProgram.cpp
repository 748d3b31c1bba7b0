/*
 * Describes the Tarot program and registers it with its window factories and the check of the card
 * table.
 */
#include "TarotProgram.h"

#include "Forms.h"
#include "frmIChingTarotDisplay.h"
#include "FrmIChingTarotMain.h"
#include "frmIChingTarotStart.h"
#include "TarotCorrelation.h"
#include "TarotRecord.h"

namespace hexaloom::tarot {

const ProgramDescriptor &tarotProgram()
{
    // Built on the first call and kept, so the returned reference stays valid and later calls give
    // the same object.
    static const ProgramDescriptor program = [] {
        ProgramDescriptor d;
        d.reading = tarotReadingKind();
        d.index = 3;
        d.place = 3;
        d.linkColour = QColor(0xFF, 0x00, 0x00);
        d.icon = QStringLiteral(":/icons/tarot.png");
        d.firstWindow = FrmIChingTarotMain::kName;
        // Lists the card viewer too, although registerTarotProgram gives it no factory.
        d.windows = {frmIChingTarotDisplay::kName, FrmIChingTarotMain::kName, frmIChingTarotStart::kName};
        return d;
    }();
    return program;
}

void registerTarotProgram(Forms &forms)
{
    forms.registerForm(frmIChingTarotStart::kName, [](Forms &f) { return new frmIChingTarotStart(f); });
    forms.registerForm(FrmIChingTarotMain::kName, [](Forms &f) { return new FrmIChingTarotMain(f); });
    forms.programs().add(tarotProgram());
    forms.hooks().addDataCheck(correlationReport);
}

} // namespace hexaloom::tarot
