#pragma once

class QWidget;

namespace hexaloom::inline controls {

// Shows one page of a window and hides the other, so that neither the Tab key,
// an access key nor a screen reader reaches the page behind.
void showPage(QWidget *page, QWidget *behind);

} // namespace hexaloom::inline controls
