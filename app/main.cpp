#include "Forms.h"
#include "QtServices.h"
#include "FirstPaintProbe.h"
#include "Icons.h"
#include "Startup.h"

#include <QApplication>

// Each program registers its windows here.
// (program registration headers)
#include "ReadingForms.h"
#include "AstrologyForms.h"
#include "NumerologyForms.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TWFreeHexaloom"));
    QApplication::setOrganizationName(QStringLiteral("TW Hexaloom"));
    QApplication::setWindowIcon(hexaloom::suiteIcon());

    hexaloom::RealServices real;
    hexaloom::Services services = real.services();
    hexaloom::Forms forms(services);

    hexaloom::registerShellForms(forms);
    // (program registrations)
    registerReadingForms(forms);
    registerAstrologyForms(forms);
    registerNumerologyForms(forms);

    if (!hexaloom::startUp(forms))
        return 0;
    if (const QByteArray benchStart = qgetenv("HEXALOOM_BENCH_T0"); !benchStart.isEmpty()) {
        if (QWidget *main = forms.find(QStringLiteral("frmMDI")))
            hexaloom::reportFirstPaint(main, benchStart.toLongLong());
    }
    return app.exec();
}
