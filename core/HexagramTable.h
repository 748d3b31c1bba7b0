#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace hexaloom::core {

// One hexagram: its six-digit pattern, title, judgement and image lines.
struct Hexagram {
    QString pattern;
    QString title;
    QStringList judgement;
    QStringList image;

    QString judgementText() const { return judgement.join(QStringLiteral("\r\n")); }
    QString imageText() const { return image.join(QStringLiteral("\r\n")); }
};

// The 64 hexagrams in table order, read once from the texts built into the program.
const QList<Hexagram> &hexagramTable();

// The first row whose pattern equals strVal exactly, or null.
const Hexagram *findHexagram(const QString &strVal);

// The number a hexagram's title starts with ("41 Sun Decrease" gives 41), or 0.
int titleNumber(const QString &title);

// Reads the text format of the hexagram file; rows that are incomplete are left out.
QList<Hexagram> parseHexagramTexts(const QString &text);

} // namespace hexaloom::core
