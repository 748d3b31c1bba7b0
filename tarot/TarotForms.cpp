#include "TarotForms.h"

#include "Forms.h"
#include "FrmIChingTarotMain.h"
#include "frmIChingTarotStart.h"
#include "TarotCorrelation.h"

namespace hexaloom::tarot {

void registerTarotForms(Forms &forms)
{
    forms.registerForm(QStringLiteral("frmIChingTarotStart"), [](Forms &f) { return new frmIChingTarotStart(f); });
    forms.registerForm(QStringLiteral("FrmIChingTarotMain"), [](Forms &f) { return new FrmIChingTarotMain(f); });
    forms.addDataCheck(correlationReport);
}

} // namespace hexaloom::tarot
