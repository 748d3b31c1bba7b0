#include "ReadingProgram.h"

#include "CastRecord.h"
#include "Forms.h"
#include "FrmIChingSoftwareMain.h"
#include "frmIChingSoftwareStart.h"

namespace hexaloom::reading {

const ProgramDescriptor &readingProgram()
{
    static const ProgramDescriptor program = [] {
        ProgramDescriptor d;
        d.reading = ichingReadingKind();
        d.index = 2;
        d.place = 0;
        d.linkColour = QColor(0x00, 0xFF, 0x00);
        d.icon = QStringLiteral(":/icons/reading.png");
        d.firstWindow = QStringLiteral("FrmIChingSoftwareMain");
        d.windows = {QStringLiteral("FrmIChingSoftwareMain"), QStringLiteral("frmIChingSoftwareStart")};
        return d;
    }();
    return program;
}

void registerReadingProgram(Forms &forms)
{
    forms.registerForm(QStringLiteral("frmIChingSoftwareStart"),
                       [](Forms &f) { return new frmIChingSoftwareStart(f); });
    forms.registerForm(QStringLiteral("FrmIChingSoftwareMain"), [](Forms &f) { return new FrmIChingSoftwareMain(f); });
    forms.programs().add(readingProgram());
}

} // namespace hexaloom::reading
