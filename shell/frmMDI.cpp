#include "frmMDI.h"

#include "CommonMenus.h"
#include "Controls.h"
#include "Fonts.h"
#include "Forms.h"
#include "Icons.h"
#include "modHelp.h"
#include "ProgramWindow.h"
#include "Services.h"
#include "Twips.h"
#include "Version.h"

#include <functional>
#include <QApplication>
#include <QGridLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace hexaloom {

namespace {

// A docked picture box: a coloured bar that reports clicks and mouse movement.
class PictureBox : public QWidget {
public:
    PictureBox(const QString &name, const QColor &background, QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(name);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, background);
        setPalette(pal);
        setAutoFillBackground(true);
    }
    std::function<void()> onClick;
    std::function<void()> onMouseMove;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        m_pressed = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const bool wasPressed = m_pressed;
        m_pressed = false;
        event->accept();
        if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
            onClick();
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        event->accept();
        if (onMouseMove)
            onMouseMove();
    }

private:
    bool m_pressed = false;
};

QPalette withColour(QPalette pal, QPalette::ColorRole role, const QColor &colour)
{
    pal.setColor(role, colour);
    return pal;
}

QPushButton *greyButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(true);
    button->setFont(verdana(8.25, true));
    button->setPalette(withColour(button->palette(), QPalette::Button, QColor(0xC0, 0xC0, 0xC0)));
    return button;
}

QLabel *iconBox(QWidget *parent, const QString &name, int program, int left)
{
    auto *icon = new QLabel(parent);
    icon->setObjectName(name);
    icon->setPixmap(programIcon(program, 32));
    icon->setAlignment(Qt::AlignCenter);
    placeTwips(icon, left, 180, 510, 510);
    return icon;
}

// The chooser labels: index, design position, colour, and whether a click opens a program.
struct CaptionDesign {
    int left, top, width, height;
    QRgb colour;
    bool link;
    const char *text;
};

const CaptionDesign kCaptions[7] = {
    {4095, 240, 3690, 270, 0x00FFFF, false, "Welcome to TW Hexaloom"},
    {1920, 840, 8055, 705, 0xFF0000, false,
     "Welcome to the world of Wisdom of the I Ching! Use this knowledge of the ancient Book of Wisdom of "
     "the Chinese for your own well being and happiness. Know more about how the I Ching relates to "
     "Astrology, Numerology & Tarot!"},
    {2783, 1920, 6315, 270, 0x00FFFF, false, "TW Hexaloom includes the following programs"},
    {4860, 3480, 2175, 270, 0xFFFF00, true, "IChing Astrology"},
    {4680, 4200, 2520, 270, 0xFF00FF, true, "IChing Numerology"},
    {4860, 2880, 2160, 270, 0x00FF00, true, "IChing Software"},
    {5115, 4800, 1665, 270, 0xFF0000, true, "IChing Tarot"},
};

} // namespace

frmMDI::frmMDI(Forms &forms, QWidget *parent)
    : Form(forms, QStringLiteral("frmMDI"), parent)
{
    setWindowTitle(kSuiteTitle); // the window icon is the application's
    buildMenus();

    // The bars fill the client area; the black is the MDI area's own background,
    // so the hosted program windows keep the standard palette.
    QWidget *area = client();
    auto *docks = new QVBoxLayout(area);
    docks->setContentsMargins(0, 0, 0, 0);
    docks->setSpacing(0);

    buildBanner(area);
    docks->addWidget(m_picture6);
    buildButtonBar(area);
    docks->addWidget(m_buttonContainer->parentWidget());

    // Between the button bar and the promotion bar: the client area that hosts the
    // program windows, with the chooser panel above it while no program is open.
    auto *middle = new QWidget(area);
    middle->setObjectName(QStringLiteral("clientArea"));
    auto *stack = new QGridLayout(middle);
    stack->setContentsMargins(0, 0, 0, 0);
    m_mdiArea = new QMdiArea(middle);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    m_mdiArea->setBackground(Qt::black);
    m_mdiArea->setFrameShape(QFrame::NoFrame);
    // A program window taller or wider than the space it has can be scrolled
    // into view, so every control stays reachable on a small screen.
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    stack->addWidget(m_mdiArea, 0, 0);
    buildChooser(middle);
    stack->addWidget(m_picMain, 0, 0);
    m_picMain->raise();
    docks->addWidget(middle, 1);

    buildCoBrand(area);
    docks->addWidget(m_coBrand);

    // The Tab key follows the buttons as they stand, left to right, then Exit;
    // the keyboard starts on the first program.
    setTabOrder(m_selectOption.at(Reading), m_selectOption.at(Astrology));
    setTabOrder(m_selectOption.at(Astrology), m_selectOption.at(Numerology));
    setTabOrder(m_selectOption.at(Numerology), m_selectOption.at(Tarot));
    setTabOrder(m_selectOption.at(Tarot), m_exit);
    m_selectOption.at(Reading)->setFocus();

    setClientSizeTwips(11880, 8190);
}

void frmMDI::buildMenus()
{
    QMenu *file = CommonMenus::addFileMenu(menuBar());
    CommonMenus::addJournalEntry(file, forms());
    file->addSeparator()->setObjectName(QStringLiteral("mnuSep"));
    QAction *exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &frmMDI::mnuExit_Click);
    CommonMenus::addHelpMenu(menuBar(), forms());
    CommonMenus::addMakeMoney(menuBar(), forms(), QStringLiteral("mkmoney"));
    m_ownMenus = menuBar()->actions();
}

void frmMDI::buildBanner(QWidget *client)
{
    auto *bar = new PictureBox(QStringLiteral("Picture6"), QColor(0xC0, 0xC0, 0xFF), client);
    bar->setFixedHeight(px(560));
    bar->setCursor(Qt::PointingHandCursor);
    bar->onClick = [this] { Picture6_Click(); };
    m_picture6 = bar;

    m_banner = CommonMenus::addForumBanner(bar, forms(), QStringLiteral("lblTallowinBanner"), false);
    m_banner->setPalette(withColour(m_banner->palette(), QPalette::WindowText, Qt::black));
    placeTwips(m_banner, 960, 0, 9480, 465);
    connect(m_banner, &Label::clicked, this, &frmMDI::lblTallowinBanner_Click);
}

void frmMDI::buildButtonBar(QWidget *client)
{
    // The system window colour, not the black of the client area behind it.
    auto *bar = new PictureBox(QStringLiteral("Picture1"), QApplication::palette().color(QPalette::Window), client);
    bar->setFixedHeight(px(900));

    m_buttonContainer = new QWidget(bar);
    m_buttonContainer->setObjectName(QStringLiteral("picButtonContainer"));
    placeTwips(m_buttonContainer, 473, 0, 10935, 800);

    iconBox(m_buttonContainer, QStringLiteral("Picture4"), 0, 120);
    iconBox(m_buttonContainer, QStringLiteral("Picture2"), 1, 2760);
    iconBox(m_buttonContainer, QStringLiteral("Picture3"), 2, 5400);
    iconBox(m_buttonContainer, QStringLiteral("Picture5"), 3, 8160);

    // Left edges by button index: 0 Astrology, 1 Numerology, 2 I Ching, 3 Tarot.
    static const int lefts[4] = {3360, 6000, 720, 8760};
    static const char *captions[4] = {"IChing Astrology", "IChing Numerology", "IChing Software", "IChing Tarot"};
    for (int index = 0; index < 4; ++index) {
        QPushButton *button = greyButton(m_buttonContainer, QStringLiteral("cmdSelectOption_%1").arg(index),
                                         QString::fromLatin1(captions[index]));
        placeTwips(button, lefts[index], 188, 1890, 495);
        connect(button, &QPushButton::clicked, this, [this, index] { cmdSelectOption_Click(index); });
        m_selectOption.append(button);
    }
}

void frmMDI::buildChooser(QWidget *middle)
{
    auto *panel = new PictureBox(QStringLiteral("picMain"), Qt::black, middle);
    panel->setMouseTracking(true);
    panel->onMouseMove = [this] { picMain_MouseMove(); };
    m_picMain = panel;

    for (int index = 0; index < 7; ++index) {
        const CaptionDesign &design = kCaptions[index];
        auto *label = new Label(panel);
        label->setObjectName(QStringLiteral("lblCaption_%1").arg(index));
        label->setText(QString::fromLatin1(design.text));
        label->setPalette(withColour(label->palette(), QPalette::WindowText, QColor::fromRgb(design.colour)));
        if (index == 1) {
            label->setFont(verdana(8.25, true));
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            placeTwips(label, design.left, design.top, design.width, design.height);
        } else {
            label->setFont(verdana(12, true));
            label->move(px(design.left), px(design.top));
            label->adjustSize(); // sized to its text
        }
        if (design.link)
            label->setHandPointer();
        connect(label, &Label::clicked, this, [this, index] { lblCaption_Click(index); });
        connect(label, &Label::mouseMoved, this, [this, index] { lblCaption_MouseMove(index); });
        m_caption.append(label);
    }
}

void frmMDI::buildCoBrand(QWidget *client)
{
    auto *bar = new PictureBox(QStringLiteral("PicCoBrand"), QColor(0xC0, 0xC0, 0xFF), client);
    bar->setFixedHeight(px(735));
    m_coBrand = bar;

    Label *offer = makeLinkLabel(bar, QStringLiteral("Label7"), modHelp::fullBrandCaption(), verdana(8.25, true, true),
                                 true, [this] { Label7_Click(); });
    placeTwips(offer, 120, 0, 6975, 615);

    m_exit = greyButton(bar, QStringLiteral("cmdMdiExit"), QStringLiteral("&Exit"));
    placeTwips(m_exit, 10440, 120, 1335, 495);
    connect(m_exit, &QPushButton::clicked, this, &frmMDI::cmdMdiExit_Click);
}

const QStringList &frmMDI::programWindowNames()
{
    static const QStringList names = {
        QStringLiteral("frmIChingAstrologyMain"), QStringLiteral("frmIChingNumerologyMain"),
        QStringLiteral("FrmIChingSoftwareMain"),  QStringLiteral("frmIChingSoftwareStart"),
        QStringLiteral("frmIChingTarotDisplay"),  QStringLiteral("FrmIChingTarotMain"),
        QStringLiteral("frmIChingTarotStart"),
    };
    return names;
}

QString frmMDI::programWindowName(int program)
{
    switch (program) {
    case Astrology: return QStringLiteral("frmIChingAstrologyMain");
    case Numerology: return QStringLiteral("frmIChingNumerologyMain");
    case Reading: return QStringLiteral("FrmIChingSoftwareMain");
    case Tarot: return QStringLiteral("FrmIChingTarotMain");
    }
    return {};
}

void frmMDI::Form_Load()
{
    // The program windows open in the client area; one closing on its own brings
    // the chooser back.
    forms().setHost(m_mdiArea);
    QPointer<QWidget> chooser = m_picMain;
    forms().setChooserHandler([chooser] {
        if (chooser)
            chooser->setVisible(true);
    });

    connect(&forms(), &Forms::formShown, this, &frmMDI::programShown);
    // The client area follows the keyboard through a program window taller or
    // wider than the space it has.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && m_mdiArea->viewport()->isAncestorOf(now))
            keepInView(now);
    });

    // Centred on the screen, which the window fills when maximized; once shown,
    // on the window's own width, so that a restored window keeps Exit in reach.
    centreOn(services().environment.screenWidthTwips());
    m_laidOut = true;
}

void frmMDI::centreOn(int widthTwips)
{
    m_banner->move(px(centredLeft(widthTwips, twips(m_banner->width()))), m_banner->y());
    m_buttonContainer->move(px(centredLeft(widthTwips, twips(m_buttonContainer->width()))), m_buttonContainer->y());
    for (Label *label : std::as_const(m_caption))
        label->move(px(centredLeft(widthTwips, twips(label->width()))), label->y());
    m_exit->move(px(widthTwips - (twips(m_exit->width()) + 120)), m_exit->y());
}

void frmMDI::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    if (m_laidOut && isVisible())
        centreOn(twips(client()->width()));
}

void frmMDI::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    // A desktop that does not maximize the window leaves it at its design size:
    // the bars are centred on that, so that no button lies beyond its edge.
    if (m_laidOut)
        centreOn(twips(client()->width()));
}

void frmMDI::programShown(Form *form)
{
    auto *window = qobject_cast<ProgramWindow *>(form);
    if (!window || window->parentWidget() == nullptr || window == m_menusOf)
        return;
    if (m_menusOf)
        disconnect(m_menusOf, &ProgramWindow::closed, this, nullptr);
    connect(window, &ProgramWindow::closed, this, [this, window] { programClosed(window); });
    useMenusOf(window);
}

void frmMDI::programClosed(ProgramWindow *window)
{
    if (window != m_menusOf)
        return; // a window that handed over to the one now open
    useMenusOf(nullptr);
}

void frmMDI::useMenusOf(ProgramWindow *window)
{
    QMenuBar *bar = menuBar();
    for (QAction *action : bar->actions())
        bar->removeAction(action);
    m_menusOf = window;
    if (!window) {
        bar->addActions(m_ownMenus);
    } else {
        // Only what can be seen: the bar takes the access key of every entry it
        // holds, hidden or not, and a hidden entry's key would make the window's
        // own access key of that letter ambiguous, so that it only moved the focus.
        for (QAction *action : window->menuBar()->actions()) {
            if (action->isVisible())
                bar->addAction(action);
        }
    }
    // While a program window is open its access keys come first: the main
    // window's Exit stays a click away but takes no key, so nothing typed in a
    // program window ends the suite.
    m_exit->setText(window ? QStringLiteral("Exit") : QStringLiteral("&Exit"));
}

void frmMDI::keepInView(QWidget *control)
{
    if (!control->isVisible())
        return;
    QWidget *viewport = m_mdiArea->viewport();
    // A little room round the control, so that its focus frame shows too.
    constexpr int room = 6;
    const QRect where =
        QRect(control->mapTo(viewport, QPoint(0, 0)), control->size()).adjusted(-room, -room, room, room);
    const QRect shown = viewport->rect();
    // How far to scroll along one direction; a control longer than the view shows its start.
    auto by = [](int start, int end, int viewEnd) {
        if (start < 0 || end - start > viewEnd)
            return start;
        return end > viewEnd ? end - viewEnd : 0;
    };
    QScrollBar *across = m_mdiArea->horizontalScrollBar();
    QScrollBar *down = m_mdiArea->verticalScrollBar();
    across->setValue(across->value() + by(where.left(), where.right() + 1, shown.width()));
    down->setValue(down->value() + by(where.top(), where.bottom() + 1, shown.height()));
}

void frmMDI::closeProgramWindows(CloseCause cause)
{
    for (const QString &name : programWindowNames())
        forms().unload(name, cause);
}

void frmMDI::openProgram(int program)
{
    closeProgramWindows(CloseCause::Switch);
    const QString name = programWindowName(program);
    if (!forms().isRegistered(name)) {
        // That program is not part of this build: stay on the chooser.
        m_picMain->setVisible(true);
        return;
    }
    m_picMain->setVisible(false);

    auto *window = forms().load<ProgramWindow>(name);
    if (!window)
        return;
    window->prepareProgram();
    forms().show(window);
    window->placeTopCentre();
    // The reading programs start a new reading at once.
    window->startProgram();
}

void frmMDI::cmdSelectOption_Click(int index)
{
    if (index >= 0 && index < 4)
        openProgram(index);
}

void frmMDI::lblCaption_Click(int index)
{
    switch (index) {
    case 3: openProgram(Astrology); break;
    case 4: openProgram(Numerology); break;
    case 5: openProgram(Reading); break;
    case 6: openProgram(Tarot); break;
    default: closeProgramWindows(CloseCause::Switch); break; // headings open nothing
    }
}

void frmMDI::lblCaption_MouseMove(int index)
{
    if (index < 3 || index > 6)
        return;
    Label *label = m_caption.at(index);
    if (!label->font().underline()) {
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
    }
}

void frmMDI::picMain_MouseMove()
{
    for (Label *label : std::as_const(m_caption)) {
        if (label->font().underline()) {
            QFont font = label->font();
            font.setUnderline(false);
            label->setFont(font);
        }
    }
}

void frmMDI::Picture6_Click()
{
    modHelp::OpenWebPage(services(), modHelp::Page::HomePage);
}

void frmMDI::lblTallowinBanner_Click()
{
    modHelp::OpenWebPage(services(), modHelp::Page::HomePage);
}

void frmMDI::Label7_Click()
{
    modHelp::OpenWebPage(services(), modHelp::Page::FullBrandPage);
}

void frmMDI::cmdMdiExit_Click()
{
    unload(CloseCause::Exit);
}

void frmMDI::mnuExit_Click()
{
    unload(CloseCause::Exit);
}

void frmMDI::Form_Unload(CloseCause cause)
{
    Q_UNUSED(cause);
    // The program windows go first, each with its own unload handling.
    closeProgramWindows(CloseCause::MainClosing);
    forms().setChooserHandler({});
    forms().setHost(nullptr);
    disconnect(&forms(), &Forms::formShown, this, nullptr);
    // The farewell window takes over; nothing loads once the suite is ending.
    forms().show(QStringLiteral("frmNagScreen2"));
}

} // namespace hexaloom
