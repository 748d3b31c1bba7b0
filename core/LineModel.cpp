#include "LineModel.h"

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

} // namespace hexaloom::core
