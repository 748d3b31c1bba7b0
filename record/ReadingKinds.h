#pragma once

#include "TextSection.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace hexaloom::record {

struct Reading;

// Which texts of a reading the full reading window marks to weigh first: none
// (every changing line alike, the default) or those Zhu Xi's rules pick.
enum class WeighRule { AllChangingLines, ZhuXi };

// How the journal lists, finds and shows the readings of one program: registered
// once by the program's folder, with its descriptor, and looked up by the id its
// readings are kept under. Every function may be left empty.
struct ReadingKind {
    int program = 0;
    // Its name in the journal's list, its program filter and its export.
    QString caption;
    // One line for the journal's list.
    std::function<QString(const Reading &)> summary;
    // The name a reading is listed under when it has none of its own (the
    // names a numerology reading was made of).
    std::function<QString(const Reading &)> listedName;
    // The words of its own fields that a search finds, one phrase a line.
    std::function<QString(const Reading &)> searchText;
    // Its own fields as the journal shows and exports them: label and value, in order.
    std::function<QList<std::pair<QString, QString>>(const Reading &)> fields;
    // The reading in full, as the journal's view, its export and its print show it.
    std::function<ReadingText(const Reading &)> text;
    // The reading in full as the full reading window shows it under its rule
    // of which texts to weigh; left empty by a program without such a rule,
    // whose window then offers none.
    std::function<ReadingText(const Reading &, WeighRule)> weighedText;
    // How the reading was made, in words ("with three coins"), for the top of
    // the full reading window.
    std::function<QString(const Reading &)> method;
    // False for a reading this program could not have made (a cast of five
    // lines, a card beyond the deck): the journal refuses to keep it.
    std::function<bool(const Reading &)> accepts;
    // Its readings open in the full reading window (a cast of the coins).
    bool fullReadingWindow = false;
};

// Registers a kind; one registered before under the same id is replaced.
void registerReadingKind(const ReadingKind &kind);
// Null when no kind is registered under the id.
const ReadingKind *readingKind(qint64 program);
// The ids registered, lowest first.
QList<int> registeredKinds();

// What the journal calls a reading of a program that no program of this build
// registers, in its list, its view, its export and its questions alike.
QString unknownProgramReading();
// The caption of the program registered under the id; for an id that no
// program of this build registers, unknownProgramReading().
QString programName(qint64 program);
// "IChing Software reading": the title of a reading in the view, the export
// and the print; unknownProgramReading() for a program this build does not know.
QString readingTitle(const Reading &reading);
// What the registered kind of the reading's program makes of it; empty (or, for
// readingAccepted, true) where it has no kind or no such function.
QString readingSummary(const Reading &reading);
QString readingListedName(const Reading &reading);
QString readingSearchText(const Reading &reading);
QList<std::pair<QString, QString>> readingFields(const Reading &reading);
ReadingText readingText(const Reading &reading);
// The reading in full under the rule; as readingText where its kind has no rule.
ReadingText weighedReadingText(const Reading &reading, WeighRule rule);
bool weighsTexts(const Reading &reading);
QString readingMethod(const Reading &reading);
bool readingAccepted(const Reading &reading);
bool opensFullReading(const Reading &reading);

} // namespace hexaloom::record

// The journal keeps these records: its code names them as its own.
namespace hexaloom::journal {
using namespace hexaloom::record;
} // namespace hexaloom::journal
