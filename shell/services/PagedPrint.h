#pragma once

#include "Services.h"

#include <functional>

class QPageLayout;
class QPagedPaintDevice;

namespace hexaloom::inline services {

// Asked before each part is printed with the number of parts done; false stops the job.
using PrintProgress = std::function<bool(int done)>;

// Prints the parts of a job onto a paged device (a printer, a PDF writer), one
// part at a time, each from a new page, in the device's page layout with a
// margin of 2 cm inside its printable area; a part without HTML takes no page.
// Only one part's document is held at
// a time, so the memory a job takes does not grow with its parts. Cancelled
// when goOn stopped it, Failed when the device could not be painted on.
PrintOutcome printParts(QPagedPaintDevice &device, const PrintJob &job, const PrintProgress &goOn = {});

// Prints the job into a PDF file in that page layout, whole or not at all: a
// file that was there is kept as it was when the job fails or is stopped. A PDF
// inside the job's private folder is for its owner alone.
PrintResult printToPdf(const PrintJob &job, const QString &path, const QPageLayout &layout,
                       const PrintProgress &goOn = {});

} // namespace hexaloom::inline services
