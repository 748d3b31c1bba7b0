#include "Startup.h"

#include "Forms.h"
#include "frmMDI.h"
#include "frmNagScreen2.h"
#include "modHelp.h"
#include "Services.h"

namespace hexaloom::inline shell {

void registerShellForms(Forms &forms)
{
    forms.registerForm(frmMDI::kName, [](Forms &f) { return new frmMDI(f); });
    forms.registerForm(frmNagScreen2::kName, [](Forms &f) { return new frmNagScreen2(f); });
}

bool startUp(Forms &forms)
{
    Services &services = forms.services();
    if (services.instance.anotherRunning()) {
        services.dialogs.message(QStringLiteral("Application is already running"), MsgIcon::Information, MsgButtons::Ok,
                                 kAppTitle);
        modHelp::EndProgram(forms);
        return false;
    }
    modHelp::RemindUpdate(services);
    Form *main = forms.load(frmMDI::kName);
    if (!main)
        return false;
    main->showMaximized();
    // A program's data that is damaged or was edited is told once, here.
    for (const std::function<QString()> &check : forms.hooks().dataChecks()) {
        const QString problem = check();
        if (!problem.isEmpty())
            services.dialogs.message(problem, MsgIcon::Critical);
    }
    return true;
}

} // namespace hexaloom::inline shell
