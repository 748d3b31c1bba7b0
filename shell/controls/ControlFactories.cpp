/*
 * Builds buttons and plain-text labels that their parent owns, each with an object name to find it
 * by. The button variant with a font goes through the plain one and then sets the font. The
 * coloured label is built separately and is left unplaced.
 */
#include "ControlFactories.h"

#include "AccessKeys.h"
#include "Twips.h"

namespace hexaloom::inline controls {

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                        int height)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // The spoken name drops the access-key marks, so "&OK" is read as "OK".
    button->setAccessibleName(captionText(caption));
    // Enter presses the button that has the focus, in every window, as Space does.
    button->setAutoDefault(true);
    placeTwips(button, left, top, width, height);
    return button;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QFont &font, int left,
                        int top, int width, int height)
{
    QPushButton *button = makeButton(parent, name, caption, left, top, width, height);
    button->setFont(font);
    return button;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width, int height)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    placeTwips(label, left, top, width, height);
    return label;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    // A changed copy of the label's palette keeps its other colours; WindowText is the one a label
    // draws its text in.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    return label;
}

} // namespace hexaloom::inline controls
