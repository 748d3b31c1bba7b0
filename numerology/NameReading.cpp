/*
 * Turns the lengths of three names into seven numbers, rates each against fixed tables and words
 * the outcome as result lines. Display_NameReading trims the names, counts them, forms the sums,
 * has verdictFor rate them and, unless all seven are Lucky, lists lucky lengths to try instead.
 * The trimmed names, numbers and verdicts stay in the object until the next reading overwrites
 * them.
 */
#include "NameReading.h"

#include "TextRules.h"

#include <algorithm>

namespace hexaloom::numerology {

namespace {

template <std::size_t N>
bool inTable(const std::array<int, N> &table, qint64 number)
{
    // The search needs the table in ascending order. Both sides are compared as qint64, so a very
    // long length isn't narrowed to int.
    return std::binary_search(table.begin(), table.end(), number, [](qint64 a, qint64 b) { return a < b; });
}

// " 1 3 5 ..." for every lucky number up to the limit.
QString luckyList(int limit)
{
    QString list;
    for (int number : NameReading::intLuckyNumbers) {
        if (number <= limit)
            list += QLatin1Char(' ') + QString::number(number);
    }
    return list;
}

} // namespace

QString NameReading::verdictFor(qint64 number)
{
    if (inTable(intLuckyNumbers, number))
        return QStringLiteral("Lucky");
    if (inTable(intModeratelyLuckyNumbers, number))
        return QStringLiteral("Moderately Lucky");
    if (inTable(intNotVeryLuckyNumbers, number))
        return QStringLiteral("Not Very Lucky");
    return QString();
}

qint64 NameReading::nameLength(const QString &name)
{
    qint64 length = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // A low surrogate is skipped just when it completes a pair: a letter plus one pair is
        // three units but counts as 2. A lone surrogate counts as 1.
        if (!name.at(i).isLowSurrogate() || i == 0 || !name.at(i - 1).isHighSurrogate())
            ++length;
    }
    return length;
}

QStringList NameReading::Display_NameReading(const QString &firstName, const QString &middleName,
                                             const QString &lastName)
{
    for (QString &verdict : strVerdicts)
        verdict.clear();
    blnNotAllLucky = false;
    strLuckyForFirst.clear();
    strLuckyForMiddle.clear();

    strFirstName = core::trimSpaces(firstName);
    strMiddleName = core::trimSpaces(middleName);
    strLastName = core::trimSpaces(lastName);

    const qint64 first = nameLength(strFirstName);
    const qint64 middle = nameLength(strMiddleName);
    const qint64 last = nameLength(strLastName);
    // Lengths 4, 0 and 5 give 4, 0, 5, 5, 9, 5, 9. The verdicts and result lines below use this
    // same order.
    intNameNumbers = {first, middle, last, first + 1, first + last, middle + last, first + middle + last};

    for (std::size_t i = 0; i < intNameNumbers.size(); ++i) {
        strVerdicts[i] = verdictFor(intNameNumbers[i]);
        // An empty verdict counts as not lucky too, so an absent middle name, with length 0,
        // brings out the suggestions every time.
        if (strVerdicts[i] != QLatin1String("Lucky"))
            blnNotAllLucky = true;
    }

    if (blnNotAllLucky) {
        if (!strMiddleName.isEmpty()) {
            strLuckyForFirst = luckyList(40);
        } else {
            strLuckyForFirst = luckyList(26);
            strLuckyForMiddle = strLuckyForFirst;
        }
        blnNotAllLucky = false;
    }

    QStringList lines;
    lines.reserve(ResultLineCount);
    lines << QStringLiteral("First Name is ") + strFirstName.toUpper() + QLatin1Char(' ') + strVerdicts[0];
    lines << (strMiddleName.isEmpty()
                  ? QStringLiteral("Middle Name is Absent")
                  : QStringLiteral("Middle Name is ") + strMiddleName.toUpper() + QLatin1Char(' ') + strVerdicts[1]);
    lines << QStringLiteral("Last Name is ") + strLastName.toUpper() + QLatin1Char(' ') + strVerdicts[2];
    lines << QStringLiteral("First Name + 1 is ") + strVerdicts[3];
    lines << QStringLiteral("First Name + Last Name is ") + strVerdicts[4];
    lines << QStringLiteral("Middle Name + Last Name is ") + strVerdicts[5];
    lines << QStringLiteral("First Name + Middle Name + Last Name is ") + strVerdicts[6];
    lines << QStringLiteral("Probable Lucky Number for First Name are ") + strLuckyForFirst;
    // Without a suggestion the line stays in the list as an empty string, so the count still
    // equals ResultLineCount.
    lines << (strLuckyForMiddle.isEmpty()
                  ? QString()
                  : QStringLiteral("Probable Lucky Number for Middle Name are ") + strLuckyForMiddle);
    return lines;
}

} // namespace hexaloom::numerology
