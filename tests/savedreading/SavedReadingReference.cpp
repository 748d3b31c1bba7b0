#include "SavedReadingReference.h"

#include "SavedReading.h"

using namespace hexaloom::savedreading;

std::array<QString, 6> referenceSavedLines(QByteArrayView whole)
{
    // Only the first bytes are read, as if the file ended there.
    const QByteArrayView file = whole.first(qMin(whole.size(), kSavedReadingMaxBytes));
    std::array<QString, 6> lines;
    qsizetype start = 0;
    for (int line = 0; line < 6 && start < file.size(); ++line) {
        qsizetype end = file.indexOf('\r', start);
        if (end < 0)
            end = file.size();
        lines[line] = Decode_SavedLine(file.sliced(start, end - start)).left(kSavedLineMaxChars);
        start = end + 1;
        if (start < file.size() && file[start] == '\n')
            ++start;
    }
    return lines;
}
