#include "PagedPrint.h"

#include "KeepWithNext.h"
#include "WholeFile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTextDocument>
#include <QTextFrame>

namespace hexaloom::inline services {

namespace {
constexpr double kMarginCm = 2.0;
// The text of a PDF stays vector drawing at any resolution; laid out at 300
// dots an inch a reading prints about four times faster than at the 1200 of
// the toolkit's PDF printer.
constexpr int kPdfDpi = 300;
} // namespace

PrintOutcome printParts(QPagedPaintDevice &device, const PrintJob &job, const PrintProgress &goOn)
{
    QPainter painter;
    if (!painter.begin(&device))
        return PrintOutcome::Failed;
    // The painter's origin is the top left of the printable area.
    const QRectF area = device.pageLayout().paintRectPixels(device.logicalDpiY());
    const QSizeF page(area.width(), area.height());
    // The layout scales frame margins from the screen's resolution to the device's.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal margin = kMarginCm / 2.54 * (screen ? screen->logicalDotsPerInchY() : 96.0);
    const qreal marginOnDevice = kMarginCm / 2.54 * device.logicalDpiY();
    bool firstPage = true;
    int pageNumber = 0;
    for (int part = 0; part < job.parts; ++part) {
        if (goOn && !goOn(part)) {
            painter.end();
            return PrintOutcome::Cancelled;
        }
        // A part that has gone meanwhile (a reading deleted in another copy) takes no page.
        const QString html = job.html ? job.html(part) : QString();
        if (html.isEmpty())
            continue;
        // Laid out for the device, so that the text measures as it prints.
        QTextDocument document;
        document.documentLayout()->setPaintDevice(&device);
        document.setHtml(html);
        QTextFrameFormat frame = document.rootFrame()->frameFormat();
        frame.setMargin(margin);
        document.rootFrame()->setFrameFormat(frame);
        document.setPageSize(page);
        keepWithNext(document);
        const int pages = document.pageCount();
        for (int p = 0; p < pages; ++p) {
            if (!firstPage && !device.newPage()) {
                painter.end();
                return PrintOutcome::Failed;
            }
            firstPage = false;
            const QRectF shown(0, p * page.height(), page.width(), page.height());
            painter.save();
            painter.translate(0, -shown.top());
            document.drawContents(&painter, shown);
            painter.restore();
            // The page's number at the foot of its right margin, counted over the whole job.
            ++pageNumber;
            const QFontMetricsF metrics(document.defaultFont(), &device);
            const QString number = QString::number(pageNumber);
            painter.setFont(QFont(document.defaultFont(), &device));
            painter.drawText(QPointF(page.width() - marginOnDevice - metrics.horizontalAdvance(number),
                                     page.height() - marginOnDevice + metrics.ascent() + metrics.height() / 2),
                             number);
        }
    }
    return painter.end() ? PrintOutcome::Printed : PrintOutcome::Failed;
}

PrintResult printToPdf(const PrintJob &job, const QString &path, const QPageLayout &layout, const PrintProgress &goOn)
{
    // Made in memory first (a page takes a few kilobytes), then written whole.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    PrintOutcome made;
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(job.title);
        writer.setCreator(kAppTitle);
        writer.setPageLayout(layout);
        writer.setResolution(kPdfDpi);
        made = printParts(writer, job, goOn);
    }
    if (made == PrintOutcome::Cancelled)
        return {PrintOutcome::Cancelled, QString()};
    if (made == PrintOutcome::Failed)
        return {PrintOutcome::Failed, QStringLiteral("the pages could not be made")};
    QString why;
    const FileAccess access = isInsideFolder(path, job.privateFolder) ? FileAccess::OwnerOnly : FileAccess::Usual;
    if (!writeWholeFile(path, pdf.data(), &why, access))
        return {PrintOutcome::Failed,
                QStringLiteral("\"%1\" could not be written: %2").arg(QDir::toNativeSeparators(path), why)};
    return {PrintOutcome::Printed, QString(), QFileInfo(path).absoluteFilePath()};
}

} // namespace hexaloom::inline services
