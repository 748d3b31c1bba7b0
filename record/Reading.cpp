#include "Reading.h"

namespace hexaloom::record {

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

QString groupedNumber(qint64 number)
{
    QString digits = QString::number(number < 0 ? -number : number);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return number < 0 ? QLatin1Char('-') + digits : digits;
}

QString textPrefix(const QString &text, qsizetype max)
{
    if (text.size() <= max)
        return text;
    qsizetype cut = qMax<qsizetype>(0, max);
    if (cut > 0 && text.at(cut - 1).isHighSurrogate() && text.at(cut).isLowSurrogate())
        --cut;
    return text.left(cut);
}

QString boundedText(const QString &text, qsizetype max)
{
    if (text.size() <= max)
        return text;
    return textPrefix(text, max) + QChar(0x2026);
}

QStringList Reading::bound()
{
    QStringList cut;
    const auto cutTo = [&cut](QString &text, qsizetype max, const QString &word) {
        if (text.size() > max) {
            text = textPrefix(text, max);
            cut << word;
        }
    };
    cutTo(name, kNameMaxLength, QStringLiteral("name"));
    cutTo(question, kQuestionMaxLength, QStringLiteral("question"));
    cutTo(notes, kNotesMaxLength, QStringLiteral("notes"));
    return cut;
}

void Reading::putField(const QString &member, const QJsonValue &value, bool empty)
{
    if (empty)
        fields.remove(member);
    else
        fields.insert(member, value);
}

} // namespace hexaloom::record
