#include "QtDialogs.h"

#include "PagedPrint.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QShortcut>
#include <QWindow>

namespace hexaloom::inline services {

MsgAnswer QtDialogs::message(const QString &text, MsgIcon icon, MsgButtons buttons, const QString &title,
                             MsgAnswer defaultAnswer)
{
    QMessageBox box;
    // The box stands above the window that asks, even one that stays on top of
    // the desktop (the farewell window); it does not belong to it, so closing
    // that window can never delete the box.
    if (QWidget *asking = QApplication::activeWindow()) {
        if (asking->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        box.winId();
        if (box.windowHandle() && asking->windowHandle())
            box.windowHandle()->setTransientParent(asking->windowHandle());
    }
    prepare(box, text, icon, buttons, title, defaultAnswer);
    if (buttons == MsgButtons::YesNo)
        return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    box.exec();
    return MsgAnswer::Ok;
}

void QtDialogs::prepare(QMessageBox &box, const QString &text, MsgIcon icon, MsgButtons buttons, const QString &title,
                        MsgAnswer defaultAnswer)
{
    // A lone CR is the old line break of these messages; the text is never read as markup.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setTextFormat(Qt::PlainText);
    box.setText(shown);
    // A text can be selected and copied (a page address that would not open, say).
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setWindowTitle(title.isEmpty() ? kAppTitle : title);
    // A screen reader names the box by its title, and reads its text.
    box.setAccessibleName(box.windowTitle());
    box.setAccessibleDescription(shown);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // The default has the keyboard, so Enter gives it; Escape and the close box say No.
        box.setDefaultButton(defaultAnswer == MsgAnswer::No ? QMessageBox::No : QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
}

namespace {

// Qt's own file dialog deletes the file selected at the Delete key, renames it
// at F2 and from its context menu, and moves files dropped on a folder. A dialog
// of the suite only opens or names a file: these are taken from it by the names
// Qt gives them. Should one be missing, the whole dialog is made read-only,
// which also takes New Folder.
void keepFilesAsTheyAre(QFileDialog &dialog)
{
    bool found = true;
    for (const QLatin1String name : {QLatin1String("qt_delete_action"), QLatin1String("qt_rename_action")}) {
        auto *action = dialog.findChild<QAction *>(name);
        if (!action) {
            found = false;
            continue;
        }
        // The context menu enables them again; hidden, it does not show them.
        action->setVisible(false);
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    }
    bool deleteKey = false;
    for (QShortcut *shortcut : dialog.findChildren<QShortcut *>()) {
        if (shortcut->keys().contains(QKeySequence(QKeySequence::Delete)) ||
            shortcut->keys().contains(QKeySequence(Qt::Key_Delete))) {
            shortcut->setEnabled(false);
            QObject::disconnect(shortcut, &QShortcut::activated, nullptr, nullptr);
            deleteKey = true;
        }
    }
    found = found && deleteKey;
    for (const QLatin1String name : {QLatin1String("listView"), QLatin1String("treeView")}) {
        auto *view = dialog.findChild<QAbstractItemView *>(name);
        if (!view) {
            found = false;
            continue;
        }
        // A new folder is still named where it is made: the dialog opens its editor itself.
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setDragDropMode(QAbstractItemView::NoDragDrop);
        view->setAcceptDrops(false);
    }
    if (!found)
        dialog.setOption(QFileDialog::ReadOnly, true);
}

// The open-file dialog with the options the suite asks for: a read-only file is
// refused with a word to the user, and the dialog stays open for another choice.
class OpenFileDialog : public QFileDialog {
public:
    OpenFileDialog(const QString &title, const QString &filter, int flags)
        : QFileDialog(nullptr, title, QString(), filter)
        , m_flags(flags)
    {
        setOption(QFileDialog::DontUseNativeDialog); // so that accept() below decides
        // Nothing is made, renamed or deleted where a file is only chosen.
        setOption(QFileDialog::ReadOnly, true);
        keepFilesAsTheyAre(*this);
        setFileMode((flags & FileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        setAcceptMode(QFileDialog::AcceptOpen);
    }

    void accept() override
    {
        if ((m_flags & NoReadOnlyReturn) && !selectedFiles().isEmpty()) {
            const QFileInfo chosen(selectedFiles().constFirst());
            if (chosen.isFile() && (!chosen.isWritable() || !QFileInfo(chosen.absolutePath()).isWritable())) {
                QMessageBox::warning(this, windowTitle(),
                                     QStringLiteral("%1\nThis file is read-only or in a write-protected folder.\n"
                                                    "Please choose another file.")
                                         .arg(chosen.fileName()));
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    int m_flags;
};
} // namespace

std::optional<QString> QtDialogs::openFile(const QString &title, const QString &filter, const QString &defaultExtension,
                                           int flags)
{
    OpenFileDialog dialog(title, filter, flags);
    dialog.setDefaultSuffix(defaultExtension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

int QtDialogs::execModal(QDialog &dialog)
{
    return dialog.exec();
}

namespace {

std::optional<QString> runSaveDialog(QWidget *parent, const QString &title, const QString &filter,
                                     const QString &defaultExtension, const QString &suggestedName,
                                     bool askBeforeOverwrite)
{
    QFileDialog dialog(parent, title, QString(), filter);
    if (!askBeforeOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The suite's own dialog, as the open dialog is, so that it deletes nothing.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    keepFilesAsTheyAre(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultExtension);
    // A name typed without an extension takes the one of the kind of file chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &chosen) {
        static const QRegularExpression firstPattern(QStringLiteral("\\*\\.(\\w+)"));
        const QRegularExpressionMatch match = firstPattern.match(chosen);
        if (match.hasMatch())
            dialog.setDefaultSuffix(match.captured(1));
    });
    // The toolkit asks before a file is overwritten. A whole path starts in its folder.
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// The name of the PDF the print dialog offers first: the job's title in the job's folder.
QString pdfOffered(const PrintJob &job)
{
    QString name = job.title.isEmpty() ? QStringLiteral("print") : job.title;
    static const QRegularExpression notInAName(QStringLiteral("[/\\\\:*?\"<>|]"));
    name.replace(notInAName, QStringLiteral("-"));
    return QDir(job.folder).filePath(name + QStringLiteral(".pdf"));
}

// Qt's print dialog offers a PDF in the folder the process was started from,
// and its button for choosing another runs a file dialog that can delete
// files. The PDF is offered in the job's folder, and the suite's own save
// dialog chooses another (the print dialog asks before it writes over one).
void offerPdfIn(QPrintDialog &dialog, const PrintJob &job)
{
    auto *fileName = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!fileName)
        return;
    if (!job.folder.isEmpty())
        fileName->setText(QDir::toNativeSeparators(pdfOffered(job)));
    auto *browse = dialog.findChild<QAbstractButton *>(QStringLiteral("fileBrowser"));
    auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"));
    if (!browse || !printers)
        return;
    QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(browse, &QAbstractButton::clicked, &dialog, [&dialog, fileName, printers] {
        const std::optional<QString> chosen =
            runSaveDialog(&dialog, QStringLiteral("Print To File ..."), QStringLiteral("PDF (*.pdf)"),
                          QStringLiteral("pdf"), QDir::fromNativeSeparators(fileName->text()), false);
        if (!chosen)
            return;
        fileName->setText(QDir::toNativeSeparators(*chosen));
        // The file is the last of the places to print to, as the dialog has it.
        printers->setCurrentIndex(printers->count() - 1);
    });
}

} // namespace

std::optional<QString> QtDialogs::saveFile(const QString &title, const QString &filter, const QString &defaultExtension,
                                           const QString &suggestedName)
{
    return runSaveDialog(QApplication::activeWindow(), title, filter, defaultExtension, suggestedName, true);
}

PrintResult QtDialogs::print(const PrintJob &job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.title);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(job.title);
    offerPdfIn(dialog, job);
    if (dialog.exec() != QDialog::Accepted)
        return {PrintOutcome::Cancelled, QString()};

    // A long job shows how far it has come and can be stopped; it runs in this
    // thread, and the progress window lets the toolkit draw and take the click.
    QProgressDialog progress(QStringLiteral("Printing..."), QStringLiteral("&Stop"), 0, job.parts,
                             QApplication::activeWindow());
    progress.setWindowTitle(job.title);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    const PrintProgress goOn = [&](int done) {
        progress.setLabelText(QStringLiteral("Printing %1 of %2...").arg(done + 1).arg(job.parts));
        progress.setValue(done);
        if (!progress.wasCanceled())
            return true;
        // The pages made so far are not sent to the printer.
        if (!toFile)
            printer.abort();
        return false;
    };

    if (toFile)
        return printToPdf(job, printer.outputFileName(), printer.pageLayout(), goOn);
    const PrintOutcome printed = printParts(printer, job, goOn);
    if (printed == PrintOutcome::Cancelled)
        return {PrintOutcome::Cancelled, QString()};
    if (printed == PrintOutcome::Failed || printer.printerState() == QPrinter::Error)
        return {PrintOutcome::Failed,
                QStringLiteral("the printer \"%1\" did not take the pages").arg(printer.printerName())};
    return {PrintOutcome::Printed, QString()};
}

} // namespace hexaloom::inline services
