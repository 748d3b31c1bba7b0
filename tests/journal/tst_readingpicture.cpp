// A reading as a picture: 1,080 pixels wide whatever it holds, as tall as its
// texts up to its limit, where a last line says the rest is in the full
// reading; its header says how the lines were made, and its figures, those of
// the document, read back from it as the lines were cast.
#include "FullReading.h"
#include "HexagramFigure.h"
#include "JournalSamples.h"
#include "ReadingExport.h"
#include "ReadingKinds.h"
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

// The values of a figure of a picture, line 1 first, read back from its
// pixels: the first figure in the picture's left half, the second in its right.
// The picture draws its figures kFigureSide px square, their bars 80% as wide
// as that. A bar dark at its middle and just beside it is solid (7), white at
// its middle and dark beside it is ringed (9), dark at its middle and white
// beside it is crossed (6), white at both is broken (8).
QList<int> figureAt(const QImage &picture, int which)
{
    constexpr int kFigureSide = 110;
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const int scale = kReadingPictureScale;
    const int barWidth = kFigureSide * 8 / 10 * scale;
    const int from = which == 0 ? 0 : grey.width() / 2;
    const int to = which == 0 ? grey.width() / 2 : grey.width();
    // The first row below the band along the top with a dark run as long as
    // most of half a bar (no letter has one) is the figure's top bar, and where
    // the run starts the bar's left end.
    int top = -1;
    int left = -1;
    for (int y = 8 * scale; y < grey.height() && top < 0; ++y) {
        int run = 0;
        for (int x = from; x < to; ++x) {
            run = isDark(grey, x, y) ? run + 1 : 0;
            if (run == barWidth * 3 / 10) {
                top = y;
                left = x + 1 - run;
                break;
            }
        }
    }
    if (top < 0)
        return {};
    const int middle = left + barWidth / 2;
    QList<int> fromTop;
    int runStart = -1;
    for (int y = top; y < grey.height() && fromTop.size() < 6; ++y) {
        const bool inBar = isDark(grey, left + 10 * scale, y);
        if (inBar && runStart < 0) {
            runStart = y;
        } else if (!inBar && runStart >= 0) {
            const int row = (runStart + y - 1) / 2;
            const bool centre = isDark(grey, middle, row);
            // Inside a broken bar's gap (a tenth of the bar each side of its
            // middle), beyond a ring's edge and a cross's arms.
            const bool beside = isDark(grey, middle + 7 * scale, row);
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

    // The header says how the lines were made, as the reading's method says it.
    void saysHowTheLinesWereMade_data()
    {
        QTest::addColumn<record::Reading>("reading");
        QTest::newRow("three coins") << samples::iching();
        QTest::newRow("own coins, the Tarot's cards") << samples::tarot();
    }

    void saysHowTheLinesWereMade()
    {
        QFETCH(record::Reading, reading);
        const QString method = record::readingMethod(reading);
        QVERIFY(!method.isEmpty());
        PictureHeader header{record::readingTitle(reading), reading.question, reading.name,
                             journal::shownTime(reading.created), method};
        const ReadingText text = record::readingText(reading);
        QCOMPARE(journal::readingPictureOf(reading), readingPicture(header, text));
        header.method.clear();
        QVERIFY(journal::readingPictureOf(reading) != readingPicture(header, text));
    }

    // The figures the document carries: line 1 at the bottom, the changing
    // lines of the cast marked, and what it becomes with none.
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
        QList<int> becomes;
        for (int k = 0; k < 6; ++k) {
            values[size_t(k)] = qint16(lines.at(k));
            const int value = lines.at(k);
            becomes << (value == 9 ? 8 : value == 6 ? 7 : value);
        }
        const QImage picture = readingPicture({}, reading::fullReading(values));
        QCOMPARE(figureAt(picture, 0), lines);
        // Without a changing line the cast stands alone, in the middle.
        if (lines.contains(6) || lines.contains(9))
            QCOMPARE(figureAt(picture, 1), becomes);
    }

    // Each text once, under its own heading: the figures above stand for their
    // section's heading, and the hexagram the cast becomes has its texts in the
    // full reading alone.
    void showsTheFirstFiguresTexts()
    {
        const ReadingText text = reading::fullReading(core::LineValues{7, 9, 8, 8, 6, 7});
        ReadingText expected;
        bool becomes = false;
        for (TextSection section : text) {
            if (section.depth == 0)
                becomes = section.heading.startsWith(QStringLiteral("Becomes: "));
            if (becomes)
                continue;
            if (!section.figures.isEmpty())
                section.heading.clear();
            expected << section;
        }
        QVERIFY(expected.size() < text.size() - 4);
        QCOMPARE(readingPicture({}, text), readingPicture({}, expected));
    }

    // A figure whose lines the document does not give is drawn from its own
    // picture; pictures of a section that are not figures draw none.
    void drawsOnlyTheDocumentsFigures()
    {
        const QList<int> lines{7, 9, 8, 8, 6, 7};
        const std::array<int, 6> values{7, 9, 8, 8, 6, 7};
        const ReadingText given{
            TextSection{QStringLiteral("The Figures"),
                        QString(),
                        0,
                        {},
                        {},
                        {record::TextFigure{hexagramFigurePng(values, 360, 360), QStringLiteral("41"), QString()}}}};
        QCOMPARE(figureAt(readingPicture({}, given), 0), lines);

        QImage blank(60, 60, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        blank.save(&buffer, "PNG");
        const ReadingText sections{TextSection{QStringLiteral("Cards"), QString()},
                                   TextSection{QStringLiteral("One"), QStringLiteral("a"), 1, png},
                                   TextSection{QStringLiteral("Two"), QStringLiteral("b"), 1, trigramPng("111", 60)}};
        QCOMPARE(figureAt(readingPicture({}, sections), 0).size(), 0);
    }
};

QTEST_MAIN(TestReadingPicture)
#include "tst_readingpicture.moc"
