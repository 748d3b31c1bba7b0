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

class TestCardPictures : public QObject {
    Q_OBJECT
private slots:
    void keysAndPaths_data();
    void keysAndPaths();
    void everyPictureIsAPortraitJpeg();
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

void TestCardPictures::resourcesHoldOnlyTheCards()
{
    QStringList expected;
    for (int index = 0; index < cards::kCardCount; ++index)
        expected << tarot::cardPictureKey(index);
    QStringList found = QDir(QStringLiteral(":/cards")).entryList(QDir::Files);
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
}

void TestCardPictures::noTwoCardsAlike()
{
    // Decoded pixels, so two files that differ only in their headers still count as one picture.
    QHash<QByteArray, int> seen;
    for (int index = 0; index < cards::kCardCount; ++index) {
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
    const QSize half = a.size() / 2;
    const QImage x =
        a.convertToFormat(QImage::Format_Grayscale8).scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y =
        b.convertToFormat(QImage::Format_Grayscale8).scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column)
            differing += qAbs(qGray(x.pixel(column, row)) - qGray(y.pixel(column, row))) > 24 ? 1 : 0;
    }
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
        const QImage shown = card.copy(plate);
        const QString name = tarot::catalogueName(index);
        const QString other = tarot::catalogueName((index + 1) % cards::kCardCount);
        const double same = differingShare(shown, cards::drawNamePlate(index, name));
        const double differ = differingShare(shown, cards::drawNamePlate(index, other));
        const QString where = QStringLiteral("%1 (%2): %3% differs from its own name, %4% from \"%5\"")
                                  .arg(index)
                                  .arg(name)
                                  .arg(same)
                                  .arg(differ)
                                  .arg(other);
        QVERIFY2(same < 0.5, qPrintable(where));
        QVERIFY2(differ > 2.0, qPrintable(where));
    }
}

QTEST_MAIN(TestCardPictures)
#include "tst_cardpictures.moc"
