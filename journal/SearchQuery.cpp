#include "SearchQuery.h"

#include <QRegularExpression>
#include <QStringList>

namespace hexaloom::journal {

namespace {

bool hasWordCharacter(const QString &word)
{
    for (const QChar c : word) {
        if (c.isLetterOrNumber())
            return true;
    }
    return false;
}

} // namespace

QString ftsQuery(const QString &searchText)
{
    QStringList phrases;
    for (const QString &word : searchText.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (!hasWordCharacter(word))
            continue;
        // Inside a quoted phrase the only special character is the quote itself,
        // written twice; the star after the closing quote is ours.
        QString quoted = word;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        phrases << QLatin1Char('"') + quoted + QStringLiteral("\"*");
    }
    return phrases.join(QLatin1Char(' '));
}

QString foldedTitles(const QString &titles)
{
    QString folded = titles;
    folded.remove(QLatin1Char('\''));
    folded.remove(QLatin1Char('^'));
    return folded == titles ? QString() : folded;
}

} // namespace hexaloom::journal
