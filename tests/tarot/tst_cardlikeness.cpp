// The court cards of one rank must be four drawings, not one drawing in four
// colourings. The pairs of numbered cards (Two to Ten) within a suit are the
// measure: wholly different scenes in one suit's colours. No two courts of a
// rank may look more alike than the most alike tenth of those pairs, and the
// rank's six pairs on average no more alike than their upper quartile.
//
// Likeness compares where two pictures have their edges. Each picture's scene
// (the arched window) is turned grey, a Sobel filter finds its edges, and the
// edges nearly every card has (the window's rim and corners) are set aside.
// The likeness is the share of edge pixels of either picture that have an
// edge of the other within one pixel: 1 for the same drawing in any colours,
// near 0 for unrelated drawings.
//
// The pictures are the embedded 142 x 250 JPEGs; HEXALOOM_CARD_PICTURES may
// name a folder of r0.jpg .. r77.jpg to judge instead (another build's).
#include "CardArt.h"
#include "CardPictures.h"

#include <algorithm>
#include <QDir>
#include <QImage>
#include <QTest>
#include <vector>

using namespace hexaloom;
using cards::Rank;
using cards::Suit;

namespace {

// The scene's window on the card, inset past its gold rim.
const QRect kScene(15, 29, 112, 170);
// An edge: a Sobel response (|gx| + |gy| on 0..255 grey) at least this strong.
constexpr int kEdgeStrength = 160;

struct EdgeMap {
    int width = 0;
    int height = 0;
    std::vector<bool> edge;
    int count = 0;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && edge[y * width + x]; }
};

EdgeMap edgesOf(const QImage &card)
{
    const QImage grey = card.copy(kScene).convertToFormat(QImage::Format_Grayscale8);
    EdgeMap map;
    map.width = grey.width();
    map.height = grey.height();
    map.edge.assign(static_cast<size_t>(map.width * map.height), false);
    const auto v = [&grey](int x, int y) { return static_cast<int>(grey.constScanLine(y)[x]); };
    for (int y = 1; y + 1 < map.height; ++y) {
        for (int x = 1; x + 1 < map.width; ++x) {
            const int gx = v(x + 1, y - 1) + 2 * v(x + 1, y) + v(x + 1, y + 1) - v(x - 1, y - 1) - 2 * v(x - 1, y) -
                           v(x - 1, y + 1);
            const int gy = v(x - 1, y + 1) + 2 * v(x, y + 1) + v(x + 1, y + 1) - v(x - 1, y - 1) - 2 * v(x, y - 1) -
                           v(x + 1, y - 1);
            if (std::abs(gx) + std::abs(gy) >= kEdgeStrength) {
                map.edge[static_cast<size_t>(y * map.width + x)] = true;
                ++map.count;
            }
        }
    }
    return map;
}

// How many of a's edge pixels have an edge of b within one pixel.
int matched(const EdgeMap &a, const EdgeMap &b)
{
    int found = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (!a.at(x, y))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = b.at(x + dx, y + dy);
            found += near ? 1 : 0;
        }
    }
    return found;
}

void setAside(EdgeMap &map, const std::vector<bool> &shared)
{
    for (size_t i = 0; i < map.edge.size(); ++i) {
        if (shared[i] && map.edge[i]) {
            map.edge[i] = false;
            --map.count;
        }
    }
}

double likeness(const EdgeMap &a, const EdgeMap &b)
{
    if (a.count + b.count == 0)
        return 1;
    return double(matched(a, b) + matched(b, a)) / (a.count + b.count);
}

QImage cardPicture(int index)
{
    const QString folder = qEnvironmentVariable("HEXALOOM_CARD_PICTURES");
    if (folder.isEmpty())
        return QImage(tarot::cardPicturePath(index));
    return QImage(QDir(folder).filePath(tarot::cardPictureKey(index)));
}

int indexOf(Suit suit, Rank rank)
{
    for (int index = cards::kMajorCount; index < cards::kCardCount; ++index) {
        const cards::CardFace face = cards::cardFace(index);
        if (face.suit == suit && face.rank == rank)
            return index;
    }
    return -1;
}

const Suit kSuits[] = {Suit::Cups, Suit::Pentacles, Suit::Swords, Suit::Wands};

} // namespace

class TestCardLikeness : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void likenessTellsSameFromDifferent();
    void courtsOfOneRankAreTheirOwnDrawings_data();
    void courtsOfOneRankAreTheirOwnDrawings();

private:
    std::vector<EdgeMap> m_edges;
    std::vector<bool> m_shared;    // edges in nearly every card: the frame's, not the drawing's
    double m_numberedBar = 0;      // the likeness nine numbered pairs in ten stay at or under
    double m_numberedQuartile = 0; // and three in four
};

void TestCardLikeness::initTestCase()
{
    for (int index = 0; index < cards::kCardCount; ++index) {
        const QImage card = cardPicture(index);
        QVERIFY2(!card.isNull(), qPrintable(QStringLiteral("card %1 does not load").arg(index)));
        QCOMPARE(card.size(), QSize(tarot::kCardPictureWidth, tarot::kCardPictureHeight));
        m_edges.push_back(edgesOf(card));
    }
    // What nine cards in ten have in common is the frame, not the drawing.
    const EdgeMap &first = m_edges.front();
    m_shared.assign(first.edge.size(), false);
    int sharedCount = 0;
    for (size_t i = 0; i < first.edge.size(); ++i) {
        int cardsWith = 0;
        for (const EdgeMap &map : m_edges)
            cardsWith += map.edge[i] ? 1 : 0;
        m_shared[i] = cardsWith * 10 >= cards::kCardCount * 9;
        sharedCount += m_shared[i] ? 1 : 0;
    }
    for (EdgeMap &map : m_edges)
        setAside(map, m_shared);
    qInfo("%d edge pixels shared by nearly every card set aside", sharedCount);
    // Every pair of different numbered cards (Two to Ten) within each suit.
    std::vector<double> pairs;
    for (const Suit suit : kSuits) {
        for (int a = static_cast<int>(Rank::Two); a <= static_cast<int>(Rank::Ten); ++a) {
            for (int b = a + 1; b <= static_cast<int>(Rank::Ten); ++b)
                pairs.push_back(likeness(m_edges[static_cast<size_t>(indexOf(suit, static_cast<Rank>(a)))],
                                         m_edges[static_cast<size_t>(indexOf(suit, static_cast<Rank>(b)))]));
        }
    }
    QCOMPARE(pairs.size(), size_t(4 * 36));
    std::sort(pairs.begin(), pairs.end());
    m_numberedBar = pairs[pairs.size() * 9 / 10];
    m_numberedQuartile = pairs[pairs.size() * 3 / 4];
    qInfo("numbered cards of one suit: likeness %.3f to %.3f, quartiles %.3f %.3f %.3f, nine in ten up to %.3f",
          pairs.front(), pairs.back(), pairs[pairs.size() / 4], pairs[pairs.size() / 2], pairs[pairs.size() * 3 / 4],
          m_numberedBar);
}

void TestCardLikeness::likenessTellsSameFromDifferent()
{
    // The measure itself: a drawing is wholly like itself recoloured, and two
    // unrelated drawings (a plain field and a card) are barely alike.
    const QImage card = cardPicture(indexOf(Suit::Cups, Rank::King));
    QImage recoloured = card.convertToFormat(QImage::Format_RGB32);
    recoloured.invertPixels();
    EdgeMap original = edgesOf(card);
    EdgeMap inverted = edgesOf(recoloured);
    setAside(original, m_shared);
    setAside(inverted, m_shared);
    QVERIFY(original.count > 200);
    QVERIFY(likeness(original, inverted) > 0.99); // grey's rounding moves a few edges across the line
    QImage plain(card.size(), QImage::Format_RGB32);
    plain.fill(Qt::gray);
    QCOMPARE(likeness(original, edgesOf(plain)), 0.0);
    QVERIFY(likeness(original, m_edges[static_cast<size_t>(indexOf(Suit::Swords, Rank::Seven))]) < 0.6);
}

void TestCardLikeness::courtsOfOneRankAreTheirOwnDrawings_data()
{
    QTest::addColumn<int>("rank");
    QTest::newRow("Pages") << static_cast<int>(Rank::Page);
    QTest::newRow("Knights") << static_cast<int>(Rank::Knight);
    QTest::newRow("Queens") << static_cast<int>(Rank::Queen);
    QTest::newRow("Kings") << static_cast<int>(Rank::King);
}

void TestCardLikeness::courtsOfOneRankAreTheirOwnDrawings()
{
    // The most alike two of the rank's four courts against the numbered cards'
    // pairs: a rank drawn from one template fails.
    QFETCH(int, rank);
    double most = 0;
    double sum = 0;
    QString which;
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b) {
            const int x = indexOf(kSuits[a], static_cast<Rank>(rank));
            const int y = indexOf(kSuits[b], static_cast<Rank>(rank));
            const double l = likeness(m_edges[static_cast<size_t>(x)], m_edges[static_cast<size_t>(y)]);
            qInfo("  cards %d and %d: likeness %.3f", x, y, l);
            sum += l;
            if (l > most) {
                most = l;
                which = QStringLiteral("cards %1 and %2").arg(x).arg(y);
            }
        }
    }
    QVERIFY2(most <= m_numberedBar, qPrintable(QStringLiteral("%1 are %2 alike, above nine in ten numbered pairs' %3")
                                                   .arg(which)
                                                   .arg(most, 0, 'f', 3)
                                                   .arg(m_numberedBar, 0, 'f', 3)));
    const double mean = sum / 6;
    QVERIFY2(
        mean <= m_numberedQuartile,
        qPrintable(QStringLiteral("the rank's pairs are %1 alike on average, above three in four numbered pairs' %2")
                       .arg(mean, 0, 'f', 3)
                       .arg(m_numberedQuartile, 0, 'f', 3)));
}

QTEST_MAIN(TestCardLikeness)
#include "tst_cardlikeness.moc"
