#include "ReadingStartWindow.h"

#include "CommonMenus.h"
#include "ControlFactories.h"
#include "Fonts.h"
#include "Forms.h"
#include "Icons.h"
#include "Label.h"
#include "modHelp.h"
#include "MultiLineTextBox.h"
#include "ReadingWindow.h"
#include "Services.h"
#include "TextBox.h"
#include "TextRules.h"
#include "Twips.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

namespace hexaloom::reading {

ReadingStartWindow::ReadingStartWindow(Forms &forms, const ReadingDesign &design)
    : ProgramWindow(forms, design.startWindow)
    , m_design(design)
{
    setProgramWindowLook(design.caption);
    buildMenus();
    buildControls();
    setClientSizeTwips(7380, 3615);
}

void ReadingStartWindow::buildMenus()
{
    CommonMenus::addReadingFileMenu(
        menuBar(), QStringLiteral("mnuNext"), QStringLiteral("&Next"), [this] { cmdProceed_Click(); },
        [this] { cmdExit_Click(); }, [this](QMenu *file) { CommonMenus::addJournalEntry(file, forms()); });

    CommonMenus::addHelpMenu(menuBar(), forms());
    CommonMenus::addMakeMoney(menuBar(), forms());
}

void ReadingStartWindow::buildControls()
{
    QWidget *area = client();

    // The banner is shown here but does not open the forum.
    QLabel *banner = CommonMenus::addForumBanner(area, forms(), QStringLiteral("Label14"), false);
    placeTwips(banner, 495, 90, 5520, 465);

    QLabel *nameLabel = makeLabel(area, QStringLiteral("Label1"), QStringLiteral("Name:"), 150, 570, 705, 240);
    m_txtName = new TextBox(area);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setAccessibleName(QStringLiteral("Name"));
    placeTwips(m_txtName, 1290, 570, 5055, 360);
    m_txtName->setKeyPress([this](int &keyAscii) { txtName_KeyPress(keyAscii); });
    nameLabel->setBuddy(m_txtName);

    QLabel *questionLabel =
        makeLabel(area, QStringLiteral("Label2"), QStringLiteral("Question:"), 150, 1020, 1050, 240);
    m_txtQuestion = new MultiLineTextBox(area);
    m_txtQuestion->setObjectName(QStringLiteral("txtQuestion"));
    m_txtQuestion->setAccessibleName(QStringLiteral("Question"));
    placeTwips(m_txtQuestion, 1290, 960, 5055, 1245);
    questionLabel->setBuddy(m_txtQuestion);

    QPushButton *exit = makeButton(area, QStringLiteral("cmdExit"), QStringLiteral("&Exit"), 3690, 2280, 1305, 405);
    connect(exit, &QPushButton::clicked, this, &ReadingStartWindow::cmdExit_Click);
    QPushButton *next = makeButton(area, QStringLiteral("cmdProceed"), QStringLiteral("&Next"), 5070, 2280, 1305, 405);
    connect(next, &QPushButton::clicked, this, &ReadingStartWindow::cmdProceed_Click);

    setTabOrder(m_txtName, m_txtQuestion);
    setTabOrder(m_txtQuestion, exit);
    setTabOrder(exit, next);

    // Three coins down the right-hand side, for decoration.
    const QPixmap coin = coinPixmap(kReadingCoinSize);
    const int tops[] = {37, 967, 1897};
    for (int i = 0; i < 3; ++i) {
        auto *picture = new QLabel(area);
        picture->setObjectName(QStringLiteral("Picture%1").arg(i + 1));
        picture->setPixmap(coin);
        placeTwips(picture, 6450, tops[i], 900, 900);
    }

    CommonMenus::addBrandFrame(area, forms(), 0, 2760, 7425, 855);
    m_txtName->setFocus();
}

void ReadingStartWindow::Form_Load()
{
    modHelp::RemindUpdate(services());
    placeTopCentre();

    // The coin faces of the reading window come from this folder.
    const QString pics = services().environment.programFolder() + QStringLiteral("/pics/");
    if (!QFileInfo(pics).isDir()) {
        services().dialogs.message(QStringLiteral("Files Needed To Run TW Free I Ching Software Are Missing\r"
                                                  "Please Reinstall Software."),
                                   MsgIcon::Information, MsgButtons::Ok, QStringLiteral("TW Free I Ching Software"));
        modHelp::EndProgram(forms());
        return;
    }
    m_txtName->setFocus();
}

void ReadingStartWindow::cmdProceed_Click()
{
    if (m_txtName->text().isEmpty()) {
        services().dialogs.message(QStringLiteral("Please Enter Your Name"), m_design.entryIcon);
        m_txtName->setFocus();
        return;
    }
    if (m_txtQuestion->text().isEmpty()) {
        services().dialogs.message(QStringLiteral("Please Enter Your Question"), m_design.entryIcon);
        m_txtQuestion->setFocus();
        return;
    }
    // Blanks only: a question may begin or end with a line break, which stays.
    userName = core::trimSpaces(m_txtName->text());
    userQuestion = core::trimSpaces(m_txtQuestion->text());
    QPointer<ReadingWindow> shown;
    if (auto *reading = forms().load<ReadingWindow>(m_design.readingWindow)) {
        reading->setReading(userName, userQuestion);
        forms().show(reading);
        shown = reading;
    }
    unload(CloseCause::Next);
    // The keyboard left with this window's boxes.
    if (shown)
        shown->takeKeyboard();
}

void ReadingStartWindow::cmdExit_Click()
{
    unload(CloseCause::Exit);
}

void ReadingStartWindow::txtName_KeyPress(int &keyAscii)
{
    filterNameKey(keyAscii, core::kReadingNameKeys, m_txtName, QStringLiteral("Please Enter Only Characters"),
                  MsgIcon::None);
}

} // namespace hexaloom::reading
