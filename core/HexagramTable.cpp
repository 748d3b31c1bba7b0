#include "HexagramTable.h"

#include "TextRules.h"

#include <QFile>

namespace hexaloom::core {

QList<Hexagram> parseHexagramTexts(const QString &text)
{
    QList<Hexagram> rows;
    enum class Section { None, Judgement, Image } section = Section::None;
    Hexagram current;
    bool open = false;
    auto finish = [&] {
        if (open && !current.title.isEmpty() && !current.judgement.isEmpty() && !current.image.isEmpty())
            rows.append(current);
        current = Hexagram();
        open = false;
        section = Section::None;
    };
    for (const QString &line : contentLines(text)) {
        if (line.startsWith(QStringLiteral("==="))) {
            finish();
            current.pattern = line.mid(3).trimmed();
            open = true;
        } else if (!open) {
            continue;
        } else if (line.startsWith(QStringLiteral("title:"))) {
            current.title = line.mid(6).trimmed();
        } else if (line == QStringLiteral("judgement:")) {
            section = Section::Judgement;
        } else if (line == QStringLiteral("image:")) {
            section = Section::Image;
        } else if (section == Section::Judgement) {
            current.judgement.append(line);
        } else if (section == Section::Image) {
            current.image.append(line);
        }
    }
    finish();
    return rows;
}

const QList<Hexagram> &hexagramTable()
{
    static const QList<Hexagram> table = [] {
        QFile file(QStringLiteral(":/data/hexagrams.txt"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QList<Hexagram>();
        return parseHexagramTexts(QString::fromUtf8(file.readAll()));
    }();
    return table;
}

const Hexagram *findHexagram(const QString &strVal)
{
    for (const Hexagram &row : hexagramTable()) {
        if (row.pattern == strVal)
            return &row;
    }
    return nullptr;
}

int titleNumber(const QString &title)
{
    qsizetype digits = 0;
    while (digits < title.size() && title.at(digits) >= QLatin1Char('0') && title.at(digits) <= QLatin1Char('9'))
        ++digits;
    return digits == 0 || digits > 2 ? 0 : title.left(digits).toInt();
}

} // namespace hexaloom::core
