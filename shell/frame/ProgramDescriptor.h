#pragma once

#include "ReadingKinds.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace hexaloom::inline frame {

// One program of the suite, described once in its own folder and registered
// with the suite (Programs): what the main window shows of it and how it opens.
struct ProgramDescriptor {
    // How the journal keeps, lists, finds and shows its readings: its id is the
    // program's, kept with each of its readings (it never changes once
    // released), and its caption is the program's name in the chooser's link
    // and in the journal: "IChing Tarot".
    record::ReadingKind reading;
    int id() const { return reading.program; }
    const QString &caption() const { return reading.caption; }
    // The text of its button; the caption when empty.
    QString buttonText;
    // The index of its button, cmdSelectOption_<index>; its chooser link is
    // lblCaption_<index + 3>, after the three headings.
    int index = 0;
    // Its place in the chooser: from the left among the buttons, from the top
    // among the links.
    int place = 0;
    // The colour of its chooser link.
    QColor linkColour;
    // Its 32 × 32 icon, a picture the build drew and embedded; none when empty.
    QString icon;
    // The window that opens it, and every window it has, in the order a switch
    // to another program closes them.
    QString firstWindow;
    QStringList windows;

    QString shownButtonText() const { return buttonText.isEmpty() ? caption() : buttonText; }
};

} // namespace hexaloom::inline frame
