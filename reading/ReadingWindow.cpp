#include "ReadingWindow.h"

#include "CastRecord.h"
#include "CoinFaces.h"
#include "CoinPicture.h"
#include "CommonMenus.h"
#include "ControlFactories.h"
#include "Fonts.h"
#include "Forms.h"
#include "HexagramTable.h"
#include "Icons.h"
#include "Label.h"
#include "LineFigureLabel.h"
#include "LineModel.h"
#include "modHelp.h"
#include "MultiLineTextBox.h"
#include "Reading.h"
#include "Services.h"
#include "Twips.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QUuid>

namespace hexaloom::reading {

namespace {

QGroupBox *makeFrame(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *frame = new QGroupBox(parent);
    frame->setObjectName(name);
    placeTwips(frame, left, top, width, height);
    return frame;
}

MultiLineTextBox *makeTextBox(QWidget *parent, const QString &name, const QString &accessibleName, int left, int top,
                              int width, int height)
{
    auto *box = new MultiLineTextBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setReadOnly(true);
    placeTwips(box, left, top, width, height);
    return box;
}

// Where the chosen casting method is kept, by its kept name.
const QString kMethodSection = QStringLiteral("Reading");
const QString kMethodKey = QStringLiteral("Casting Method");

// Whether the keyboard is in a box that takes text, where a digit is typed, not entered as a line.
bool takesText(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget);
}

} // namespace

ReadingWindow::ReadingWindow(Forms &forms, const ReadingDesign &design)
    : ProgramWindow(forms, design.readingWindow)
    , m_design(design)
{
    setProgramWindowLook(design.caption);
    buildMenus();
    buildControls();
    setClientSizeTwips(kOpeningClientWidth, kOpeningClientHeight);

    // The method chosen last time; coins set by hand are switched on anew each reading.
    const std::optional<core::CastingMethod> kept =
        core::castingMethodFromName(services().settings.value(modHelp::kSettingsApp, kMethodSection, kMethodKey));
    if (kept && !core::castingMethodMenuText(*kept).isEmpty())
        m_method = *kept;
    for (size_t i = 0; i < m_mnuMethods.size(); ++i)
        m_mnuMethods[i]->setChecked(core::kMenuCastingMethods[i] == m_method);
    showMethod();
}

void ReadingWindow::buildMenus()
{
    CommonMenus::addReadingFileMenu(
        menuBar(), QStringLiteral("mnuStart"), QStringLiteral("&Start Again"), [this] { cmdStartAgain_Click(); },
        [this] { unload(CloseCause::Exit); },
        [this](QMenu *file) {
            CommonMenus::addJournalEntry(file, forms());
            m_mnuCastingMethod = file->addMenu(QStringLiteral("Casting &Method"));
            m_mnuCastingMethod->setObjectName(QStringLiteral("mnuCastingMethod"));
            m_mnuCastingMethod->menuAction()->setObjectName(QStringLiteral("mnuCastingMethod"));
            auto *methods = new QActionGroup(m_mnuCastingMethod);
            const QString methodNames[] = {QStringLiteral("mnuThreeCoins"), QStringLiteral("mnuYarrowStalks"),
                                           QStringLiteral("mnuEnterLineValues")};
            for (size_t i = 0; i < m_mnuMethods.size(); ++i) {
                const core::CastingMethod method = core::kMenuCastingMethods[i];
                QAction *entry =
                    CommonMenus::addEntry(m_mnuCastingMethod, methodNames[i], core::castingMethodMenuText(method));
                entry->setCheckable(true);
                methods->addAction(entry);
                connect(entry, &QAction::triggered, this, [this, method] { setCastingMethod(method); });
                m_mnuMethods[i] = entry;
            }
            m_mnuOwnCoins =
                CommonMenus::addEntry(file, QStringLiteral("mnuOwnCoins"), QStringLiteral("Use My Own &Coins"));
            m_mnuOwnCoins->setCheckable(true);
            connect(m_mnuOwnCoins, &QAction::toggled, this, &ReadingWindow::setOwnCoins);
            m_mnuFullReading =
                CommonMenus::addFullReadingEntry(file, forms(), [this] { return isComplete() ? &m_kept : nullptr; });
        });

    CommonMenus::addHelpMenu(menuBar(), forms());
    CommonMenus::addMakeMoney(menuBar(), forms());
}

void ReadingWindow::buildControls()
{
    QWidget *area = client();

    QLabel *banner = CommonMenus::addForumBanner(area, forms(), QStringLiteral("Label14"));
    placeTwips(banner, 660, 120, 5520, 465);

    // The two figures: line 6 at the top of each frame, line 1 at the bottom.
    const QFont glyphFont = designFont(QStringLiteral("Arial Black"), 12, true);
    const int lineTops[] = {150, 420, 690, 960, 1230, 1500};
    QGroupBox *figure1 = makeFrame(area, QStringLiteral("fraHexagram1"), 60, 570, 1920, 1845);
    QGroupBox *figure2 = makeFrame(area, QStringLiteral("fraHaxagram2"), 5340, 570, 1920, 1845);
    for (int n = 1; n <= 12; ++n) {
        QGroupBox *frame = n <= 6 ? figure1 : figure2;
        const int top = n <= 6 ? lineTops[n - 1] : lineTops[12 - n];
        auto *label = new LineFigureLabel(frame);
        label->setObjectName(QStringLiteral("Label%1").arg(n));
        placeTwips(label, 60, top, 1800, 285);
        label->setFont(glyphFont);
        label->setAlignment(Qt::AlignCenter);
        m_lineLabels[static_cast<size_t>(n - 1)] = label;
    }

    QGroupBox *coins = makeFrame(area, QStringLiteral("fraCoins"), 1995, 780, 3315, 1635);
    m_cmdToss = makeButton(coins, QStringLiteral("cmdToss"), QStringLiteral("&Toss Coins"), 720, 1140, 1815, 405);
    connect(m_cmdToss, &QPushButton::clicked, this, &ReadingWindow::cmdToss_Click);
    // In the place of Toss Coins while the user sets the coins by hand.
    m_cmdRecordCoins =
        makeButton(coins, QStringLiteral("cmdRecordCoins"), QStringLiteral("&Record My Coins"), 720, 1140, 1815, 405);
    m_cmdRecordCoins->setVisible(false);
    connect(m_cmdRecordCoins, &QPushButton::clicked, this, &ReadingWindow::cmdRecordCoins_Click);

    // While the lines are entered, four buttons in two rows stand where the coins are.
    for (int value = 6; value <= 9; ++value) {
        const int column = (value - 6) % 2;
        const int row = (value - 6) / 2;
        QPushButton *button = makeButton(coins, QStringLiteral("cmdLineValue_%1").arg(value),
                                         core::lineValueText(value), 90 + column * 1605, 90 + row * 495, 1530, 435);
        button->setVisible(false);
        connect(button, &QPushButton::clicked, this, [this, value] { enterLineValue(value); });
        m_cmdLineValue[static_cast<size_t>(value - 6)] = button;
    }
    // With the yarrow stalks, the three counts of the latest line stand where the coins are.
    m_lblYarrowCounts = makeLabel(coins, QStringLiteral("lblYarrowCounts"), QString(), 90, 60, 3135, 900);
    m_lblYarrowCounts->setFont(verdana(18, true));
    m_lblYarrowCounts->setAlignment(Qt::AlignCenter);
    m_lblYarrowCounts->setAccessibleDescription(QStringLiteral("What the three divisions of the stalks left"));
    m_lblYarrowCounts->setVisible(false);

    // Made after the buttons, so that Tab comes to the coins right after them (while they take it).
    const QPixmap coin = coinPixmap(kReadingCoinSize);
    const int coinLefts[] = {90, 1170, 2280};
    for (int i = 0; i < 3; ++i) {
        auto *picture = new CoinPicture(coins);
        picture->setObjectName(QStringLiteral("picCoin_%1").arg(i));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setPixmap(coin);
        picture->setAccessibleName(QStringLiteral("Coin %1").arg(i + 1));
        placeTwips(picture, coinLefts[i], 60, 900, 900);
        picture->setToolTip(coinToolTip());
        connect(picture, &CoinPicture::clicked, this, [this, i] { picCoin_Click(i); });
        // Alt with the coin's number: keys no caption of the suite takes.
        auto *key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + i)), this);
        connect(key, &QShortcut::activated, this, [this, i] { picCoin_Click(i); });
        m_picCoin[static_cast<size_t>(i)] = picture;
    }

    m_txtUserInfo =
        makeTextBox(area, QStringLiteral("txtUserInfo"), QStringLiteral("Name and Question"), 7380, 60, 2835, 2355);

    // The lower part comes into view when the sixth toss grows the window.
    makeLabel(area, QStringLiteral("Label13"), QStringLiteral("The Judgement:"), 60, 2640, 1740, 300);
    m_lblJudgement = makeLabel(area, QStringLiteral("lblJudgement"), QString(), 1830, 2640, 7815, 300);
    m_lblJudgement->setFont(verdana(8.25, true));
    m_lblJudgement->setAccessibleDescription(QStringLiteral("The hexagram's title"));
    m_txtJudgement =
        makeTextBox(area, QStringLiteral("txtJudgement"), QStringLiteral("The Judgement"), 60, 2940, 10155, 795);
    makeLabel(area, QStringLiteral("Label15"), QStringLiteral("The Image"), 60, 3750, 2175, 300);
    m_txtImage = makeTextBox(area, QStringLiteral("txtImage"), QStringLiteral("The Image"), 60, 4050, 6825, 795);
    makeLabel(area, QStringLiteral("Label17"), QStringLiteral("Changing Lines"), 6960, 3750, 2175, 300);
    m_txtChangeLines =
        makeTextBox(area, QStringLiteral("txtChangeLines"), QStringLiteral("Changing Lines"), 6930, 4050, 3285, 795);
    // Four whole lines each, and a scroll bar when a text has more.
    for (MultiLineTextBox *box : {m_txtJudgement, m_txtImage, m_txtChangeLines})
        box->setWholeLines(4);

    QPushButton *exit = makeButton(area, QStringLiteral("cmdExit_1"), QStringLiteral("Exit"), 5670, 4950, 1485, 375);
    connect(exit, &QPushButton::clicked, this, [this] { cmdExit_Click(1); });
    m_cmdStartAgain =
        makeButton(area, QStringLiteral("cmdStartAgain"), QStringLiteral("Start Again"), 8730, 4950, 1485, 375);
    connect(m_cmdStartAgain, &QPushButton::clicked, this, &ReadingWindow::cmdStartAgain_Click);
    // The full reading, found without the menu: left of Exit, in view from the sixth line on.
    m_cmdFullReading =
        makeButton(area, QStringLiteral("cmdFullReading"), QStringLiteral("Full Rea&ding"), 4080, 4950, 1485, 375);
    m_cmdFullReading->setEnabled(false);
    connect(m_cmdFullReading, &QPushButton::clicked, this, [this] { m_mnuFullReading->trigger(); });
    setTabOrder(m_cmdFullReading, exit);

    CommonMenus::addBrandFrame(area, forms(), 0, 5400, 10185, 735);
}

void ReadingWindow::Form_Load()
{
    placeTopCentre();
    setReading(QString(), QString());
}

void ReadingWindow::setReading(const QString &name, const QString &question)
{
    m_userName = name;
    m_userQuestion = question;
    m_txtUserInfo->setText(QStringLiteral("Name: ") + m_userName + QStringLiteral("\r\n\r\nQuestion: ") +
                           m_userQuestion);
}

void ReadingWindow::prepareProgram()
{
    for (QLabel *label : m_lineLabels)
        label->setText(QString());
}

void ReadingWindow::startProgram()
{
    m_cmdStartAgain->click();
}

void ReadingWindow::cmdToss_Click()
{
    const core::LineMaker &maker = core::lineMaker(m_method);
    if (!maker.drawsLines())
        return; // the lines are entered
    Random &random = services().random;
    random.reseed(); // at every toss
    const std::optional<core::MadeLine> line = maker.drawLine([&random] { return random.next(); });
    if (!line)
        return;
    if (line->counts[0] != 0) {
        // A line of the stalks: its counts, not coins.
        const QString counts = core::yarrowCountsText(line->counts);
        m_lblYarrowCounts->setText(counts);
        m_lblYarrowCounts->setAccessibleName(counts);
        if (m_lblYarrowCounts->isHidden()) {
            // The coins give way to the counts from the first line on.
            m_lblYarrowCounts->setVisible(true);
            for (CoinPicture *coin : m_picCoin)
                coin->setVisible(false);
        }
        storeLine(line->value);
        return;
    }
    for (int i = 0; i < 3; ++i)
        showCoin(i, line->coins[static_cast<size_t>(i)] == 1);
    castLine(core::Toss{line->coins, line->value}, false);
}

void ReadingWindow::enterLineValue(int value)
{
    if (isComplete())
        return;
    if (const std::optional<core::MadeLine> line = core::lineMaker(m_method).takeLine(value))
        storeLine(line->value);
}

void ReadingWindow::takeBackLine()
{
    if (!linesTyped() || isComplete() || m_cast.intLineNo == 0)
        return;
    --m_cast.intLineNo;
    const auto line = static_cast<size_t>(m_cast.intLineNo);
    m_cast.intLines[line] = 0;
    m_lineLabels[5 - line]->clear();
    m_lineLabels[6 + line]->clear();
    DisplayChangedLines(m_cast.intLines);
}

void ReadingWindow::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (linesTyped() && modifiers == Qt::NoModifier && !takesText(QApplication::focusWidget())) {
        if (event->key() >= Qt::Key_6 && event->key() <= Qt::Key_9) {
            enterLineValue(event->key() - Qt::Key_0);
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Backspace) {
            takeBackLine();
            event->accept();
            return;
        }
    }
    ProgramWindow::keyPressEvent(event);
}

void ReadingWindow::setCastingMethod(core::CastingMethod method)
{
    // Chosen before the first line: the lines of one reading are made one way.
    if (m_cast.intLineNo > 0 || isComplete() || core::castingMethodMenuText(method).isEmpty())
        method = m_method;
    else if (method != m_method) {
        m_method = method;
        services().settings.setValue(modHelp::kSettingsApp, kMethodSection, kMethodKey,
                                     core::castingMethodName(method));
        // Coins set by hand are a way of tossing the coins.
        if (method != core::CastingMethod::ThreeCoins)
            setOwnCoins(false);
        showMethod();
    }
    for (size_t i = 0; i < m_mnuMethods.size(); ++i)
        m_mnuMethods[i]->setChecked(core::kMenuCastingMethods[i] == method);
}

bool ReadingWindow::linesTyped() const
{
    return !core::lineMaker(m_method).drawsLines();
}

bool ReadingWindow::hasKeyboard() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && isAncestorOf(focus);
}

void ReadingWindow::takeKeyboard()
{
    // Typed values need the keyboard in this window; the coins' toss has its access key.
    if (linesTyped() && !isComplete() && !hasKeyboard())
        m_cmdLineValue[0]->setFocus();
}

void ReadingWindow::showMethod()
{
    const bool coins = m_method == core::CastingMethod::ThreeCoins;
    const bool entered = linesTyped();
    const bool tossHadFocus = m_cmdToss->hasFocus();
    QWidget *valueFocus = nullptr;
    for (QPushButton *button : m_cmdLineValue) {
        if (button->hasFocus())
            valueFocus = button;
    }
    // The ones coming into view first, so that the focus has somewhere to go.
    for (QPushButton *button : m_cmdLineValue) {
        if (entered)
            button->setVisible(true);
    }
    for (CoinPicture *coin : m_picCoin)
        coin->setVisible(!entered);
    m_lblYarrowCounts->setVisible(false);
    m_cmdToss->setEnabled(!entered && !isComplete());
    if (entered && (tossHadFocus || (isVisible() && !hasKeyboard())))
        m_cmdLineValue[0]->setFocus();
    for (QPushButton *button : m_cmdLineValue) {
        if (!entered)
            button->setVisible(false);
    }
    if (valueFocus && !entered)
        m_cmdToss->setFocus();
    m_mnuOwnCoins->setEnabled(coins && !isComplete());
}

void ReadingWindow::cmdRecordCoins_Click()
{
    if (isComplete())
        return;
    // Every coin shows a face while the coins are set by hand.
    castLine(core::tossOfCoins(m_coinFaces), true);
}

void ReadingWindow::castLine(const core::Toss &toss, bool byHand)
{
    for (int i = 0; i < 3; ++i)
        showCoinFace(i, toss.coins[static_cast<size_t>(i)]);
    m_castByHand = m_castByHand || byHand;
    storeLine(toss.value);
}

void ReadingWindow::storeLine(qint16 value)
{
    const bool sixth = m_cast.store(value);
    m_mnuCastingMethod->menuAction()->setEnabled(false);
    if (sixth) {
        // The sixth line: no more tossing, and the window grows to show the reading.
        m_cmdToss->setEnabled(false);
        m_cmdRecordCoins->setEnabled(false);
        m_mnuOwnCoins->setEnabled(false);
        for (QPushButton *button : m_cmdLineValue)
            button->setEnabled(false);
        for (CoinPicture *coin : m_picCoin)
            coin->setSettable(false);
        moveTwips(centredLeft(services().environment.screenWidthTwips(), widthTwips()), 0);
        resizeTwips(kFullWidth, m_design.fullHeight);
    }
    DisplayChangedLines(m_cast.intLines);
    if (sixth) {
        keepReading();
        m_mnuFullReading->setEnabled(forms().hooks().hasFullReading());
        m_cmdFullReading->setEnabled(m_mnuFullReading->isEnabled());
        focusReading()->setFocus(Qt::OtherFocusReason);
    }
}

QWidget *ReadingWindow::focusReading() const
{
    // The disabled toss button gives up the keyboard: it goes where the reading is read.
    return m_txtJudgement;
}

void ReadingWindow::showCoinFace(int index, int face)
{
    m_coinFaces[static_cast<size_t>(index)] = face;
    // A screen reader names the coin with the face it shows.
    const QString coin = QStringLiteral("Coin %1").arg(index + 1);
    m_picCoin[static_cast<size_t>(index)]->setAccessibleName(
        face < 0 ? coin : coin + (face == 1 ? QStringLiteral(", heads") : QStringLiteral(", tails")));
}

void ReadingWindow::picCoin_Click(int index)
{
    // Only the File menu starts the user's own coins: a stray click keeps the toss.
    if (!m_ownCoins || isComplete() || index < 0 || index > 2)
        return;
    const int face = m_coinFaces[static_cast<size_t>(index)] == 1 ? 0 : 1;
    showCoin(index, face == 1);
    showCoinFace(index, face);
}

void ReadingWindow::setOwnCoins(bool on)
{
    // Coins set by hand are a way of tossing the three coins, and only before the reading is complete.
    if (on && (isComplete() || m_method != core::CastingMethod::ThreeCoins)) {
        if (m_mnuOwnCoins->isChecked())
            m_mnuOwnCoins->setChecked(false);
        return;
    }
    if (m_ownCoins != on) {
        m_ownCoins = on;
        const bool tossHadFocus = m_cmdToss->hasFocus() || m_cmdRecordCoins->hasFocus();
        // The one coming into view first, so that the focus has somewhere to go.
        (on ? m_cmdRecordCoins : m_cmdToss)->setVisible(true);
        (on ? m_cmdToss : m_cmdRecordCoins)->setVisible(false);
        if (tossHadFocus)
            (on ? m_cmdRecordCoins : m_cmdToss)->setFocus();
        for (CoinPicture *coin : m_picCoin) {
            coin->setSettable(on);
            coin->setToolTip(coinToolTip());
        }
    }
    if (on) {
        // A coin that shows no face yet starts on heads.
        for (int i = 0; i < 3; ++i) {
            if (m_coinFaces[static_cast<size_t>(i)] < 0) {
                showCoin(i, true);
                showCoinFace(i, 1);
            }
        }
    }
    if (m_mnuOwnCoins->isChecked() != on)
        m_mnuOwnCoins->setChecked(on); // runs this again, which then changes nothing
}

QString ReadingWindow::coinToolTip() const
{
    return m_ownCoins ? QStringLiteral("Click (or press Space) to turn this coin to the face your own coin shows")
                      : QStringLiteral("To set the coins by hand, choose File > Use My Own Coins");
}

void ReadingWindow::describeReading(record::Reading &reading) const
{
    reading.program = kIChingProgramId;
}

void ReadingWindow::keepReading()
{
    record::Reading reading;
    // One key for the reading: were it handed in again, nothing would be stored twice.
    reading.key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    reading.created = services().clock.now();
    reading.name = m_userName;
    reading.question = m_userQuestion;
    CastRecord cast;
    cast.method = m_method;
    if (m_method == core::CastingMethod::ThreeCoins && m_castByHand)
        cast.method = core::CastingMethod::OwnCoins;
    for (size_t i = 0; i < 6; ++i)
        cast.lines[i] = m_cast.intLines[i];
    if (const core::Hexagram *first = core::findHexagram(core::castPattern(m_cast.intLines, false)))
        cast.first = {core::titleNumber(first->title), first->title};
    if (!cast.changingLines().isEmpty()) {
        if (const core::Hexagram *second = core::findHexagram(core::castPattern(m_cast.intLines, true)))
            cast.second = {core::titleNumber(second->title), second->title};
    }
    cast.writeTo(reading);
    describeReading(reading);
    m_kept = reading;
    // The reading stands whatever becomes of this: the journal tells the user itself.
    services().journal.save(reading);
}

void ReadingWindow::showCoin(int index, bool heads)
{
    // Decoded once at the size shown; a face that cannot be read leaves the built-in coin.
    // A face without transparency (the Tarot's JPEGs) takes the built-in coin's
    // outline, so that it stands round on the frame, not in a square of its own colour.
    const QString file = services().environment.programFolder() + QStringLiteral("/pics/") +
                         (heads ? QStringLiteral("heads.") : QStringLiteral("tails.")) + m_design.coinExtension;
    const QPixmap coin = coinPixmap(kReadingCoinSize);
    QPixmap face = CoinFaces::face(file, kReadingCoinSize, coin);
    if (face.isNull())
        face = coin;
    m_picCoin[static_cast<size_t>(index)]->setPixmap(face);
}

void ReadingWindow::DisplayChangedLines(const core::LineValues &marksArray)
{
    const core::LineDisplay display = core::displayLines(marksArray);
    for (size_t i = 0; i < 6; ++i) {
        if (!display.drawn[i])
            continue; // a line not cast keeps its captions
        m_lineLabels[5 - i]->setText(display.firstGlyph[i]);
        m_lineLabels[6 + i]->setText(display.secondGlyph[i]);
    }
    m_txtChangeLines->setText(display.changedLines);
    Find_Hexagrams1(display.Bottom_H1, display.Top_H1);
}

void ReadingWindow::Find_Hexagrams1(const std::array<QString, 3> &Bottom_H1, const std::array<QString, 3> &Top_H1)
{
    Display_Judgement(core::composePattern(Bottom_H1, Top_H1));
}

void ReadingWindow::Display_Judgement(const QString &strVal)
{
    // Until the sixth line the pattern is too short to match, and the texts stay.
    const core::Hexagram *hexagram = core::findHexagram(strVal);
    if (!hexagram)
        return;
    m_lblJudgement->setText(hexagram->title);
    m_txtJudgement->setText(hexagram->judgementText());
    m_txtImage->setText(hexagram->imageText());
}

void ReadingWindow::cmdStartAgain_Click()
{
    m_cast.intLineNo = 0;
    for (QLabel *label : m_lineLabels)
        label->clear();
    forms().show(m_design.startWindow);
    // Does nothing when the start window ended the suite: this window is already going.
    unload(CloseCause::StartAgain);
}

void ReadingWindow::cmdExit_Click(int index)
{
    Q_UNUSED(index); // the array's one element
    unload(CloseCause::Exit);
}

void ReadingWindow::Form_Unload(CloseCause cause)
{
    Q_UNUSED(cause);
    m_cast.intLines.fill(0);
}

} // namespace hexaloom::reading
