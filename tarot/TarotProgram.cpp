#include "TarotProgram.h"

#include "Forms.h"
#include "FrmIChingTarotMain.h"
#include "frmIChingTarotStart.h"
#include "TarotCorrelation.h"
#include "TarotRecord.h"

namespace hexaloom::tarot {

const ProgramDescriptor &tarotProgram()
{
    static const ProgramDescriptor program = [] {
        ProgramDescriptor d;
        d.reading = tarotReadingKind();
        d.index = 3;
        d.place = 3;
        d.linkColour = QColor(0xFF, 0x00, 0x00);
        d.icon = QStringLiteral(":/icons/tarot.png");
        d.firstWindow = QStringLiteral("FrmIChingTarotMain");
        d.windows = {QStringLiteral("frmIChingTarotDisplay"), QStringLiteral("FrmIChingTarotMain"),
                     QStringLiteral("frmIChingTarotStart")};
        return d;
    }();
    return program;
}

void registerTarotProgram(Forms &forms)
{
    forms.registerForm(QStringLiteral("frmIChingTarotStart"), [](Forms &f) { return new frmIChingTarotStart(f); });
    forms.registerForm(QStringLiteral("FrmIChingTarotMain"), [](Forms &f) { return new FrmIChingTarotMain(f); });
    forms.programs().add(tarotProgram());
    forms.addDataCheck(correlationReport);
}

} // namespace hexaloom::tarot
