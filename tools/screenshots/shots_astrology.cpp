// The astrology window: its input page and two pages of the 1980 chart.
#include "AstrologyProgram.h"
#include "FakeServices.h"
#include "frmIChingAstrologyMain.h"
#include "Shots.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

using namespace hexaloom::astrology;

static hexaloom::shots::Registrar astrologyShots("astrology", [](const QString &folder) {
    hexaloom::test::FakeSuite suite;
    registerAstrologyProgram(*suite.forms);
    auto *window = suite.forms->load<frmIChingAstrologyMain>(QStringLiteral("frmIChingAstrologyMain"));
    if (!window)
        return;
    hexaloom::shots::save(window, folder, QStringLiteral("astrology-input.png"));

    window->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Ann Lee"));
    window->findChild<QComboBox *>(QStringLiteral("cboMonth"))->setCurrentText(QStringLiteral("June"));
    window->findChild<QComboBox *>(QStringLiteral("cboDate"))->setCurrentText(QStringLiteral("30"));
    window->findChild<QComboBox *>(QStringLiteral("cboYear"))->setCurrentText(QStringLiteral("1980"));
    window->findChild<QAbstractButton *>(QStringLiteral("cmdProceed"))->click();
    hexaloom::shots::save(window, folder, QStringLiteral("astrology-chart.png"));

    auto *next = window->findChild<QAbstractButton *>(QStringLiteral("cmdNext"));
    next->click();
    next->click();
    hexaloom::shots::save(window, folder, QStringLiteral("astrology-chart-lake.png"));
});
