#include "HexagramNames.h"

#include "TextRules.h"

#include <QFile>

namespace hexaloom::core {

NameTable parseNames(const QString &text)
{
    NameTable table;
    for (const QString &line : contentLines(text)) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString kind = line.left(colon).trimmed();
        QStringList fields = line.mid(colon + 1).split(QLatin1Char('|'));
        for (QString &field : fields)
            field = field.trimmed();
        if (kind == QStringLiteral("trigram") && fields.size() == 4) {
            table.trigrams.append({fields[0], fields[1], fields[2], fields[3]});
        } else if (kind == QStringLiteral("hexagram") && fields.size() == 7) {
            bool ok = false;
            const int number = fields[1].toInt(&ok);
            if (ok)
                table.hexagrams.append({fields[0], number, fields[2], fields[3], fields[4], fields[5], fields[6]});
        }
    }
    return table;
}

const NameTable &nameTable()
{
    static const NameTable table = [] {
        QFile file(QStringLiteral(":/data/names.txt"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return NameTable();
        return parseNames(QString::fromUtf8(file.readAll()));
    }();
    return table;
}

const TrigramName *findTrigramName(const QString &code)
{
    for (const TrigramName &row : nameTable().trigrams) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

const HexagramName *findHexagramName(const QString &pattern)
{
    for (const HexagramName &row : nameTable().hexagrams) {
        if (row.pattern == pattern)
            return &row;
    }
    return nullptr;
}

const HexagramName *findHexagramNumber(int number)
{
    for (const HexagramName &row : nameTable().hexagrams) {
        if (row.number == number)
            return &row;
    }
    return nullptr;
}

QString hexagramDisplayName(const HexagramName &name)
{
    return QStringLiteral("%1 %2 %3, %4").arg(QString::number(name.number), name.characters, name.pinyin, name.english);
}

QString hexagramDisplayName(int number)
{
    const HexagramName *name = findHexagramNumber(number);
    return name ? hexagramDisplayName(*name) : QString();
}

QString trigramDisplayName(const TrigramName &name)
{
    return name.characters + QLatin1Char(' ') + name.pinyin + QStringLiteral(", ") + name.english;
}

} // namespace hexaloom::core
