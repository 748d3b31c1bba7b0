#include "SavedReading.h"
#include "SavedReadingReference.h"

#include <chrono>
#include <future>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace hexaloom::savedreading;

namespace {

// Six lines as the windows see them, written out for a readable failure.
QStringList asList(const SavedReading &reading)
{
    return QStringList(reading.lines.begin(), reading.lines.end());
}

QStringList asList(const std::array<QString, 6> &lines)
{
    return QStringList(lines.begin(), lines.end());
}

// Text in its stored form, the shift added by hand so the test does not lean
// on the encoder it checks.
QByteArray stored(const QByteArray &text)
{
    QByteArray out = text;
    for (char &c : out)
        c = char(static_cast<unsigned char>(c) + 7);
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Open file handles of this process, to see that every read closes its file.
int openHandles()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// Peak resident memory in kB (VmHWM), or -1 where /proc does not tell.
qint64 peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLongLong();
    }
    return -1;
}

// Starts a fresh peak from the present resident size.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace

class TestSavedReading : public QObject {
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void numExtension_data();
    void numExtension();
    void readLines_data();
    void readLines();
    void fixtures_data();
    void fixtures();
    void randomBytesAgreeWithWholeFileReading();
    void hugeLineKeepsMemoryBounded();
    void aHugeSparseFileIsReadAtOnce();
    void notARegularFile_data();
    void notARegularFile();

private:
    QTemporaryDir m_dir;
};

void TestSavedReading::decode_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("expected");

    QTest::newRow("month name") << QByteArray("Thyjo") << QStringLiteral("March");
    QTest::newRow("year") << QByteArray("8@><") << QStringLiteral("1975");
    QTest::newRow("empty line") << QByteArray() << QString();
    QTest::newRow("codes below the shift are dropped")
        << QByteArray("\x00\x06Thy\x01jo\x03", 10) << QStringLiteral("March");
    QTest::newRow("code equal to the shift gives code 0") << QByteArray("\x07") << QString(QChar(0));
    QTest::newRow("8-bit codes") << QByteArray("a\x76\xf2") << QStringLiteral("Zo\u00eb");
    QTest::newRow("highest byte") << QByteArray("\xff") << QString(QChar(0xF8));
    QTest::newRow("stored CR and LF decode like other bytes") << QByteArray("\r\n") << QString(QChar(6)) + QChar(3);
}

void TestSavedReading::decode()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);
    QCOMPARE(Decode_SavedLine(stored), expected);
}

void TestSavedReading::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("storable");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("month name") << QStringLiteral("March") << true << QByteArray("Thyjo");
    QTest::newRow("empty") << QString() << true << QByteArray();
    QTest::newRow("space and 8-bit letter") << QStringLiteral("Zo\u00eb 1") << true << QByteArray("a\x76\xf2'8");
    QTest::newRow("highest storable") << QString(QChar(0xF8)) << true << QByteArray("\xff");
    QTest::newRow("too high for 8 bits") << QString(QChar(0xF9)) << false << QByteArray();
    QTest::newRow("beyond Latin-1") << QStringLiteral("Ma\u0159ch") << false << QByteArray();
    QTest::newRow("tab") << QStringLiteral("a\tb") << false << QByteArray();
    QTest::newRow("line break would split the line") << QStringLiteral("a\rb") << false << QByteArray();
}

void TestSavedReading::encode()
{
    QFETCH(QString, text);
    QFETCH(bool, storable);
    QFETCH(QByteArray, expected);

    const std::optional<QByteArray> result = encodeSavedLine(text);
    QCOMPARE(result.has_value(), storable);
    if (storable) {
        QCOMPARE(*result, expected);
        QCOMPARE(Decode_SavedLine(*result), text);
    }
}

void TestSavedReading::numExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("small letters") << QStringLiteral("/home/a/reading.num") << true;
    QTest::newRow("capitals") << QStringLiteral("/home/a/reading.NUM") << false;
    QTest::newRow("mixed case") << QStringLiteral("reading.Num") << false;
    QTest::newRow("other extension") << QStringLiteral("reading.txt") << false;
    QTest::newRow("last three characters without a dot") << QStringLiteral("readingnum") << true;
    QTest::newRow("trailing space") << QStringLiteral("reading.num ") << false;
    QTest::newRow("shorter than three") << QStringLiteral("um") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestSavedReading::numExtension()
{
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QCOMPARE(hasNumExtension(path), accepted);
}

void TestSavedReading::readLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected");

    const QByteArray month = stored("March"), day = stored("7"), year = stored("1975");
    const QString x256(kSavedLineMaxChars, QLatin1Char('x'));

    QTest::newRow("CR LF") << stored("a") + "\r\n" + stored("b") + "\r\n" + stored("c") + "\r\n" + month + "\r\n" +
                                  day + "\r\n" + year + "\r\n"
                           << QStringList{"a", "b", "c", "March", "7", "1975"};
    QTest::newRow("lone CR") << "\r\r\r" + month + "\r" + day + "\r" + year
                             << QStringList{"", "", "", "March", "7", "1975"};
    QTest::newRow("CR CR LF is a lone CR and then CR LF")
        << stored("a") + "\r\r\n" + stored("b") << QStringList{"a", "", "b", "", "", ""};
    QTest::newRow("lone LF is a character of its line") << stored("Mar") + "\n" + stored("ch") + "\r\n" + stored("7")
                                                        << QStringList{"Mar\x03"
                                                                       "ch",
                                                                       "7",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       ""};
    QTest::newRow("LF only file is one line") << month + "\n" + day + "\n" + year + "\n"
                                              << QStringList{"March\x03"
                                                             "7\x03"
                                                             "1975\x03",
                                                             "",
                                                             "",
                                                             "",
                                                             "",
                                                             ""};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\n\r\n\r\n\r\n\r\n") << QStringList{"", "", "", "", "", ""};
    QTest::newRow("empty file") << QByteArray() << QStringList{"", "", "", "", "", ""};
    QTest::newRow("fewer than six lines") << "\r\n\r\n\r\n" + month << QStringList{"", "", "", "March", "", ""};
    QTest::newRow("lines after the sixth are ignored")
        << QByteArray("\r\n\r\n\r\n") + month + "\r\n" + day + "\r\n" + year + "\r\n" + stored("2000") + "\r\n"
        << QStringList{"", "", "", "March", "7", "1975"};
    QTest::newRow("sixth line without its line end")
        << "\r\n\r\n\r\n\r\n\r\n" + year << QStringList{"", "", "", "", "", "1975"};
    QTest::newRow("long line is cut at the bound")
        << stored(QByteArray(5000, 'x')) + "\r\n" + month << QStringList{x256, "March", "", "", "", ""};
    QTest::newRow("CR LF split across read chunks")
        << stored(QByteArray(4095, 'x')) + "\r\n" + month << QStringList{x256, "March", "", "", "", ""};
    QTest::newRow("dropped codes do not count towards the bound")
        << QByteArray(5000, '\x01') + month + "\r\n" + day << QStringList{"March", "7", "", "", "", ""};
}

void TestSavedReading::readLines()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);

    const QString path = m_dir.filePath(QStringLiteral("lines.num"));
    QVERIFY(writeFile(path, file));
    const int handles = openHandles();
    QCOMPARE(asList(readSavedReading(path)), expected);
    QCOMPARE(openHandles(), handles);
}

void TestSavedReading::fixtures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");

    // Written by hexaloom_savedreading; these bytes are the file format that
    // other writers share, so they pin the shift.
    QTest::newRow("March 7 1975")
        << QStringLiteral("march_7_1975.num")
        << QStringList{
               "TW Cipherwell Pro", QStringLiteral("Zo\u00eb Haddad"), "Saved on a Friday", "March", "7", "1975"};
    QTest::newRow("December 25 1980") << QStringLiteral("december_25_1980.num")
                                      << QStringList{"TW Cipherwell Pro", "Lin Wei", "", "December", "25", "1980"};
    QTest::newRow("values no list holds")
        << QStringLiteral("unlisted_values.num") << QStringList{"TW Cipherwell Pro", "", "", "march", "07", "1900"};
}

void TestSavedReading::fixtures()
{
    QFETCH(QString, name);
    QFETCH(QStringList, expected);

    const SavedReading reading = readSavedReading(QStringLiteral(HEXALOOM_SAVEDREADING_FIXTURES "/") + name);
    QCOMPARE(asList(reading), expected);
    QCOMPARE(reading.month(), expected.at(3));
    QCOMPARE(reading.day(), expected.at(4));
    QCOMPARE(reading.year(), expected.at(5));
}

void TestSavedReading::randomBytesAgreeWithWholeFileReading()
{
    // Line ends, low codes and long runs turn up often enough to meet every
    // branch; the seed keeps a failure reproducible.
    QRandomGenerator random(20240607);
    const QString path = m_dir.filePath(QStringLiteral("random.num"));
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes(random.bounded(round % 10 == 0 ? 20000 : 600), Qt::Uninitialized);
        for (char &c : bytes) {
            const quint32 pick = random.bounded(100);
            c = pick < 8 ? '\r' : pick < 14 ? '\n' : char(random.bounded(256));
        }
        QVERIFY(writeFile(path, bytes));
        const QStringList expected = asList(referenceSavedLines(bytes));
        const QStringList actual = asList(readSavedReading(path));
        if (actual != expected)
            QFAIL(qPrintable(QStringLiteral("round %1, %2 bytes: %3")
                                 .arg(round)
                                 .arg(bytes.size())
                                 .arg(QString::fromLatin1(bytes.toHex()).left(200))));
    }
}

void TestSavedReading::hugeLineKeepsMemoryBounded()
{
    if (peakKb() < 0)
        QSKIP("This system does not report peak memory in /proc/self/status.");

    // Line 2 is 50 MB long: the reader stops at its budget, and the date lines
    // after it count as absent, as in a file that ended there.
    const QString path = m_dir.filePath(QStringLiteral("huge.num"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored("TW Cipherwell Pro") + "\r\n");
        const QByteArray block = stored(QByteArray(1 << 20, 'x'));
        for (int i = 0; i < 50; ++i)
            QCOMPARE(file.write(block), block.size());
        file.write("\r\n\r\n" + stored("March") + "\r\n" + stored("7") + "\r\n" + stored("1975") + "\r\n");
    }

    const bool fresh = resetPeak();
    const qint64 before = peakKb();
    const SavedReading reading = readSavedReading(path);
    const qint64 growth = peakKb() - before;
    QCOMPARE(reading.lines[0], QStringLiteral("TW Cipherwell Pro"));
    QCOMPARE(reading.lines[1], QString(kSavedLineMaxChars, QLatin1Char('x')));
    QCOMPARE(reading.month(), QString());
    QCOMPARE(reading.day(), QString());
    QCOMPARE(reading.year(), QString());
    QVERIFY2(growth < 8 * 1024, qPrintable(QStringLiteral("peak memory grew by %1 kB").arg(growth)));

    // The probe itself must see a whole-file read, or the bound above proves nothing.
    if (fresh)
        resetPeak();
    const qint64 probeBefore = peakKb();
    QFile whole(path);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray all = whole.readAll();
    QVERIFY(all.size() > 50 * 1000 * 1000);
    QVERIFY2(peakKb() - probeBefore > 40 * 1024,
             "peak memory did not show a 50 MB read; the measurement is not working here");
}

// A real saved reading is under 100 bytes. A sparse file of 1 GiB of NUL bytes
// (which decode to nothing, so no line ever ended) used to be read to its end,
// 4 seconds of a frozen window; the reader now stops at its budget.
void TestSavedReading::aHugeSparseFileIsReadAtOnce()
{
    const QString path = m_dir.filePath(QStringLiteral("sparse.num"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(stored("TW Cipherwell Pro")) > 0);
        QVERIFY(file.resize(qint64(1) << 30));
    }
    QElapsedTimer timer;
    timer.start();
    const SavedReading reading = readSavedReading(path);
    const qint64 took = timer.elapsed();
    QCOMPARE(reading.lines[0], QStringLiteral("TW Cipherwell Pro"));
    for (int i = 1; i < kSavedLineCount; ++i)
        QCOMPARE(reading.lines[i], QString());
    QVERIFY2(took < 50, qPrintable(QStringLiteral("%1 ms").arg(took)));
    // Six valid lines just past the budget are not read either.
    QByteArray late(kSavedReadingMaxBytes, '\x7f');
    late += "\r\n" + stored("March") + "\r\n" + stored("7") + "\r\n" + stored("1975") + "\r\n";
    QVERIFY(writeFile(path, late));
    QCOMPARE(readSavedReading(path).month(), QString());
}

void TestSavedReading::notARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << QStringLiteral("missing");
    QTest::newRow("directory") << QStringLiteral("directory");
#ifdef Q_OS_UNIX
    QTest::newRow("FIFO with no writer") << QStringLiteral("fifo");
    QTest::newRow("endless device") << QStringLiteral("/dev/zero");
#endif
}

void TestSavedReading::notARegularFile()
{
    QFETCH(QString, kind);

    QString path;
    if (kind == QLatin1String("missing")) {
        path = m_dir.filePath(QStringLiteral("nothing-here.num"));
    } else if (kind == QLatin1String("directory")) {
        path = m_dir.filePath(QStringLiteral("folder.num"));
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo")) {
#ifdef Q_OS_UNIX
        path = m_dir.filePath(QStringLiteral("pipe.num"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    } else {
        path = kind;
        if (!QFileInfo::exists(path))
            QSKIP("No such device here.");
    }

    // The read runs aside, so a reader that blocks fails here instead of hanging.
    const int handles = openHandles();
    auto done = std::make_shared<std::promise<SavedReading>>();
    std::future<SavedReading> result = done->get_future();
    std::thread([done, path] { done->set_value(readSavedReading(path)); }).detach();
    if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
#ifdef Q_OS_UNIX
        // Let a reader stuck on the pipe go before failing.
        if (kind == QLatin1String("fifo")) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
#endif
        QFAIL("reading did not return within 5 seconds");
    }
    QCOMPARE(asList(result.get()), QStringList(6, QString()));
    QCOMPARE(openHandles(), handles);
}

QTEST_GUILESS_MAIN(TestSavedReading)
#include "tst_savedreading.moc"
