/*
 * Builds sample readings for the journal tests and describes how two readings differ. Each of the
 * four basic builders sets the common fields itself and lets the record type of its program write
 * the rest into the reading. The larger sets are copies of these samples with the identifying
 * parts replaced. Keys and times are fixed or computed from the argument, so the same call gives
 * equal readings each time.
 */
#include "JournalSamples.h"

#include "HexagramTable.h"
#include "LineModel.h"
#include "ReadingKinds.h"

#include <QJsonDocument>
#include <QStringList>

namespace journalsamples {

using namespace hexaloom::journal;
using hexaloom::astrology::BirthRecord;
using hexaloom::numerology::NamesRecord;
using hexaloom::reading::CastRecord;
using hexaloom::tarot::setReadingCards;

void registerProgramKinds()
{
    registerReadingKind(hexaloom::reading::ichingReadingKind());
    registerReadingKind(hexaloom::tarot::tarotReadingKind());
    registerReadingKind(hexaloom::astrology::astrologyReadingKind());
    registerReadingKind(hexaloom::numerology::numerologyReadingKind());
}

Reading iching()
{
    Reading r;
    r.key = QStringLiteral("5d0c1f52-7d4b-4a0e-9a51-0c8b7a1f0001");
    r.program = hexaloom::reading::kIChingProgramId;
    r.created = QDateTime(QDate(2026, 12, 16), QTime(14, 30), Qt::UTC);
    r.name = QStringLiteral("Zoë Haddad");
    r.question = QStringLiteral("Should I take the new post in Lisbon?");
    // Of the six values, 9 and 6 are the changing ones; they stand second and fifth, which is why
    // a second hexagram follows.
    CastRecord{{7, 9, 8, 8, 6, 7}, {41, QStringLiteral("41 Sun Decrease")}, {42, QStringLiteral("42 I Increase")}}
        .writeTo(r);
    r.notes = QStringLiteral("Asked on the train home.\nRead it again in spring.");
    return r;
}

Reading tarot()
{
    Reading r;
    r.key = QStringLiteral("5d0c1f52-7d4b-4a0e-9a51-0c8b7a1f0002");
    r.program = hexaloom::tarot::kTarotProgramId;
    // The only sample time with milliseconds: a journal that drops them reads back a different
    // instant, which differences() reports.
    r.created = QDateTime(QDate(2026, 12, 17), QTime(9, 5, 12, 345), Qt::UTC);
    r.name = QStringLiteral("Lin Wei");
    r.question = QStringLiteral("What does the coming year hold for the shop?");
    // Cast with the user's own coins.
    CastRecord{
        {7, 7, 7, 7, 7, 7}, {1, QStringLiteral("1 Ch'ien The Creative")}, {}, hexaloom::core::CastingMethod::OwnCoins}
        .writeTo(r);
    setReadingCards(r, {{15, QStringLiteral("The Magician")},
                        {59, QStringLiteral("Ace of Swords")},
                        {67, QStringLiteral("Knight of Swords")}});
    return r;
}

Reading astrology()
{
    Reading r;
    r.key = QStringLiteral("5d0c1f52-7d4b-4a0e-9a51-0c8b7a1f0003");
    r.program = hexaloom::astrology::kAstrologyProgramId;
    r.created = QDateTime(QDate(2026, 12, 18), QTime(20, 0), Qt::UTC);
    r.name = QStringLiteral("Amara Okafor");
    BirthRecord{1975, 3, 7, 7}.writeTo(r);
    return r;
}

Reading numerology()
{
    // The common name field is not set here, as the names are in the record; numbered() allows for
    // that.
    Reading r;
    r.key = QStringLiteral("5d0c1f52-7d4b-4a0e-9a51-0c8b7a1f0004");
    r.program = hexaloom::numerology::kNumerologyProgramId;
    r.created = QDateTime(QDate(2026, 12, 19), QTime(7, 45), Qt::UTC);
    NamesRecord{QStringLiteral("John"),
                QStringLiteral("Ronald"),
                QStringLiteral("Tolkien"),
                {QStringLiteral("First Name is JOHN Not Very Lucky"), QStringLiteral("Middle Name is RONALD Lucky"),
                 QStringLiteral("Last Name is TOLKIEN Lucky"), QStringLiteral("First Name + 1 is Lucky"),
                 QStringLiteral("First Name + Last Name is Lucky"), QStringLiteral("Middle Name + Last Name is Lucky"),
                 QStringLiteral("First Name + Middle Name + Last Name is Lucky"),
                 QStringLiteral("Probable Lucky Number for First Name are  1 3 5 6 7 8 11 13 15 16 17 18 21 23 24 "
                                "25 29 31 32 33 35 37 39"),
                 QString()}}
        .writeTo(r);
    return r;
}

// Searches all 64 patterns of unchanging lines for the one whose table title carries the number,
// then puts that cast into a copy of the iching() sample. A number that no title carries gives a
// default Reading.
Reading ichingOf(int number)
{
    // The six unchanging lines whose figure is that hexagram.
    for (int bits = 0; bits < 64; ++bits) {
        // Bit i decides line i: 0 gives six 8s, 63 gives six 7s, and 5 gives 7, 8, 7, 8, 8, 8.
        hexaloom::core::LineValues values{};
        for (size_t i = 0; i < 6; ++i)
            values[i] = (bits >> i) & 1 ? 7 : 8;
        const hexaloom::core::Hexagram *row = hexaloom::core::findHexagram(hexaloom::core::castPattern(values, false));
        if (!row || hexaloom::core::titleNumber(row->title) != number)
            continue;
        Reading r = iching();
        r.key = QStringLiteral("hexagram-%1").arg(number);
        r.question = QString();
        r.notes = QString();
        // Starts from an empty cast, so the changing lines and second hexagram of the sample are
        // not carried into it.
        CastRecord cast;
        for (size_t i = 0; i < 6; ++i)
            cast.lines[i] = values[i];
        cast.first = {number, row->title};
        cast.writeTo(r);
        return r;
    }
    return {};
}

Reading numbered(int i)
{
    // Built once, on the first call; each call then works on its own copy. The index must not be
    // negative, since i % 4 would then point before the array.
    static const Reading templates[] = {iching(), tarot(), astrology(), numerology()};
    Reading r = templates[i % 4];
    r.key = QStringLiteral("run-%1").arg(i);
    // Steps of 61 seconds move both the minute and the second: reading 5 is a tarot reading
    // created at 00:05:05. The product is taken in 64 bits, so a long run does not overflow.
    r.created = QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC).addSecs(qint64(i) * 61);
    r.name = r.name.isEmpty() ? QString() : r.name + QStringLiteral(" %1").arg(i);
    r.notes = QStringLiteral("Reading number %1 of the run.").arg(i);
    if (r.program == hexaloom::numerology::kNumerologyProgramId) {
        // The record is read out, changed and written back, so the other eight results stay as in
        // the sample. Reading 3 gets JOHN3 in its first result.
        NamesRecord names = NamesRecord::of(r);
        names.results[0] = QStringLiteral("First Name is JOHN%1 Not Very Lucky").arg(i);
        names.writeTo(r);
    }
    return r;
}

namespace {

QString show(const QString &value)
{
    // The quotes make an empty text or a trailing space visible in a message.
    return QLatin1Char('"') + value + QLatin1Char('"');
}

QString show(const QDateTime &value)
{
    return value.toUTC().toString(Qt::ISODateWithMs);
}

QString show(const QJsonObject &value)
{
    return QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact));
}

QString show(qint64 value)
{
    return QString::number(value);
}

} // namespace

QString differences(const Reading &e, const Reading &a)
{
    QStringList out;
    // Each value type needs both an == and a show() overload, which is chosen when the lambda is
    // compiled for that type.
    auto field = [&out](const char *name, const auto &expected, const auto &actual) {
        // QDateTime compares instants, so a local time read back in UTC is equal.
        if (!(expected == actual))
            out << QStringLiteral("%1: expected %2, got %3").arg(QLatin1String(name), show(expected), show(actual));
    };
    field("id", e.id, a.id);
    field("key", e.key, a.key);
    field("program", qint64(e.program), qint64(a.program));
    field("created", e.created, a.created);
    field("name", e.name, a.name);
    field("question", e.question, a.question);
    field("castByHand", qint64(e.castByHand), qint64(a.castByHand));
    // Member by member, so that a message names the field of the program that differs.
    for (const QString &member : (e.fields.keys() + a.fields.keys())) {
        const QJsonValue expected = e.fields.value(member);
        const QJsonValue actual = a.fields.value(member);
        if (expected != actual)
            out << QStringLiteral("fields.%1: expected %2, got %3")
                       .arg(member, show(QJsonObject{{member, expected}}), show(QJsonObject{{member, actual}}));
    }
    field("notes", e.notes, a.notes);
    return out.join(QLatin1Char('\n'));
}

} // namespace journalsamples
