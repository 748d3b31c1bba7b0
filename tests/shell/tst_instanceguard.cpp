// The single-instance lock against real second processes, and against what a
// crash, a full disk or a stray file leaves at the lock's place.
#include "LockFileInstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <sys/stat.h>

using namespace hexaloom;

class TestInstanceGuard : public QObject {
    Q_OBJECT

private:
    static QString holderPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/lock_holder"); }

    // Starts a copy that takes the lock; returns what it reported.
    static QByteArray startHolder(QProcess &holder, const QStringList &arguments)
    {
        holder.start(holderPath(), arguments);
        if (!holder.waitForStarted(10000) || !holder.waitForReadyRead(10000))
            return {};
        return holder.readLine().trimmed();
    }

    static void stop(QProcess &holder)
    {
        holder.kill();
        holder.waitForFinished(10000);
    }

    static bool write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    }

private slots:
    void aRunningCopyRefusesTheNext()
    {
        QTemporaryDir dir;
        const QString lock = dir.filePath(QStringLiteral("hexaloom.lock"));
        QProcess holder;
        QCOMPARE(startHolder(holder, {lock}), QByteArray("locked"));

        LockFileInstanceGuard second(lock);
        QVERIFY(second.anotherRunning());
        QVERIFY(second.anotherRunning()); // asked again, same answer
        stop(holder);
    }

    void aKilledCopyDoesNotBlockTheNextStart()
    {
        QTemporaryDir dir;
        const QString lock = dir.filePath(QStringLiteral("hexaloom.lock"));
        QProcess holder;
        QCOMPARE(startHolder(holder, {lock}), QByteArray("locked"));
        holder.kill(); // SIGKILL: the copy has no chance to remove its lock
        QVERIFY(holder.waitForFinished(10000));
        QCOMPARE(holder.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFile::exists(lock));

        LockFileInstanceGuard next(lock);
        QVERIFY(!next.anotherRunning());

        // And the copy that took over now holds it against a third.
        QProcess third;
        QCOMPARE(startHolder(third, {lock}), QByteArray("refused"));
        stop(third);
    }

    void anUnwritableLockFolderDoesNotRefuse()
    {
        LockFileInstanceGuard guard(QStringLiteral("/nonexistent-folder-for-hexaloom/x/hexaloom.lock"));
        QVERIFY(!guard.anotherRunning());
    }

    void aLockNobodyHoldsIsStale_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x01\xff garbage\n\n\n", 13);
        QTest::newRow("another host") << QByteArray("4242\nhexaloom\nsomewhere-else.example\n");
        // The process id of a copy that has ended, now used by a running
        // program of the same name (filled in below).
        QTest::newRow("process id taken over") << QByteArray("reused");
    }

    // Whatever a lock file says, it stands for a running copy only while that
    // copy holds it.
    void aLockNobodyHoldsIsStale()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString lock = dir.filePath(QStringLiteral("hexaloom.lock"));
        QProcess other;
        if (content == "reused") {
            // A running program that holds no lock; the file names it as its owner.
            other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
            QVERIFY(other.waitForStarted(10000));
            content = QByteArray::number(other.processId()) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8() +
                      "\n" + QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n";
        }
        QVERIFY(write(lock, content));

        LockFileInstanceGuard guard(lock);
        QVERIFY(!guard.anotherRunning());
        // It is now held: the next copy is refused.
        QProcess next;
        QCOMPARE(startHolder(next, {lock}), QByteArray("refused"));
        stop(next);
        stop(other);
    }

    void somethingElseInTheLocksPlace_data()
    {
        QTest::addColumn<bool>("directory"); // else a named pipe
        QTest::newRow("a folder") << true;
        QTest::newRow("a named pipe") << false;
    }

    // The place cannot hold a lock: the next folder's place is used, and a copy
    // still refuses the next.
    void somethingElseInTheLocksPlace()
    {
        QFETCH(bool, directory);
        QTemporaryDir dir;
        const QString blocked = dir.filePath(QStringLiteral("runtime.lock"));
        const QString fallback = dir.filePath(QStringLiteral("cache.lock"));
        if (directory)
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("runtime.lock")));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(blocked).constData(), 0600), 0);

        // Alone at a place that cannot hold a lock, a copy starts.
        {
            LockFileInstanceGuard alone(blocked);
            QVERIFY(!alone.anotherRunning());
        }
        LockFileInstanceGuard first(QStringList{blocked, fallback});
        QVERIFY(!first.anotherRunning());
        QVERIFY(QFile::exists(fallback));
        QProcess second;
        QCOMPARE(startHolder(second, {blocked, fallback}), QByteArray("refused"));
        stop(second);
        // What was in the way is left alone.
        QCOMPARE(QFileInfo(blocked).isDir(), directory);
        QVERIFY(QFileInfo::exists(blocked));
    }

    // A copy that had to use a later folder still refuses one that finds the first free.
    void aCopyOnTheFallbackRefusesTheNext()
    {
        QTemporaryDir dir;
        const QString runtime = dir.filePath(QStringLiteral("runtime.lock"));
        const QString fallback = dir.filePath(QStringLiteral("cache.lock"));
        QProcess first;
        QCOMPARE(startHolder(first, {fallback}), QByteArray("locked"));

        LockFileInstanceGuard second(QStringList{runtime, fallback});
        QVERIFY(second.anotherRunning());
        QVERIFY(!QFile::exists(runtime)); // refused: it keeps no lock of its own
        stop(first);
    }

    void anotherRuntimeFolderIsRefusedToo_data()
    {
        QTest::addColumn<QString>("secondRuntime"); // relative to the test's folder; empty: unset
        QTest::newRow("another runtime folder") << "run2";
        QTest::newRow("no runtime folder") << "";
    }

    // The same user started twice, each time with other runtime folders: the
    // second start is refused, as the lock is first looked for in the home folder.
    void anotherRuntimeFolderIsRefusedToo()
    {
        QFETCH(QString, secondRuntime);
        QTemporaryDir dir;
        for (const char *folder : {"home", "run1", "run2", "tmp"})
            QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(folder)));
        for (const char *folder : {"run1", "run2"})
            QVERIFY(QFile::setPermissions(dir.filePath(QString::fromLatin1(folder)),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("tmp")));
        env.remove(QStringLiteral("XDG_CACHE_HOME"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("run1")));
        QProcess first;
        first.setProcessEnvironment(env);
        QCOMPARE(startHolder(first, {}), QByteArray("locked"));

        if (secondRuntime.isEmpty())
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(secondRuntime));
        QProcess second;
        second.setProcessEnvironment(env);
        QCOMPARE(startHolder(second, {}), QByteArray("refused"));
        stop(second);

        // In this process, two guards of the same home with two runtime folders.
        stop(first);
        const QString home = dir.filePath(QStringLiteral("home"));
        const QString tmp = dir.filePath(QStringLiteral("tmp"));
        LockFileInstanceGuard one(lockPaths(home, dir.filePath(QStringLiteral("run1")), QString(), tmp));
        QVERIFY(!one.anotherRunning());
        LockFileInstanceGuard two(lockPaths(home, dir.filePath(QStringLiteral("run2")), QString(), tmp));
        QVERIFY(two.anotherRunning());
    }

    // A disk too full to take the lock's text: the lock still holds.
    void aFullDiskStillLocks()
    {
        QTemporaryDir dir;
        const QString lock = dir.filePath(QStringLiteral("hexaloom.lock"));
        QProcess first;
        QCOMPARE(startHolder(first, {QStringLiteral("--no-write"), lock}), QByteArray("locked"));
        QProcess second;
        QCOMPARE(startHolder(second, {QStringLiteral("--no-write"), lock}), QByteArray("refused"));
        LockFileInstanceGuard third(lock);
        QVERIFY(third.anotherRunning());
        stop(first);
        stop(second);
    }

    // The suite ends through the process end at once; it gives its lock up first.
    void theLockGoesWhenTheSuiteEnds()
    {
        QTemporaryDir dir;
        const QString lock = dir.filePath(QStringLiteral("hexaloom.lock"));
        QProcess copy;
        QCOMPARE(startHolder(copy, {QStringLiteral("--end"), lock}), QByteArray("locked"));
        QVERIFY(copy.waitForFinished(10000));
        QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy.exitCode(), 0);
        QVERIFY(!QFile::exists(lock));

        // Given up by a guard going away as well.
        {
            LockFileInstanceGuard guard(lock);
            QVERIFY(!guard.anotherRunning());
            QVERIFY(QFile::exists(lock));
        }
        QVERIFY(!QFile::exists(lock));
    }

    void copiesStartedAtTheSameInstantGiveOneSuite_data()
    {
        QTest::addColumn<QByteArray>("leftOver"); // a stale lock in place, or none
        QTest::newRow("no lock") << QByteArray("none");
        QTest::newRow("a stale lock") << QByteArray("garbage");
    }

    void copiesStartedAtTheSameInstantGiveOneSuite()
    {
        QFETCH(QByteArray, leftOver);
        QTemporaryDir dir;
        const QString lock = dir.filePath(QStringLiteral("hexaloom.lock"));
        for (int round = 0; round < 20; ++round) {
            if (leftOver == "none")
                QFile::remove(lock);
            else
                QVERIFY(write(lock, leftOver));
            QProcess a, b;
            a.start(holderPath(), {lock});
            b.start(holderPath(), {lock});
            QVERIFY(a.waitForStarted(10000) && b.waitForStarted(10000));
            QVERIFY(a.waitForReadyRead(10000) && b.waitForReadyRead(10000));
            QByteArrayList said{a.readLine().trimmed(), b.readLine().trimmed()};
            std::sort(said.begin(), said.end());
            QCOMPARE(said, (QByteArrayList{"locked", "refused"}));
            stop(a);
            stop(b);
        }
    }
};

QTEST_GUILESS_MAIN(TestInstanceGuard)
#include "tst_instanceguard.moc"
