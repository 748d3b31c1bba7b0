#pragma once

#include "Reading.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace hexaloom::journal {

// A text the program showed with the reading, under its heading: "The Judgement"
// and its lines, "The Image", a card's description. The caller supplies them as the
// program showed them, so that the journal needs none of the programs' tables.
struct TextSection {
    QString heading;
    QString text;         // lines joined with LF or CR LF
    int depth = 0;        // 0 a section of its own, 1 a part of the section before it
    QByteArray picture{}; // a PNG shown under the heading, with the heading as its description
};
using ReadingText = QList<TextSection>;
// The texts of each reading of a list.
using TextResolver = std::function<ReadingText(const Reading &)>;

// A reading, or a list of readings, as a Markdown document. Every user text is
// escaped, so that a name or a note cannot become a link, a heading or markup.
QString toMarkdown(const Reading &reading, const ReadingText &text = {});
QString toMarkdown(const QList<Reading> &readings, const TextResolver &resolve = {});

// As a complete HTML document with a small inline style and no outside resources,
// made to print well (each reading of a list starts a page). Every text is escaped.
QString toHtml(const Reading &reading, const ReadingText &text = {});
QString toHtml(const QList<Reading> &readings, const TextResolver &resolve = {});

// The texts alone, under a title of their own: a complete HTML document as
// toHtml makes it, and plain text (the title, then each heading and its text,
// a blank line between them) for the clipboard.
QString textHtml(const QString &title, const ReadingText &text);
QString textPlain(const QString &title, const ReadingText &text);

// The date and time of a reading as shown: local time, "16 December 2026, 15:30".
QString shownTime(const QDateTime &created);

} // namespace hexaloom::journal
