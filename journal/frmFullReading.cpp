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

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

namespace hexaloom::journal {

namespace {
const QString kSection = QStringLiteral("Full Reading");
const QString kSizeKey = QStringLiteral("Size");
// The size it opens at the first time, in twips: a page of text at 1024x768.
constexpr int kWidth = 9000;
constexpr int kHeight = 9600;
} // namespace

frmFullReading::frmFullReading(Forms &forms, const Reading &reading, QWidget *parent)
    : QDialog(parent)
    , m_forms(forms)
    , m_reading(reading)
{
    setObjectName(QStringLiteral("frmFullReading"));
    setUpDialog(*this, caption(), DialogFrame::CloseAndMaximize);

    m_txtFullReading = new QTextBrowser(this);
    m_txtFullReading->setObjectName(QStringLiteral("txtFullReading"));
    m_txtFullReading->setAccessibleName(caption());
    m_txtFullReading->setOpenLinks(false);
    m_txtFullReading->setTabChangesFocus(true);
    m_txtFullReading->setHtml(textHtml(caption(), readingText(m_reading)));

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
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_txtFullReading, 1);
    layout->addLayout(buttons);

    setMinimumSize(px(4500), px(3000));
    restoreSize();
    m_txtFullReading->setFocus();
}

void frmFullReading::restoreSize()
{
    QSize size(px(kWidth), px(kHeight));
    const QStringList kept =
        m_forms.services().settings.value(modHelp::kSettingsApp, kSection, kSizeKey).split(QLatin1Char('x'));
    if (kept.size() == 2) {
        bool wide = false;
        bool high = false;
        const QSize stored(kept.at(0).toInt(&wide), kept.at(1).toInt(&high));
        if (wide && high)
            size = stored;
    }
    // Never larger than the screen it opens on, whatever was kept.
    if (const QScreen *shownOn = screen())
        size = size.boundedTo(shownOn->availableGeometry().size());
    resize(size.expandedTo(minimumSize()));
}

void frmFullReading::done(int result)
{
    m_forms.services().settings.setValue(modHelp::kSettingsApp, kSection, kSizeKey,
                                         QStringLiteral("%1x%2").arg(width()).arg(height()));
    QDialog::done(result);
}

QString frmFullReading::plainText() const
{
    return textPlain(caption(), readingText(m_reading));
}

void frmFullReading::cmdPrint_Click()
{
    // The page the journal prints for this reading: who asked, when, and the full reading.
    PrintJob job;
    job.title = caption();
    job.parts = 1;
    const Reading reading = m_reading;
    job.html = [reading](int) { return toShownHtml(reading, readingText(reading)); };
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
