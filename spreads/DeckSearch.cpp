/*
 * Finds cards by what a user types, in two ways. findCards splits the query into folded words and
 * matches them against word lists made once from the catalogue's names, suits and meanings.
 * cardByName compares the whole typed text with card names and answers only when one card is
 * meant. Both sides of a comparison go through the same folding, so case and accents make no
 * difference.
 */
#include "DeckSearch.h"

#include "CardCatalogue.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace hexaloom::spreads {

namespace {

// The Major Arcana by their number: the catalogue holds them by name.
const char *const kMajorArcana[] = {
    "The Fool",       "The Magician", "The High Priestess", "The Empress", "The Emperor",   "The Hierophant",
    "The Lovers",     "The Chariot",  "Strength",           "The Hermit",  "Wheel Fortune", "Justice",
    "The Hanged Man", "Death",        "Temperance",         "The Devil",   "The Tower",     "The Star",
    "The Moon",       "The Sun",      "Judgement",          "The World",
};
// In order, since cardNumber takes a rank's place in this list plus one as the card's number.
const char *const kRanks[] = {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
const char *const kSuits[] = {"Cups", "Pentacles", "Swords", "Wands"};

// A word as the search compares it: lower case, without accents.
QString folded(const QString &word)
{
    // Form D splits an accented letter into the letter and its mark, so that the mark can be
    // dropped: "É" becomes "e".
    QString plain = word.normalized(QString::NormalizationForm_D);
    plain.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return plain.toCaseFolded();
}

QStringList wordsOf(const QString &text)
{
    // Whatever is neither a letter nor a digit ends a word, so hyphens and apostrophes split one
    // in two.
    static const QRegularExpression notWord(QStringLiteral("[^\\p{L}\\p{N}]+"));
    QStringList words = text.split(notWord, Qt::SkipEmptyParts);
    for (QString &word : words)
        word = folded(word);
    return words;
}

struct CardWords {
    QStringList words;
    int number = -1;
};

const std::array<CardWords, tarot::kCardCount> &cardWords()
{
    // Built at the first search and then kept, so that later searches don't split the texts again.
    // The place in the array is the catalogue index.
    static const std::array<CardWords, tarot::kCardCount> all = [] {
        std::array<CardWords, tarot::kCardCount> made;
        for (int index = 0; index < tarot::kCardCount; ++index) {
            const tarot::CardText &text = tarot::cardTexts()[static_cast<size_t>(index)];
            CardWords &card = made[static_cast<size_t>(index)];
            card.words = wordsOf(tarot::catalogueName(index) + QLatin1Char(' ') + cardSuit(index) + QLatin1Char(' ') +
                                 text.description + QLatin1Char(' ') + text.reverseDescription);
            card.number = cardNumber(index);
        }
        return made;
    }();
    return all;
}

} // namespace

QString cardSuit(int index)
{
    const QString name = tarot::catalogueName(index);
    for (const char *suit : kSuits) {
        if (name.endsWith(QLatin1String(" of ") + QLatin1String(suit)))
            return QString::fromLatin1(suit);
    }
    // A name without one of the four suit endings counts as Major Arcana; an index without a name
    // gets a null string.
    return name.isEmpty() ? QString() : QStringLiteral("Major Arcana");
}

int cardNumber(int index)
{
    const QString name = tarot::catalogueName(index);
    if (name.isEmpty())
        return -1;
    for (int number = 0; number < int(std::size(kMajorArcana)); ++number) {
        if (name == QLatin1String(kMajorArcana[number]))
            return number;
    }
    for (int rank = 0; rank < int(std::size(kRanks)); ++rank) {
        // "Seven of Cups" matches the rank at place 6 and gives 7. A court card matches no rank
        // and falls through to -1.
        if (name.startsWith(QLatin1String(kRanks[rank]) + QLatin1String(" of ")))
            return rank + 1;
    }
    return -1;
}

QList<int> findCards(const QString &query)
{
    const QStringList asked = wordsOf(query);
    QList<int> found;
    for (int index = 0; index < tarot::kCardCount; ++index) {
        const CardWords &card = cardWords()[static_cast<size_t>(index)];
        bool all = true;
        // Every word has to hit, so more words narrow the result. A query without words skips this
        // loop and finds the card.
        for (const QString &word : asked) {
            bool isNumber = false;
            const int number = word.toInt(&isNumber);
            // A number is compared with the card's number alone, not with its texts: "7" finds The
            // Chariot and the four Sevens, "7 cups" just the Seven of Cups.
            const bool hit = isNumber ? number == card.number
                                      : std::any_of(card.words.cbegin(), card.words.cend(),
                                                    [&word](const QString &w) { return w.startsWith(word); });
            if (!hit) {
                all = false;
                break;
            }
        }
        if (all)
            found << index;
    }
    return found;
}

int cardByName(const QString &typed, const QList<int> &excluded)
{
    const QString asked = folded(typed.simplified());
    if (asked.isEmpty())
        return -1;
    int only = -1;
    int containing = 0;
    for (int index = 0; index < tarot::kCardCount; ++index) {
        if (excluded.contains(index))
            continue;
        const QString name = folded(tarot::catalogueName(index));
        // A full name wins at once, however many other names contain the same text.
        if (name == asked)
            return index;
        if (name.contains(asked)) {
            // Excluded cards are not counted, so a part of a name can become enough: "ace of" is
            // ambiguous at first, but finds the fourth Ace once the other three are excluded.
            only = index;
            ++containing;
        }
    }
    return containing == 1 ? only : -1;
}

} // namespace hexaloom::spreads
