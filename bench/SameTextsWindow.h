#pragma once

class QMainWindow;

namespace hexaloom::bench {

// The start-up benchmark's fairest baseline: a main window that paints what the
// suite's main window paints at its start, the same texts in the same fonts,
// sizes, weights and colours at the same places, on bars of the same colours,
// under a menu bar with the same menus, but with plain Qt labels only: no
// buttons, no program icons, no services, none of the suite's own classes.
void buildSameTextsWindow(QMainWindow &window);
// Centres the texts on the window's width, as the suite does once its main
// window shows, and keeps the Exit text at the right edge; the window built
// does this again at every change of its size.
void placeSameTexts(QMainWindow &window);

} // namespace hexaloom::bench
