#include "CardCatalogue.h"

#include "TextRules.h"

#include <QFile>
#include <QStringList>

namespace hexaloom::tarot {

namespace {

// The fixed index order, on which the pictures and the hexagram table depend: the
// Major Arcana, then the suit cards by rank and, within a rank, by suit (Cups,
// Pentacles, Swords, Wands), except that the Two of Pentacles closes the list.
const char *const kNames[kCardCount] = {
    "Death",
    "The Hermit",
    "Judgement",
    "Justice",
    "Strength",
    "Temperance",
    "The Fool",
    "The Chariot",
    "The Devil",
    "The Emperor",
    "The Empress",
    "The Hanged Man",
    "The Hierophant",
    "The High Priestess",
    "The Lovers",
    "The Magician",
    "The Moon",
    "The Star",
    "The Sun",
    "The Tower",
    "The World",
    "Wheel Fortune",
    "Two of Cups",
    "Two of Swords",
    "Two of Wands",
    "Three of Cups",
    "Three of Pentacles",
    "Three of Swords",
    "Three of Wands",
    "Four of Cups",
    "Four of Pentacles",
    "Four of Swords",
    "Four of Wands",
    "Five of Cups",
    "Five of Pentacles",
    "Five of Swords",
    "Five of Wands",
    "Six of Cups",
    "Six of Pentacles",
    "Six of Swords",
    "Six of Wands",
    "Seven of Cups",
    "Seven of Pentacles",
    "Seven of Swords",
    "Seven of Wands",
    "Eight of Cups",
    "Eight of Pentacles",
    "Eight of Swords",
    "Eight of Wands",
    "Nine of Cups",
    "Nine of Pentacles",
    "Nine of Swords",
    "Nine of Wands",
    "Ten of Cups",
    "Ten of Pentacles",
    "Ten of Swords",
    "Ten of Wands",
    "Ace of Cups",
    "Ace of Pentacles",
    "Ace of Swords",
    "Ace of Wands",
    "King of Cups",
    "King of Pentacles",
    "King of Swords",
    "King of Wands",
    "Knight of Cups",
    "Knight of Pentacles",
    "Knight of Swords",
    "Knight of Wands",
    "Page of Cups",
    "Page of Pentacles",
    "Page of Swords",
    "Page of Wands",
    "Queen of Cups",
    "Queen of Pentacles",
    "Queen of Swords",
    "Queen of Wands",
    "Two of Pentacles",
};

// The built-in file is a few tens of kilobytes; anything far larger is not ours.
constexpr qint64 kMaxFileBytes = 1 << 20;

} // namespace

QString catalogueName(int index)
{
    if (index < 0 || index >= kCardCount)
        return QString();
    return QString::fromLatin1(kNames[index]);
}

CardTexts parseCardTexts(const QString &text)
{
    CardTexts texts;
    std::array<bool, kCardCount> seen{};
    CardText *current = nullptr; // the open block, or null while a block is skipped

    for (const QString &line : core::contentLines(text)) {
        if (line.startsWith(QStringLiteral("==="))) {
            current = nullptr;
            const QString head = line.mid(3).trimmed();
            const qsizetype gap = head.indexOf(QLatin1Char(' '));
            bool ok = false;
            const int index = head.left(gap).toInt(&ok);
            if (!ok || gap < 0 || index < 0 || index >= kCardCount || seen[index])
                continue;
            if (head.mid(gap + 1).trimmed() != catalogueName(index))
                continue;
            seen[index] = true;
            current = &texts[index];
        } else if (!current) {
            continue;
        } else if (line.startsWith(QStringLiteral("upright:"))) {
            current->description = line.mid(8).trimmed();
        } else if (line.startsWith(QStringLiteral("reversed:"))) {
            current->reverseDescription = line.mid(9).trimmed();
        }
    }
    return texts;
}

const CardTexts &cardTexts()
{
    static const CardTexts texts = [] {
        QFile file(QStringLiteral(":/data/tarot/cards.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return CardTexts();
        return parseCardTexts(QString::fromUtf8(file.read(kMaxFileBytes)));
    }();
    return texts;
}

} // namespace hexaloom::tarot
