#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace hexaloom::numerology {

// The luck of a name: seven numbers from the name lengths, their verdicts and
// the name lengths that would be lucky instead.
class NameReading {
public:
    // The 81 numbers split three ways; each of 1 to 81 stands in exactly one.
    static constexpr std::array<int, 35> intLuckyNumbers{1,  3,  5,  6,  7,  8,  11, 13, 15, 16, 17, 18,
                                                         21, 23, 24, 25, 29, 31, 32, 33, 35, 37, 39, 41,
                                                         45, 47, 48, 52, 57, 63, 65, 67, 68, 73, 81};
    static constexpr std::array<int, 10> intModeratelyLuckyNumbers{38, 51, 55, 58, 61, 71, 72, 75, 77, 78};
    static constexpr std::array<int, 36> intNotVeryLuckyNumbers{2,  4,  9,  10, 12, 14, 19, 20, 22, 26, 27, 28,
                                                                30, 34, 36, 40, 42, 43, 44, 46, 49, 50, 53, 54,
                                                                56, 59, 60, 62, 64, 66, 69, 70, 74, 76, 79, 80};

    static constexpr int ResultLineCount = 9;

    // "Lucky", "Moderately Lucky", "Not Very Lucky", or empty for 0 and above 81.
    static QString verdictFor(qint64 number);
    // A name's number: its characters, a pair of surrogates counting once.
    static qint64 nameLength(const QString &name);

    // Runs one reading and returns its nine result lines; any earlier reading's
    // verdicts and suggestions are cleared first.
    QStringList Display_NameReading(const QString &firstName, const QString &middleName, const QString &lastName);

    QString strFirstName;
    QString strMiddleName;
    QString strLastName;
    // Wide enough that names pasted in at any length never wrap the sums.
    std::array<qint64, 7> intNameNumbers{};
    std::array<QString, 7> strVerdicts;
    bool blnNotAllLucky = false;
    QString strLuckyForFirst;
    QString strLuckyForMiddle;
};

} // namespace hexaloom::numerology
