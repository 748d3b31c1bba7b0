#include "frmAbout.h"

#include "BackgroundPainter.h"
#include "Fonts.h"
#include "Forms.h"
#include "Icons.h"
#include "Label.h"
#include "modHelp.h"
#include "Twips.h"
#include "Version.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace hexaloom::inline shell {

namespace {
// The grey rule above the button row.
class Line : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 2));
        painter.drawLine(0, height() / 2, width(), height() / 2);
    }
};

// The button face of the About window's OK button. One palette for every About
// window: the style keeps the pictures it draws of a button for each palette,
// and a palette of each window's own (as a style sheet gives it) made new ones
// at every opening, until the toolkit's cache of them was full.
const QPalette &greyPalette()
{
    static const QPalette grey = [] {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
        return palette;
    }();
    return grey;
}

class GreyButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.palette = greyPalette();
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

Label *whiteLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font)
{
    auto *label = new Label(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

// The About window's links: cyan on its black.
Label *linkLabel(QWidget *parent, const QString &name, const QString &text, std::function<void()> onClick)
{
    Label *label = makeLinkLabel(parent, name, text, verdana(8.25, false, true), false, std::move(onClick));
    label->setStyleSheet(QStringLiteral("color: #00FFFF; background: transparent;"));
    return label;
}
} // namespace

frmAbout::frmAbout(Forms &forms, QWidget *parent)
    : QDialog(parent)
    , m_forms(forms)
{
    setObjectName(kName);
    setWindowTitle(kSuiteTitle);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setModal(true);
    setFixedSize(px(6810), px(3870));
    // Painted black rather than given a palette of its own: every new palette
    // made the style draw and keep new pictures of the controls, an About window
    // after another, until the toolkit's cache of them was full.
    paintBackground(this, Qt::black);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Picture1"));
    icon->setPixmap(suiteIcon().pixmap(32, 32));
    placeTwips(icon, 120, 120, 480, 480);

    auto *title = whiteLabel(this, QStringLiteral("Label2"), kSuiteTitle, verdana(9.75, true));
    title->move(px(840), px(240));
    title->adjustSize();

    auto *description = whiteLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("TW Hexaloom is a complete resource for everything related to the I Ching or the ancient "
                       "Chinese Book of Wisdom. This software includes tools for I Ching divination and also "
                       "relates the I Ching with astrology, numerology and tarot."),
        verdana(8.25));
    description->setWordWrap(true);
    placeTwips(description, 240, 840, 6465, 855);

    const Services &services = forms.services();
    Forms *f = &forms;
    QString homeAddress = modHelp::address(services, modHelp::Page::HomePage);
    homeAddress.replace(QLatin1Char('&'), QStringLiteral("&&"));
    auto *home = linkLabel(this, QStringLiteral("lblHomePage"), QStringLiteral("Click here to visit ") + homeAddress,
                           [f] { modHelp::OpenWebPage(f->services(), modHelp::Page::HomePage); });
    home->move(px(2640), px(1920));
    home->adjustSize();
    // A long address would run off the window: the link then ends at the right
    // margin, and one too long for the whole width is shortened in the middle.
    const int rightMargin = px(6810 - 120);
    if (home->x() + home->width() > rightMargin) {
        const int room = rightMargin - px(240);
        if (home->width() > room) {
            // The whole address as its tip; a tip that looks like markup is read as
            // markup, so the text goes in escaped.
            home->setToolTip(QStringLiteral("<p style='white-space:pre'>%1</p>").arg(home->text().toHtmlEscaped()));
            home->setText(home->fontMetrics().elidedText(home->text(), Qt::ElideMiddle, room));
            home->adjustSize();
        }
        home->move(qMax(px(240), rightMargin - home->width()), home->y());
    }

    auto *offer =
        whiteLabel(this, QStringLiteral("Label3"),
                   QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                                  "Get this software fully branded for your website. "),
                   verdana(8.25, true));
    offer->setWordWrap(true);
    placeTwips(offer, 240, 2280, 6105, 675);

    auto *cobrand = linkLabel(this, QStringLiteral("lblCobrand"), QStringLiteral("Click here for more details."),
                              [f] { modHelp::OpenWebPage(f->services(), modHelp::Page::FullBrandPage); });
    cobrand->move(px(4320), px(2880));
    cobrand->adjustSize();

    auto *line = new Line(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(0, px(3240) - 2, px(6900), 4);

    auto *ok = new GreyButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setFont(verdana(8.25, true));
    placeTwips(ok, 5400, 3360, 1260, 345);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    ok->setFocus();
    // Escape rejects the dialog, Enter presses the default button: both close it.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace hexaloom::inline shell
