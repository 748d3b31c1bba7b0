// Where the program's own files are found: beside the executable in the build
// folder, in the data folder of an installed copy, wherever its prefix lies.
#include "ProgramFolder.h"

#include <QSet>
#include <QTest>

using namespace hexaloom;

class TestProgramFolder : public QObject {
    Q_OBJECT
private slots:
    void lookup_data();
    void lookup();
};

void TestProgramFolder::lookup_data()
{
    QTest::addColumn<QString>("executableFolder");
    QTest::addColumn<QString>("dataFromExecutable");
    QTest::addColumn<QStringList>("folders"); // the folders that exist
    QTest::addColumn<QString>("expected");

    const QString data = "../share/hexaloom";
    QTest::newRow("build folder") << "/src/build/default/bin" << data << QStringList{"/src/build/default/bin/pics"}
                                  << "/src/build/default/bin";
    QTest::newRow("installed in /usr") << "/usr/bin" << data
                                       << QStringList{"/usr/share/hexaloom", "/usr/share/hexaloom/pics"}
                                       << "/usr/share/hexaloom";
    QTest::newRow("unpacked anywhere") << "/tmp/root/usr/bin" << data
                                       << QStringList{"/tmp/root/usr/share/hexaloom",
                                                      "/tmp/root/usr/share/hexaloom/pics"}
                                       << "/tmp/root/usr/share/hexaloom";
    QTest::newRow("other data folder") << "/opt/hexaloom/bin"
                                       << "../data" << QStringList{"/opt/hexaloom/data", "/opt/hexaloom/data/pics"}
                                       << "/opt/hexaloom/data";
    // Pictures beside the executable win over an installed copy's.
    QTest::newRow("both") << "/usr/bin" << data
                          << QStringList{"/usr/bin/pics", "/usr/share/hexaloom", "/usr/share/hexaloom/pics"}
                          << "/usr/bin";
    // Installed, pictures removed: still the data folder, where the check finds no pics/.
    QTest::newRow("installed, pics removed")
        << "/usr/bin" << data << QStringList{"/usr/share/hexaloom"} << "/usr/share/hexaloom";
    QTest::newRow("nothing anywhere") << "/usr/bin" << data << QStringList{} << "/usr/bin";
    QTest::newRow("pics is elsewhere only") << "/usr/bin" << data << QStringList{"/usr/share/pics"} << "/usr/bin";
    QTest::newRow("no data folder given") << "/usr/bin"
                                          << "" << QStringList{"/usr/share/hexaloom"} << "/usr/bin";
    QTest::newRow("executable at the root") << "/" << data << QStringList{"/pics"} << "/";
    QTest::newRow("untidy executable path")
        << "/usr/./bin/" << data << QStringList{"/usr/share/hexaloom"} << "/usr/share/hexaloom";
}

void TestProgramFolder::lookup()
{
    QFETCH(QString, executableFolder);
    QFETCH(QString, dataFromExecutable);
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);

    const QSet<QString> existing(folders.cbegin(), folders.cend());
    QStringList asked;
    const QString found = findProgramFolder(executableFolder, dataFromExecutable, [&](const QString &folder) {
        asked.append(folder);
        return existing.contains(folder);
    });
    QCOMPARE(found, expected);
    // Only tidy absolute paths are tested, never one with "..", "." or "//" left in it.
    for (const QString &folder : asked) {
        QVERIFY2(!folder.contains("/../") && !folder.contains("/./") && !folder.contains("//"), qPrintable(folder));
        QVERIFY2(folder.startsWith('/'), qPrintable(folder));
    }
}

QTEST_APPLESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
