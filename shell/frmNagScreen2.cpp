#include "frmNagScreen2.h"

#include "ControlFactories.h"
#include "Fonts.h"
#include "Forms.h"
#include "Icons.h"
#include "Label.h"
#include "modHelp.h"
#include "modTellAFriend.h"
#include "MultiLineTextBox.h"
#include "Services.h"
#include "TextBox.h"
#include "TextBoxKeys.h"
#include "TextRules.h"
#include "Twips.h"
#include "Version.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>

namespace hexaloom::inline shell {

namespace {
Label *textLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font)
{
    auto *label = new Label(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    return label;
}

QGroupBox *frame(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width, int height)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setFont(verdana(8.25, true));
    placeTwips(box, left, top, width, height);
    return box;
}

QString forumSite(const Services &services)
{
    return modHelp::withoutScheme(modHelp::address(services, modHelp::Page::HomePage));
}
} // namespace

frmNagScreen2::frmNagScreen2(Forms &forms, QWidget *parent)
    : Form(forms, kName, parent)
{
    setWindowTitle(kSuiteTitle);
    setWindowIcon(suiteIcon());
    QWidget *area = client();
    const Services &svc = services();

    auto *icon = new QLabel(area);
    icon->setObjectName(QStringLiteral("Picture1"));
    icon->setPixmap(suiteIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignCenter);
    placeTwips(icon, 120, 120, 540, 540);

    Label *title = textLabel(area, QStringLiteral("Label1"), kSuiteTitle, verdana(12, true));
    placeTwips(title, 780, 240, 4200, 360);

    m_message = textLabel(area, QStringLiteral("Label2"), QString(), verdana(8.25, true));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(m_message, 120, 780, 6975, 1095);

    m_check = new QCheckBox(QStringLiteral("Yes, take me to the mystic forum at %1 now").arg(forumSite(svc)), area);
    m_check->setObjectName(QStringLiteral("Check1"));
    m_check->setFont(verdana(8.25, true));
    placeTwips(m_check, 120, 1920, 7185, 555);
    connect(m_check, &QCheckBox::toggled, this, &frmNagScreen2::Check1_Click);

    QGroupBox *refer = frame(area, QStringLiteral("Frame2"), QStringLiteral("Refer A Friend"), 120, 2520, 7065, 1455);
    // Sender's row above the friend's row; names on the left, addresses on the right.
    m_name = addTextBox(refer, QStringLiteral("txtName"), modTellAFriend::kNamePlaceholder, 120, 300);
    m_email = addTextBox(refer, QStringLiteral("txtEmail"), modTellAFriend::kEmailPlaceholder, 3600, 300);
    m_friendName = addTextBox(refer, QStringLiteral("txtFriendName"), modTellAFriend::kFriendNamePlaceholder, 120, 690);
    m_friendEmail =
        addTextBox(refer, QStringLiteral("txtFriendEmail"), modTellAFriend::kFriendEmailPlaceholder, 3600, 690);
    for (TextBox *box : {m_name, m_email, m_friendName, m_friendEmail})
        box->setMaxLength(modTellAFriend::kMaxFieldLength);
    m_email->setKeyPress([this](int &keyAscii) { refuseBlank(m_email, keyAscii); });
    m_friendEmail->setKeyPress([this](int &keyAscii) { refuseBlank(m_friendEmail, keyAscii); });

    // The message box lies below the frame's visible part: only the Tab key reaches it.
    setTabReachesUnseen(true);
    m_messageBox = new MultiLineTextBox(refer);
    m_messageBox->setObjectName(QStringLiteral("txtMessage"));
    m_messageBox->setAccessibleName(modTellAFriend::kMessagePlaceholder);
    m_messageBox->setFont(verdana(8.25));
    m_messageBox->setText(modTellAFriend::kMessagePlaceholder + QStringLiteral("\r\n"));
    placeTwips(m_messageBox, 120, 3600, 6825, 735);
    setPlaceholderHandling(m_messageBox, modTellAFriend::kMessagePlaceholder);
    // The referral's address must fit in one program argument of the browser.
    m_messageBox->setMaxLength(modTellAFriend::kMaxMessageLength);
    connect(m_messageBox, &MultiLineTextBox::limitReached, this, &frmNagScreen2::messageLimitReached);

    m_submit = makeButton(refer, QStringLiteral("cmdSubmit"), QStringLiteral("Refer A Friend &Now"),
                          verdana(8.25, true), (7065 - 2535) / 2, 1050, 2535, 345);
    connect(m_submit, &QPushButton::clicked, this, &frmNagScreen2::cmdSubmit_Click);

    QGroupBox *download =
        frame(area, QStringLiteral("Frame6"), QStringLiteral("Download Tallowin Softwares"), 7440, 120, 3555, 3840);
    Label *others =
        textLabel(download, QStringLiteral("Label3"),
                  QStringLiteral("Enjoyed this program? Tallowin Softwares also makes free programs for astrology, "
                                 "psychic reading, tarot, numerology and the occult. Each one is yours to download "
                                 "and keep, and new ones are added all the time."),
                  verdana(8.25));
    others->setWordWrap(true);
    others->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(others, 120, 360, 3315, 2640);
    Label *goToHome =
        makeLinkLabel(download, QStringLiteral("lblGoToHome"), QStringLiteral("Click Here To Visit Tallowin Softwares"),
                      verdana(8.25, true, true), true, [this] { lblGoToHome_Click(); });
    QPalette linkColour = goToHome->palette();
    linkColour.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xC0));
    goToHome->setPalette(linkColour);
    placeTwips(goToHome, 120, 3120, 3315, 495);

    QPushButton *close = makeButton(area, QStringLiteral("cmdClose"), QStringLiteral("E&xit"), verdana(8.25, true),
                                    9660, 4110, 1335, 435);
    connect(close, &QPushButton::clicked, this, &frmNagScreen2::cmdClose_Click);

    setClientSizeTwips(11115, 4725);
    // A window of fixed size: it cannot be resized or maximized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
}

TextBox *frmNagScreen2::addTextBox(QWidget *frame, const QString &name, const QString &placeholder, int left, int top)
{
    auto *box = new TextBox(frame);
    box->setObjectName(name);
    box->setAccessibleName(placeholder);
    box->setFont(verdana(8.25));
    box->setText(placeholder);
    placeTwips(box, left, top, 3300, 315);
    setPlaceholderHandling(box, placeholder);
    return box;
}

void frmNagScreen2::setPlaceholderHandling(QWidget *box, const QString &placeholder)
{
    // The placeholder stands in the box while it holds nothing else.
    auto text = [box]() -> QString {
        if (auto *line = qobject_cast<TextBox *>(box))
            return line->text();
        return static_cast<MultiLineTextBox *>(box)->text();
    };
    auto setText = [box](const QString &value) {
        if (auto *line = qobject_cast<TextBox *>(box))
            line->setText(value);
        else
            static_cast<MultiLineTextBox *>(box)->setText(value);
    };
    // The placeholder is drawn in the placeholder colour, the user's text in the text colour.
    auto tint = [box, text, placeholder] {
        QPalette pal = box->palette();
        const QPalette standard = QApplication::palette(box);
        pal.setColor(QPalette::Text, text().trimmed() == placeholder ? standard.color(QPalette::PlaceholderText)
                                                                     : standard.color(QPalette::Text));
        box->setPalette(pal);
    };
    auto gotFocus = [text, setText, placeholder] {
        if (core::trimSpaces(text()) == placeholder)
            setText(QString());
    };
    auto lostFocus = [text, setText, placeholder] {
        if (core::trimSpaces(text()).isEmpty())
            setText(placeholder);
    };
    if (auto *line = qobject_cast<TextBox *>(box))
        connect(line, &QLineEdit::textChanged, this, tint);
    else if (auto *multi = qobject_cast<MultiLineTextBox *>(box))
        connect(multi, &QTextEdit::textChanged, this, tint);
    tint();
    if (auto *keys = box->findChild<TextBoxKeys *>(QString(), Qt::FindDirectChildrenOnly)) {
        connect(keys, &TextBoxKeys::gotFocus, this, gotFocus);
        connect(keys, &TextBoxKeys::lostFocus, this, lostFocus);
    }
}

void frmNagScreen2::refuseBlank(TextBox *box, int &keyAscii)
{
    if (keyAscii != 32)
        return;
    keyAscii = 0;
    QPointer<TextBox> guard(box);
    services().dialogs.message(QStringLiteral("Email Address Cannot Contain Space"), MsgIcon::Critical, MsgButtons::Ok,
                               kAppTitle);
    if (guard)
        guard->setFocus();
}

void frmNagScreen2::messageLimitReached()
{
    QPointer<MultiLineTextBox> guard(m_messageBox);
    services().dialogs.message(modTellAFriend::messageTooLong(), MsgIcon::Critical, MsgButtons::Ok, kAppTitle);
    if (guard)
        guard->setFocus();
}

QString frmNagScreen2::supportMessage(const Services &services, int number)
{
    const QString site = forumSite(services);
    switch (number) {
    case 1:
        return QStringLiteral("Tallowin Softwares, such as this can be created and maintained only with your "
                              "support. Please give it by visiting our online forum at %1 regularly and "
                              "joining in its discussions.")
            .arg(site);
    case 2:
        return QStringLiteral("Please visit our forum at %1 regularly. Free programs like this one cannot be "
                              "kept up and improved without the people who come by and take part.")
            .arg(site);
    case 3:
        return QStringLiteral("%1 is a free online discussion forum for all things mystic: astrology, tarot, "
                              "numerology, the I Ching and more. Drop in often and share what you know.")
            .arg(site);
    default:
        return QStringLiteral("The forum at %1 needs your help. Visit it often and take part in its "
                              "discussions, and programs like this one will keep coming.")
            .arg(site);
    }
}

void frmNagScreen2::Form_Load()
{
    Random &random = services().random;
    random.reseed();
    const int k = qBound(0, static_cast<int>(4.0f * random.next()), 3);
    m_message->setText(supportMessage(services(), k + 1));
    // Stays above the other windows of the desktop.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    placeTopCentre();
}

void frmNagScreen2::Form_Unload(CloseCause cause)
{
    Q_UNUSED(cause);
    // Closing the farewell window ends the suite; while it is ending already, nothing more to do.
    if (!forms().isEnding())
        modHelp::EndProgram(forms());
}

void frmNagScreen2::cmdSubmit_Click()
{
    modTellAFriend::Referral referral;
    referral.name = core::trimSpaces(m_name->text());
    referral.email = core::trimSpaces(m_email->text());
    referral.message = core::trimSpaces(m_messageBox->text());
    referral.friendName = core::trimSpaces(m_friendName->text());
    referral.friendEmail = core::trimSpaces(m_friendEmail->text());
    const QString error = modTellAFriend::addressError(referral);
    if (!error.isEmpty()) {
        services().dialogs.message(error, MsgIcon::Critical, MsgButtons::Ok, kAppTitle);
        return;
    }
    modTellAFriend::SendReferral(services(), referral);
}

void frmNagScreen2::cmdClose_Click()
{
    modHelp::EndProgram(forms());
}

void frmNagScreen2::Check1_Click()
{
    // Ticking opens the forum and leaves the box unticked; unticking does nothing.
    if (!m_check->isChecked())
        return;
    m_check->setChecked(false);
    modHelp::OpenWebPage(services(), modHelp::Page::HomePage);
}

void frmNagScreen2::lblGoToHome_Click()
{
    modHelp::OpenWebPage(services(), modHelp::Page::SoftwareCataloguePage);
}

} // namespace hexaloom::inline shell
