/*
 * Converts a cast of six lines and its two hexagrams to and from a reading's JSON fields, and
 * derives what the journal shows from it. CastRecord::of accepts damaged data without complaint
 * and isWhole judges it afterwards, so code that needs six proper lines has to ask isWhole and
 * also rule out the empty cast. ichingReadingKind hands these functions to the journal as
 * callbacks, and they parse the reading again on each call.
 */
#include "CastRecord.h"

#include "FullReading.h"
#include "HexagramNames.h"
#include "LineModel.h"

#include <QJsonObject>

namespace hexaloom::reading {

namespace {

QJsonObject hexagramObject(const HexagramRef &hexagram)
{
    return {{QStringLiteral("number"), hexagram.number}, {QStringLiteral("title"), hexagram.title}};
}

// Anything that is not an object gives number 0 and an empty title, which HexagramRef::isEmpty
// takes as no hexagram.
HexagramRef hexagramFrom(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    return {object.value(QStringLiteral("number")).toInt(), object.value(QStringLiteral("title")).toString()};
}

// The hexagram in the one form its number gives; a number outside 1 to 64
// (a damaged file) shows the title kept.
QString shownName(const HexagramRef &hexagram)
{
    const QString name = core::hexagramDisplayName(hexagram.number);
    return name.isEmpty() ? hexagram.title : name;
}

} // namespace

CastRecord CastRecord::of(const record::Reading &reading)
{
    CastRecord cast;
    const QString digits = reading.fields.value(QStringLiteral("lines")).toString();
    for (int i = 0; i < 6 && i < digits.size(); ++i) {
        const int value = digits.at(i).digitValue();
        // digitValue gives -1 for a character that is no digit, stored here as no line. A digit
        // out of range, such as 3, is kept so that isWhole can refuse it.
        cast.lines[static_cast<size_t>(i)] = value < 0 ? 0 : value;
    }
    cast.first = hexagramFrom(reading.fields.value(QStringLiteral("first")));
    cast.second = hexagramFrom(reading.fields.value(QStringLiteral("second")));
    cast.method =
        core::keptCastingMethod(reading.fields.value(QStringLiteral("method")).toString(), reading.castByHand);
    return cast;
}

// Zeros are not written, so positions hold for a cast of six lines or none; a gap in the middle
// would move the later lines down when read back.
void CastRecord::writeTo(record::Reading &reading) const
{
    QString digits;
    for (int value : lines) {
        if (value != 0)
            digits += QString::number(value);
    }
    reading.putField(QStringLiteral("lines"), digits, digits.isEmpty());
    reading.putField(QStringLiteral("first"), hexagramObject(first), first.isEmpty());
    reading.putField(QStringLiteral("second"), hexagramObject(second), second.isEmpty());
    // The coins need no name of their own: a reading kept before the method was
    // kept says as much by whether it was cast by hand.
    const bool coins = method == core::CastingMethod::ThreeCoins || method == core::CastingMethod::OwnCoins;
    reading.putField(QStringLiteral("method"), core::castingMethodName(method), digits.isEmpty() || coins);
    // Set for other methods as well, so an earlier by-hand mark is taken off when the cast was not
    // made with own coins.
    reading.castByHand = method == core::CastingMethod::OwnCoins;
}

// Lines are numbered from 1 while the array counts from 0: the values 7, 6, 8, 8, 9, 7 give 2 and
// 5.
QList<int> CastRecord::changingLines() const
{
    QList<int> numbers;
    for (int i = 0; i < 6; ++i) {
        if (lines[static_cast<size_t>(i)] == 6 || lines[static_cast<size_t>(i)] == 9)
            numbers << i + 1;
    }
    return numbers;
}

QString CastRecord::changingLinesText() const
{
    const QList<int> numbers = changingLines();
    if (numbers.isEmpty())
        return QString();
    return (numbers.size() == 1 ? QStringLiteral("line ") : QStringLiteral("lines ")) + record::joinNumbers(numbers);
}

// The narrowing loses nothing for a record read by of, whose values are single digits.
core::LineValues CastRecord::lineValues() const
{
    core::LineValues values{};
    for (size_t i = 0; i < 6; ++i)
        values[i] = static_cast<qint16>(lines[i]);
    return values;
}

// A value such as 5 fails at once, and five good lines with one 0 fail on the count. Hexagram
// number 0 passes, since a reading may have no second hexagram. Whether the hexagrams match the
// lines is not checked here.
bool CastRecord::isWhole() const
{
    int cast = 0;
    for (int value : lines) {
        if (value != 0 && (value < 6 || value > 9))
            return false;
        cast += value != 0;
    }
    return (cast == 0 || cast == 6) && first.number >= 0 && first.number <= 64 && second.number >= 0 &&
           second.number <= 64;
}

QString castSummary(const record::Reading &reading)
{
    const CastRecord cast = CastRecord::of(reading);
    QString text = shownName(cast.first);
    // A second hexagram with a title but number 0 does not count as empty, so it is still shown,
    // by its title.
    if (!cast.second.isEmpty())
        text += QStringLiteral(" \u2192 ") + shownName(cast.second);
    const QString changes = cast.changingLinesText();
    if (!changes.isEmpty())
        text += QStringLiteral(", ") + changes;
    return text;
}

QString castSearchText(const record::Reading &reading)
{
    const CastRecord cast = CastRecord::of(reading);
    // The titles kept, as the reading window showed them: a search by the
    // old romanisation still finds the reading.
    QStringList words{cast.first.title, cast.second.title};
    if (cast.lines[0] != 0)
        words << core::castingMethodText(cast.method);
    // Both hexagrams also by their Chinese names, in characters (each on its
    // own as well, so that one character finds the name) and in pinyin.
    if (cast.isWhole() && cast.lines[0] != 0) {
        QStringList patterns{core::castPattern(cast.lineValues(), false)};
        // Without changing lines the second pattern would equal the first and add the same words
        // twice.
        if (!cast.changingLines().isEmpty())
            patterns << core::castPattern(cast.lineValues(), true);
        for (const QString &pattern : patterns) {
            if (const core::HexagramName *name = core::findHexagramName(pattern)) {
                QStringList characters;
                for (const QChar c : name->characters)
                    characters << QString(c);
                words << name->characters << characters.join(QLatin1Char(' ')) << name->pinyin;
            }
        }
    }
    return words.join(QLatin1Char('\n'));
}

// Empty for a damaged cast too, as isWhole must hold before the first line is looked at.
QString castMethodText(const record::Reading &reading)
{
    const CastRecord cast = CastRecord::of(reading);
    return cast.isWhole() && cast.lines[0] != 0 ? core::castingMethodText(cast.method) : QString();
}

// The first four fields are present even when their values are empty; the method is added only
// when there are lines, as a cast without them would otherwise show the default of three coins.
QList<std::pair<QString, QString>> castFields(const record::Reading &reading)
{
    const CastRecord cast = CastRecord::of(reading);
    QList<std::pair<QString, QString>> fields;
    fields.append({QStringLiteral("Hexagram"), shownName(cast.first)});
    fields.append({QStringLiteral("Changing lines"), record::joinNumbers(cast.changingLines())});
    fields.append({QStringLiteral("Becomes"), shownName(cast.second)});
    QStringList values;
    for (int value : cast.lines) {
        if (value != 0)
            values << QString::number(value);
    }
    fields.append({QStringLiteral("Lines, from the bottom"), values.join(QLatin1Char(' '))});
    if (!values.isEmpty())
        fields.append({QStringLiteral("Method"), core::castingMethodText(cast.method)});
    return fields;
}

// The short text, the weighed text and the acceptance test work from the lines, not from the kept
// titles. As accepts lets a cast without lines through, fullReading can be handed six zeros.
record::ReadingKind ichingReadingKind()
{
    record::ReadingKind kind;
    kind.program = kIChingProgramId;
    kind.caption = QStringLiteral("IChing Software");
    kind.summary = castSummary;
    kind.searchText = castSearchText;
    kind.fields = castFields;
    kind.text = [](const record::Reading &reading) { return fullReading(CastRecord::of(reading).lineValues()); };
    kind.weighedText = [](const record::Reading &reading, record::WeighRule rule) {
        return fullReading(CastRecord::of(reading).lineValues(), rule);
    };
    kind.method = castMethodText;
    kind.accepts = [](const record::Reading &reading) { return CastRecord::of(reading).isWhole(); };
    kind.fullReadingWindow = true;
    return kind;
}

} // namespace hexaloom::reading
