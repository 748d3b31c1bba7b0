#include "SearchQuery.h"

#include <QStringList>

#include <algorithm>

namespace hexaloom::journal {

namespace {

bool hasWordCharacter(QStringView word)
{
    for (const QChar c : word) {
        if (c.isLetterOrNumber())
            return true;
    }
    return false;
}

} // namespace

namespace {

struct SearchWords {
    QStringList words;
    bool cut = false;
};

// The words a search takes from the text, in order; the text is read only as
// far as they go, and whatever it holds beyond them makes the search cut.
SearchWords searchWords(const QString &searchText)
{
    SearchWords taken;
    qsizetype i = 0;
    const qsizetype size = searchText.size();
    while (i < size) {
        while (i < size && searchText.at(i).isSpace())
            ++i;
        const qsizetype start = i;
        while (i < size && !searchText.at(i).isSpace())
            ++i;
        const QStringView word = QStringView(searchText).mid(start, i - start);
        // Words without a letter or a digit match no stored word: they are left out, not counted.
        if (word.isEmpty() || !hasWordCharacter(word))
            continue;
        if (taken.words.size() == kSearchMaxWords) {
            taken.cut = true;
            break;
        }
        QStringView kept = word;
        if (kept.size() > kSearchMaxWordLength) {
            // Never half a character.
            kept = kept.left(kSearchMaxWordLength - (kept.at(kSearchMaxWordLength - 1).isHighSurrogate() ? 1 : 0));
            taken.cut = true;
        }
        taken.words << kept.toString();
    }
    return taken;
}

} // namespace

QString ftsQuery(const QString &searchText)
{
    QStringList phrases;
    for (QString quoted : searchWords(searchText).words) {
        quoted = searchFold(quoted);
        if (!hasWordCharacter(quoted))
            continue;
        // Inside a quoted phrase the only special character is the quote itself,
        // written twice; the star after the closing quote is ours.
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        phrases << QLatin1Char('"') + quoted + QStringLiteral("\"*");
    }
    return phrases.join(QLatin1Char(' '));
}

bool searchIsCut(const QString &searchText)
{
    return searchWords(searchText).cut;
}

QString searchFold(const QString &text)
{
    // Plain ASCII without an apostrophe, a caret or a backtick (most names,
    // questions and notes) has nothing to take off: only its case is folded.
    const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() < 0x80 && c != QLatin1Char('\'') && c != QLatin1Char('^') && c != QLatin1Char('`');
    });
    if (plain)
        return text.toCaseFolded();
    // The hexagram titles write ê as o'^e' ("Cho'^e'n" for Chên).
    QString spelled = text;
    spelled.replace(QStringLiteral("o'^e'"), QStringLiteral("e"), Qt::CaseInsensitive);
    const QString decomposed = spelled.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // Apostrophes of every kind, and a caret or backtick left over.
        if (c == QLatin1Char('\'') || c == QChar(0x2019) || c == QChar(0x2018) || c == QChar(0x02BC) ||
            c == QLatin1Char('^') || c == QLatin1Char('`'))
            continue;
        folded += c;
    }
    return folded.toCaseFolded();
}

} // namespace hexaloom::journal
