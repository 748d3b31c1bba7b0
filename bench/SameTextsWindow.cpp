#include "SameTextsWindow.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QVBoxLayout>

namespace hexaloom::bench {

namespace {

// The suite lays its main window out in twips, 15 to a pixel; these are its
// figures, rounded to pixels the way it rounds them.
constexpr int px(int twips)
{
    return (twips + 7) / 15;
}
// The left edge that centres a width on another, as the suite works it out.
constexpr int centredLeft(int width, int within)
{
    return px((within * 15 - width * 15) / 2);
}

QFont designFont(double points, bool underline = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(true);
    font.setUnderline(underline);
    return font;
}

QWidget *bar(QWidget *parent, const QColor &colour, int height)
{
    auto *widget = new QWidget(parent);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
    widget->setFixedHeight(height);
    return widget;
}

QLabel *text(QWidget *parent, const QString &shown, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(shown);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

// How a text stands across the window: centred, or at the right edge.
const char *const kAcross = "across";

void centred(QWidget *widget)
{
    widget->setProperty(kAcross, QStringLiteral("centre"));
}

// A heading or link sized to its text and centred.
void centredLine(QLabel *label, int top)
{
    label->adjustSize();
    label->move(label->x(), top);
    centred(label);
}

// Centres the texts again whenever the window's width changes.
class PlaceOnResize : public QObject {
public:
    explicit PlaceOnResize(QMainWindow &window)
        : QObject(&window)
        , m_window(window)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            placeSameTexts(m_window);
        return QObject::eventFilter(watched, event);
    }

private:
    QMainWindow &m_window;
};

} // namespace

void buildSameTextsWindow(QMainWindow &window)
{
    window.setWindowTitle(QStringLiteral("TW Hexaloom"));

    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Journal..."))->setShortcut(QKeySequence(Qt::Key_F9));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"));
    QMenu *help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Online Help"));
    help->addAction(QStringLiteral("&Visit Us Online"));
    help->addSeparator();
    help->addAction(QStringLiteral("Check for Software &Update"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About Software"));

    auto *area = new QWidget(&window);
    window.setCentralWidget(area);
    auto *docks = new QVBoxLayout(area);
    docks->setContentsMargins(0, 0, 0, 0);
    docks->setSpacing(0);
    const QColor lilac(0xC0, 0xC0, 0xFF);
    const QColor black(Qt::black);

    // The banner, in the size the suite's banner shrinks to so that its text
    // fits (from 9.75 points, with DejaVu Sans standing in for Verdana).
    QWidget *banner = bar(area, lilac, px(560));
    QLabel *forum = text(banner,
                         QStringLiteral("The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. "
                                        "Visit www.tallowinforum.example Now"),
                         designFont(9.25, true), black);
    forum->setWordWrap(true);
    forum->setAlignment(Qt::AlignCenter);
    forum->setGeometry(0, 0, px(9480), px(465));
    centred(forum);
    docks->addWidget(banner);

    // The button bar: the programs' button texts where their buttons stand.
    // The fifth on a second row under the first.
    QWidget *buttons = bar(area, QApplication::palette().color(QPalette::Window), px(900 + 660));
    auto *container = new QWidget(buttons);
    container->setGeometry(0, 0, px(10935), px(800 + 660));
    centred(container);
    const QStringList programs = {QStringLiteral("IChing Software"), QStringLiteral("IChing Astrology"),
                                  QStringLiteral("IChing Numerology"), QStringLiteral("IChing Tarot"),
                                  QStringLiteral("Tarot Spreads")};
    const int buttonLefts[] = {720, 3360, 6000, 8760, 720};
    for (int place = 0; place < 5; ++place) {
        QLabel *caption = text(container, programs[place], designFont(8.25), black);
        caption->setAlignment(Qt::AlignCenter);
        caption->setGeometry(px(buttonLefts[place]), px(188 + (place / 4) * 660), px(1890), px(495));
    }
    docks->addWidget(buttons);

    // The client area with the chooser's headings, paragraph and links over it.
    auto *middle = new QWidget(area);
    auto *stack = new QGridLayout(middle);
    stack->setContentsMargins(0, 0, 0, 0);
    auto *mdi = new QMdiArea(middle);
    mdi->setBackground(Qt::black);
    mdi->setFrameShape(QFrame::NoFrame);
    stack->addWidget(mdi, 0, 0);
    auto *chooser = new QWidget(middle);
    QPalette chooserPalette = chooser->palette();
    chooserPalette.setColor(QPalette::Window, black);
    chooser->setPalette(chooserPalette);
    chooser->setAutoFillBackground(true);
    stack->addWidget(chooser, 0, 0);
    chooser->raise();
    const QColor cyan(0x00, 0xFF, 0xFF);
    centredLine(text(chooser, QStringLiteral("Welcome to TW Hexaloom"), designFont(12), cyan), px(240));
    QLabel *paragraph =
        text(chooser,
             QStringLiteral("Welcome to the world of Wisdom of the I Ching! Use this knowledge of the ancient Book of "
                            "Wisdom of the Chinese for your own well being and happiness. Know more about how the I "
                            "Ching relates to Astrology, Numerology & Tarot!"),
             designFont(8.25), QColor(0xFF, 0x00, 0x00));
    paragraph->setWordWrap(true);
    paragraph->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    paragraph->setGeometry(0, px(840), px(8055), px(705));
    centred(paragraph);
    centredLine(text(chooser, QStringLiteral("TW Hexaloom includes the following programs"), designFont(12), cyan),
                px(1920));
    const QColor linkColours[] = {QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0x00, 0xFF),
                                  QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0xC0, 0x40)};
    const int linkTops[] = {2880, 3480, 4200, 4800, 5400};
    for (int place = 0; place < 5; ++place)
        centredLine(text(chooser, programs[place], designFont(12), linkColours[place]), px(linkTops[place]));
    docks->addWidget(middle, 1);

    // The promotion bar: its offer and the Exit button's text.
    QWidget *coBrand = bar(area, lilac, px(735));
    QLabel *offer = text(coBrand,
                         QStringLiteral("Home Business Opportunity. Start your own Internet business and make money "
                                        "online. Get this software fully branded for your website. Click here for "
                                        "more details."),
                         designFont(8.25, true), black);
    offer->setWordWrap(true);
    offer->setGeometry(px(120), 0, px(6975), px(615));
    QLabel *exit = text(coBrand, QStringLiteral("Exit"), designFont(8.25), black);
    exit->setAlignment(Qt::AlignCenter);
    exit->setGeometry(0, px(120), px(1335), px(495));
    exit->setProperty(kAcross, QStringLiteral("right"));
    docks->addWidget(coBrand);

    // The suite's design size before it is maximized: its client area and menu bar.
    window.resize(px(11880), px(8190) + window.menuBar()->sizeHint().height());
    area->installEventFilter(new PlaceOnResize(window));
}

void placeSameTexts(QMainWindow &window)
{
    const int width = window.centralWidget()->width();
    for (QWidget *widget : window.centralWidget()->findChildren<QWidget *>()) {
        const QString across = widget->property(kAcross).toString();
        if (across == QLatin1String("centre"))
            widget->move(centredLeft(widget->width(), width), widget->y());
        else if (across == QLatin1String("right"))
            widget->move(px(width * 15 - (widget->width() * 15 + 120)), widget->y());
    }
}

} // namespace hexaloom::bench
