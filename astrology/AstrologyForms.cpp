/*
 * Ties the window's registered name to a factory that makes a new window at each call.
 */
#include "AstrologyForms.h"

#include "Forms.h"
#include "frmIChingAstrologyMain.h"

namespace hexaloom::astrology {

void registerAstrologyForms(Forms &forms)
{
    forms.registerForm(QStringLiteral("frmIChingAstrologyMain"),
                       [](Forms &f) { return new frmIChingAstrologyMain(f); });
}

} // namespace hexaloom::astrology
