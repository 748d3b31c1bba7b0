/*
 * Derives the three related hexagrams of a cast from its pattern and marks where they coincide, so
 * that a reader of the list can tell a repeat from a new hexagram.
 */
#include "ContextHexagrams.h"

#include "LineModel.h"

namespace hexaloom::core {

QList<ContextHexagram> contextHexagrams(const QString &castPattern)
{
    // Must stay in the order of kContextKinds, because the loop pairs the two by index.
    const QString patterns[] = {nuclearPattern(castPattern), oppositePattern(castPattern), inversePattern(castPattern)};
    if (patterns[0].isEmpty())
        return {};
    QList<ContextHexagram> result;
    for (size_t i = 0; i < kContextKinds.size(); ++i) {
        ContextHexagram hexagram;
        hexagram.kind = kContextKinds[i];
        hexagram.pattern = patterns[i];
        hexagram.sameAsCast = patterns[i] == castPattern;
        // Stops at the first match and is skipped when the cast itself matches. For hexagram 11
        // both the opposite and the inverse are 12, so the inverse gets sameAs Opposite.
        for (size_t earlier = 0; earlier < i && !hexagram.sameAsCast && !hexagram.sameAs; ++earlier) {
            if (patterns[earlier] == patterns[i])
                hexagram.sameAs = kContextKinds[earlier];
        }
        result.append(hexagram);
    }
    return result;
}

QString contextHexagramNote(ContextKind kind)
{
    switch (kind) {
    case ContextKind::Nuclear:
        return QStringLiteral("What works inside the situation, hidden in its middle lines: "
                              "the forces at its core that the outer trigrams cover.");
    case ContextKind::Opposite:
        return QStringLiteral("The situation with every line turned over: the side it leaves out, "
                              "and what it lacks to be whole.");
    case ContextKind::Inverse:
        return QStringLiteral("The same figure seen from the far end: the situation as it looks "
                              "to the one who stands across from you.");
    }
    return {};
}

} // namespace hexaloom::core
