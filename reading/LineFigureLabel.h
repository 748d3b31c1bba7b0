#pragma once

#include <QLabel>

namespace hexaloom::reading {

// One line of a hexagram figure. Its text stays the line's glyph string (what
// a screen reader speaks and a test reads), but it is painted as the figure a
// reader expects, the same on every machine whatever its fonts: a solid bar for
// yang, two bars with a gap for yin; a changing yang line is the solid bar with a
// ring over its middle, a changing yin line has a cross in its gap. All figures
// are the same width.
class LineFigureLabel : public QLabel {
    Q_OBJECT
public:
    explicit LineFigureLabel(QWidget *parent = nullptr);

    enum class Shape { None, Yang, Yin, ChangingYang, ChangingYin };
    // The shape a glyph string stands for; None for anything else (empty).
    static Shape shapeOf(const QString &glyph);
    // Where the bars go inside a label of the given size; one rectangle for a yang
    // line, changing or not, two for a yin line.
    static QList<QRectF> barsFor(Shape shape, const QSizeF &size);
    // The square that holds the mark of a changing line (its ring or cross); empty
    // for a line that does not change.
    static QRectF markFor(Shape shape, const QSizeF &size);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace hexaloom::reading
