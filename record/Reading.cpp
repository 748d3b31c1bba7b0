#include "Reading.h"

#include "ReadingKinds.h"

#include <QJsonArray>

namespace hexaloom::journal {

namespace {

// English month names, so that a date the lists allow but the calendar does not
// (31 February) still reads as the user chose it.
const char *const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

} // namespace

QString joinNumbers(const QList<int> &numbers)
{
    QString text;
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += i == numbers.size() - 1 ? QStringLiteral(" and ") : QStringLiteral(", ");
        text += QString::number(numbers.at(i));
    }
    return text;
}

QString programName(Program program)
{
    switch (program) {
    case Program::IChing: return QStringLiteral("IChing Software");
    case Program::Tarot: return QStringLiteral("IChing Tarot");
    case Program::Astrology: return QStringLiteral("IChing Astrology");
    case Program::Numerology: return QStringLiteral("IChing Numerology");
    }
    const ReadingKind *kind = readingKind(int(program));
    return kind ? kind->caption : QString();
}

bool isKnownProgram(int value)
{
    return (value >= int(Program::IChing) && value <= int(Program::Numerology)) || readingKind(value);
}

QList<int> Reading::changingLines() const
{
    QList<int> numbers;
    for (int i = 0; i < 6; ++i) {
        if (lines[i] == 6 || lines[i] == 9)
            numbers << i + 1;
    }
    return numbers;
}

QString Reading::changingLinesText() const
{
    const QList<int> numbers = changingLines();
    if (numbers.isEmpty())
        return QString();
    return (numbers.size() == 1 ? QStringLiteral("line ") : QStringLiteral("lines ")) + joinNumbers(numbers);
}

QString Reading::birthDateText() const
{
    if (birthYear == 0)
        return QString();
    QString text;
    if (birthDay > 0)
        text += QString::number(birthDay) + QLatin1Char(' ');
    if (birthMonth >= 1 && birthMonth <= 12)
        text += QLatin1String(kMonths[birthMonth - 1]) + QLatin1Char(' ');
    return text + QString::number(birthYear);
}

QString Reading::fullName() const
{
    QStringList parts;
    for (const QString &part : {firstName, middleName, lastName}) {
        if (!part.isEmpty())
            parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

QString Reading::summary() const
{
    switch (program) {
    case Program::IChing:
    case Program::Tarot: {
        QString text = first.title;
        const QString changes = changingLinesText();
        if (!second.isEmpty())
            text += QStringLiteral(" \u2192 ") + second.title;
        if (!changes.isEmpty())
            text += QStringLiteral(", ") + changes;
        if (program == Program::Tarot && !cards.isEmpty()) {
            QStringList names;
            for (const CardRef &card : cards)
                names << card.name;
            text += QStringLiteral(": ") + names.join(QStringLiteral(", "));
        }
        return text;
    }
    case Program::Astrology: {
        QString text = QStringLiteral("Born ") + birthDateText();
        if (baseNumber > 0)
            text += QStringLiteral(", base number ") + QString::number(baseNumber);
        return text;
    }
    case Program::Numerology:
        if (!results.isEmpty() && !results.first().isEmpty())
            return results.first();
        return fullName();
    }
    const ReadingKind *kind = readingKind(int(program));
    return kind && kind->summary ? kind->summary(*this) : QString();
}

namespace {

QJsonObject hexagramObject(const HexagramRef &hexagram)
{
    return {{QStringLiteral("number"), hexagram.number}, {QStringLiteral("title"), hexagram.title}};
}

HexagramRef hexagramFrom(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    return {object.value(QStringLiteral("number")).toInt(), object.value(QStringLiteral("title")).toString()};
}

// The members ownFields() writes for the fields the record has members for.
const QStringList kMemberKeys = {QStringLiteral("lines"), QStringLiteral("first"),  QStringLiteral("second"),
                                 QStringLiteral("cards"), QStringLiteral("birth"),  QStringLiteral("baseNumber"),
                                 QStringLiteral("names"), QStringLiteral("results")};

} // namespace

QJsonObject Reading::ownFields() const
{
    QJsonObject object = fields;
    QString digits;
    for (int value : lines) {
        if (value != 0)
            digits += QString::number(value);
    }
    if (!digits.isEmpty())
        object.insert(QStringLiteral("lines"), digits);
    if (!first.isEmpty())
        object.insert(QStringLiteral("first"), hexagramObject(first));
    if (!second.isEmpty())
        object.insert(QStringLiteral("second"), hexagramObject(second));
    if (!cards.isEmpty()) {
        QJsonArray list;
        for (const CardRef &card : cards)
            list.append(QJsonObject{{QStringLiteral("index"), card.index}, {QStringLiteral("name"), card.name}});
        object.insert(QStringLiteral("cards"), list);
    }
    if (birthYear != 0 || birthMonth != 0 || birthDay != 0) {
        object.insert(QStringLiteral("birth"), QJsonObject{{QStringLiteral("year"), birthYear},
                                                           {QStringLiteral("month"), birthMonth},
                                                           {QStringLiteral("day"), birthDay}});
    }
    if (baseNumber != 0)
        object.insert(QStringLiteral("baseNumber"), baseNumber);
    if (!firstName.isEmpty() || !middleName.isEmpty() || !lastName.isEmpty()) {
        object.insert(QStringLiteral("names"), QJsonObject{{QStringLiteral("first"), firstName},
                                                           {QStringLiteral("middle"), middleName},
                                                           {QStringLiteral("last"), lastName}});
    }
    if (!results.isEmpty())
        object.insert(QStringLiteral("results"), QJsonArray::fromStringList(results));
    return object;
}

void Reading::setOwnFields(const QJsonObject &object)
{
    fields = object;
    for (const QString &member : kMemberKeys)
        fields.remove(member);
    lines = {};
    const QString digits = object.value(QStringLiteral("lines")).toString();
    for (int i = 0; i < 6 && i < digits.size(); ++i)
        lines[i] = digits.at(i).digitValue();
    first = hexagramFrom(object.value(QStringLiteral("first")));
    second = hexagramFrom(object.value(QStringLiteral("second")));
    cards.clear();
    for (const QJsonValue &card : object.value(QStringLiteral("cards")).toArray()) {
        const QJsonObject entry = card.toObject();
        cards << CardRef{entry.value(QStringLiteral("index")).toInt(), entry.value(QStringLiteral("name")).toString()};
    }
    const QJsonObject birth = object.value(QStringLiteral("birth")).toObject();
    birthYear = birth.value(QStringLiteral("year")).toInt();
    birthMonth = birth.value(QStringLiteral("month")).toInt();
    birthDay = birth.value(QStringLiteral("day")).toInt();
    baseNumber = object.value(QStringLiteral("baseNumber")).toInt();
    const QJsonObject names = object.value(QStringLiteral("names")).toObject();
    firstName = names.value(QStringLiteral("first")).toString();
    middleName = names.value(QStringLiteral("middle")).toString();
    lastName = names.value(QStringLiteral("last")).toString();
    results.clear();
    for (const QJsonValue &line : object.value(QStringLiteral("results")).toArray())
        results << line.toString();
}

} // namespace hexaloom::journal
