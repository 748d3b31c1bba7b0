#pragma once

#include <QColor>

class QWidget;

namespace hexaloom::inline controls {

// Paints a widget's background in a colour of its own. Set in its palette, the
// colour would give every control inside a palette of its own, and the style
// would keep new pictures of its buttons and lists in the toolkit's picture
// cache for each window opened, until the cache is full.
void paintBackground(QWidget *widget, const QColor &colour);
// The colour paintBackground gave the widget, or an invalid colour.
QColor paintedBackground(const QWidget *widget);

} // namespace hexaloom::inline controls
