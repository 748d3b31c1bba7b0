#pragma once

#include <array>
#include <QList>
#include <QString>
#include <QStringList>

namespace hexaloom::core {

// What the classic says of each line of one hexagram.
struct LineStatements {
    QString pattern;                  // the hexagram, as in the hexagram table
    std::array<QStringList, 6> lines; // line 1 (bottom) to line 6 (top), one or more text lines each
    QStringList allLines;             // the statement for all six lines changing; hexagrams 1 and 2 only
};

// The 64 hexagrams' line statements in table order, read once from the texts
// built into the program.
const QList<LineStatements> &lineTable();

// The block whose pattern equals the given one exactly, or null.
const LineStatements *findLineStatements(const QString &pattern);

// Reads the text format of the lines file; a block that lacks one of its six
// statements is left out.
QList<LineStatements> parseLineTexts(const QString &text);

} // namespace hexaloom::core
