#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace hexaloom::journal {

struct Reading;

// A text the program showed with the reading, under its heading: "The Judgement"
// and its lines, "The Image", a card's description. Each program makes its own
// from its own tables, so that the journal needs none of them.
struct TextSection {
    QString heading;
    QString text;         // lines joined with LF or CR LF
    int depth = 0;        // 0 a section of its own, 1 a part of the section before it
    QByteArray picture{}; // a PNG shown under the heading, with the heading as its description
};
// A reading's texts in order: one document of headings and paragraphs.
using ReadingText = QList<TextSection>;
// The texts of each reading of a list.
using TextResolver = std::function<ReadingText(const Reading &)>;

} // namespace hexaloom::journal
