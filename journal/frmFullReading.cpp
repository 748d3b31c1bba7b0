#include "frmFullReading.h"

#include "DialogSetUp.h"
#include "ExportFolder.h"
#include "Forms.h"
#include "modHelp.h"
#include "ReadingExport.h"
#include "ReadingKinds.h"
#include "Services.h"
#include "Twips.h"
#include "WindowGeometry.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

namespace hexaloom::journal {

namespace {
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
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    close->setDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(copy);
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
    keptGeometry(m_forms).restore(*this, QSize(px(kWidth), px(kHeight)));
}

void frmFullReading::done(int result)
{
    keptGeometry(m_forms).keep(*this);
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

void showFullReading(Forms &forms, const Reading &reading)
{
    frmFullReading window(forms, reading);
    window.winId();
    if (QWidget *over = QApplication::activeWindow(); over && over->windowHandle() && window.windowHandle())
        window.windowHandle()->setTransientParent(over->windowHandle());
    forms.services().dialogs.execModal(window);
}

} // namespace hexaloom::journal
