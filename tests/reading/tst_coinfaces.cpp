// The coin faces drawn into bin/pics at build time, as the reading windows read them.
#include "Icons.h"

#include <cmath>
#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QPalette>
#include <QTest>

using hexaloom::kReadingCoinSize;

namespace {

int distance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

QRgb windowColour()
{
    return QApplication::palette().color(QPalette::Window).rgb();
}

} // namespace

class TestCoinFaces : public QObject {
    Q_OBJECT
private slots:
    void readsAsItsFormat_data();
    void readsAsItsFormat();
    void gifFacesAreRoundWithAHole_data();
    void gifFacesAreRoundWithAHole();
    void gifRimIsBlendedOntoTheWindowColour_data();
    void gifRimIsBlendedOntoTheWindowColour();
    void jpegFacesLieOnTheWindowColour_data();
    void jpegFacesLieOnTheWindowColour();
    void bothFacesAreOneBrass_data();
    void bothFacesAreOneBrass();
    void headsCarriesTheLegendTailsTwoMarks_data();
    void headsCarriesTheLegendTailsTwoMarks();

private:
    static QString path(const QString &file) { return QStringLiteral(HEXALOOM_PICS_DIR "/") + file; }
    static QImage face(const QString &file) { return QImage(path(file)).convertToFormat(QImage::Format_ARGB32); }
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
    QCOMPARE(image.size(), QSize(kReadingCoinSize, kReadingCoinSize));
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
    const QImage image = face(file);
    QVERIFY(!image.isNull());
    // Transparent outside the rim and in the square hole, solid metal between.
    for (const QPoint &clear : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 59), QPoint(59, 59), QPoint(30, 30)})
        QVERIFY2(qAlpha(image.pixel(clear)) == 0, qPrintable(QStringLiteral("%1,%2").arg(clear.x()).arg(clear.y())));
    for (const QPoint &solid : {QPoint(30, 5), QPoint(5, 30), QPoint(54, 30), QPoint(30, 54)})
        QVERIFY2(qAlpha(image.pixel(solid)) == 255, qPrintable(QStringLiteral("%1,%2").arg(solid.x()).arg(solid.y())));
}

void TestCoinFaces::gifRimIsBlendedOntoTheWindowColour_data()
{
    gifFacesAreRoundWithAHole_data();
}

void TestCoinFaces::gifRimIsBlendedOntoTheWindowColour()
{
    QFETCH(QString, file);
    const QImage image = face(file);
    // The built-in coin has the same outline, with true alpha along its rim.
    const QImage coin = hexaloom::coinPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), coin.size());
    const QRgb window = windowColour();
    int blended = 0;
    for (int y = 0; y < coin.height(); ++y) {
        for (int x = 0; x < coin.width(); ++x) {
            const QRgb want = coin.pixel(x, y);
            const QRgb have = image.pixel(x, y);
            const QString at = QStringLiteral("%1,%2").arg(x).arg(y);
            // Only what lies wholly outside the coin is clear; no stair of cut-off rim pixels.
            QVERIFY2((qAlpha(have) == 0) == (qAlpha(want) == 0), qPrintable(at));
            if (qAlpha(want) == 0 || qAlpha(want) == 255)
                continue;
            // A pixel the rim only partly covers shows the rim laid over the window colour.
            const int a = qAlpha(want);
            const auto over = [a](int coinPart, int windowPart) {
                return (coinPart * a + windowPart * (255 - a)) / 255;
            };
            const QRgb onWindow = qRgb(over(qRed(want), qRed(window)), over(qGreen(want), qGreen(window)),
                                       over(qBlue(want), qBlue(window)));
            QVERIFY2(
                distance(have, onWindow) <= 30,
                qPrintable(
                    at + QStringLiteral(": %1, expected about %2").arg(QColor(have).name(), QColor(onWindow).name())));
            ++blended;
        }
    }
    QVERIFY2(blended >= 40, qPrintable(QString::number(blended))); // an anti-aliased rim all round
}

void TestCoinFaces::jpegFacesLieOnTheWindowColour_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("heads") << "heads.jpg";
    QTest::newRow("tails") << "tails.jpg";
}

void TestCoinFaces::jpegFacesLieOnTheWindowColour()
{
    QFETCH(QString, file);
    const QImage image = face(file);
    QVERIFY(!image.isNull());
    // Outside the coin and in the hole, give or take the format's loss.
    for (const QPoint &outside : {QPoint(1, 1), QPoint(58, 58), QPoint(30, 30)})
        QVERIFY2(
            distance(image.pixel(outside), windowColour()) <= 12,
            qPrintable(QColor(image.pixel(outside)).name() + QStringLiteral(" vs ") + QColor(windowColour()).name()));
}

void TestCoinFaces::bothFacesAreOneBrass_data()
{
    QTest::addColumn<QString>("extension");
    QTest::newRow("gif") << "gif";
    QTest::newRow("jpg") << "jpg";
}

void TestCoinFaces::bothFacesAreOneBrass()
{
    QFETCH(QString, extension);
    // One cast metal: the field between the marks has the same colour on both faces.
    const auto fieldColour = [](const QImage &image) {
        const int size = image.width();
        const QPointF centre(size / 2.0, size / 2.0);
        qint64 red = 0, green = 0, blue = 0, count = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QPointF d = QPointF(x + 0.5, y + 0.5) - centre;
                const double radius = std::hypot(d.x(), d.y());
                // Halfway between hole and rim, on the diagonals, away from every mark.
                if (radius < size * 0.22 || radius > size * 0.36 || qAbs(qAbs(d.x()) - qAbs(d.y())) > size * 0.08)
                    continue;
                const QRgb c = image.pixel(x, y);
                red += qRed(c);
                green += qGreen(c);
                blue += qBlue(c);
                ++count;
            }
        }
        return QColor(int(red / count), int(green / count), int(blue / count));
    };
    const QColor heads = fieldColour(face(QStringLiteral("heads.") + extension));
    const QColor tails = fieldColour(face(QStringLiteral("tails.") + extension));
    const int difference =
        qAbs(heads.red() - tails.red()) + qAbs(heads.green() - tails.green()) + qAbs(heads.blue() - tails.blue());
    QVERIFY2(difference <= 24, qPrintable(QStringLiteral("%1 vs %2").arg(heads.name(), tails.name())));
    // Brass, not bronze or copper: clearly more red than blue, and green close behind red.
    QVERIFY2(heads.red() - heads.blue() > 60 && heads.green() > heads.red() * 0.7, qPrintable(heads.name()));
}

void TestCoinFaces::headsCarriesTheLegendTailsTwoMarks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("heads");
    QTest::newRow("heads.gif") << "heads.gif" << true;
    QTest::newRow("tails.gif") << "tails.gif" << false;
    QTest::newRow("heads.jpg") << "heads.jpg" << true;
    QTest::newRow("tails.jpg") << "tails.jpg" << false;
}

void TestCoinFaces::headsCarriesTheLegendTailsTwoMarks()
{
    QFETCH(QString, file);
    QFETCH(bool, heads);
    const QImage image = face(file);
    QVERIFY(!image.isNull());
    // Heads has a character halfway between the hole and the rim above, below,
    // right and left of the hole; tails has its two marks above and below only.
    // A character or a mark shows as strokes that stand off the field; the
    // plain field shows none.
    const int size = image.width();
    const int centre = size / 2;
    const int reach = size * 17 / 60;
    const int half = size / 12;
    const QPoint places[] = {
        {centre, centre - reach}, {centre, centre + reach}, {centre + reach, centre}, {centre - reach, centre}};
    for (int which = 0; which < 4; ++which) {
        const QPoint place = places[which];
        const QRgb field = image.pixel(place.x() - half - 1, place.y() - half - 1);
        int strokes = 0;
        int all = 0;
        for (int y = place.y() - half; y <= place.y() + half; ++y) {
            for (int x = place.x() - half; x <= place.x() + half; ++x) {
                strokes += distance(image.pixel(x, y), field) > 90 ? 1 : 0;
                ++all;
            }
        }
        const QString where = QStringLiteral("%1,%2: %3 of %4").arg(place.x()).arg(place.y()).arg(strokes).arg(all);
        if (heads || which < 2)
            QVERIFY2(strokes * 5 >= all, qPrintable(where));
        else
            QVERIFY2(strokes == 0, qPrintable(where));
    }
}

QTEST_MAIN(TestCoinFaces)
#include "tst_coinfaces.moc"
