// The coin faces drawn into bin/pics at build time, as the reading windows read them.
#include <QImage>
#include <QImageReader>
#include <QTest>

class TestCoinFaces : public QObject {
    Q_OBJECT
private slots:
    void readsAsItsFormat_data();
    void readsAsItsFormat();
    void gifFacesAreRoundWithAHole_data();
    void gifFacesAreRoundWithAHole();
    void headsAndTailsDiffer_data();
    void headsAndTailsDiffer();

private:
    static QString path(const QString &file) { return QStringLiteral(HEXALOOM_PICS_DIR "/") + file; }
};

void TestCoinFaces::readsAsItsFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("heads.gif") << "heads.gif" << QByteArray("gif");
    QTest::newRow("tails.gif") << "tails.gif" << QByteArray("gif");
    QTest::newRow("heads.jpg") << "heads.jpg" << QByteArray("jpeg");
    QTest::newRow("tails.jpg") << "tails.jpg" << QByteArray("jpeg");
}

void TestCoinFaces::readsAsItsFormat()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QImageReader reader(path(file));
    QCOMPARE(reader.format(), format); // by content, not by name
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(60, 60));
}

void TestCoinFaces::gifFacesAreRoundWithAHole_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("heads") << "heads.gif";
    QTest::newRow("tails") << "tails.gif";
}

void TestCoinFaces::gifFacesAreRoundWithAHole()
{
    QFETCH(QString, file);
    const QImage image = QImage(path(file)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    // Transparent outside the rim and in the square hole, solid metal between.
    for (const QPoint &clear : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 59), QPoint(59, 59), QPoint(30, 30)})
        QVERIFY2(qAlpha(image.pixel(clear)) == 0, qPrintable(QStringLiteral("%1,%2").arg(clear.x()).arg(clear.y())));
    for (const QPoint &solid : {QPoint(30, 5), QPoint(5, 30), QPoint(54, 30), QPoint(30, 54)})
        QVERIFY2(qAlpha(image.pixel(solid)) == 255, qPrintable(QStringLiteral("%1,%2").arg(solid.x()).arg(solid.y())));
}

void TestCoinFaces::headsAndTailsDiffer_data()
{
    QTest::addColumn<QString>("extension");
    QTest::newRow("gif") << "gif";
    QTest::newRow("jpg") << "jpg";
}

void TestCoinFaces::headsAndTailsDiffer()
{
    QFETCH(QString, extension);
    const QImage heads(path(QStringLiteral("heads.") + extension));
    const QImage tails(path(QStringLiteral("tails.") + extension));
    QVERIFY(!heads.isNull() && !tails.isNull());
    // The faces must tell apart at a glance: compare the metal of the ring.
    const QColor a = heads.pixelColor(20, 12);
    const QColor b = tails.pixelColor(20, 12);
    const int difference = qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    QVERIFY2(difference > 60, qPrintable(QStringLiteral("%1 vs %2").arg(a.name(), b.name())));
}

QTEST_MAIN(TestCoinFaces)
#include "tst_coinfaces.moc"
