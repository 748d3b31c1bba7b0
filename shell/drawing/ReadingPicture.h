#pragma once

#include "TextSection.h"

#include <QByteArray>
#include <QImage>
#include <QString>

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
    QString method{};   // how the lines were made: "with three coins"
};

// The reading's picture, kReadingPictureWidth * kReadingPictureScale pixels wide
// and as tall as its texts, up to kReadingPictureMaxHeight laid out, in the
// suite's colours: the header; the figures of the first section that has any
// (the cast and what it becomes), side by side with their labels, drawn from
// their lines as the reading windows draw them (or from their own pictures where
// they have no lines); then each section's heading and
// text in order, but the figures' own heading and the section of the second
// figure ("Becomes: " and its label), whose texts the full reading has. Long
// texts wrap. A null image without a QGuiApplication.
QImage readingPicture(const PictureHeader &header, const record::ReadingText &sections);

// The picture as PNG bytes; empty when it could not be made.
QByteArray readingPicturePng(const PictureHeader &header, const record::ReadingText &sections);

} // namespace hexaloom::inline drawing
