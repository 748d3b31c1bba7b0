// The numerology window: the input page with three names and their reading.
#include "FakeServices.h"
#include "frmIChingNumerologyMain.h"
#include "NumerologyProgram.h"
#include "Shots.h"

#include <QAbstractButton>
#include <QLineEdit>

using namespace hexaloom::numerology;

// Drives one numerology window through two sets of names and saves three pictures of it: the
// filled-in input, the reading that follows, and a second reading with a middle name. The same
// window serves all three, so the order counts: names first, then cmdNext, then the picture, with
// cmdBack before the next names go in.
static hexaloom::shots::Registrar numerologyShots("numerology", [](const QString &folder) {
    hexaloom::test::FakeSuite suite;
    registerNumerologyProgram(*suite.forms);
    auto *window = suite.forms->load<frmIChingNumerologyMain>(QStringLiteral("frmIChingNumerologyMain"));
    if (!window)
        return;
    window->findChild<QLineEdit *>(QStringLiteral("txtNameFirst"))->setText(QStringLiteral("Mary"));
    window->findChild<QLineEdit *>(QStringLiteral("txtNameLast"))->setText(QStringLiteral("Smith"));
    hexaloom::shots::save(window, folder, QStringLiteral("numerology-input.png"));

    window->findChild<QAbstractButton *>(QStringLiteral("cmdNext"))->click();
    hexaloom::shots::save(window, folder, QStringLiteral("numerology-result.png"));

    // With a middle name only the first name gets suggestions.
    window->findChild<QAbstractButton *>(QStringLiteral("cmdBack"))->click();
    // All three names are set here, so nothing of Mary Smith can carry over from the first pass
    // through this window.
    window->findChild<QLineEdit *>(QStringLiteral("txtNameFirst"))->setText(QStringLiteral("Anna"));
    window->findChild<QLineEdit *>(QStringLiteral("txtNameMiddle"))->setText(QStringLiteral("Grace"));
    window->findChild<QLineEdit *>(QStringLiteral("txtNameLast"))->setText(QStringLiteral("Whitfield"));
    window->findChild<QAbstractButton *>(QStringLiteral("cmdNext"))->click();
    hexaloom::shots::save(window, folder, QStringLiteral("numerology-result-middle.png"));
});
