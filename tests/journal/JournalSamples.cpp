/*
 * Builds fixed journal readings, one for each of four programs, and reports in text how two
 * readings differ. Each sample fills only the fields its program uses and leaves the rest at their
 * defaults. A numbered variant copies one of the four and changes its key, time and text, so a
 * long run of distinct readings can be made from a counter. The comparison goes field by field and
 * formats both sides through one template, so an empty result means that no compared field
 * differs.
 */
#include "JournalSamples.h"

#include <QStringList>

namespace journalsamples {

using namespace hexaloom::journal;

Reading iching()
{
    Reading r;
    r.key = QStringLiteral("5d0c1f52-7d4b-4a0e-9a51-0c8b7a1f0001");
    r.program = Program::IChing;
    r.created = QDateTime(QDate(2026, 12, 16), QTime(14, 30), Qt::UTC);
    r.name = QStringLiteral("Zoë Haddad");
    r.question = QStringLiteral("Should I take the new post in Lisbon?");
    // Lines run from the bottom up, and 9 and 6 are the changing ones. 7 9 8 8 6 7 gives lake
    // below mountain, hexagram 41; turning the 9 broken and the 6 solid gives thunder below wind,
    // hexagram 42. Change the lines and both references below must change too.
    r.lines = {7, 9, 8, 8, 6, 7};
    r.first = {41, QStringLiteral("41 Sun Decrease")};
    r.second = {42, QStringLiteral("42 I Increase")};
    r.notes = QStringLiteral("Asked on the train home.\nRead it again in spring.");
    return r;
}

Reading tarot()
{
    Reading r;
    r.key = QStringLiteral("5d0c1f52-7d4b-4a0e-9a51-0c8b7a1f0002");
    r.program = Program::Tarot;
    // The only fixed sample with seconds and milliseconds, so a time cut to whole seconds shows up
    // as a difference.
    r.created = QDateTime(QDate(2026, 12, 17), QTime(9, 5, 12, 345), Qt::UTC);
    r.name = QStringLiteral("Lin Wei");
    r.question = QStringLiteral("What does the coming year hold for the shop?");
    // Six 7s are solid lines with none changing, so the reading is hexagram 1 and second stays
    // unset.
    r.lines = {7, 7, 7, 7, 7, 7};
    r.castByHand = true;
    r.first = {1, QStringLiteral("1 Ch'ien The Creative")};
    r.cards = {{15, QStringLiteral("The Magician")},
               {59, QStringLiteral("Ace of Swords")},
               {67, QStringLiteral("Knight of Swords")}};
    return r;
}

Reading astrology()
{
    Reading r;
    r.key = QStringLiteral("5d0c1f52-7d4b-4a0e-9a51-0c8b7a1f0003");
    r.program = Program::Astrology;
    r.created = QDateTime(QDate(2026, 12, 18), QTime(20, 0), Qt::UTC);
    r.name = QStringLiteral("Amara Okafor");
    r.birthYear = 1975;
    r.birthMonth = 3;
    r.birthDay = 7;
    r.baseNumber = 7;
    return r;
}

Reading numerology()
{
    Reading r;
    r.key = QStringLiteral("5d0c1f52-7d4b-4a0e-9a51-0c8b7a1f0004");
    r.program = Program::Numerology;
    r.created = QDateTime(QDate(2026, 12, 19), QTime(7, 45), Qt::UTC);
    r.firstName = QStringLiteral("John");
    r.middleName = QStringLiteral("Ronald");
    r.lastName = QStringLiteral("Tolkien");
    r.results = {QStringLiteral("First Name is JOHN Not Very Lucky"),
                 QStringLiteral("Middle Name is RONALD Lucky"),
                 QStringLiteral("Last Name is TOLKIEN Lucky"),
                 QStringLiteral("First Name + 1 is Lucky"),
                 QStringLiteral("First Name + Last Name is Lucky"),
                 QStringLiteral("Middle Name + Last Name is Lucky"),
                 QStringLiteral("First Name + Middle Name + Last Name is Lucky"),
                 QStringLiteral("Probable Lucky Number for First Name are  1 3 5 6 7 8 11 13 15 16 17 18 21 23 24 "
                                "25 29 31 32 33 35 37 39"),
                 QString()};
    return r;
}

// The counter must not be negative, since i % 4 would then index before the array. For example, 5
// picks the tarot sample and gives key run-5, name "Lin Wei 5" and time 00:05:05.
Reading numbered(int i)
{
    static const Reading templates[] = {iching(), tarot(), astrology(), numerology()};
    Reading r = templates[i % 4];
    r.key = QStringLiteral("run-%1").arg(i);
    // Steps of 61 seconds move both minutes and seconds and keep times in counter order. Widening
    // to qint64 before multiplying avoids int overflow for large counters.
    r.created = QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(i) * 61);
    // The numerology sample has no name, and it stays empty here rather than becoming just a
    // number.
    r.name = r.name.isEmpty() ? QString() : r.name + QStringLiteral(" %1").arg(i);
    r.notes = QStringLiteral("Reading number %1 of the run.").arg(i);
    if (r.program == Program::Numerology)
        r.results[0] = QStringLiteral("First Name is JOHN%1 Not Very Lucky").arg(i);
    return r;
}

namespace {

// The branch is chosen at compile time by exact type; whatever is not listed must be accepted by
// QString::number, so a new field type needs a branch or a cast by the caller.
template <typename T>
QString show(const T &value)
{
    if constexpr (std::is_same_v<T, QString>)
        return QLatin1Char('"') + value + QLatin1Char('"');
    else if constexpr (std::is_same_v<T, QDateTime>)
        return value.toUTC().toString(Qt::ISODateWithMs);
    else if constexpr (std::is_same_v<T, QStringList>)
        return QLatin1Char('[') + value.join(QStringLiteral("|")) + QLatin1Char(']');
    else if constexpr (std::is_same_v<T, HexagramRef>)
        return QString::number(value.number) + QLatin1Char(' ') + value.title;
    else if constexpr (std::is_same_v<T, QList<CardRef>>) {
        QStringList cards;
        for (const CardRef &card : value)
            cards << QString::number(card.index) + QLatin1Char(' ') + card.name;
        return QLatin1Char('[') + cards.join(QStringLiteral("|")) + QLatin1Char(']');
    } else if constexpr (std::is_same_v<T, std::array<int, 6>>) {
        // Digits are joined without separators: 7 9 8 8 6 7 prints as 798867.
        QString digits;
        for (int v : value)
            digits += QString::number(v);
        return digits;
    } else
        return QString::number(value);
}

} // namespace

QString differences(const Reading &e, const Reading &a)
{
    QStringList out;
    // The three-argument arg fills all places in one pass, so a "%1" inside a value is left as it
    // is.
    auto field = [&out](const char *name, const auto &expected, const auto &actual) {
        // QDateTime compares instants, so a local time read back in UTC is equal.
        if (!(expected == actual))
            out << QStringLiteral("%1: expected %2, got %3").arg(QLatin1String(name), show(expected), show(actual));
    };
    // The samples never set id, so comparing one with a reading that carries a different id
    // reports it. A field missing from this list would differ unnoticed.
    field("id", e.id, a.id);
    field("key", e.key, a.key);
    field("program", int(e.program), int(a.program));
    field("created", e.created, a.created);
    field("name", e.name, a.name);
    field("question", e.question, a.question);
    field("lines", e.lines, a.lines);
    field("castByHand", int(e.castByHand), int(a.castByHand));
    field("first", e.first, a.first);
    field("second", e.second, a.second);
    field("cards", e.cards, a.cards);
    field("birthYear", e.birthYear, a.birthYear);
    field("birthMonth", e.birthMonth, a.birthMonth);
    field("birthDay", e.birthDay, a.birthDay);
    field("baseNumber", e.baseNumber, a.baseNumber);
    field("firstName", e.firstName, a.firstName);
    field("middleName", e.middleName, a.middleName);
    field("lastName", e.lastName, a.lastName);
    field("results", e.results, a.results);
    field("notes", e.notes, a.notes);
    return out.join(QLatin1Char('\n'));
}

} // namespace journalsamples
