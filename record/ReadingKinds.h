#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace hexaloom::journal {

struct Reading;

// How the journal lists, finds and shows the readings of a program that keeps
// its own fields in Reading::fields: registered once by the program's folder,
// looked up by the id its readings are kept under.
struct ReadingKind {
    int program = 0;
    // Its name in the journal's list, its program filter and its export.
    QString caption;
    // One line for the journal's list.
    std::function<QString(const Reading &)> summary;
    // The words of its own fields that a search finds.
    std::function<QString(const Reading &)> searchText;
    // Its own fields as the journal shows and exports them: label and value, in order.
    std::function<QList<std::pair<QString, QString>>(const Reading &)> fields;
};

// Registers a kind; one registered before under the same id is replaced.
void registerReadingKind(const ReadingKind &kind);
// Null when no kind is registered under the id.
const ReadingKind *readingKind(int program);
// The ids registered, lowest first.
QList<int> registeredKinds();

} // namespace hexaloom::journal
