// The 78 card pictures as the card viewer finds them in the resources, and the
// names the drawing tool prints at their feet.
#include "CardArt.h"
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
    void namesFollowTheCatalogue_data();
    void namesFollowTheCatalogue();
    void everyNameIsPrintedOnce();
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

void TestCardPictures::namesFollowTheCatalogue_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("first major") << 0 << "Death";
    QTest::newRow("second major") << 1 << "The Hermit";
    QTest::newRow("Judgement") << 2 << "Judgement";
    QTest::newRow("longest name") << 13 << "The High Priestess";
    QTest::newRow("last major") << 21 << "Wheel Fortune";
    QTest::newRow("first suit card") << 22 << "Two of Cups";
    QTest::newRow("second Two") << 23 << "Two of Swords";
    QTest::newRow("third Two") << 24 << "Two of Wands";
    QTest::newRow("first Three") << 25 << "Three of Cups";
    QTest::newRow("Three of Pentacles") << 26 << "Three of Pentacles";
    QTest::newRow("last Ten") << 56 << "Ten of Wands";
    QTest::newRow("first Ace") << 57 << "Ace of Cups";
    QTest::newRow("Ace of Pentacles") << 58 << "Ace of Pentacles";
    QTest::newRow("King of Cups") << 61 << "King of Cups";
    QTest::newRow("Knight of Swords") << 67 << "Knight of Swords";
    QTest::newRow("Page of Pentacles") << 70 << "Page of Pentacles";
    QTest::newRow("Queen of Wands") << 76 << "Queen of Wands";
    QTest::newRow("Two of Pentacles last") << 77 << "Two of Pentacles";
}

void TestCardPictures::namesFollowTheCatalogue()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QCOMPARE(cards::cardName(index), name);
}

void TestCardPictures::everyNameIsPrintedOnce()
{
    QSet<QString> names;
    for (int index = 0; index < cards::kCardCount; ++index) {
        const QString name = cards::cardName(index);
        QVERIFY2(!name.isEmpty() && !names.contains(name), qPrintable(QStringLiteral("%1: %2").arg(index).arg(name)));
        names.insert(name);
    }
    QCOMPARE(names.size(), 78);
}

QTEST_MAIN(TestCardPictures)
#include "tst_cardpictures.moc"
