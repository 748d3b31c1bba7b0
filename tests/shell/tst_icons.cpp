// The pictures drawn at build time and embedded: the coin at every size the
// build lists, and the suite icon made of them. (Each program's own icon comes
// with its program: tests/app/tst_programs.)
#include "Icons.h"

#include <QFile>
#include <QTest>

using namespace hexaloom;

class TestIcons : public QObject {
    Q_OBJECT
private slots:
    void coinIsEmbeddedAtItsSize_data();
    void coinIsEmbeddedAtItsSize();
    void suiteIconHasEveryIconSize();
};

void TestIcons::coinIsEmbeddedAtItsSize_data()
{
    QTest::addColumn<int>("size");
    for (int size : artwork::kIconSizes)
        QTest::addRow("%d", size) << size;
    QTest::addRow("reading %d", kReadingCoinSize) << kReadingCoinSize;
}

void TestIcons::coinIsEmbeddedAtItsSize()
{
    QFETCH(int, size);
    // Drawn for this size, not scaled from another.
    const QString file = QStringLiteral(":/art/coin_%1.png").arg(size);
    QVERIFY2(QFile::exists(file), qPrintable(file));
    const QImage coin = coinPixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(coin.size(), QSize(size, size));
    QCOMPARE(coin, QImage(file).convertToFormat(QImage::Format_ARGB32));

    // The square hole sits on whole pixels: along the middle row the pixels go
    // from clear straight to solid metal, without a grey half-covered pixel.
    const int middle = size / 2;
    QCOMPARE(qAlpha(coin.pixel(middle, middle)), 0);
    int x = middle;
    while (x < size && qAlpha(coin.pixel(x, middle)) == 0)
        ++x;
    QVERIFY2(x < size * 3 / 4, qPrintable(QStringLiteral("hole reaches %1").arg(x)));
    QCOMPARE(qAlpha(coin.pixel(x, middle)), 255);
    // Round: the corners are clear.
    QCOMPARE(qAlpha(coin.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(coin.pixel(size - 1, size - 1)), 0);
}

void TestIcons::suiteIconHasEveryIconSize()
{
    // A window offers the sizes a title bar or a switcher shows; every drawn
    // size comes as drawn when asked for, decoded only then.
    QList<QSize> windowSizes;
    for (int size : artwork::kIconSizes) {
        if (size <= 64)
            windowSizes.append(QSize(size, size));
        const QImage shown = suiteIcon().pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn =
            QImage(QStringLiteral(":/art/coin_%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(size, size));
        QVERIFY2(shown == drawn, qPrintable(QString::number(size)));
    }
    QCOMPARE(suiteIcon().availableSizes(), windowSizes);
    QVERIFY(windowSizes.size() >= 4);
}

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
