/*
 * Draws a reading as a picture and either saves it as a PNG file the user picks or puts it on the
 * clipboard. Both ways use the same header and text, so the two pictures show the same contents.
 */
#include "ReadingPictureActions.h"

#include "ExportFolder.h"
#include "Forms.h"
#include "ReadingExport.h"
#include "ReadingKinds.h"
#include "ReadingPicture.h"
#include "Services.h"
#include "WholeFile.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace hexaloom::journal {

namespace {

PictureHeader headerOf(const Reading &reading)
{
    PictureHeader header;
    header.title = readingTitle(reading);
    header.question = reading.question;
    header.name = reading.name;
    header.date = shownTime(reading.created);
    header.method = readingMethod(reading);
    return header;
}

} // namespace

QImage readingPictureOf(const Reading &reading)
{
    return readingPicture(headerOf(reading), readingText(reading));
}

QString saveReadingPicture(Forms &forms, const Reading &reading, const QString &title)
{
    Services &services = forms.services();
    // Local time to the minute, without the colon that Windows refuses in file names:
    // "reading-2026-12-16-1530.png".
    const QString suggested = QStringLiteral("reading-") +
                              reading.created.toLocalTime().toString(QStringLiteral("yyyy-MM-dd-HHmm")) +
                              QStringLiteral(".png");
    const std::optional<QString> path =
        services.dialogs.saveFile(QStringLiteral("Save as Picture"), QStringLiteral("PNG image (*.png)"),
                                  QStringLiteral("png"), QDir(exportFolder(services.settings)).filePath(suggested));
    // An empty result means no picture was saved: silently when the user cancels, after a message
    // when writing fails.
    if (!path)
        return {};
    const QByteArray png = readingPicturePng(headerOf(reading), readingText(reading));
    // Asked before the write, so that a failure message mentions an earlier file only if there was
    // one.
    const bool earlier = QFileInfo::exists(*path);
    // In the journal's own folder it is as private as the journal.
    const FileAccess access =
        isInsideFolder(*path, privateJournalFolder(forms)) ? FileAccess::OwnerOnly : FileAccess::Usual;
    // Stands when the PNG is empty, as writeWholeFile is then not called and cannot give a reason.
    QString why = QStringLiteral("the picture could not be drawn");
    if (png.isEmpty() || !writeWholeFile(*path, png, &why, access)) {
        services.dialogs.message(
            QStringLiteral("The picture could not be written to \"%1\": %2.%3")
                .arg(QDir::toNativeSeparators(*path), why,
                     earlier ? QStringLiteral(" The file that was there is kept as it was.") : QString()),
            MsgIcon::Critical, MsgButtons::Ok, title);
        return {};
    }
    // Reached only after a successful write, so a failed or cancelled save leaves the remembered
    // folder alone.
    keepExportFolder(services.settings, *path);
    return QFileInfo(*path).absoluteFilePath();
}

void copyReadingPicture(const Reading &reading)
{
    QGuiApplication::clipboard()->setImage(readingPictureOf(reading));
}

} // namespace hexaloom::journal
