#pragma once

#include "TextSection.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>

class QPainter;
class QRectF;

namespace hexaloom::inline drawing {

// A reading as one picture to keep or to send: laid out this many pixels wide
// and drawn at twice the scale, so that it is crisp on a phone's screen.
inline constexpr int kReadingPictureWidth = 540;
inline constexpr int kReadingPictureScale = 2;
// The tallest it grows, laid out; a reading longer than this ends with kPictureCutText.
inline constexpr int kReadingPictureMaxHeight = 2000;

// The last line of a picture too long for its height.
inline const QString kPictureCutText = QStringLiteral("The rest of the reading is in the full reading.");

// What a picture says above its figures: each left out where empty.
struct PictureHeader {
    QString title{};    // "IChing Software reading"
    QString question{}; // the reading's question
    QString name{};     // who asked
    QString date{};     // "16 December 2026, 15:30"
    QString method{};   // how the lines were made: "Three coins"
};

// The reading's picture, kReadingPictureWidth * kReadingPictureScale pixels wide
// and as tall as its texts, up to kReadingPictureMaxHeight laid out, in the
// suite's colours: the header; the figures the sections draw (a heading followed
// by the pictures of its two trigrams is a hexagram, the first as cast and the
// second what it becomes, whose changing lines are those the two differ in),
// side by side with their headings; then each section's heading and text in
// order up to the second figure's, whose texts the full reading has. Long texts
// wrap. A null image without a QGuiApplication.
QImage readingPicture(const PictureHeader &header, const record::ReadingText &sections);

// The picture as PNG bytes; empty when it could not be made.
QByteArray readingPicturePng(const PictureHeader &header, const record::ReadingText &sections);

// Paints a six-line figure into the rectangle, line 1 at the bottom: 7 and 8 a
// solid and a broken bar, 9 the solid bar with a ring over its middle and 6 the
// broken bar with a cross in its gap, as the reading windows mark them.
void paintSixLines(QPainter &painter, const std::array<int, 6> &values, const QRectF &area);

// The code of a trigram picture of trigramPng ("1" a solid line, from the top
// line down); empty for bytes that are not such a picture.
QString trigramCodeOfPicture(const QByteArray &png);

} // namespace hexaloom::inline drawing
