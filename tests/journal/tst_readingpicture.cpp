// A reading as a picture: 1,080 pixels wide whatever it holds, as tall as its
// texts up to its limit, where a last line says the rest is in the full
// reading; its figures read back from it as the lines were cast.
#include "FullReading.h"
#include "JournalSamples.h"
#include "ReadingPicture.h"
#include "ReadingPictureActions.h"
#include "TrigramDrawing.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <algorithm>

using namespace hexaloom;
using record::ReadingText;
using record::TextSection;
namespace samples = journalsamples;

namespace {

constexpr int kWide = kReadingPictureWidth * kReadingPictureScale;

bool isDark(const QImage &grey, int x, int y)
{
    return grey.constScanLine(y)[x] < 128;
}

// The values of the first figure of a picture, line 1 first, read back from
// its pixels: a bar dark at its middle and beside it is solid (7), white at
// its middle and dark beside it is ringed (9), dark at its middle and white
// beside it is crossed (6), white at both is broken (8).
QList<int> firstFigure(const QImage &picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const int scale = kReadingPictureScale;
    // The first row below the band along the top with a dark run as long as
    // most of half a bar (no letter has one) is the figure's top bar, and where
    // the run starts the figure's left edge.
    const int figureWidth = 100 * scale;
    int top = -1;
    int left = -1;
    for (int y = 8 * scale; y < grey.height() && top < 0; ++y) {
        int run = 0;
        for (int x = 0; x < grey.width(); ++x) {
            run = isDark(grey, x, y) ? run + 1 : 0;
            if (run == figureWidth * 3 / 10) {
                top = y;
                left = x + 1 - run;
                break;
            }
        }
    }
    if (top < 0)
        return {};
    const int middle = left + figureWidth / 2;
    QList<int> fromTop;
    int runStart = -1;
    for (int y = top; y < grey.height() && fromTop.size() < 6; ++y) {
        const bool inBar = isDark(grey, left + 10 * scale, y);
        if (inBar && runStart < 0) {
            runStart = y;
        } else if (!inBar && runStart >= 0) {
            const int row = (runStart + y - 1) / 2;
            const bool centre = isDark(grey, middle, row);
            const bool beside = isDark(grey, middle + 9 * scale, row);
            fromTop << (centre ? (beside ? 7 : 6) : (beside ? 9 : 8));
            runStart = -1;
        }
    }
    std::reverse(fromTop.begin(), fromTop.end());
    return fromTop;
}

// How many pixels are the maroon of the last line (and of the subheadings).
int maroonPixels(const QImage &picture, int fromRow)
{
    int count = 0;
    for (int y = fromRow; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            count += c.red() > 100 && c.green() < 40 && c.blue() < 40;
        }
    }
    return count;
}

// Lines of plain text, black on the paper: the only maroon a picture of them
// can show is its last line's.
ReadingText plainLines(int lines)
{
    QStringList text;
    for (int i = 1; i <= lines; ++i)
        text << QStringLiteral("Line %1 of a text that is long enough to wrap once across the picture's width.").arg(i);
    return {TextSection{QString(), text.join(QLatin1Char('\n'))}};
}

} // namespace

class TestReadingPicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { samples::registerProgramKinds(); }

    void isWideAndGrowsWithItsTextToItsLimit()
    {
        const PictureHeader header{QStringLiteral("IChing Software reading")};
        int last = 0;
        for (int lines : {1, 10, 40}) {
            const QImage picture = readingPicture(header, plainLines(lines));
            QCOMPARE(picture.width(), kWide);
            QVERIFY2(picture.height() > last, qPrintable(QStringLiteral("%1 lines").arg(lines)));
            QVERIFY(picture.height() < kReadingPictureMaxHeight * kReadingPictureScale);
            QCOMPARE(maroonPixels(picture, 0), 0);
            last = picture.height();
        }
        // Beyond the limit it stops there, and its last line says where the rest is.
        for (int lines : {200, 5000}) {
            const QImage picture = readingPicture(header, plainLines(lines));
            QCOMPARE(picture.size(), QSize(kWide, kReadingPictureMaxHeight * kReadingPictureScale));
            QVERIFY(maroonPixels(picture, picture.height() - 100 * kReadingPictureScale) > 200);
        }
        // A question with no space in it wraps too.
        PictureHeader asked = header;
        asked.question = QString(3000, QLatin1Char('w'));
        const QImage wrapped = readingPicture(asked, {});
        QCOMPARE(wrapped.width(), kWide);
        QVERIFY(wrapped.height() > readingPicture(header, {}).height() + 20 * 40);
    }

    void decodesAsPng_data()
    {
        QTest::addColumn<record::Reading>("reading");
        QTest::newRow("two changing lines") << samples::iching();
        QTest::newRow("no changing line, the Tarot's cards") << samples::tarot();
        record::Reading six = samples::iching();
        reading::CastRecord record;
        record.lines = {9, 9, 6, 9, 6, 6};
        record.writeTo(six);
        QTest::newRow("six changing lines") << six;
    }

    void decodesAsPng()
    {
        QFETCH(record::Reading, reading);
        const QImage made = journal::readingPictureOf(reading);
        const QByteArray png = readingPicturePng({reading.question}, record::readingText(reading));
        QVERIFY(png.startsWith("\x89PNG"));
        QImage decoded;
        QVERIFY(decoded.loadFromData(png, "PNG"));
        QCOMPARE(decoded.width(), kWide);
        QVERIFY(decoded.height() > 300 * kReadingPictureScale);
        QCOMPARE(made.width(), kWide);
    }

    // The figures as cast: line 1 at the bottom, and the changing lines marked
    // where the hexagram as cast and the one it becomes differ.
    void drawsItsFiguresAsCast_data()
    {
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("24 Return, no changing line") << QList<int>{7, 8, 8, 8, 8, 8};
        QTest::newRow("41 into 42") << QList<int>{7, 9, 8, 8, 6, 7};
        QTest::newRow("six changing lines") << QList<int>{9, 9, 6, 9, 6, 6};
        QTest::newRow("line 6 alone") << QList<int>{8, 7, 8, 7, 8, 9};
    }

    void drawsItsFiguresAsCast()
    {
        QFETCH(QList<int>, lines);
        core::LineValues values{};
        for (int k = 0; k < 6; ++k)
            values[size_t(k)] = qint16(lines.at(k));
        const QImage picture = readingPicture({}, reading::fullReading(values));
        QCOMPARE(firstFigure(picture), lines);
    }

    void readsTheTrigramPictures_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("side");
        for (const char *code : {"000", "001", "010", "011", "100", "101", "110", "111"}) {
            QTest::addRow("%s at 108", code) << QString::fromLatin1(code) << 108;
            QTest::addRow("%s at 36", code) << QString::fromLatin1(code) << 36;
        }
    }

    void readsTheTrigramPictures()
    {
        QFETCH(QString, code);
        QFETCH(int, side);
        QCOMPARE(trigramCodeOfPicture(trigramPng(code, side)), code);
    }

    void takesNoOtherPictureForATrigram()
    {
        QCOMPARE(trigramCodeOfPicture(QByteArray()), QString());
        QCOMPARE(trigramCodeOfPicture(QByteArray("not a picture")), QString());
        QImage blank(60, 60, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        blank.save(&buffer, "PNG");
        QCOMPARE(trigramCodeOfPicture(png), QString());
        // A heading followed by other pictures draws no figure, and nothing is lost.
        const ReadingText sections{TextSection{QStringLiteral("Cards"), QString()},
                                   TextSection{QStringLiteral("One"), QStringLiteral("a"), 1, png},
                                   TextSection{QStringLiteral("Two"), QStringLiteral("b"), 1, png}};
        QCOMPARE(firstFigure(readingPicture({}, sections)).size(), 0);
    }
};

QTEST_MAIN(TestReadingPicture)
#include "tst_readingpicture.moc"
