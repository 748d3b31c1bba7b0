#pragma once

#include <QByteArray>
#include <QString>

class QPainter;

namespace hexaloom::inline drawing {

// Paints one trigram centred on a square of the given side: three lines, solid
// for yang and broken for yin. code: three digits from the top line down ("1"
// yang, "0" yin); turn: clockwise degrees from upright, so that 90 puts the
// bottom line on the left.
void paintTrigram(QPainter &painter, const QString &code, qreal turn, qreal side);

// The upright trigram as a PNG of side by side pixels, black on white, for
// documents that carry their pictures with them; empty for a code that is not
// three binary digits.
QByteArray trigramPng(const QString &code, int side);

} // namespace hexaloom::inline drawing
