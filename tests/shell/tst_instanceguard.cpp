// The single-instance lock against a real second process.
#include "QtServices.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace hexaloom;

class TestInstanceGuard : public QObject {
    Q_OBJECT

private:
    QString holderPath() const { return QCoreApplication::applicationDirPath() + QStringLiteral("/lock_holder"); }

    // Starts a copy that takes the lock; returns what it reported.
    QByteArray startHolder(QProcess &holder, const QString &lockPath)
    {
        holder.start(holderPath(), {lockPath});
        if (!holder.waitForStarted(10000) || !holder.waitForReadyRead(10000))
            return {};
        return holder.readLine().trimmed();
    }

private slots:
    void aRunningCopyRefusesTheNext()
    {
        QTemporaryDir dir;
        const QString lock = dir.filePath(QStringLiteral("hexaloom.lock"));
        QProcess holder;
        QCOMPARE(startHolder(holder, lock), QByteArray("locked"));

        LockFileInstanceGuard second(lock);
        QVERIFY(second.anotherRunning());
        QVERIFY(second.anotherRunning()); // asked again, same answer

        holder.kill();
        holder.waitForFinished(10000);
    }

    void aKilledCopyDoesNotBlockTheNextStart()
    {
        QTemporaryDir dir;
        const QString lock = dir.filePath(QStringLiteral("hexaloom.lock"));
        QProcess holder;
        QCOMPARE(startHolder(holder, lock), QByteArray("locked"));
        holder.kill(); // SIGKILL: the copy has no chance to remove its lock
        QVERIFY(holder.waitForFinished(10000));
        QCOMPARE(holder.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFile::exists(lock));

        LockFileInstanceGuard next(lock);
        QVERIFY(!next.anotherRunning());

        // And the copy that took over now holds it against a third.
        QProcess third;
        QCOMPARE(startHolder(third, lock), QByteArray("refused"));
        third.kill();
        third.waitForFinished(10000);
    }

    void anUnwritableLockFolderDoesNotRefuse()
    {
        LockFileInstanceGuard guard(QStringLiteral("/nonexistent-folder-for-hexaloom/x/hexaloom.lock"));
        QVERIFY(!guard.anotherRunning());
    }
};

QTEST_GUILESS_MAIN(TestInstanceGuard)
#include "tst_instanceguard.moc"
