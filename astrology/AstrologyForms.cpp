#include "AstrologyForms.h"

#include "Forms.h"
#include "frmIChingAstrologyMain.h"

void registerAstrologyForms(hexaloom::Forms &forms)
{
    forms.registerForm(QStringLiteral("frmIChingAstrologyMain"),
                       [](hexaloom::Forms &f) { return new frmIChingAstrologyMain(f); });
}
