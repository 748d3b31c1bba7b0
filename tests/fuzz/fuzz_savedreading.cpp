// libFuzzer target for saved reading files: every input is written to a file
// and read back through the bounded reader, which must agree with reading the
// whole input in memory; the bytes also go through the decoder as one line.
// Built and run by scripts/fuzz.sh.
#include "SavedReading.h"
#include "SavedReadingReference.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace hexaloom::savedreading;

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_savedreading: %s\n", what);
    std::abort();
}

const QString &inputPath()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/fuzz_savedreading-XXXXXX"));
    static const QString path = dir.filePath(QStringLiteral("input.num"));
    if (!dir.isValid())
        fail("cannot make a temporary folder");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    {
        QFile file(inputPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes.data(), bytes.size()) != bytes.size())
            fail("cannot write the input file");
    }
    const SavedReading reading = readSavedReading(inputPath());
    const std::array<QString, 6> expected = referenceSavedLines(bytes);
    for (int i = 0; i < kSavedLineCount; ++i) {
        if (reading.lines[i] != expected[i])
            fail("the bounded reader and the whole-file reading differ");
        if (reading.lines[i].size() > kSavedLineMaxChars)
            fail("a line is longer than its bound");
    }

    // Every decoded character is one stored byte less the shift; where the
    // text can be stored again, it comes back unchanged.
    const QString decoded = Decode_SavedLine(bytes);
    if (decoded.size() > bytes.size())
        fail("decoding made the line longer");
    for (QChar c : decoded) {
        if (c.unicode() > 0xFF - kSavedReadingShift)
            fail("a decoded character is out of range");
    }
    if (const std::optional<QByteArray> again = encodeSavedLine(decoded)) {
        if (Decode_SavedLine(*again) != decoded)
            fail("encoding and decoding do not round-trip");
    }
    return 0;
}
