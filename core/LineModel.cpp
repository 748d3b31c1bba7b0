#include "LineModel.h"

#include <algorithm>
#include <optional>

namespace hexaloom::core {

QString firstFigureGlyph(int value)
{
    switch (value) {
    case 6: return strChangingYin;
    case 7: return strYang;
    case 8: return strYin;
    case 9: return strChangingYang;
    default: return {};
    }
}

QString secondFigureGlyph(int value)
{
    switch (value) {
    case 6:
    case 7: return strYang;
    case 8:
    case 9: return strYin;
    default: return {};
    }
}

QString postChangeDigit(int value)
{
    switch (value) {
    case 6:
    case 7: return QStringLiteral("1");
    case 8:
    case 9: return QStringLiteral("0");
    default: return {};
    }
}

QString castDigit(int value)
{
    switch (value) {
    case 7:
    case 9: return QStringLiteral("1");
    case 6:
    case 8: return QStringLiteral("0");
    default: return {};
    }
}

QString firstFigureLabel(int slot)
{
    return QStringLiteral("Label%1").arg(6 - slot);
}

QString secondFigureLabel(int slot)
{
    return QStringLiteral("Label%1").arg(7 + slot);
}

LineDisplay displayLines(const LineValues &marksArray)
{
    LineDisplay display;
    for (int i = 0; i < 6; ++i) {
        const int v = marksArray[static_cast<size_t>(i)];
        if (!isLineValue(v))
            continue;
        display.drawn[i] = true;
        display.firstGlyph[i] = firstFigureGlyph(v);
        display.secondGlyph[i] = secondFigureGlyph(v);
        if (i < 3)
            display.Bottom_H1[i] = postChangeDigit(v);
        else
            display.Top_H1[i - 3] = postChangeDigit(v);
        if (isChanging(v))
            display.changedLines += QStringLiteral("Line %1 Changed\r\n").arg(i + 1);
    }
    return display;
}

QString composePattern(const std::array<QString, 3> &Bottom_H1, const std::array<QString, 3> &Top_H1)
{
    return Bottom_H1[2] + Bottom_H1[1] + Bottom_H1[0] + Top_H1[2] + Top_H1[1] + Top_H1[0];
}

QString castPattern(const LineValues &lines, bool afterChange)
{
    std::array<QString, 3> bottom, top;
    for (size_t i = 0; i < 6; ++i) {
        const QString digit = afterChange ? postChangeDigit(lines[i]) : castDigit(lines[i]);
        (i < 3 ? bottom[i] : top[i - 3]) = digit;
    }
    return composePattern(bottom, top);
}

namespace {

// A pattern's lines from the bottom up (true yang), or nothing when it is not six digits.
std::optional<std::array<bool, 6>> patternLines(const QString &pattern)
{
    if (pattern.size() != 6)
        return std::nullopt;
    std::array<bool, 6> yang{};
    for (int place = 1; place <= 6; ++place) {
        // Each trigram is written from its top line down.
        const QChar digit = pattern.at(place <= 3 ? 3 - place : 9 - place);
        if (digit != QLatin1Char('0') && digit != QLatin1Char('1'))
            return std::nullopt;
        yang[static_cast<size_t>(place - 1)] = digit == QLatin1Char('1');
    }
    return yang;
}

QString patternOfLines(const std::array<bool, 6> &yang)
{
    LineValues values{};
    for (size_t i = 0; i < 6; ++i)
        values[i] = yang[i] ? 7 : 8;
    return castPattern(values, false);
}

} // namespace

QString nuclearPattern(const QString &pattern)
{
    const auto lines = patternLines(pattern);
    if (!lines)
        return {};
    const std::array<bool, 6> &l = *lines;
    return patternOfLines({l[1], l[2], l[3], l[2], l[3], l[4]});
}

QString oppositePattern(const QString &pattern)
{
    auto lines = patternLines(pattern);
    if (!lines)
        return {};
    for (bool &yang : *lines)
        yang = !yang;
    return patternOfLines(*lines);
}

QString inversePattern(const QString &pattern)
{
    auto lines = patternLines(pattern);
    if (!lines)
        return {};
    std::reverse(lines->begin(), lines->end());
    return patternOfLines(*lines);
}

bool patternLineIsYang(const QString &pattern, int place)
{
    const auto lines = patternLines(pattern);
    return lines && place >= 1 && place <= 6 && (*lines)[static_cast<size_t>(place - 1)];
}

QString traditionalLineName(int place, bool yang)
{
    static const char16_t *const kPlaces[] = {u"at the beginning",    u"in the second place", u"in the third place",
                                              u"in the fourth place", u"in the fifth place",  u"at the top"};
    if (place < 1 || place > 6)
        return {};
    return (yang ? QStringLiteral("Nine ") : QStringLiteral("Six ")) + QString::fromUtf16(kPlaces[place - 1]);
}

} // namespace hexaloom::core
