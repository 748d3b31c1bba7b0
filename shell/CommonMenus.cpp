#include "CommonMenus.h"

#include "Controls.h"
#include "Fonts.h"
#include "Forms.h"
#include "Twips.h"
#include "modHelp.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>

namespace hexaloom::CommonMenus {

QMenu *addFileMenu(QMenuBar *bar)
{
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    file->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    return file;
}

QAction *addEntry(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

namespace {
void addSeparator(QMenu *menu, const QString &name)
{
    menu->addSeparator()->setObjectName(name);
}
} // namespace

QMenu *addHelpMenu(QMenuBar *bar, Forms &forms, const QString &updateCaption)
{
    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    help->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    Forms *f = &forms;
    QObject::connect(addEntry(help, QStringLiteral("mnuOnline"), QStringLiteral("&Online Help")),
                     &QAction::triggered, help,
                     [f] { modHelp::OpenWebPage(f->services(), modHelp::Page::OnlineHelpPage); });
    QObject::connect(addEntry(help, QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online")),
                     &QAction::triggered, help,
                     [f] { modHelp::OpenWebPage(f->services(), modHelp::Page::HomePage); });
    addSeparator(help, QStringLiteral("mnuSep1"));
    QObject::connect(addEntry(help, QStringLiteral("mnuUpdate"), updateCaption),
                     &QAction::triggered, help,
                     [f] { modHelp::OpenWebPage(f->services(), modHelp::Page::DownloadPage); });
    addSeparator(help, QStringLiteral("mnuSep2"));
    QObject::connect(addEntry(help, QStringLiteral("mnuAbout"), QStringLiteral("&About Software")),
                     &QAction::triggered, help, [f] { modHelp::ShowAbout(*f); });
    return help;
}

QAction *addMakeMoney(QMenuBar *bar, Forms &forms, const QString &objectName)
{
    QAction *item = bar->addAction(QStringLiteral("Make Money &Online"));
    item->setObjectName(objectName);
    // Nothing ever enables it, so it is not shown at all.
    item->setEnabled(false);
    item->setVisible(false);
    Forms *f = &forms;
    QObject::connect(item, &QAction::triggered, bar,
                     [f] { modHelp::OpenWebPage(f->services(), modHelp::Page::FullBrandPage); });
    return item;
}

Label *addForumBanner(QWidget *parent, Forms &forms, const QString &objectName, bool clickable,
                      bool discussionBoard)
{
    auto *label = new Label(parent);
    label->setObjectName(objectName);
    label->setText(discussionBoard ? modHelp::discussionBoardBannerCaption(forms.services())
                                   : modHelp::forumBannerCaption(forms.services()));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(verdana(9.75, true, true));
    label->setShrinkToFit(true);
    label->setHandPointer();
    if (clickable) {
        Forms *f = &forms;
        QObject::connect(label, &Label::clicked, label,
                         [f] { modHelp::OpenWebPage(f->services(), modHelp::Page::HomePage); });
    }
    return label;
}

QWidget *addBrandFrame(QWidget *parent, Forms &forms, int left, int top, int width, int height)
{
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(QStringLiteral("fraFullBrand"));
    frame->setFlat(true);
    placeTwips(frame, left, top, width, height);
    Forms *f = &forms;

    auto *fullBrand = new Label(frame);
    fullBrand->setObjectName(QStringLiteral("lblFullBrand"));
    fullBrand->setCaption(modHelp::fullBrandCaption());
    fullBrand->setWordWrap(true);
    fullBrand->setFont(verdana(8.25, true, true));
    fullBrand->setShrinkToFit(true);
    fullBrand->setHandPointer();
    QObject::connect(fullBrand, &Label::clicked, fullBrand,
                     [f] { modHelp::OpenWebPage(f->services(), modHelp::Page::FullBrandPage); });

    auto *coBrand = new Label(frame);
    coBrand->setObjectName(QStringLiteral("lblCobrand"));
    coBrand->setCaption(modHelp::coBrandCaption());
    coBrand->setWordWrap(true);
    coBrand->setFont(verdana(8.25, false, true));
    coBrand->setShrinkToFit(true);
    coBrand->setHandPointer();
    QObject::connect(coBrand, &Label::clicked, coBrand,
                     [f] { modHelp::OpenWebPage(f->services(), modHelp::Page::CoBrandPage); });

    // Two columns, full branding on the left, co-branding on the right.
    const int half = width / 2;
    placeTwips(fullBrand, 120, 60, half - 180, height - 120);
    placeTwips(coBrand, half + 60, 60, width - half - 180, height - 120);
    return frame;
}

} // namespace hexaloom::CommonMenus
