#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>

namespace hexaloom::record {

struct Reading;

// Every picture of a document is drawn this many times larger than it is
// shown, so that a printed page shows clean edges.
inline constexpr int kPictureScale = 3;

// A picture shown beside the others of its section, with its label under it
// and what it shows in words (the six-line figures of a cast), and the lines
// it was drawn from, for those that draw it again at their own size.
struct TextFigure {
    QByteArray picture;         // a PNG
    QString label;              // "41 損 Sǔn, Decrease"
    QString text;               // its text alternative: "Hexagram 41, lines from the bottom: yang, ..."
    std::array<int, 6> lines{}; // line 1 first: 6 to 9 as cast, 9 and 6 changing; 0 where it has no line
};

// A text the program showed with the reading, under its heading: "The Judgement"
// and its lines, "The Image", a card's description. Each program makes its own
// from its own tables, so that the journal needs none of them.
struct TextSection {
    QString heading;
    QString text;                // lines joined with LF or CR LF
    int depth = 0;               // 0 a section of its own, 1 a part of the section before it
    QByteArray picture{};        // a PNG shown under the heading, with the heading as its description
    QString pictureText{};       // what the picture shows in words, where the heading does not say it
    QList<TextFigure> figures{}; // pictures side by side under the heading, before the text
};
// A reading's texts in order: one document of headings and paragraphs.
using ReadingText = QList<TextSection>;
// The texts of each reading of a list.
using TextResolver = std::function<ReadingText(const Reading &)>;

} // namespace hexaloom::record

// The journal keeps these records: its code names them as its own.
namespace hexaloom::journal {
using namespace hexaloom::record;
} // namespace hexaloom::journal
