/*
 * Runs a two-page window: the input page takes a name and a date of birth, and the result page
 * steps through the yearly charts. Both pages are frames laid over the same area, and the free
 * function hexaloom::showPage swaps them. m_cycle holds the position in the reading; each step
 * asks it for a page, which the member showPage writes into the chart and labels. The constructor
 * builds the controls, but the date lists stay empty until Form_Load fills them. Starting a
 * reading also saves it to the journal.
 */
#include "frmIChingAstrologyMain.h"

#include "AccessKeys.h"
#include "AstrologyRecord.h"
#include "AstrologyTexts.h"
#include "BackgroundPainter.h"
#include "CommonMenus.h"
#include "ControlFactories.h"
#include "EnergyChart.h"
#include "Fonts.h"
#include "Forms.h"
#include "SavedReadingImport.h"
#include "Services.h"
#include "ShowPage.h"
#include "TextBox.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUuid>

namespace hexaloom::astrology {

namespace {

// The name box takes blanks, as a full name has them.
constexpr core::NameKeyRule kNameKeys{true, false};

const QColor kPageColour(0xC0, 0xFF, 0xC0);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kOlive(0x80, 0x80, 0x00);

// A page of the window in its own colour, painted: the controls on it keep the
// suite's palette (see paintBackground).
QFrame *makeFrame(QWidget *parent, const QString &name, bool border)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    if (border)
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    paintBackground(frame, kPageColour);
    return frame;
}

// A label that keeps its place and wraps its text inside its box.
QLabel *makeBoxLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font, const QColor &colour,
                     int left, int top, int width, int height)
{
    QLabel *label = makeLabel(parent, name, text, font, colour);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(label, left, top, width, height);
    return label;
}

// A label that sizes itself to its one-line text.
QLabel *makeAutoLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                      const QColor &colour, int left, int top)
{
    QLabel *label = makeLabel(parent, name, text, font, colour);
    label->move(px(left), px(top));
    // Fits the label to the text and font it has now. A later change of text needs another call,
    // as showPage makes for the headline and presence lines.
    label->adjustSize();
    return label;
}

QComboBox *makeList(QWidget *parent, const QString &name, const QString &accessibleName, int left, int top, int width)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->setFont(verdana(9));
    list->setAccessibleName(accessibleName);
    list->move(px(left), px(top));
    // The height comes from the size hint, which depends on the font, so the font has to be set
    // before this line.
    list->resize(px(width), list->sizeHint().height());
    return list;
}

} // namespace

frmIChingAstrologyMain::frmIChingAstrologyMain(Forms &forms)
    : ProgramWindow(forms, kName)
{
    setProgramWindowLook(QStringLiteral("TW IChing Astrology"));
    buildMenus();
    buildInputPage();
    buildResultPage();
    setClientSizeTwips(12915, 12225);
}

void frmIChingAstrologyMain::buildMenus()
{
    CommonMenus::addOneWindowMenus(menuBar(), forms(), [this] { unload(CloseCause::Exit); });
}

void frmIChingAstrologyMain::buildInputPage()
{
    // Takes the same place and size as Frame2, so that either page fills the window when the two
    // are swapped.
    m_frame1 = makeFrame(client(), QStringLiteral("Frame1"), false);
    placeTwips(m_frame1, 60, 0, 12800, 12200);

    const QFont bold = verdana(8.25, true);
    makeBoxLabel(m_frame1, QStringLiteral("lblLabel_4"), AstrologyTexts::introParagraph(1), bold, kGreen, 900, 600,
                 10755, 795);
    makeBoxLabel(m_frame1, QStringLiteral("lblLabel_5"), AstrologyTexts::introParagraph(2), bold, kMaroon, 1260, 1490,
                 10755, 600);
    makeBoxLabel(m_frame1, QStringLiteral("lblLabel_6"), AstrologyTexts::introParagraph(3), bold, kNavy, 1260, 2185,
                 10755, 480);
    makeBoxLabel(m_frame1, QStringLiteral("lblLabel_7"),
                 QStringLiteral("Enter your date of birth and get your reading today!"), bold, Qt::black, 1140, 2760,
                 10755, 240);

    QFrame *frame3 = makeFrame(m_frame1, QStringLiteral("Frame3"), true);
    placeTwips(frame3, 3930, 3360, 5055, 1815);

    QLabel *nameLabel =
        makeAutoLabel(frame3, QStringLiteral("lblLabel_0"), QStringLiteral("Name"), bold, Qt::black, 795, 315);
    m_txtName = new TextBox(frame3);
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setAccessibleName(QStringLiteral("Name"));
    placeTwips(m_txtName, 1515, 240, 3350, 350);
    // The caption has no ampersand, so the buddy adds no access key; it links the caption to its
    // box for accessibility tools.
    nameLabel->setBuddy(m_txtName);
    // The key code goes through by reference, so the handler can change it.
    m_txtName->setKeyPress([this](int &keyAscii) { txtName_KeyPress(keyAscii); });

    QLabel *birthLabel =
        makeAutoLabel(frame3, QStringLiteral("lblLabel_1"), QStringLiteral("Date of Birth"), bold, Qt::black, 120, 795);
    // The three lists get their entries in Form_Load. Other methods depend on those entries:
    // cmdOpen_Click finds them by text, and keepReading turns the month and day positions into
    // numbers.
    m_cboMonth = makeList(frame3, QStringLiteral("cboMonth"), QStringLiteral("Date of Birth: month"), 1515, 720, 1455);
    m_cboDate = makeList(frame3, QStringLiteral("cboDate"), QStringLiteral("Date of Birth: day"), 3030, 720, 855);
    m_cboYear = makeList(frame3, QStringLiteral("cboYear"), QStringLiteral("Date of Birth: year"), 3930, 720, 975);
    birthLabel->setBuddy(m_cboMonth);

    auto *proceed = makeButton(frame3, QStringLiteral("cmdProceed"), QStringLiteral("&Get My IChing Astrology Reading"),
                               bold, 120, 1320, 4800, 345);
    connect(proceed, &QPushButton::clicked, this, &frmIChingAstrologyMain::cmdProceed_Click);

    // Beyond the right edge of the window: reached through its access key only,
    // so it takes no part in the tab order either.
    auto *open = makeButton(m_frame1, QStringLiteral("cmdOpen"), QStringLiteral("&Open Previously Saved Reading"),
                            verdana(9.75, true), 13440, 5400, 3735, 495);
    open->setFocusPolicy(Qt::NoFocus);
    connect(open, &QPushButton::clicked, this, &frmIChingAstrologyMain::cmdOpen_Click);
    // The result page hides this page: Alt+O still imports there.
    keepAccessKey(open, this);

    // Each call places the second control right after the first, so the pairs are given in the
    // order the user meets them: name, month, day, year, button.
    setTabOrder(m_txtName, m_cboMonth);
    setTabOrder(m_cboMonth, m_cboDate);
    setTabOrder(m_cboDate, m_cboYear);
    setTabOrder(m_cboYear, proceed);
}

void frmIChingAstrologyMain::buildResultPage()
{
    m_frame2 = makeFrame(client(), QStringLiteral("Frame2"), false);
    placeTwips(m_frame2, 60, 0, 12800, 12200);

    m_chart = new EnergyChart(m_frame2);

    // The texts given to these labels last until showPage fills in the first page. The exception
    // is lblOnce, which keeps its text and is shown or hidden instead.
    m_lblResult = makeBoxLabel(m_frame2, QStringLiteral("lblResult"), QStringLiteral("The Base Years"),
                               verdana(8.25, true), kNavy, 10680, 1920, 1815, 3855);
    m_lblOnce = makeAutoLabel(m_frame2, QStringLiteral("lblOnce"), QStringLiteral("Base Year Chart"),
                              verdana(15.75, true), kOlive, 3285, 7200);
    m_lblHeadline = makeAutoLabel(m_frame2, QStringLiteral("lblLabel_2"), QStringLiteral("Your Base Number"),
                                  verdana(9, true), kGreen, 120, 7800);
    m_lblPresence = makeAutoLabel(m_frame2, QStringLiteral("lblLabel_3"), QStringLiteral("Your Base Side of the Years"),
                                  verdana(9, true), kMaroon, 120, 8160);
    m_lblSideDesc =
        makeBoxLabel(m_frame2, QStringLiteral("lblSideDesc"), QString(), font(), Qt::black, 120, 8520, 12495, 3135);

    auto *back =
        makeButton(m_frame2, QStringLiteral("cmdBack"), QStringLiteral("&Back"), font(), 120, 11700, 1000, 350);
    connect(back, &QPushButton::clicked, this, &frmIChingAstrologyMain::cmdBack_Click);
    // Beside Next, as a pair: one page back, one page on.
    m_cmdPrevious = makeButton(m_frame2, QStringLiteral("cmdPrevious"), QStringLiteral("&Previous"), font(), 10495,
                               11700, 1000, 350);
    // Nothing comes before the first page; from then on showPage sets this state for every page.
    m_cmdPrevious->setEnabled(false);
    connect(m_cmdPrevious, &QPushButton::clicked, this, &frmIChingAstrologyMain::cmdPrevious_Click);
    // Shown as "Next" with E as its access key. Written with a second ampersand
    // before the x, the toolkit would underline both letters.
    auto *next =
        makeButton(m_frame2, QStringLiteral("cmdNext"), QStringLiteral("N&ext"), font(), 11615, 11700, 1000, 350);
    connect(next, &QPushButton::clicked, this, &frmIChingAstrologyMain::cmdNext_Click);
    setTabOrder(back, m_cmdPrevious);
    setTabOrder(m_cmdPrevious, next);
}

void frmIChingAstrologyMain::Form_Load()
{
    placeTopCentre();

    // Month names are English whatever the system's language, because cmdOpen_Click compares a
    // saved month with these texts.
    const QLocale english(QLocale::English);
    // January has to be entry 0 and the order has to follow the calendar: keepReading takes the
    // month as the entry's position plus one.
    for (int month = 1; month <= 12; ++month)
        m_cboMonth->addItem(english.monthName(month));
    // The same rule holds for days: entry 0 is day 1, so position plus one is the day.
    for (int day = 1; day <= 31; ++day)
        m_cboDate->addItem(QString::number(day));
    // This list starts at 1901, so a position says little by itself; cmdProceed_Click reads the
    // entry's text instead.
    for (int year = 1901; year <= 2017; ++year)
        m_cboYear->addItem(QString::number(year));
    m_cboMonth->setCurrentIndex(0);
    m_cboDate->setCurrentIndex(0);
    m_cboYear->setCurrentIndex(0);

    // The first argument is the page to show and the second the one to hide. The namespace is
    // needed, because inside the class a plain showPage finds the member that takes an
    // EnergyChartPage.
    hexaloom::showPage(m_frame1, m_frame2);
    m_txtName->setFocus();
}

void frmIChingAstrologyMain::txtName_KeyPress(int &keyAscii)
{
    filterNameKey(keyAscii, kNameKeys, m_txtName, QStringLiteral("Please enter character only"), MsgIcon::Critical);
}

// On an empty box it tells the user, puts the cursor back in the box and returns false, so the
// caller has only to stop.
bool frmIChingAstrologyMain::Check_Name()
{
    if (!m_txtName->text().isEmpty())
        return true;
    services().dialogs.message(QStringLiteral("Please enter your name"), MsgIcon::Critical);
    m_txtName->setFocus();
    return false;
}

// The order matters. startReading sets up m_cycle, which both showPage and keepReading then read;
// the labels are filled before the pages are swapped, so that coming from the input page the user
// does not see the texts of an earlier reading.
void frmIChingAstrologyMain::cmdProceed_Click()
{
    if (!Check_Name())
        return;
    // The entries run from 1901 to 2017, so the year fits in qint16.
    const qint16 year = qint16(m_cboYear->currentText().toInt());
    const EnergyChartPage page = m_cycle.startReading(year);
    showPage(page);
    hexaloom::showPage(m_frame2, m_frame1);
    keepReading();
}

void frmIChingAstrologyMain::keepReading()
{
    // Kept as the first page shows; the pages of the following years are the same reading,
    // which the journal rebuilds whole from the year of birth.
    record::Reading reading;
    // A new key for every start, so running the same name and date twice makes two readings with
    // different keys.
    reading.key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    reading.program = kAstrologyProgramId;
    reading.created = services().clock.now();
    reading.name = m_txtName->text().trimmed();
    // The year and base number come from the cycle just started, the month and day from the lists.
    // Positions count from zero, so March, at position 2, is stored as 3.
    BirthRecord{m_cycle.intChartYear, m_cboMonth->currentIndex() + 1, m_cboDate->currentIndex() + 1,
                m_cycle.intBaseNumber}
        .writeTo(reading);
    services().journal.save(reading);
}

void frmIChingAstrologyMain::cmdOpen_Click()
{
    // Without a saved reading the lists, the current page and m_cycle all stay as they were.
    const std::optional<savedreading::SavedReading> saved = savedreading::importSavedReading(services());
    if (!saved)
        return;
    // Each list takes a value only when it is one of its entries.
    const std::pair<QComboBox *, QString> values[] = {
        {m_cboMonth, saved->month()}, {m_cboDate, saved->day()}, {m_cboYear, saved->year()}};
    for (const auto &[list, value] : values) {
        // findText returns -1 when no entry matches. Passing that on would clear the list's
        // selection, so the list keeps its present choice instead.
        const int entry = list->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (entry >= 0)
            list->setCurrentIndex(entry);
    }
    // The name check applies here too: with an empty name box the lists are already set, but no
    // reading starts. When called from the result page, the name of the current reading is still
    // in the box, as only cmdBack_Click clears it.
    cmdProceed_Click();
}

void frmIChingAstrologyMain::cmdNext_Click()
{
    // The count is 0 on the page of the year of birth and 8 on the last. A reading from 1975
    // therefore stops at 1983, and further clicks leave that page in place.
    if (m_cycle.intNextCount >= EnergyCycle::kLastMove)
        return;
    if (const auto page = m_cycle.nextYear())
        showPage(*page);
}

void frmIChingAstrologyMain::cmdPrevious_Click()
{
    // On the page of the year of birth previousYear returns nothing, so the page stays as it is
    // even if this is called while the button is greyed.
    if (const auto page = m_cycle.previousYear())
        showPage(*page);
}

void frmIChingAstrologyMain::cmdBack_Click()
{
    // Forgets the position in the reading and the base number. The name is cleared as well, but
    // the date lists keep their choice for the next reading.
    m_cycle.reset();
    m_txtName->clear();
    hexaloom::showPage(m_frame1, m_frame2);
    m_txtName->setFocus();
    placeTopCentre();
}

// Takes the page's content from the argument but whether it is the first from m_cycle, so call it
// after the cycle has moved and with the page that move returned.
void frmIChingAstrologyMain::showPage(const EnergyChartPage &page)
{
    // "Base Year Chart" stands on the page of the year of birth only.
    const bool first = m_cycle.intNextCount == 0;
    m_lblOnce->setVisible(first);
    m_cmdPrevious->setEnabled(!first); // a greyed Previous hands the keyboard on to Next
    m_chart->setNumbers(page.chartNumbers);
    m_lblResult->setText(page.yearList);
    m_lblHeadline->setText(page.headline);
    // This label has no fixed box, so it is measured again or a longer headline would be cut off.
    m_lblHeadline->adjustSize();
    m_lblPresence->setText(page.presenceLine);
    m_lblPresence->adjustSize();
    // No resizing here: this label has a fixed box and wraps its text inside it.
    m_lblSideDesc->setText(page.description);
}

} // namespace hexaloom::astrology
