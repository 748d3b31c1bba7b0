#include "ReadingForms.h"

#include "Forms.h"
#include "FrmIChingSoftwareMain.h"
#include "frmIChingSoftwareStart.h"

namespace hexaloom::reading {

void registerReadingForms(Forms &forms)
{
    forms.registerForm(QStringLiteral("frmIChingSoftwareStart"),
                       [](Forms &f) { return new frmIChingSoftwareStart(f); });
    forms.registerForm(QStringLiteral("FrmIChingSoftwareMain"), [](Forms &f) { return new FrmIChingSoftwareMain(f); });
}

} // namespace hexaloom::reading
