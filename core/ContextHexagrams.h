#pragma once

#include <array>
#include <optional>
#include <QList>
#include <QString>

namespace hexaloom::core {

// The three hexagrams that set a cast hexagram in its context.
enum class ContextKind { Nuclear, Opposite, Inverse };

inline constexpr std::array<ContextKind, 3> kContextKinds{ContextKind::Nuclear, ContextKind::Opposite,
                                                          ContextKind::Inverse};

struct ContextHexagram {
    ContextKind kind = ContextKind::Nuclear;
    QString pattern; // as in the hexagram table
    // The cast hexagram itself (1 and 2 are their own nuclear; 1, 2, 27, 28,
    // 29, 30, 61 and 62 their own inverse).
    bool sameAsCast = false;
    // An earlier one of the three is this same hexagram; not set when it is
    // the cast hexagram itself.
    std::optional<ContextKind> sameAs;
};

// The nuclear, opposite and inverse hexagrams of a six-digit pattern, in that
// order, with where they coincide; empty for anything but a six-digit pattern.
QList<ContextHexagram> contextHexagrams(const QString &castPattern);

// What each of them is for, in a sentence the full reading shows with it.
QString contextHexagramNote(ContextKind kind);

} // namespace hexaloom::core
