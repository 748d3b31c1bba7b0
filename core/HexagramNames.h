#pragma once

#include <QList>
#include <QString>

namespace hexaloom::core {

// One of the eight trigrams and its names.
struct TrigramName {
    QString code;       // three digits from the top line down, "111" heaven
    QString english;    // "Heaven"
    QString characters; // "乾"
    QString pinyin;     // "Qián"
};

// One hexagram's names: the Chinese name in characters and pinyin, and the
// English name that ends its title in the hexagram table.
struct HexagramName {
    QString pattern; // as in the hexagram table
    int number = 0;  // in the traditional sequence, 1 to 64
    QString lower;   // the English names of its trigrams, below and above
    QString upper;
    QString characters; // "小畜"
    QString pinyin;     // "Xiǎo Xù"
    QString english;    // "The Taming Power of the Small"
};

struct NameTable {
    QList<TrigramName> trigrams;   // in the order of the hexagram table's trigrams
    QList<HexagramName> hexagrams; // in table order
};

// The names built into the program, read once.
const NameTable &nameTable();

// The trigram with this three-digit code, or null.
const TrigramName *findTrigramName(const QString &code);

// The hexagram with this six-digit pattern, or null. Its lower trigram's code
// is pattern.left(3), its upper trigram's pattern.mid(3).
const HexagramName *findHexagramName(const QString &pattern);
// The hexagram with this number, 1 to 64, or null.
const HexagramName *findHexagramNumber(int number);

// The one form a hexagram is named in wherever a reading is shown beyond its
// program's window: the number, the characters, the pinyin, a comma and the
// English name, "41 損 Sǔn, Decrease"; empty for a number not from 1 to 64.
QString hexagramDisplayName(int number);
QString hexagramDisplayName(const HexagramName &name);
// A trigram the same way without a number: "艮 Gèn, Mountain".
QString trigramDisplayName(const TrigramName &name);

// Reads the text format of the names file; rows with the wrong number of
// fields are left out.
NameTable parseNames(const QString &text);

} // namespace hexaloom::core
