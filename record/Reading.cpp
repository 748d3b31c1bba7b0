#include "Reading.h"

namespace hexaloom::journal {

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

void Reading::putField(const QString &member, const QJsonValue &value, bool empty)
{
    if (empty)
        fields.remove(member);
    else
        fields.insert(member, value);
}

} // namespace hexaloom::journal
