#pragma once

class QTextDocument;

namespace hexaloom::inline drawing {

// Moves every heading, and every paragraph that holds only pictures and is
// followed by more of its section, that would end a page apart from what
// follows it to the top of the next page, together with the headings and
// pictures just before it on its page (unless they start that page). For a
// document whose page size is set; the toolkit's rich text keeps no block with
// the next by itself.
void keepWithNext(QTextDocument &document);

} // namespace hexaloom::inline drawing
