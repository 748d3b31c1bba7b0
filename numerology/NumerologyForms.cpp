/*
 * Links the window's registered name to a factory that builds a fresh window for the Forms passed
 * in.
 */
#include "NumerologyForms.h"

#include "Forms.h"
#include "frmIChingNumerologyMain.h"

namespace hexaloom::numerology {

void registerNumerologyForms(Forms &forms)
{
    forms.registerForm(QStringLiteral("frmIChingNumerologyMain"),
                       [](Forms &f) { return new frmIChingNumerologyMain(f); });
}

} // namespace hexaloom::numerology
