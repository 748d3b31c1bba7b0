#include "ReadingForms.h"

#include "FrmIChingSoftwareMain.h"
#include "Forms.h"
#include "frmIChingSoftwareStart.h"

void registerReadingForms(hexaloom::Forms &forms)
{
    forms.registerForm(QStringLiteral("frmIChingSoftwareStart"),
                       [](hexaloom::Forms &f) { return new frmIChingSoftwareStart(f); });
    forms.registerForm(QStringLiteral("FrmIChingSoftwareMain"),
                       [](hexaloom::Forms &f) { return new FrmIChingSoftwareMain(f); });
}
