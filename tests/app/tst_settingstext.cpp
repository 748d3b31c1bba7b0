// Texts that come from the settings file (page addresses) or from data files
// are shown as the text they are in every window: a label, a tooltip or a
// message box never reads them as markup.
#include "FakeServices.h"
#include "frmIChingAstrologyMain.h"
#include "frmNagScreen2.h"

#include "frmMDI.h"
#include "modHelp.h"
#include "QtDialogs.h"
#include "Suite.h"
#include "TestHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

// A page address as a hostile settings file may hold it: markup and a picture
// from the disk, and long enough that the About window shortens its link.
const QString kHostile =
    QStringLiteral("https://x.example/<b>B</b><img src=\"/etc/hexaloom-probe.png\">/") + QString(120, QLatin1Char('a'));

// What a tooltip shows: the toolkit reads one that looks like markup as markup.
QString shownTooltip(const QString &tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// Every label and tooltip of the windows open now; one line per fault.
QStringList faults(const QString &state)
{
    QStringList found;
    for (QWidget *widget : QApplication::allWidgets()) {
        const QString where =
            state + QStringLiteral(": ") + widget->window()->objectName() + QLatin1Char('/') + widget->objectName();
        if (auto *label = qobject_cast<QLabel *>(widget);
            label && !label->text().isEmpty() && label->textFormat() != Qt::PlainText) {
            found << where + QStringLiteral(" is not plain text: ") + label->text().left(60);
        }
        // A tip that shows the address shows its markup as text.
        const QString tip = widget->toolTip();
        if (tip.contains(QStringLiteral("x.example")) && !shownTooltip(tip).contains(QStringLiteral("<b>B</b><img")))
            found << where + QStringLiteral(" tooltip reads as markup: ") + tip.left(60);
    }
    return found;
}

} // namespace

class TestSettingsText : public QObject {
    Q_OBJECT

private slots:
    void everyWindowShowsSettingsAsText()
    {
        FakeSuite fakes;
        fakes.makePics();
        for (modHelp::Page page : {modHelp::Page::HomePage, modHelp::Page::OnlineHelpPage,
                                   modHelp::Page::SoftwareCataloguePage, modHelp::Page::SuiteSitePage}) {
            fakes.settings.values.insert(modHelp::kSettingsApp + QLatin1Char('/') + modHelp::kPagesSection +
                                             QLatin1Char('/') + modHelp::pageKey(page),
                                         kHostile);
        }
        registerSuiteForms(*fakes.forms);
        QStringList found;
        QString aboutLink;
        QString aboutTip;
        fakes.dialogs.onModal = [&](QDialog &dialog) {
            found << faults(dialog.objectName());
            if (auto *link = dialog.findChild<QLabel *>(QStringLiteral("lblHomePage"))) {
                aboutLink = link->text();
                aboutTip = shownTooltip(link->toolTip());
            }
            return int(QDialog::Rejected);
        };

        auto *main = fakes.forms->load<frmMDI>(frmMDI::kName);
        QVERIFY(main);
        main->showMaximized();
        found << faults(QStringLiteral("chooser"));
        // The banner shows the address as it is written.
        QVERIFY(main->findChild<QLabel *>(QStringLiteral("lblTallowinBanner"))
                    ->text()
                    .contains(modHelp::withoutScheme(kHostile)));

        CHOOSE(main, QStringLiteral("mnuAbout"));
        QCOMPARE(aboutTip, QStringLiteral("Click here to visit ") + kHostile);
        QVERIFY2(aboutLink != aboutTip, "the link is long enough to be shortened");

        for (int program = 0; program < 4; ++program) {
            PRESS(main, QStringLiteral("cmdSelectOption_%1").arg(program));
            found << faults(QStringLiteral("program %1").arg(program));
        }
        // The astrology window's result page, with its chart and the texts from its data files.
        PRESS(main, QStringLiteral("cmdSelectOption_0"));
        auto *astrology = fakes.forms->find(astrology::frmIChingAstrologyMain::kName);
        QVERIFY(astrology);
        QTest::keyClicks(astrology->control(QStringLiteral("txtName")), QStringLiteral("Ann"));
        PRESS(astrology, QStringLiteral("cmdProceed"));
        found << faults(QStringLiteral("astrology result"));

        // The farewell window, with its support message naming the forum.
        fakes.random.draws.append(0.0f);
        PRESS(main, QStringLiteral("cmdMdiExit"));
        QVERIFY(fakes.forms->isLoaded(frmNagScreen2::kName));
        found << faults(QStringLiteral("farewell"));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void messageBoxesShowTextNotMarkup()
    {
        QMessageBox box;
        QtDialogs::prepare(box, QStringLiteral("<b>Ann</b>\r<img src=x>"), MsgIcon::Information, MsgButtons::Ok,
                           kAppTitle);
        QCOMPARE(box.textFormat(), Qt::PlainText);
        QCOMPARE(box.text(), QStringLiteral("<b>Ann</b>\n<img src=x>"));
    }
};

QTEST_MAIN(TestSettingsText)
#include "tst_settingstext.moc"
