#pragma once

#include <QString>
#include <QStringList>

namespace hexaloom::astrology {

// The astrology program's fixed names and its content texts.
namespace AstrologyTexts {

// Trigram year names by chart position 0 to 8.
const QStringList &strYearNames();
// What each trigram year brings, by chart position; paragraphs joined by CR LF twice.
const QStringList &strYearTexts();
// The input page's introductory paragraphs, 1 to 3.
QString introParagraph(int number);

// Paragraphs separated by empty lines; the lines of a paragraph joined by one space.
QStringList parseParagraphs(const QString &text);

} // namespace AstrologyTexts

} // namespace hexaloom::astrology
