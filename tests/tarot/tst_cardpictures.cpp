// The 78 card pictures as the card viewer finds them in the resources, and the
// names printed at their feet.
#include "CardArt.h"
#include "CardCatalogue.h"
#include "CardPictures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QTest>

using namespace hexaloom;

// The slots share no fields: each reads the resources anew, so any one of them can be run alone.
class TestCardPictures : public QObject {
    Q_OBJECT
private slots:
    void keysAndPaths_data();
    void keysAndPaths();
    void picturePathForHeight_data();
    void picturePathForHeight();
    void everyPictureIsAPortraitJpeg();
    void largePicturesArePngsOfTheSameCard();
    void resourcesHoldOnlyTheCards();
    void noTwoCardsAlike();
    void everyCardCarriesItsCatalogueName();
};

void TestCardPictures::keysAndPaths_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key");
    QTest::newRow("first") << 0 << "r0.jpg";
    QTest::newRow("two digits") << 21 << "r21.jpg";
    QTest::newRow("last") << 77 << "r77.jpg";
}

void TestCardPictures::keysAndPaths()
{
    QFETCH(int, index);
    QFETCH(QString, key);
    QCOMPARE(tarot::cardPictureKey(index), key);
    QCOMPARE(tarot::cardPicturePath(index), QStringLiteral(":/cards/") + key);
    QCOMPARE(tarot::largeCardPicturePath(index, 2), QStringLiteral(":/cards/large2/r%1.png").arg(index));
    QCOMPARE(tarot::largeCardPicturePath(index, 3), QStringLiteral(":/cards/large3/r%1.png").arg(index));
    // Large pictures exist at scales 2 and 3 only; the scales on either side give an empty path
    // rather than one to a file that is not there.
    QVERIFY(tarot::largeCardPicturePath(index, 1).isEmpty());
    QVERIFY(tarot::largeCardPicturePath(index, 4).isEmpty());
}

void TestCardPictures::picturePathForHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("path");
    QTest::newRow("small") << 120 << ":/cards/r5.jpg";
    QTest::newRow("the viewer's") << 250 << ":/cards/r5.jpg";
    // A picture is chosen to be scaled down rather than up: 250 is the last height the small one
    // serves, and 251 already takes the 500 pixel one. Likewise 640, between 500 and 750, takes
    // the 750 pixel one. Past 750 there is nothing larger, so the largest serves.
    QTest::newRow("a little over") << 251 << ":/cards/large2/r5.png";
    QTest::newRow("twice") << 500 << ":/cards/large2/r5.png";
    QTest::newRow("between") << 640 << ":/cards/large3/r5.png";
    QTest::newRow("thrice") << 750 << ":/cards/large3/r5.png";
    QTest::newRow("beyond the largest") << 1200 << ":/cards/large3/r5.png";
}

void TestCardPictures::picturePathForHeight()
{
    QFETCH(int, height);
    QFETCH(QString, path);
    QCOMPARE(tarot::cardPicturePathForHeight(5, height), path);
}

void TestCardPictures::everyPictureIsAPortraitJpeg()
{
    for (int index = 0; index < cards::kCardCount; ++index) {
        const QString path = tarot::cardPicturePath(index);
        QImageReader reader(path);
        QVERIFY2(reader.canRead(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
        QCOMPARE(reader.format(), QByteArray("jpeg")); // by content, not by name
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
        QCOMPARE(image.size(), QSize(142, 250));
    }
}

namespace {
// Declared here because the next test uses it before its definition. Both unnamed namespaces are
// the same one within this source file, so the two match.
double differingShare(const QImage &a, const QImage &b);
}

void TestCardPictures::largePicturesArePngsOfTheSameCard()
{
    // Each large picture, brought down to the viewer's size, is the viewer's
    // picture of the same card and not its neighbour's.
    for (const int scale : tarot::kLargeCardScales) {
        for (int index = 0; index < cards::kCardCount; ++index) {
            const QString path = tarot::largeCardPicturePath(index, scale);
            QImageReader reader(path);
            // The format is asked before read(), since a reader whose image has already been read
            // reports none.
            QCOMPARE(reader.format(), QByteArray("png"));
            const QImage large = reader.read();
            QVERIFY2(!large.isNull(), qPrintable(path + QStringLiteral(": ") + reader.errorString()));
            // Scale 2 means 284 x 500 and scale 3 means 426 x 750, the same heights at which
            // cardPicturePathForHeight changes over.
            QCOMPARE(large.size(), QSize(142 * scale, 250 * scale));
            const QImage shown = large.scaled(142, 250, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                     .convertToFormat(QImage::Format_RGB32);
            const double same = differingShare(shown, QImage(tarot::cardPicturePath(index)));
            // The remainder wraps the neighbour round, so card 77 is compared with card 0.
            const double other = differingShare(shown, QImage(tarot::cardPicturePath((index + 1) % cards::kCardCount)));
            // Both halves are needed: a measure that found everything alike would pass the first
            // and fail the second. At 142 x 250 the measure has 71 x 125 = 8875 points, so the
            // same card may differ in at most 88 of them and the neighbour must differ in at least
            // 444.
            QVERIFY2(same < 1.0 && other > 5.0,
                     qPrintable(QStringLiteral("%1: %2% differs from its small picture, %3% from the next card's")
                                    .arg(path)
                                    .arg(same)
                                    .arg(other)));
        }
    }
}

void TestCardPictures::resourcesHoldOnlyTheCards()
{
    QStringList expected;
    for (int index = 0; index < cards::kCardCount; ++index)
        expected << tarot::cardPictureKey(index);
    QStringList found = QDir(QStringLiteral(":/cards")).entryList(QDir::Files);
    // Sorting as text puts r10.jpg before r2.jpg, which does no harm as both lists are sorted
    // alike. Only membership counts, so a stray file fails the test as surely as a missing one.
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
    QCOMPARE(QDir(QStringLiteral(":/cards")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("large2"), QStringLiteral("large3")}));
    for (const int scale : tarot::kLargeCardScales) {
        QStringList large;
        for (int index = 0; index < cards::kCardCount; ++index)
            large << QStringLiteral("r%1.png").arg(index);
        large.sort();
        QStringList inFolder = QDir(QStringLiteral(":/cards/large%1").arg(scale)).entryList(QDir::Files);
        inFolder.sort();
        QCOMPARE(inFolder, large);
    }
}

void TestCardPictures::noTwoCardsAlike()
{
    // Decoded pixels, so two files that differ only in their headers still count as one picture.
    QHash<QByteArray, int> seen;
    for (int index = 0; index < cards::kCardCount; ++index) {
        // One common format makes equal pictures equal in bytes. RGB32 takes four bytes a pixel,
        // so its rows need no padding and the digest covers nothing but pixels.
        const QImage image = QImage(tarot::cardPicturePath(index)).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        const QByteArray digest = QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()),
                                                           QCryptographicHash::Sha256);
        QVERIFY2(
            !seen.contains(digest),
            qPrintable(QStringLiteral("r%1.jpg and r%2.jpg are the same picture").arg(seen.value(digest)).arg(index)));
        seen.insert(digest, index);
    }
}

namespace {

// The share of two pictures (in percent) that differs in brightness by more
// than a JPEG's loss can account for. Each is first averaged over 2 x 2 pixels,
// which evens out the loss along sharp edges and keeps the shapes of letters.
double differingShare(const QImage &a, const QImage &b)
{
    // Taken from the first picture and used for both, so the second is stretched to match if its
    // size differs. Neither picture may be empty: the halved area is the divisor at the end.
    const QSize half = a.size() / 2;
    const QImage x =
        a.convertToFormat(QImage::Format_Grayscale8).scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y =
        b.convertToFormat(QImage::Format_Grayscale8).scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        // Grey levels run from 0 to 255; a difference of 24 is still put down to loss, 25 counts.
        for (int column = 0; column < x.width(); ++column)
            differing += qAbs(qGray(x.pixel(column, row)) - qGray(y.pixel(column, row))) > 24 ? 1 : 0;
    }
    // For a whole card, 71 differing points of 8875 give 0.8.
    return 100.0 * differing / (x.width() * x.height());
}

} // namespace

void TestCardPictures::everyCardCarriesItsCatalogueName()
{
    // The name plate of each embedded picture against a plate drawn afresh with
    // the catalogue's name; another card's name on the same plate must not pass.
    const QRect plate = cards::kNamePlateRect.toAlignedRect();
    for (int index = 0; index < cards::kCardCount; ++index) {
        const QImage card(tarot::cardPicturePath(index));
        QVERIFY(!card.isNull());
        // Cut from the card at full size, so the plate's rectangle must be in the small picture's
        // own pixels.
        const QImage shown = card.copy(plate);
        const QString name = tarot::catalogueName(index);
        const QString other = tarot::catalogueName((index + 1) % cards::kCardCount);
        const double same = differingShare(shown, cards::drawNamePlate(index, name));
        // The neighbour's name is drawn with this card's index, so the comparison turns on the
        // lettering and not on whose plate it is.
        const double differ = differingShare(shown, cards::drawNamePlate(index, other));
        const QString where = QStringLiteral("%1 (%2): %3% differs from its own name, %4% from \"%5\"")
                                  .arg(index)
                                  .arg(name)
                                  .arg(same)
                                  .arg(differ)
                                  .arg(other);
        // The two limits leave a gap on purpose wide enough to tell the outcomes apart: a share of
        // 1 percent would fail as the card's own name and as another's.
        QVERIFY2(same < 0.5, qPrintable(where));
        QVERIFY2(differ > 2.0, qPrintable(where));
    }
}

// Makes a GUI application object, which drawing text on the name plates needs.
QTEST_MAIN(TestCardPictures)
#include "tst_cardpictures.moc"
