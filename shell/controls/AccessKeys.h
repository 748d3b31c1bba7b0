#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

namespace hexaloom::inline controls {

// Shows a caption whose "&" marks an access key and "&&" a literal ampersand.
QString captionText(const QString &caption);

// Keeps a button's access key working while the page that holds the button is
// hidden: the key then presses it through the window. While the page shows, the
// button's own access key does.
void keepAccessKey(QAbstractButton *button, QWidget *window);

} // namespace hexaloom::inline controls
