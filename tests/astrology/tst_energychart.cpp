/*
 * Checks the geometry and labelling of the energy chart widget: circles, captions, numbers,
 * trigram pictures and spokes. A fresh page and chart are built before each test and deleted after
 * it, and the tests find the child widgets by object name or through the chart's accessors. Most
 * positions are checked as a compass bearing and a distance from the chart's centre, using the
 * small helpers at the top. The trigram test also paints each picture into an image and reads its
 * lines back from the pixels.
 */
#include "EnergyChart.h"
#include "TrigramPicture.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtMath>
#include <QtTest>

using namespace hexaloom::astrology;

namespace {

// Clockwise degrees from north of a point seen from the chart's centre.
qreal bearing(QPointF from, QPointF to)
{
    // Screen y grows downward, so -d.y() points north, and passing x first makes the angle run
    // clockwise. A point due west has d = (-1, 0), which gives -90 and is returned as 270.
    const QPointF d = to - from;
    qreal a = qRadiansToDegrees(qAtan2(d.x(), -d.y()));
    return a < 0 ? a + 360 : a;
}

qreal angleBetween(qreal a, qreal b)
{
    // The shorter way round the circle, for angles from 0 to 360. A caption at 359.5 degrees is
    // 0.5 from north, not 359.5.
    const qreal d = qAbs(a - b);
    return qMin(d, 360 - d);
}

QPointF middle(const QWidget *w)
{
    // Converted to QRectF first because QRect::center() rounds to whole pixels. The result is in
    // the coordinates of the widget's parent, so it can be compared with m_chart->centre() only
    // for direct children of the chart.
    return QRectF(w->geometry()).center();
}

// Inverse of bearing(): a step of length 1 in that direction, so 0 gives (0, -1) and 90 gives (1,
// 0). Angles of 360 and more are fine, since sine and cosine repeat.
QPointF unit(qreal angle)
{
    const qreal r = qDegreesToRadians(angle);
    return QPointF(qSin(r), -qCos(r));
}

bool dark(const QImage &image, QPointF p)
{
    return qGray(image.pixel(p.toPoint())) < 128;
}

} // namespace

class TestEnergyChart : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shapesWhereTheWindowPutsThem();
    void captions_data();
    void captions();
    void numbersStandAtTheirDirections_data();
    void numbersStandAtTheirDirections();
    void trigramsFaceTheCentre_data();
    void trigramsFaceTheCentre();
    void nothingOverlaps();
    void spokesSeparateTheNumbers();

private:
    // Owns the chart as its parent widget, so deleting the page in cleanup() deletes the chart
    // too; init() sets both pointers again before the next test or data row.
    QWidget *m_page = nullptr;
    EnergyChart *m_chart = nullptr;
};

void TestEnergyChart::init()
{
    m_page = new QWidget;
    m_page->resize(860, 815);
    m_chart = new EnergyChart(m_page);
    // Listed by chart position, with the centre first: position 0 shows 2, position 1 shows 3, and
    // after 9 the count wraps, so position 8 shows 1.
    m_chart->setNumbers({2, 3, 4, 5, 6, 7, 8, 9, 1});
}

void TestEnergyChart::cleanup()
{
    delete m_page;
    m_page = nullptr;
}

void TestEnergyChart::shapesWhereTheWindowPutsThem()
{
    // Shape1 at 2925, 1980 (3495 square) and Shape2 at 4065, 3180 (1215 by 1095) on the page.
    const QPointF origin = m_chart->pos();
    // The chart's circles are in its own coordinates, hence the shift by its place on the page.
    // The expected values are the page units divided by 15: 2925 / 15 = 195, 1980 / 15 = 132 and
    // 3495 / 15 = 233. Both shapes have the same centre, (311.5, 248.5) on the page.
    QCOMPARE(m_chart->outerCircle().translated(origin), QRectF(195, 132, 233, 233));
    QCOMPARE(m_chart->innerCircle().translated(origin), QRectF(271, 212, 81, 73));
    QVERIFY(QRectF(m_chart->rect()).contains(m_chart->outerCircle()));
}

void TestEnergyChart::captions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("direction"); // clockwise degrees from north
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("ring"); // 0 inside the rim, 1 trigram name, 2 compass letters

    const char *elements[] = {"(WATER)", "(EARTH)", "(WOOD)", "(WOOD)", "(FIRE)", "(EARTH)", "(METAL)", "(METAL)"};
    const char *names[] = {"WATER", "MOUNTAIN", "THUNDER", "WIND", "FIRE", "EARTH", "LAKE", "HEAVEN"};
    const char *letters[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    // Each direction has three captions, eight indexes apart. For d = 2, east at 90 degrees, they
    // are 2 (WOOD), 10 (THUNDER) and 18 (E).
    for (int d = 0; d < 8; ++d) {
        QTest::addRow("%d %s", d, elements[d]) << d << QString::fromLatin1(elements[d]) << 45 * d << false << 0;
        QTest::addRow("%d %s", 8 + d, names[d]) << 8 + d << QString::fromLatin1(names[d]) << 45 * d << true << 1;
        QTest::addRow("%d %s", 16 + d, letters[d]) << 16 + d << QString::fromLatin1(letters[d]) << 45 * d << true << 2;
    }
}

void TestEnergyChart::captions()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, direction);
    QFETCH(bool, bold);
    QFETCH(int, ring);

    QLabel *label = m_page->findChild<QLabel *>(QStringLiteral("lblCaption_%1").arg(index));
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().pointSizeF(), 8.25);

    const QPointF centre = m_chart->centre();
    QVERIFY2(angleBetween(bearing(centre, middle(label)), direction) < 1.0,
             qPrintable(QStringLiteral("at %1 degrees").arg(bearing(centre, middle(label)))));

    const qreal radius = m_chart->outerCircle().width() / 2;
    const QRectF box = label->geometry();
    qreal nearest = 1e9, farthest = 0;
    // The corner farthest from the centre decides whether the whole box lies within the rim,
    // because a circle that holds all four corners holds the box.
    for (QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        nearest = qMin(nearest, QLineF(centre, corner).length());
        farthest = qMax(farthest, QLineF(centre, corner).length());
    }
    if (ring == 0) {
        QVERIFY2(farthest < radius, "element caption crosses the rim");
    } else {
        QVERIFY2(QLineF(centre, middle(label)).length() > radius, "caption inside the circle");
        // The letters stand beyond the trigram's name.
        if (ring == 2) {
            // Eight indexes back is the trigram name in the same direction: 18 (E) is measured
            // against 10 (THUNDER).
            QLabel *name = m_chart->caption(index - 8);
            QVERIFY(QLineF(centre, middle(label)).length() > QLineF(centre, middle(name)).length());
        }
    }
}

void TestEnergyChart::numbersStandAtTheirDirections_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("number");

    QTest::newRow("1 north-west") << 1 << 315 << "3";
    QTest::newRow("2 west") << 2 << 270 << "4";
    QTest::newRow("3 north-east") << 3 << 45 << "5";
    QTest::newRow("4 south") << 4 << 180 << "6";
    QTest::newRow("5 north") << 5 << 0 << "7";
    QTest::newRow("6 south-west") << 6 << 225 << "8";
    QTest::newRow("7 east") << 7 << 90 << "9";
    QTest::newRow("8 south-east") << 8 << 135 << "1";
}

void TestEnergyChart::numbersStandAtTheirDirections()
{
    QFETCH(int, position);
    QFETCH(int, direction);
    QFETCH(QString, number);

    QLabel *label = m_page->findChild<QLabel *>(QStringLiteral("lblOrder_%1").arg(position));
    QVERIFY(label);
    QCOMPARE(label->text(), number);
    QCOMPARE(label->font().pointSizeF(), 21.75);
    QVERIFY(label->font().bold());

    const QPointF centre = m_chart->centre();
    QVERIFY(angleBetween(bearing(centre, middle(label)), direction) < 1.0);
    // Between the centre circle and the rim.
    QVERIFY(!m_chart->innerCircle().intersects(label->geometry()) ||
            QLineF(centre, middle(label)).length() > m_chart->innerCircle().height() / 2);
    QVERIFY(QLineF(centre, middle(label)).length() < m_chart->outerCircle().width() / 2);

    QLabel *inCentre = m_chart->numberLabel(0);
    QCOMPARE(inCentre->text(), QStringLiteral("2"));
    QVERIFY(QLineF(middle(inCentre), centre).length() < 1.0);
}

void TestEnergyChart::trigramsFaceTheCentre_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("code"); // from the top line down

    // The picture index follows neither the compass nor the number positions, so each row ties an
    // index to its direction and lines. In the code 1 is a solid line and 0 a broken one.
    QTest::newRow("0 south-west earth") << 0 << 225 << "000";
    QTest::newRow("1 south fire") << 1 << 180 << "101";
    QTest::newRow("2 north-west heaven") << 2 << 315 << "111";
    QTest::newRow("3 west lake") << 3 << 270 << "011";
    QTest::newRow("4 north-east mountain") << 4 << 45 << "100";
    QTest::newRow("5 east thunder") << 5 << 90 << "001";
    QTest::newRow("6 north water") << 6 << 0 << "010";
    QTest::newRow("7 south-east wind") << 7 << 135 << "110";
}

void TestEnergyChart::trigramsFaceTheCentre()
{
    QFETCH(int, index);
    QFETCH(int, direction);
    QFETCH(QString, code);

    auto *picture = m_page->findChild<TrigramPicture *>(QStringLiteral("picIChing_%1").arg(index));
    QVERIFY(picture);
    QCOMPARE(picture->code(), code);
    const QPointF centre = m_chart->centre();
    QVERIFY(angleBetween(bearing(centre, middle(picture)), direction) < 1.0);
    QVERIFY(QLineF(centre, middle(picture)).length() > m_chart->outerCircle().width() / 2);

    // Paint it large and read its lines from the side facing the centre outward:
    // bottom line first, then the middle one, then the top.
    const int side = 200;
    QImage image(side, side, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the white ground is needed before any of them can be
    // judged light or dark.
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        TrigramPicture::paint(painter, picture->code(), picture->turn(), side);
    }
    const QPointF c(side / 2.0, side / 2.0);
    // From the picture towards the chart's centre. For the east picture, direction 90, this is
    // unit(270) = (-1, 0), so the bottom line is expected on the left side of the image.
    const QPointF inward = unit(direction + 180);
    const QPointF along(-inward.y(), inward.x());
    // These fractions have to agree with the proportions TrigramPicture::paint() draws with. At
    // side 200 the lines are 46 pixels apart, and the probes sit 56 pixels either way along a
    // line, 6 short of its end.
    const qreal spacing = side * 0.23;
    const qreal reachOut = side * 0.62 / 2 - 6;
    for (int line = 0; line < 3; ++line) {
        const QChar expected = code.at(2 - line);
        const QPointF at = c + inward * (spacing * (1 - line));
        // Solid and broken lines are both dark near their ends; only the middle tells them apart.
        // Checking the ends first shows that a light middle is a gap and not a missing line.
        QVERIFY2(dark(image, at + along * reachOut) && dark(image, at - along * reachOut),
                 qPrintable(QStringLiteral("line %1 has no ends").arg(line)));
        QVERIFY2(dark(image, at) == (expected == QLatin1Char('1')),
                 qPrintable(QStringLiteral("line %1 from the centre should be %2")
                                .arg(line)
                                .arg(expected == QLatin1Char('1') ? "solid" : "broken")));
    }
}

void TestEnergyChart::nothingOverlaps()
{
    QList<QWidget *> items;
    for (QLabel *label : m_chart->findChildren<QLabel *>())
        items << label;
    for (TrigramPicture *picture : m_chart->findChildren<TrigramPicture *>())
        items << picture;
    // Nine numbers, 24 captions and eight trigrams. The count also keeps the loops below from
    // passing on an empty list.
    QCOMPARE(items.size(), 9 + 24 + 8);

    for (int i = 0; i < items.size(); ++i) {
        QVERIFY2(m_chart->rect().contains(items[i]->geometry()),
                 qPrintable(items[i]->objectName() + QStringLiteral(" leaves the chart")));
        for (int j = i + 1; j < items.size(); ++j) {
            // A trigram picture may reach past its drawing at the corners; the lines
            // themselves stay within the circle inscribed in its square.
            QRectF a = items[i]->geometry(), b = items[j]->geometry();
            if (qobject_cast<TrigramPicture *>(items[i]))
                a.adjust(a.width() * 0.15, a.height() * 0.15, -a.width() * 0.15, -a.height() * 0.15);
            if (qobject_cast<TrigramPicture *>(items[j]))
                b.adjust(b.width() * 0.15, b.height() * 0.15, -b.width() * 0.15, -b.height() * 0.15);
            QVERIFY2(!a.intersects(b),
                     qPrintable(items[i]->objectName() + QStringLiteral(" overlaps ") + items[j]->objectName()));
        }
    }
}

void TestEnergyChart::spokesSeparateTheNumbers()
{
    const QPointF centre = m_chart->centre();
    const qreal radius = m_chart->outerCircle().width() / 2;
    QList<qreal> spokeAngles;
    for (int i = 0; i < 8; ++i) {
        const QLineF spoke = m_chart->spoke(i);
        // A spoke runs outward: p2 lies on the rim to within half a pixel, and p1 lies less than
        // halfway out.
        QVERIFY(qAbs(QLineF(centre, spoke.p2()).length() - radius) < 0.5);
        QVERIFY(QLineF(centre, spoke.p1()).length() < radius / 2);
        spokeAngles << bearing(centre, spoke.p2());
    }
    // Each sector between two neighbouring spokes holds exactly one number.
    std::sort(spokeAngles.begin(), spokeAngles.end());
    for (int i = 0; i < 8; ++i) {
        const qreal from = spokeAngles[i];
        // The last sector crosses north, so its end is the first spoke plus a full turn. With
        // spokes at 22.5 and 337.5 it runs from 337.5 to 382.5, and a number at bearing 0 is
        // raised to 360 below to fall inside it.
        const qreal to = i == 7 ? spokeAngles[0] + 360 : spokeAngles[i + 1];
        int inside = 0;
        // Starts at 1 because number 0 stands at the centre, where it has no meaningful bearing.
        for (int k = 1; k < 9; ++k) {
            qreal a = bearing(centre, middle(m_chart->numberLabel(k)));
            if (a < from)
                a += 360;
            if (a > from && a < to)
                ++inside;
        }
        QCOMPARE(inside, 1);
    }
}

// Widgets need a QApplication, which this main creates and the guiless variant does not.
QTEST_MAIN(TestEnergyChart)
#include "tst_energychart.moc"
