#pragma once

#include <QString>

namespace hexaloom::journal {

// Turns the text of a search box into a full-text query that says only "these
// words": each word becomes a quoted phrase matched as a prefix ("decr" finds
// "Decrease"), and the phrases must all occur. Quotes, stars, brackets, NEAR, OR,
// NOT and minus signs typed by the user stay plain text and cannot change the
// query. Words without a letter or a digit are left out, since no stored word can
// match them; an empty result means "no search".
QString ftsQuery(const QString &searchText);

// A search takes at most this many words, each of at most this many characters:
// thousands of words pasted in cost the word index seconds and a hundred
// megabytes, and find nothing that a dozen would not.
constexpr int kSearchMaxWords = 12;
constexpr int kSearchMaxWordLength = 64;

// Whether the text holds more than a search takes (more words, or longer ones),
// so that the search was cut short.
bool searchIsCut(const QString &searchText);

// A text as the word index keeps it and a search looks for it: marks taken off
// the letters ("Fēng" and "Zoë" as "Feng" and "Zoe"), the romanisations'
// circumflex written out ("Fo'^e'ng", Fêng, as "Feng"), apostrophes left out
// ("Ch'ien" as "Chien"), and lower case. The same fold on both sides makes
// "feng", "Fêng" and "Fo'^e'ng" one word.
QString searchFold(const QString &text);

} // namespace hexaloom::journal
