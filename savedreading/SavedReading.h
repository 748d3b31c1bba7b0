#pragma once

#include <array>
#include <optional>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace hexaloom::savedreading {

// Saved reading files (*.num): six lines of 8-bit text, each character stored
// with its code raised by one shift that every writer and reader shares.
// Lines 1 to 3 are free text; 4 to 6 hold the month name, the day and the year of birth.
constexpr int kSavedReadingShift = 7;
constexpr int kSavedLineCount = 6;
// A decoded line keeps at most this many characters. Every value the import
// looks for is far shorter, so a longer line matches nothing either way; the
// bound keeps a huge or binary file from costing more than a few kilobytes.
constexpr qsizetype kSavedLineMaxChars = 256;
// A saved reading is under 100 bytes: the reader reads no more than this of a
// file, and lines that begin beyond it count as absent, as in a file that ended
// there. A file of gigabytes that holds no line end then costs no time.
constexpr qsizetype kSavedReadingMaxBytes = qsizetype{64} * 1024;

// What both program windows show and hand to the open-file dialog.
inline const QString kSavedReadingDialogTitle = QStringLiteral("Select the source file");
// In the form QFileDialog reads: description, then the pattern in brackets.
inline const QString kSavedReadingDialogFilter = QStringLiteral("TW Cipherwell Pro (*.num)");
inline const QString kSavedReadingExtension = QStringLiteral("num");
// Hide the read-only box, the file must exist, no read-only file (0x4 | 0x1000 | 0x8000).
constexpr int kSavedReadingDialogFlags = 0x9004;
inline const QString kSavedReadingRefused = QStringLiteral("Please Check The File.");

// The six decoded lines of one file, line 1 at index 0; a missing line is empty.
struct SavedReading {
    std::array<QString, kSavedLineCount> lines;

    QString month() const { return lines[3]; }
    QString day() const { return lines[4]; }
    QString year() const { return lines[5]; }
};

// A stored line back to text: each byte loses the shift; a byte below the shift is dropped.
QString Decode_SavedLine(QByteArrayView stored);

// A line of text in its stored form, or nothing when a character cannot be
// stored: below a space, or too high to take the shift in 8 bits.
std::optional<QByteArray> encodeSavedLine(QStringView text);

// The import's test of the chosen path: its last three characters are exactly
// "num", in small letters.
bool hasNumExtension(QStringView path);

// Reads and decodes the first six lines of the file at path. A line ends at CR LF
// or at a lone CR; a lone LF is a character of its line. Only a regular file is
// read, and only its first kSavedReadingMaxBytes: a missing file, a folder, a
// pipe or a device gives six empty lines at once, and so does any line the file
// (or the budget) does not reach.
SavedReading readSavedReading(const QString &path);

} // namespace hexaloom::savedreading
