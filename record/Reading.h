#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace hexaloom::journal {

// The four programs of the suite; the numbers are stored, so they never change.
enum class Program { IChing = 1, Tarot = 2, Astrology = 3, Numerology = 4 };

// "IChing Software", "IChing Tarot", "IChing Astrology", "IChing Numerology", or
// the caption of the kind registered under the id (ReadingKinds.h).
QString programName(Program program);

// Numbers as a reader says them: "2", "2 and 5", "1, 4 and 6".
QString joinNumbers(const QList<int> &numbers);
// One of the four, or a program whose kind is registered.
bool isKnownProgram(int value);

// A hexagram as the reading showed it: its number 1 to 64 and its title; number 0 for none.
struct HexagramRef {
    int number = 0;
    QString title;

    bool isEmpty() const { return number == 0 && title.isEmpty(); }
    bool operator==(const HexagramRef &) const = default;
};

// A tarot card of the reading: its catalogue index 0 to 77 and its name.
struct CardRef {
    int index = 0;
    QString name;

    bool operator==(const CardRef &) const = default;
};

// One completed reading of any program, as the journal keeps it. The caller fills
// in complete values (titles, card names, result lines): the journal is a store
// and does not look anything up.
struct Reading {
    qint64 id = 0; // given by the journal when the reading is saved
    QString key;   // the caller's key for this reading (a UUID made when it completed)
    Program program = Program::IChing;
    QDateTime created; // kept in UTC, shown in local time
    QString name;
    QString question;

    // I Ching and Tarot: line 1 (bottom) to line 6 (top), values 6 to 9; 0 where none.
    std::array<int, 6> lines{};
    bool castByHand = false;
    HexagramRef first;  // the hexagram as cast
    HexagramRef second; // after the changing lines have turned; empty without changing lines

    // Tarot: the cards in the order they are shown.
    QList<CardRef> cards;

    // Astrology: the date of birth as chosen in the lists (the lists allow dates such
    // as 31 February, so it is kept as three numbers), and the base number 1 to 9.
    int birthYear = 0;
    int birthMonth = 0;
    int birthDay = 0;
    int baseNumber = 0;

    // Numerology: the three names and the nine result lines.
    QString firstName;
    QString middleName;
    QString lastName;
    QStringList results;

    QString notes;

    // The own fields of a program the record keeps no members for, as the
    // program wrote them; the kind registered under its id shows them.
    QJsonObject fields;

    // The numbers 1 to 6 of the lines cast as 6 or 9, from the bottom up.
    QList<int> changingLines() const;
    // "lines 2 and 5", "line 3", "lines 1, 4 and 6"; empty without changing lines.
    QString changingLinesText() const;
    // "7 March 1975"; empty when no date of birth is set.
    QString birthDateText() const;
    // The first, middle and last name, those that are set, with single blanks between.
    QString fullName() const;
    // One line for a list of readings.
    QString summary() const;

    // The program's own fields as the journal keeps them, one JSON object (the
    // members of `fields`, and those of the members below) whose
    // members are left out where empty or zero: "lines" (six digits, line 1
    // first), "first" and "second" ({"number", "title"}), "cards" ([{"index",
    // "name"}]), "birth" ({"year", "month", "day"}), "baseNumber", "names"
    // ({"first", "middle", "last"}) and "results" (the lines).
    QJsonObject ownFields() const;
    // The fields from such an object; members missing or of another type leave
    // their fields empty, and members of no field go into `fields`.
    void setOwnFields(const QJsonObject &object);

    bool operator==(const Reading &) const = default;
};

} // namespace hexaloom::journal
