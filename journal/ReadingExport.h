#pragma once

#include "Reading.h"
#include "TextSection.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace hexaloom::journal {

// A reading, or a list of readings, as a Markdown document. Every user text is
// escaped, so that a name or a note cannot become a link, a heading or markup.
QString toMarkdown(const Reading &reading, const ReadingText &text = {});
QString toMarkdown(const QList<Reading> &readings, const TextResolver &resolve = {});

// As a complete HTML document with a small inline style and no outside resources,
// made to print well (each reading of a list starts a page). Every text is escaped.
QString toHtml(const Reading &reading, const ReadingText &text = {});
QString toHtml(const QList<Reading> &readings, const TextResolver &resolve = {});

// How much of one text a window or a printer shows: a name, a question or a
// field's value, a heading, a section's text (notes among them).
constexpr qsizetype kShownFieldLength = kNameMaxLength;
constexpr qsizetype kShownHeadingLength = 200;
constexpr qsizetype kShownTextLength = kNotesMaxLength;
// As toHtml, for a window or a printer: every text cut to what it shows of one
// (above), with a word on how much more export writes whole, and a run of
// letters with no space in it made breakable, so that no text stalls its layout.
QString toShownHtml(const Reading &reading, const ReadingText &text = {});

// Labels and values shown under a title: "Name", "Ann".
using TextFields = QList<std::pair<QString, QString>>;

// The texts alone, under a title of their own and the fields given: a
// complete HTML document as toHtml makes it, and plain text (the title, the
// fields a line each, then each heading, its pictures in words and its text, a
// blank line between them) for the clipboard.
QString textHtml(const QString &title, const ReadingText &text, const TextFields &fields = {});
QString textPlain(const QString &title, const ReadingText &text, const TextFields &fields = {});

// The date and time of a reading as shown: local time, "16 December 2026, 15:30".
QString shownTime(const QDateTime &created);

} // namespace hexaloom::journal
