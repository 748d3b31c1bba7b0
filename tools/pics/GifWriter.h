#pragma once

#include <QByteArray>
#include <QImage>

namespace hexaloom::tools {

// Encodes an image as a GIF89a file: an 8-bit palette of at most 255 colours
// chosen by popularity, index 0 transparent for pixels with alpha below half.
// The LZW stream restarts with a clear code often enough that every code stays
// nine bits wide, so the file is valid but hardly compressed.
QByteArray encodeGif(const QImage &image);

} // namespace hexaloom::tools
