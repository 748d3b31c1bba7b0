// The saved-reading writer tool where the file cannot be written: it writes only
// over a regular file, never replaces a device, a pipe or a folder with one, and
// a disk that takes no more bytes leaves the earlier file and a failing exit code.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

enum Target { Pipe, Device, Folder };

struct Run {
    int exitCode = -1;
    QByteArray errors;
};

// The tool writing a valid reading to path; with fullDisk, no file may grow by a byte.
Run runTool(const QString &path, bool fullDisk = false)
{
    QProcess tool;
    if (fullDisk) {
        tool.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit limit;
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    tool.start(QStringLiteral(HEXALOOM_SAVEDREADING_TOOL),
               {path, QStringLiteral("--month"), QStringLiteral("March"), QStringLiteral("--day"), QStringLiteral("7"),
                QStringLiteral("--year"), QStringLiteral("1975")});
    // A tool that opened a pipe for writing would wait for a reader for good.
    if (!tool.waitForFinished(10000)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1, tool.readAllStandardError()};
}

mode_t kindOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

} // namespace

class TestSavedReadingTool : public QObject {
    Q_OBJECT

private slots:
    void refusesWhatIsNoRegularFile_data()
    {
        QTest::addColumn<int>("target");
        QTest::newRow("a named pipe") << int(Pipe);
        QTest::newRow("a device") << int(Device);
        QTest::newRow("a folder") << int(Folder);
    }

    void refusesWhatIsNoRegularFile()
    {
        QFETCH(int, target);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("reading.num"));
        const QByteArray name = QFile::encodeName(path);
        switch (Target(target)) {
        case Pipe: QVERIFY(::mkfifo(name.constData(), 0600) == 0); break;
        case Device:
            // A node of the null device of our own, in the temporary folder.
            if (::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                QSKIP("making a device node needs root");
            break;
        case Folder: QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("reading.num"))); break;
        }
        const mode_t kind = kindOf(path);

        const Run run = runTool(path);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains("is not a regular file"), run.errors.constData());
        QCOMPARE(kindOf(path), kind);
        // Nothing was left beside it either.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("reading.num")});
    }

    void aFullDiskKeepsTheEarlierFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("reading.num"));
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier reading\r\n");
        earlier.close();

        const Run run = runTool(path, true);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.startsWith("Cannot write"), run.errors.constData());
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("an earlier reading\r\n"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("reading.num")});
    }
};

QTEST_GUILESS_MAIN(TestSavedReadingTool)
#include "tst_savedreadingtool.moc"
