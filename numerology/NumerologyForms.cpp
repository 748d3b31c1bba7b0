#include "NumerologyForms.h"

#include "Forms.h"
#include "frmIChingNumerologyMain.h"

void registerNumerologyForms(hexaloom::Forms &forms)
{
    forms.registerForm(QStringLiteral("frmIChingNumerologyMain"),
                       [](hexaloom::Forms &f) { return new frmIChingNumerologyMain(f); });
}
