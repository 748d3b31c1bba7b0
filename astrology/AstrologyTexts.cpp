/*
 * Supplies the fixed names and the longer texts of the astrology pages. The texts come from
 * resource files, are split into paragraphs and rejoined, so the line breaks inside a paragraph do
 * not reach the screen. The year names and year texts are built on first use and share one index,
 * the chart position.
 */
#include "AstrologyTexts.h"

#include <QFile>
#include <QRegularExpression>

namespace hexaloom::astrology {

namespace AstrologyTexts {

namespace {

QString readResource(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty text and so ends as an empty string.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

QString joinedParagraphs(const QString &path)
{
    return parseParagraphs(readResource(path)).join(QStringLiteral("\r\n\r\n"));
}

} // namespace

const QStringList &strYearNames()
{
    static const QStringList names = {
        QStringLiteral("The Center"), QStringLiteral("Heaven"),  QStringLiteral("Lake"),
        QStringLiteral("Mountain"),   QStringLiteral("Fire"),    QStringLiteral("Water"),
        QStringLiteral("Earth"),      QStringLiteral("Thunder"), QStringLiteral("Wind"),
    };
    return names;
}

const QStringList &strYearTexts()
{
    static const QStringList texts = [] {
        // The order is the chart position and must match strYearNames.
        static const char *const files[] = {
            "year_0_center", "year_1_heaven", "year_2_lake",    "year_3_mountain", "year_4_fire",
            "year_5_water",  "year_6_earth",  "year_7_thunder", "year_8_wind",
        };
        QStringList list;
        for (const char *name : files)
            list << joinedParagraphs(QStringLiteral(":/astrology/%1.txt").arg(QLatin1String(name)));
        return list;
    }();
    return texts;
}

QString introParagraph(int number)
{
    if (number < 1 || number > 3)
        return {};
    return joinedParagraphs(QStringLiteral(":/astrology/intro_%1.txt").arg(number));
}

QStringList parseParagraphs(const QString &text)
{
    QStringList paragraphs;
    QStringList lines;
    const auto flush = [&] {
        if (!lines.isEmpty())
            paragraphs << lines.join(QLatin1Char(' '));
        lines.clear();
    };
    // CR LF stands first so that it counts as one break. Taken as two, it would leave an empty
    // line after every line and split each paragraph.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString &raw : text.split(lineBreak)) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            flush();
        else
            lines << line;
    }
    // The last paragraph may have no empty line after it.
    flush();
    return paragraphs;
}

} // namespace AstrologyTexts

} // namespace hexaloom::astrology
