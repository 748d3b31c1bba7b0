#include "frmMDI.h"

#include "CommonMenus.h"
#include "Fonts.h"
#include "Forms.h"
#include "frmNagScreen2.h"
#include "Icons.h"
#include "Label.h"
#include "modHelp.h"
#include "MouseClick.h"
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

namespace hexaloom::inline shell {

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
        m_click.press(event);
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        event->accept();
        if (m_click.release(this, event) && onClick)
            onClick();
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        event->accept();
        if (onMouseMove)
            onMouseMove();
    }

private:
    MouseClick m_click;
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

QLabel *iconBox(QWidget *parent, const QString &name, const QString &file, int left, int top)
{
    auto *icon = new QLabel(parent);
    icon->setObjectName(name);
    icon->setPixmap(programIcon(file, 32));
    icon->setAlignment(Qt::AlignCenter);
    placeTwips(icon, left, top, 510, 510);
    return icon;
}

// The chooser's headings: design position, colour and text.
struct HeadingDesign {
    int left, top, width, height;
    QRgb colour;
    const char *text;
};

const HeadingDesign kHeadingDesigns[frmMDI::kHeadings] = {
    {4095, 240, 3690, 270, 0x00FFFF, "Welcome to TW Hexaloom"},
    {1920, 840, 8055, 705, 0xFF0000,
     "Welcome to the world of Wisdom of the I Ching! Use this knowledge of the ancient Book of Wisdom of "
     "the Chinese for your own well being and happiness. Know more about how the I Ching relates to "
     "Astrology, Numerology & Tarot!"},
    {2783, 1920, 6315, 270, 0x00FFFF, "TW Hexaloom includes the following programs"},
};

// Where the chooser puts a program by its place: from the left in the button
// bar, its icon standing left of its button, and from the top among the links.
// Places after the first four take further rows of the bar below them, four to
// a row in the four's columns, so that the four keep their places; their links
// follow on at the last step.
struct ChooserSlot {
    int iconLeft;
    int buttonLeft;
    int linkTop;
    QString iconName;
    int row = 0;
};

constexpr int kButtonTop = 188, kButtonWidth = 1890, kButtonHeight = 495;
// The button bar's design width, and how much taller each further row makes it.
constexpr int kButtonContainerWidth = 10935;
constexpr int kButtonRowHeight = 660;

ChooserSlot chooserSlot(int place)
{
    static const int iconLefts[] = {120, 2760, 5400, 8160};
    static const int linkTops[] = {2880, 3480, 4200, 4800};
    static const char *const iconNames[] = {"Picture4", "Picture2", "Picture3", "Picture5"};
    place = qMax(0, place);
    if (place < 4) {
        const auto at = static_cast<size_t>(place);
        return {iconLefts[at], iconLefts[at] + 600, linkTops[at], QString::fromLatin1(iconNames[at])};
    }
    const auto column = static_cast<size_t>(place % 4);
    return {iconLefts[column], iconLefts[column] + 600, linkTops[3] + 600 * (place - 3),
            QStringLiteral("picProgramIcon_%1").arg(place), place / 4};
}

Label *chooserLabel(QWidget *panel, int index, const QString &text, const QColor &colour)
{
    auto *label = new Label(panel);
    label->setObjectName(QStringLiteral("lblCaption_%1").arg(index));
    label->setText(text);
    label->setPalette(withColour(label->palette(), QPalette::WindowText, colour));
    return label;
}

} // namespace

frmMDI::frmMDI(Forms &forms, QWidget *parent)
    : Form(forms, kName, parent)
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
    QWidget *previous = nullptr;
    for (const ProgramDescriptor &program : forms.programs().byPlace()) {
        QPushButton *button = m_selectOption.value(program.index);
        if (previous) {
            setTabOrder(previous, button);
        } else {
            button->setFocus();
            m_firstProgram = button;
        }
        previous = button;
    }
    if (previous)
        setTabOrder(previous, m_exit);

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

    // Each registered program at its place; a fifth and later ones in rows below.
    int rows = 1;
    for (const ProgramDescriptor &program : forms().programs().byPlace()) {
        const ChooserSlot slot = chooserSlot(program.place);
        iconBox(m_buttonContainer, slot.iconName, program.icon, slot.iconLeft, 180 + slot.row * kButtonRowHeight);
        QPushButton *button = greyButton(m_buttonContainer, QStringLiteral("cmdSelectOption_%1").arg(program.index),
                                         program.shownButtonText());
        placeTwips(button, slot.buttonLeft, kButtonTop + slot.row * kButtonRowHeight, kButtonWidth, kButtonHeight);
        const int index = program.index;
        connect(button, &QPushButton::clicked, this, [this, index] { cmdSelectOption_Click(index); });
        m_selectOption.insert(index, button);
        rows = qMax(rows, slot.row + 1);
    }
    const int more = (rows - 1) * kButtonRowHeight;
    bar->setFixedHeight(px(900 + more));
    placeTwips(m_buttonContainer, 473, 0, kButtonContainerWidth, 800 + more);
}

void frmMDI::buildChooser(QWidget *middle)
{
    auto *panel = new PictureBox(QStringLiteral("picMain"), Qt::black, middle);
    panel->setMouseTracking(true);
    panel->onMouseMove = [this] { picMain_MouseMove(); };
    m_picMain = panel;

    for (int index = 0; index < kHeadings; ++index) {
        const HeadingDesign &design = kHeadingDesigns[index];
        Label *label = chooserLabel(panel, index, QString::fromLatin1(design.text), QColor::fromRgb(design.colour));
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
        m_caption.insert(index, label);
    }
    // The programs' links, one below the other by place, each centred on the design width.
    for (const ProgramDescriptor &program : forms().programs().byPlace()) {
        Label *label = chooserLabel(panel, kHeadings + program.index, program.caption(), program.linkColour);
        label->setFont(verdana(12, true));
        label->adjustSize(); // sized to its text
        label->move(px(centredLeft(11880, twips(label->width()))), px(chooserSlot(program.place).linkTop));
        label->setHandPointer();
        m_caption.insert(kHeadings + program.index, label);
    }
    for (auto at = m_caption.cbegin(); at != m_caption.cend(); ++at) {
        const int index = at.key();
        connect(at.value(), &Label::clicked, this, [this, index] { lblCaption_Click(index); });
        connect(at.value(), &Label::mouseMoved, this, [this, index] { lblCaption_MouseMove(index); });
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

void frmMDI::Form_Load()
{
    // The program windows open in the client area; one closing on its own brings
    // the chooser back.
    forms().setHost(m_mdiArea);
    QPointer<QWidget> chooser = m_picMain;
    QPointer<QWidget> area = m_mdiArea;
    QPointer<QWidget> first = m_firstProgram;
    forms().hooks().setChooserHandler(
        [chooser, area, first] {
            if (chooser)
                chooser->setVisible(true);
            // The keyboard leaves with the program window: it comes back to the
            // first program, as when the suite starts.
            QWidget *focus = QApplication::focusWidget();
            if (first && area && (!focus || area->isAncestorOf(focus)))
                first->setFocus();
        },
        [chooser] {
            if (chooser)
                chooser->setVisible(false);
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

bool frmMDI::isProgramLink(int index) const
{
    return index >= kHeadings && m_caption.contains(index);
}

void frmMDI::cmdSelectOption_Click(int index)
{
    if (m_selectOption.contains(index))
        forms().programs().openProgram(index);
}

void frmMDI::lblCaption_Click(int index)
{
    if (isProgramLink(index))
        forms().programs().openProgram(index - kHeadings);
    else
        forms().programs().closeAll(CloseCause::Switch); // headings open nothing
}

void frmMDI::lblCaption_MouseMove(int index)
{
    if (!isProgramLink(index))
        return;
    Label *label = m_caption.value(index);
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
    forms().programs().closeAll(CloseCause::MainClosing);
    forms().hooks().setChooserHandler({});
    forms().setHost(nullptr);
    disconnect(&forms(), &Forms::formShown, this, nullptr);
    // The farewell window takes over; nothing loads once the suite is ending.
    forms().show(frmNagScreen2::kName);
}

} // namespace hexaloom::inline shell
