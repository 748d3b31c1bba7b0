/*
 * Shows two pages in the same place, one taking three names and one giving the nine result lines,
 * and swaps them with showPage. The constructor builds the controls, and Form_Load then picks the
 * input page. The Next button checks the names, hands them to m_reading, fills the labels, swaps
 * the pages and saves the reading in the journal; Back clears the boxes and returns. m_reading
 * holds the last reading between these steps, and keepReading takes its names from there.
 */
#include "frmIChingNumerologyMain.h"

#include "AccessKeys.h"
#include "BackgroundPainter.h"
#include "CommonMenus.h"
#include "ControlFactories.h"
#include "Fonts.h"
#include "Forms.h"
#include "Label.h"
#include "NumerologyRecord.h"
#include "SavedReadingImport.h"
#include "Services.h"
#include "ShowPage.h"
#include "TextBox.h"
#include "Twips.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUuid>

namespace hexaloom::numerology {

namespace {

// Each of the three name boxes takes one word.
constexpr core::NameKeyRule kNameKeys{false, false};

const QColor kPageColour(0xFF, 0x80, 0x00);
const QColor kDarkGreen(0x00, 0x40, 0x00);
const QColor kNavy(0x00, 0x00, 0x80);

// What the result labels read before the first reading: the fixed start of each line.
const std::array<QString, NameReading::ResultLineCount> kDesignCaptions{
    QStringLiteral("First Name is "),
    QStringLiteral("Middle Name is "),
    QStringLiteral("Last Name is "),
    QStringLiteral("First Name + 1 is "),
    QStringLiteral("First Name + Last Name is "),
    QStringLiteral("Middle Name + Last Name is "),
    QStringLiteral("First Name + Middle Name + Last Name is "),
    QStringLiteral("Probable Lucky Number for First Name are "),
    QStringLiteral("Probable Lucky Number for Middle Name are "),
};

// Lines 0 to 6 size themselves to their text; lines 7 and 8 keep their box and wrap.
constexpr int kLastAutoSizedLine = 6;

// Both pages get the same rectangle, so exactly one of them should be visible at a time. The
// parent widget owns the page and deletes it.
QGroupBox *makePage(QWidget *parent, const QString &name, const QString &caption)
{
    auto *page = new QGroupBox(caption, parent);
    page->setObjectName(name);
    // Painted, so that the controls on the page keep the suite's palette (see paintBackground).
    paintBackground(page, kPageColour);
    placeTwips(page, 150, 600, 8520, 3735);
    return page;
}

} // namespace

// Only builds the controls. Form_Load relies on the page and text box pointers set here, so it
// must come afterwards.
frmIChingNumerologyMain::frmIChingNumerologyMain(Forms &forms)
    : ProgramWindow(forms, kName)
{
    setProgramWindowLook(QStringLiteral("TW IChing Numerology"));
    buildMenus();
    buildBanners();
    buildInputPage();
    buildResultPage();
    setClientSizeTwips(8820, 5205);
}

void frmIChingNumerologyMain::buildMenus()
{
    CommonMenus::addOneWindowMenus(menuBar(), forms(), [this] { unload(CloseCause::Exit); });
}

void frmIChingNumerologyMain::buildBanners()
{
    Label *banner = CommonMenus::addForumBanner(client(), forms(), QStringLiteral("Label61"), true, true);
    banner->setDesignFont(font()); // the window's 8.25 points, not the common banner's size
    banner->setTextFormat(Qt::PlainText);
    placeTwips(banner, 23, 0, 8775, 435);

    // The strip ends at 4320 + 855 = 5175 twips, just inside the client height of 5205 that the
    // constructor sets.
    QWidget *brand = CommonMenus::addBrandFrame(client(), forms(), 150, 4320, 8520, 855);
    // Here the co-branding offer lies over the full-branding one, white on black.
    for (const QString &name : {QStringLiteral("lblFullBrand"), QStringLiteral("lblCobrand")}) {
        auto *label = brand->findChild<QLabel *>(name);
        // A label that the brand frame does not hold is skipped, so the window still opens without
        // it.
        if (!label)
            continue;
        label->setFont(verdana(8.25, true));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        // Both labels share one rectangle; without a filled background the text of the lower one
        // would show through the upper one.
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(pal);
        placeTwips(label, 120, 165, 8265, 615);
        // Raised in list order, so lblCobrand, handled last, ends on top. Swapping the two names
        // would bury it.
        label->raise();
    }
}

void frmIChingNumerologyMain::buildInputPage()
{
    m_frame1 = makePage(client(), QStringLiteral("Frame1"), QString());

    auto *intro = makeLabel(m_frame1, QStringLiteral("lblLabel_3"),
                            QStringLiteral("TW IChing Numerology tells you how lucky your name is based on I Ching "
                                           "form of divination. Enter your name and know how lucky it is!"),
                            verdana(8.25, true), Qt::white);
    intro->setWordWrap(true);
    intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(intro, 225, 360, 8025, 435);

    // One row of the input page: the object names, the caption, the top in twips and the handler
    // that checks keys typed into the box.
    struct NameRow {
        const char *label;
        const char *box;
        const char *caption;
        int top;
        void (frmIChingNumerologyMain::*keyPress)(int &);
    };
    const NameRow rows[] = {
        {"lblLabel_0", "txtNameFirst", "First Name", 1560, &frmIChingNumerologyMain::txtNameFirst_KeyPress},
        {"lblLabel_1", "txtNameMiddle", "Middle Name", 2040, &frmIChingNumerologyMain::txtNameMiddle_KeyPress},
        {"lblLabel_2", "txtNameLast", "Last Name", 2520, &frmIChingNumerologyMain::txtNameLast_KeyPress},
    };
    // In the same order as rows: entry i receives the box built from row i, so the two lists must
    // change together.
    TextBox **boxes[] = {&m_txtNameFirst, &m_txtNameMiddle, &m_txtNameLast};
    for (int i = 0; i < 3; ++i) {
        const NameRow &row = rows[i];
        const QString caption = QString::fromLatin1(row.caption);
        QLabel *label = makeLabel(m_frame1, QString::fromLatin1(row.label), caption, verdana(8.25, true), kDarkGreen);
        // The label starts 75 twips below the top of its box, at 1635 beside the box at 1560 in
        // the first row.
        label->move(px(2003), px(row.top + 75));
        label->adjustSize();

        auto *box = new TextBox(m_frame1);
        box->setObjectName(QString::fromLatin1(row.box));
        box->setAccessibleName(caption);
        label->setBuddy(box);
        placeTwips(box, 3818, row.top, 3000, 350);
        // Copied out so that the lambda holds the handler by value. The key press comes long after
        // this function has returned, when rows and any reference into it are gone.
        const auto keyPress = row.keyPress;
        box->setKeyPress([this, keyPress](int &keyAscii) { (this->*keyPress)(keyAscii); });
        *boxes[i] = box;
    }

    auto *next = makeButton(m_frame1, QStringLiteral("cmdNext"), QStringLiteral("&Get My IChing Numerology Reading"),
                            verdana(8.25, true), 1988, 3120, 4845, 345);
    connect(next, &QPushButton::clicked, this, &frmIChingNumerologyMain::cmdNext_Click);

    // Below the window's bottom edge: out of sight, reached only by its access key.
    auto *open = makeButton(m_frame1, QStringLiteral("cmdOpen"), QStringLiteral("&Open Previously Saved Reading"),
                            verdana(9.75, true), 1988, 5880, 4845, 345);
    // Tab must not land on a button that cannot be seen.
    open->setFocusPolicy(Qt::NoFocus);
    connect(open, &QPushButton::clicked, this, &frmIChingNumerologyMain::cmdOpen_Click);
    // The result page hides this page: Alt+O still imports there.
    keepAccessKey(open, this);

    // Tab runs through the three names and on to the Next button, following the rows from top to
    // bottom.
    setTabOrder(m_txtNameFirst, m_txtNameMiddle);
    setTabOrder(m_txtNameMiddle, m_txtNameLast);
    setTabOrder(m_txtNameLast, next);
}

void frmIChingNumerologyMain::buildResultPage()
{
    m_frame2 = makePage(client(), QStringLiteral("Frame2"), QStringLiteral("TW IChing Numerology Results"));

    for (int k = 0; k < NameReading::ResultLineCount; ++k) {
        const QString name = QStringLiteral("lblResult_%1").arg(k);
        const int top = 240 + 345 * k;
        QLabel *label = nullptr;
        if (k <= 2) {
            label = makeLabel(m_frame2, name, kDesignCaptions[k], verdana(8.25, true), kDarkGreen);
        } else if (k <= kLastAutoSizedLine) {
            label = makeLabel(m_frame2, name, kDesignCaptions[k], font(), kDarkGreen);
        } else {
            label = makeLabel(m_frame2, name, kDesignCaptions[k], verdana(k == 7 ? 9 : 8.25, true), kNavy);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        if (k <= kLastAutoSizedLine) {
            label->move(px(240), px(top));
            label->adjustSize();
        } else {
            placeTwips(label, 240, k == 7 ? 2655 : 3240, 8160, 435);
        }
        m_lblResult[k] = label;
    }

    auto *back = makeButton(m_frame2, QStringLiteral("cmdBack"), QStringLiteral("&Back"), font(), 7320, 240, 1000, 350);
    connect(back, &QPushButton::clicked, this, &frmIChingNumerologyMain::cmdBack_Click);
}

// Without the page choice made here the result page, built later in the same place, would cover
// the input page. The focus comes last, once the box is on a visible page.
void frmIChingNumerologyMain::Form_Load()
{
    showPage(m_frame1, m_frame2);
    placeTopCentre();
    m_txtNameFirst->setFocus();
}

void frmIChingNumerologyMain::txtNameFirst_KeyPress(int &keyAscii)
{
    refuseNameKey(m_txtNameFirst, keyAscii);
}

void frmIChingNumerologyMain::txtNameMiddle_KeyPress(int &keyAscii)
{
    refuseNameKey(m_txtNameMiddle, keyAscii);
}

void frmIChingNumerologyMain::txtNameLast_KeyPress(int &keyAscii)
{
    refuseNameKey(m_txtNameLast, keyAscii);
}

// Shared by the three key handlers; they differ only in the box passed on. keyAscii travels by
// reference from the box's key hook to the filter, so a change the filter makes reaches the text
// box.
void frmIChingNumerologyMain::refuseNameKey(TextBox *box, int &keyAscii)
{
    filterNameKey(keyAscii, kNameKeys, box, QStringLiteral("Please enter character only"), MsgIcon::Critical);
}

// Stops at the first name missing, so the user sees one message at a time, and puts the focus in
// that box once the message is done. The middle name is optional and is not checked. Blanks are
// trimmed for the test alone; the text in the boxes stays as typed.
bool frmIChingNumerologyMain::Check_Names()
{
    // A name pasted as blanks only is no name (the boxes refuse a typed blank).
    if (core::trimSpaces(m_txtNameFirst->text()).isEmpty()) {
        services().dialogs.message(QStringLiteral("Please enter your first name"), MsgIcon::Critical);
        m_txtNameFirst->setFocus();
        return false;
    }
    if (core::trimSpaces(m_txtNameLast->text()).isEmpty()) {
        services().dialogs.message(QStringLiteral("Please enter your last name"), MsgIcon::Critical);
        m_txtNameLast->setFocus();
        return false;
    }
    return true;
}

// Nothing changes when a name is missing: the page, the labels and the journal stay as they were.
void frmIChingNumerologyMain::cmdNext_Click()
{
    if (!Check_Names())
        return;
    const QStringList lines =
        m_reading.Display_NameReading(m_txtNameFirst->text(), m_txtNameMiddle->text(), m_txtNameLast->text());
    // The label array and this loop both count to ResultLineCount, so the reading has to return at
    // least that many lines: at() may not go past the end.
    for (int k = 0; k < NameReading::ResultLineCount; ++k) {
        m_lblResult[k]->setText(lines.at(k));
        if (k <= kLastAutoSizedLine)
            m_lblResult[k]->adjustSize();
    }
    showPage(m_frame2, m_frame1);
    // Runs for each reading that passes the name check, also for one started through
    // cmdOpen_Click.
    keepReading(lines);
}

// Call it after Display_NameReading: the names come from m_reading and the lines from the caller,
// and both must belong to the same reading.
void frmIChingNumerologyMain::keepReading(const QStringList &lines)
{
    record::Reading reading;
    // A new key for each run, so reading the same names twice gives two readings with different
    // keys.
    reading.key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    reading.program = kNumerologyProgramId;
    reading.created = services().clock.now();
    NamesRecord{m_reading.strFirstName, m_reading.strMiddleName, m_reading.strLastName, lines}.writeTo(reading);
    services().journal.save(reading);
}

// Works from the result page too, because the boxes keep their names until Back clears them. With
// empty boxes, Check_Names stops the run and asks for the first name.
void frmIChingNumerologyMain::cmdOpen_Click()
{
    // The window shows no date: a saved reading only runs the reading of the names typed.
    if (savedreading::importSavedReading(services()))
        cmdNext_Click();
}

// Clears the boxes but neither m_reading nor the result labels: reading() still gives the last
// reading until the next run replaces it.
void frmIChingNumerologyMain::cmdBack_Click()
{
    m_txtNameFirst->clear();
    m_txtNameMiddle->clear();
    m_txtNameLast->clear();
    showPage(m_frame1, m_frame2);
    m_txtNameFirst->setFocus();
}

} // namespace hexaloom::numerology
