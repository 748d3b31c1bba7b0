#include "KeepWithNext.h"

#include <QAbstractTextDocumentLayout>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextLayout>

#include <cmath>

namespace hexaloom::inline drawing {

namespace {

// One piece of the page's flow: a paragraph or heading, or a table.
struct Piece {
    QTextBlock block; // invalid for a table
    QTextFrame *frame = nullptr;
};

bool isHeading(const Piece &piece)
{
    return piece.block.isValid() && piece.block.blockFormat().headingLevel() > 0;
}

// A heading, or a paragraph of pictures alone that its section's text
// follows: what belongs with what follows. A picture that ends its section
// may end a page.
bool keptWithNext(const Piece &piece, const Piece &next)
{
    if (!piece.block.isValid())
        return false;
    if (isHeading(piece))
        return true;
    if (isHeading(next))
        return false;
    bool picture = false;
    for (auto it = piece.block.begin(); !it.atEnd(); ++it) {
        if (!it.fragment().charFormat().isImageFormat())
            return false;
        picture = true;
    }
    return picture;
}

// Where a line of the block stands down the document: its first, or the middle of its last.
qreal lineHeight(const QTextBlock &block, bool last)
{
    // The bounding rectangle lays the block out and places it in the document, tables and all.
    const qreal top = block.document()->documentLayout()->blockBoundingRect(block).top();
    const QTextLayout *lines = block.layout();
    if (!lines || lines->lineCount() == 0)
        return top;
    const QTextLine line = lines->lineAt(last ? lines->lineCount() - 1 : 0);
    return top + line.y() + (last ? line.height() / 2 : 0);
}

// Where the piece starts, or where it ends.
qreal heightOf(const Piece &piece, bool end)
{
    if (!piece.frame)
        return lineHeight(piece.block, end);
    if (!end)
        return lineHeight(piece.frame->firstCursorPosition().block(), false);
    return piece.frame->document()->documentLayout()->frameBoundingRect(piece.frame).bottom() - 1;
}

int pageOf(const Piece &piece, bool end, qreal pageHeight)
{
    return static_cast<int>(std::floor(heightOf(piece, end) / pageHeight));
}

} // namespace

void keepWithNext(QTextDocument &document)
{
    const qreal pageHeight = document.pageSize().height();
    if (!(pageHeight > 0))
        return;
    QList<Piece> pieces;
    for (auto it = document.rootFrame()->begin(); !it.atEnd(); ++it)
        pieces.append(it.currentFrame() ? Piece{QTextBlock(), it.currentFrame()} : Piece{it.currentBlock(), nullptr});
    // Each break moves what follows it, so the pages are read afresh from the start of each run.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        if (!keptWithNext(pieces.at(i), pieces.at(i + 1)))
            continue;
        const int page = pageOf(pieces.at(i), true, pageHeight);
        if (pageOf(pieces.at(i + 1), false, pageHeight) == page)
            continue;
        // The run of headings and pictures this one ends, on its page.
        qsizetype first = i;
        while (first > 0 && keptWithNext(pieces.at(first - 1), pieces.at(first)) &&
               pageOf(pieces.at(first - 1), true, pageHeight) == page)
            --first;
        // Nothing to gain where the run starts its page.
        if (first == 0 || pageOf(pieces.at(first - 1), true, pageHeight) < page)
            continue;
        const QTextBlock start = pieces.at(first).block;
        QTextBlockFormat format = start.blockFormat();
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(start).setBlockFormat(format);
    }
}

} // namespace hexaloom::inline drawing
