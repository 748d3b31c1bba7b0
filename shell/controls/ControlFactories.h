#pragma once

#include <QLabel>
#include <QPushButton>

namespace hexaloom::inline controls {

// A button by its control name and caption; screen readers name it by its caption.
// Placed in twips.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                        int height);
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QFont &font, int left,
                        int top, int width, int height);
// A label of plain text (a typed name is never read as markup), placed in twips.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width, int height);
// A label of plain text in a font and colour; the caller places it.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                  const QColor &colour = Qt::black);

} // namespace hexaloom::inline controls
