#pragma once

#include "Reading.h"

#include <QImage>
#include <QString>

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::journal {

// A reading as a picture, from the Full Reading window and from the journal:
// the picture the drawing room makes of its full reading, with who asked,
// what, when and how the lines were made above it.
QImage readingPictureOf(const Reading &reading);

// "Save as Picture...": the save dialog, starting where exports start, with a
// name made from the reading's date, then the PNG written whole or not at all
// (for its owner alone inside the journal's folder, as an export is). A failure
// is said in plain words in a box titled title. The file written, or empty when
// the dialog was cancelled or the writing failed.
QString saveReadingPicture(Forms &forms, const Reading &reading, const QString &title);

// "Copy Picture": the picture onto the clipboard.
void copyReadingPicture(const Reading &reading);

// The entries' captions, alike in both windows.
inline QString savePictureCaption()
{
    return QStringLiteral("Sa&ve as Picture...");
}
inline QString copyPictureCaption()
{
    return QStringLiteral("Copy Pic&ture");
}

} // namespace hexaloom::journal
