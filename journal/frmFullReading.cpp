#include "frmFullReading.h"

#include "DialogSetUp.h"
#include "ExportFolder.h"
#include "Forms.h"
#include "modHelp.h"
#include "ReadingExport.h"
#include "ReadingKinds.h"
#include "ReadingPictureActions.h"
#include "Services.h"
#include "Twips.h"
#include "WindowGeometry.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

namespace hexaloom::journal {

namespace {
const QString kSection = QStringLiteral("Full Reading");
const QString kWeighKey = QStringLiteral("Weigh the Lines");
// The choices of "Weigh the Lines", in the order of WeighRule.
const QString kAllChangingLines = QStringLiteral("All Changing Lines");
const QString kZhuXi = QStringLiteral("Zhu Xi's Rules");

// The width of the frame the text shows while it has the focus, in px.
constexpr int kFocusFrame = 2;

// The reading's text: read only, its top and end a Ctrl+Home and a Ctrl+End
// away, and framed in the highlight colour while it has the focus, as every
// other control the Tab key stops at shows it.
class PageText : public QTextBrowser {
public:
    explicit PageText(QWidget *parent)
        : QTextBrowser(parent)
    {
        // Room round the text for the frame, which children would paint over.
        const int room = qMax(0, kFocusFrame - frameWidth());
        setViewportMargins(room, room, room, room);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Read only, the text has no cursor to move: the keys scroll it instead.
        if (event->modifiers() == Qt::ControlModifier &&
            (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
            QScrollBar *bar = verticalScrollBar();
            bar->setValue(event->key() == Qt::Key_Home ? bar->minimum() : bar->maximum());
            event->accept();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        QTextBrowser::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QTextBrowser::focusOutEvent(event);
        update();
    }
    bool event(QEvent *event) override
    {
        const bool handled = QTextBrowser::event(event);
        // The frame is painted on the widget itself, the text on its viewport.
        if (event->type() == QEvent::Paint && hasFocus()) {
            QPainter painter(this);
            painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrame));
            painter.setBrush(Qt::NoBrush);
            const qreal middle = kFocusFrame / 2.0;
            painter.drawRect(QRectF(rect()).adjusted(middle, middle, -middle, -middle));
        }
        return handled;
    }
};
// The size it opens at the first time, in twips: a page of text at 1024x768.
constexpr int kWidth = 9000;
constexpr int kHeight = 9600;

// Where its size is kept, and where an earlier version kept it.
WindowGeometry keptGeometry(Forms &forms)
{
    return WindowGeometry(forms.services().settings, modHelp::kSettingsApp, QStringLiteral("Full Reading"), {},
                          EarlierSizeKeys{QStringLiteral("Size"), {}, {}});
}
} // namespace

frmFullReading::frmFullReading(Forms &forms, const Reading &reading, QWidget *parent)
    : QDialog(parent)
    , m_forms(forms)
    , m_reading(reading)
{
    setObjectName(QStringLiteral("frmFullReading"));
    setUpDialog(*this, caption(), DialogFrame::CloseAndMaximize);

    auto *layout = new QVBoxLayout(this);
    if (weighsTexts(m_reading)) {
        m_cboWeighTheLines = new QComboBox(this);
        m_cboWeighTheLines->setObjectName(QStringLiteral("cboWeighTheLines"));
        m_cboWeighTheLines->addItems({kAllChangingLines, kZhuXi});
        const QString kept = m_forms.services().settings.value(modHelp::kSettingsApp, kSection, kWeighKey);
        m_cboWeighTheLines->setCurrentIndex(kept == kZhuXi ? 1 : 0);
        auto *label = new QLabel(QStringLiteral("&Weigh the Lines:"), this);
        label->setObjectName(QStringLiteral("lblWeighTheLines"));
        label->setBuddy(m_cboWeighTheLines);
        m_cboWeighTheLines->setAccessibleName(QStringLiteral("Weigh the Lines"));
        auto *weigh = new QHBoxLayout;
        weigh->addWidget(label);
        weigh->addWidget(m_cboWeighTheLines);
        weigh->addStretch();
        layout->addLayout(weigh);
        connect(m_cboWeighTheLines, &QComboBox::currentIndexChanged, this, &frmFullReading::cboWeighTheLines_Click);
    }

    m_txtFullReading = new PageText(this);
    m_txtFullReading->setObjectName(QStringLiteral("txtFullReading"));
    m_txtFullReading->setAccessibleName(caption());
    m_txtFullReading->setOpenLinks(false);
    m_txtFullReading->setTabChangesFocus(true);
    m_txtFullReading->setHtml(textHtml(caption(), shownText(), header()));

    auto *print = new QPushButton(QStringLiteral("&Print..."), this);
    print->setObjectName(QStringLiteral("cmdPrint"));
    connect(print, &QPushButton::clicked, this, &frmFullReading::cmdPrint_Click);
    auto *copy = new QPushButton(QStringLiteral("C&opy All"), this);
    copy->setObjectName(QStringLiteral("cmdCopy"));
    connect(copy, &QPushButton::clicked, this, &frmFullReading::cmdCopy_Click);
    auto *savePicture = new QPushButton(savePictureCaption(), this);
    savePicture->setObjectName(QStringLiteral("cmdSavePicture"));
    connect(savePicture, &QPushButton::clicked, this, &frmFullReading::cmdSavePicture_Click);
    auto *copyPicture = new QPushButton(copyPictureCaption(), this);
    copyPicture->setObjectName(QStringLiteral("cmdCopyPicture"));
    connect(copyPicture, &QPushButton::clicked, this, &frmFullReading::cmdCopyPicture_Click);
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    close->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(copy);
    buttons->addWidget(savePicture);
    buttons->addWidget(copyPicture);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addWidget(m_txtFullReading, 1);
    layout->addLayout(buttons);

    setMinimumSize(px(4500), px(3000));
    restoreSize();
    m_txtFullReading->setFocus();
}

WeighRule frmFullReading::weighRule() const
{
    return m_cboWeighTheLines && m_cboWeighTheLines->currentIndex() == 1 ? WeighRule::ZhuXi
                                                                         : WeighRule::AllChangingLines;
}

void frmFullReading::cboWeighTheLines_Click()
{
    m_forms.services().settings.setValue(modHelp::kSettingsApp, kSection, kWeighKey, m_cboWeighTheLines->currentText());
    m_txtFullReading->setHtml(textHtml(caption(), shownText(), header()));
}

ReadingText frmFullReading::shownText() const
{
    return weighedReadingText(m_reading, weighRule());
}

QList<std::pair<QString, QString>> frmFullReading::header() const
{
    QList<std::pair<QString, QString>> fields;
    auto add = [&fields](const QString &label, const QString &value) {
        if (!value.isEmpty())
            fields.append({label, boundedText(value, kShownFieldLength)});
    };
    add(QStringLiteral("Name"), m_reading.name);
    add(QStringLiteral("Question"), m_reading.question);
    add(QStringLiteral("Date"), shownTime(m_reading.created));
    add(QStringLiteral("Method"), readingMethod(m_reading));
    return fields;
}

void frmFullReading::restoreSize()
{
    keptGeometry(m_forms).restore(*this, QSize(px(kWidth), px(kHeight)));
}

void frmFullReading::done(int result)
{
    keptGeometry(m_forms).keep(*this);
    QDialog::done(result);
}

QString frmFullReading::plainText() const
{
    return textPlain(caption(), shownText(), header());
}

void frmFullReading::cmdPrint_Click()
{
    // The page the journal prints for this reading: who asked, when, and the full reading.
    PrintJob job;
    job.title = caption();
    job.parts = 1;
    const Reading reading = m_reading;
    const ReadingText text = shownText();
    job.html = [reading, text](int) { return toShownHtml(reading, text); };
    job.folder = exportFolder(m_forms.services().settings);
    job.privateFolder = privateJournalFolder(m_forms);
    const PrintResult result = m_forms.services().dialogs.print(job);
    if (result.outcome == PrintOutcome::Printed)
        keepExportFolder(m_forms.services().settings, result.file);
    if (result.outcome == PrintOutcome::Failed)
        m_forms.services().dialogs.message(QStringLiteral("The reading could not be printed: %1.").arg(result.reason),
                                           MsgIcon::Critical, MsgButtons::Ok, caption());
}

void frmFullReading::cmdCopy_Click()
{
    QGuiApplication::clipboard()->setText(plainText());
}

void frmFullReading::cmdSavePicture_Click()
{
    saveReadingPicture(m_forms, m_reading, caption());
}

void frmFullReading::cmdCopyPicture_Click()
{
    copyReadingPicture(m_reading);
}

void showFullReading(Forms &forms, const Reading &reading)
{
    frmFullReading window(forms, reading);
    window.winId();
    if (QWidget *over = QApplication::activeWindow(); over && over->windowHandle() && window.windowHandle())
        window.windowHandle()->setTransientParent(over->windowHandle());
    forms.services().dialogs.execModal(window);
}

} // namespace hexaloom::journal
