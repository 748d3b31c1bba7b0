#pragma once

#include <QByteArray>

#include <array>

class QPainter;
class QRectF;

namespace hexaloom::inline drawing {

// Paints a six-line figure into the rectangle, line 1 at the bottom: values 7
// and 8 a solid and a broken bar, 9 the solid bar with a ring over its middle
// and 6 the broken bar with a cross in its gap (the marks of the reading
// windows); a slot with any other value stays empty.
void paintHexagramFigure(QPainter &painter, const std::array<int, 6> &values, const QRectF &area);

// The figure as a PNG of width by height pixels, black on white, for documents
// that carry their pictures with them; empty for a size that is not positive.
QByteArray hexagramFigurePng(const std::array<int, 6> &values, int width, int height);

} // namespace hexaloom::inline drawing
