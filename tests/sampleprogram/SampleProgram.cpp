#include "SampleProgram.h"

#include "CommonMenus.h"
#include "Controls.h"
#include "Forms.h"
#include "Twips.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace hexaloom::sample {

frmSampleMain::frmSampleMain(Forms &forms)
    : ProgramWindow(forms, QStringLiteral("frmSampleMain"))
{
    setProgramWindowLook(QStringLiteral("TW Sample Program"));
    setClientSizeTwips(6000, 2400);
    CommonMenus::addOneWindowMenus(menuBar(), forms, [this] { cmdExit_Click(); });

    makeLabel(client(), QStringLiteral("lblWord"), QStringLiteral("Word:"), 240, 300, 1200, 300);
    m_txtWord = new QLineEdit(client());
    m_txtWord->setObjectName(QStringLiteral("txtWord"));
    m_txtWord->setAccessibleName(QStringLiteral("Word"));
    placeTwips(m_txtWord, 1440, 240, 4200, 345);

    QPushButton *exit = makeButton(client(), QStringLiteral("cmdExit"), QStringLiteral("E&xit"), 4440, 1560, 1200, 375);
    connect(exit, &QPushButton::clicked, this, &frmSampleMain::cmdExit_Click);
}

void frmSampleMain::Form_Load()
{
    placeTopCentre();
}

void frmSampleMain::cmdExit_Click()
{
    unload(CloseCause::Exit);
}

const ProgramDescriptor &sampleProgram()
{
    static const ProgramDescriptor program = [] {
        ProgramDescriptor d;
        d.id = 5;
        d.caption = QStringLiteral("Sample Program");
        d.index = 4;
        d.place = 4;
        d.linkColour = QColor(0x80, 0xC0, 0xFF);
        d.icon = QStringLiteral(":/icons/sample.png");
        d.firstWindow = QStringLiteral("frmSampleMain");
        d.windows = {d.firstWindow};
        return d;
    }();
    return program;
}

void registerSampleForms(Forms &forms)
{
    forms.registerForm(QStringLiteral("frmSampleMain"), [](Forms &f) { return new frmSampleMain(f); });
    forms.programs().add(sampleProgram());
}

} // namespace hexaloom::sample
