// The full reading of a cast as one document: its sections in order for every
// kind of cast, a known cast word for word against a fixture, and trigram
// pictures that show the right trigram wherever the document is shown or printed.
#include "CastRecord.h"
#include "ContextHexagrams.h"
#include "HexagramNames.h"
#include "JournalSamples.h"
#include "KeepWithNext.h"
#include "ReadingExport.h"
#include "ReadingKinds.h"
#include "TarotRecord.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

using namespace hexaloom;
using namespace hexaloom::journal;

Q_DECLARE_METATYPE(hexaloom::core::LineValues)

namespace {

// "1:Line 2: yang, changing to yin": each section's depth and heading.
QStringList outline(const ReadingText &text)
{
    QStringList list;
    for (const TextSection &section : text)
        list << QString::number(section.depth) + QLatin1Char(':') + section.heading;
    return list;
}

// The trigram a picture shows, read from the middle of its three lines, top
// down: dark there for a solid line, light for the gap of a broken one.
QString trigramShown(const QImage &picture)
{
    QString code;
    const qreal side = picture.width();
    for (int i = 0; i < 3; ++i) {
        const int y = qRound(side / 2 + (i - 1) * side * 0.23);
        code += qGray(picture.pixel(picture.width() / 2, y)) < 128 ? QLatin1Char('1') : QLatin1Char('0');
    }
    return code;
}

// Dark stretches along a row of a picture, between x from and to.
int darkRuns(const QImage &picture, int y, int from, int to)
{
    int runs = 0;
    bool dark = false;
    for (int x = from; x < to; ++x) {
        const bool here = qGray(picture.pixel(x, y)) < 128;
        runs += here && !dark;
        dark = here;
    }
    return runs;
}

// The line values a six-line figure shows, line 1 first: across the middle of
// each line one bar is yang, two are yin, three a crossed yin; just above the
// bar only the ring of a changing yang line shows.
QString figureShown(const QImage &picture)
{
    QString values;
    const qreal slot = picture.height() / 6.0;
    for (int place = 1; place <= 6; ++place) {
        const qreal middle = (6 - place + 0.5) * slot;
        const int across = darkRuns(picture, qRound(middle), 0, picture.width());
        const bool ring = darkRuns(picture, qRound(middle - slot * 0.32), 0, picture.width()) > 0;
        values += ring          ? QLatin1Char('9')
                  : across == 1 ? QLatin1Char('7')
                  : across == 3 ? QLatin1Char('6')
                                : QLatin1Char('8');
    }
    return values;
}

// The page a line of a laid-out block stands on.
int pageOfLine(const QTextBlock &block, int line)
{
    const QTextDocument *document = block.document();
    const qreal top = document->documentLayout()->blockBoundingRect(block).top();
    const QTextLine shown = block.layout()->lineAt(line);
    return int((top + shown.y() + shown.height() / 2) / document->pageSize().height());
}

// The headings and pictures that end a page with what follows them on the next.
QStringList endingPages(const QTextDocument &document)
{
    QStringList ending;
    document.pageCount(); // lays the whole document out
    for (QTextBlock block = document.begin(); block.isValid() && block.next().isValid(); block = block.next()) {
        if (block.layout()->lineCount() == 0 || block.next().layout()->lineCount() == 0)
            continue;
        const bool heading = block.blockFormat().headingLevel() > 0;
        // A picture that ends its section may end a page.
        const bool picture = block.text() == QString(QChar::ObjectReplacementCharacter) &&
                             block.next().blockFormat().headingLevel() == 0;
        if ((heading || picture) && pageOfLine(block, block.layout()->lineCount() - 1) < pageOfLine(block.next(), 0))
            ending << block.text();
    }
    return ending;
}

// The full reading as the journal and the full reading window show it: of an
// I Ching reading of the cast, or of a Tarot reading with these cards.
ReadingText fullReading(const core::LineValues &lines, const QList<int> &cards = {})
{
    Reading reading;
    reading.program = cards.isEmpty() ? reading::kIChingProgramId : tarot::kTarotProgramId;
    reading::CastRecord cast;
    for (size_t i = 0; i < 6; ++i)
        cast.lines[i] = lines[i];
    cast.writeTo(reading);
    QList<tarot::CardRef> chosen;
    for (int card : cards)
        chosen << tarot::CardRef{card, QString()};
    tarot::setReadingCards(reading, chosen);
    return readingText(reading);
}

const QString kTitle = QStringLiteral("Full Reading");

QString fixture(const QString &name)
{
    QFile file(QStringLiteral(HEXALOOM_JOURNAL_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestFullReadingText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { journalsamples::registerProgramKinds(); }

    void sectionsInOrder_data()
    {
        QTest::addColumn<core::LineValues>("lines");
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<QStringList>("expected");
        const QStringList heaven{"0:The hexagram cast: 1 乾 Qián, The Creative", "1:Above: 乾 Qián, Heaven",
                                 "1:Below: 乾 Qián, Heaven", "1:The Judgement", "1:The Image"};
        const QStringList heavenContext{"0:Hexagrams of Context", "1:Nuclear: the cast hexagram itself",
                                        "1:Opposite: 2 坤 Kūn, The Receptive", "1:Inverse: the cast hexagram itself"};
        QTest::newRow("no line changes: no second hexagram")
            << core::LineValues{7, 7, 7, 7, 7, 7} << QList<int>{}
            << QStringList{"0:The Figures"} + heaven + QStringList{"0:No Changing Lines"} + heavenContext;
        QTest::newRow("two changing lines, from the bottom up")
            << core::LineValues{7, 9, 8, 8, 6, 7} << QList<int>{}
            << QStringList{"0:The Figures",
                           "0:The hexagram cast: 41 損 Sǔn, Decrease",
                           "1:Above: 艮 Gèn, Mountain",
                           "1:Below: 兌 Duì, Lake",
                           "1:The Judgement",
                           "1:The Image",
                           "0:The Changing Lines",
                           "1:Nine in the second place — Line 2: yang, changing to yin",
                           "1:Six in the fifth place — Line 5: yin, changing to yang",
                           "0:Becomes: 42 益 Yì, Increase",
                           "1:Above: 巽 Xùn, Wind",
                           "1:Below: 震 Zhèn, Thunder",
                           "1:The Judgement",
                           "1:The Image",
                           "0:Hexagrams of Context",
                           "1:Nuclear: 24 復 Fù, Return (The Turning Point)",
                           "1:Opposite: 31 咸 Xián, Influence (Wooing)",
                           "1:Inverse: 42 益 Yì, Increase"};
        QTest::newRow("all six change in hexagram 2: the statement for all six")
            << core::LineValues{6, 6, 6, 6, 6, 6} << QList<int>{}
            << QStringList{"0:The Figures",
                           "0:The hexagram cast: 2 坤 Kūn, The Receptive",
                           "1:Above: 坤 Kūn, Earth",
                           "1:Below: 坤 Kūn, Earth",
                           "1:The Judgement",
                           "1:The Image",
                           "0:The Changing Lines",
                           "1:Six at the beginning — Line 1: yin, changing to yang",
                           "1:Six in the second place — Line 2: yin, changing to yang",
                           "1:Six in the third place — Line 3: yin, changing to yang",
                           "1:Six in the fourth place — Line 4: yin, changing to yang",
                           "1:Six in the fifth place — Line 5: yin, changing to yang",
                           "1:Six at the top — Line 6: yin, changing to yang",
                           "1:All Six Lines Changing"} +
                   QStringList{"0:Becomes: 1 乾 Qián, The Creative"} + heaven.mid(1) +
                   QStringList{"0:Hexagrams of Context", "1:Nuclear: the cast hexagram itself",
                               "1:Opposite: 1 乾 Qián, The Creative", "1:Inverse: the cast hexagram itself"};
        QTest::newRow("all six change elsewhere: no statement for all six")
            << core::LineValues{9, 6, 9, 6, 9, 6} << QList<int>{}
            << QStringList{"0:The Figures",
                           "0:The hexagram cast: 63 既濟 Jì Jì, After Completion",
                           "1:Above: 坎 Kǎn, Water",
                           "1:Below: 離 Lí, Fire",
                           "1:The Judgement",
                           "1:The Image",
                           "0:The Changing Lines",
                           "1:Nine at the beginning — Line 1: yang, changing to yin",
                           "1:Six in the second place — Line 2: yin, changing to yang",
                           "1:Nine in the third place — Line 3: yang, changing to yin",
                           "1:Six in the fourth place — Line 4: yin, changing to yang",
                           "1:Nine in the fifth place — Line 5: yang, changing to yin",
                           "1:Six at the top — Line 6: yin, changing to yang",
                           "0:Becomes: 64 未濟 Wèi Jì, Before Completion",
                           "1:Above: 離 Lí, Fire",
                           "1:Below: 坎 Kǎn, Water",
                           "1:The Judgement",
                           "1:The Image",
                           "0:Hexagrams of Context",
                           "1:Nuclear: 64 未濟 Wèi Jì, Before Completion",
                           "1:Opposite: the same as the nuclear",
                           "1:Inverse: the same as the nuclear"};
        QTest::newRow("cards follow, unknown ones left out")
            << core::LineValues{7, 7, 7, 7, 7, 7} << QList<int>{15, 99, 59, -1}
            << QStringList{"0:The Figures"} + heaven + QStringList{"0:No Changing Lines"} + heavenContext +
                   QStringList{"0:The Cards", "1:The Magician", "1:Ace of Swords"};
        QTest::newRow("an incomplete cast shows no hexagram")
            << core::LineValues{7, 9, 8, 0, 0, 0} << QList<int>{15} << QStringList{"0:The Cards", "1:The Magician"};
    }

    // Each hexagram of context once: one that is the cast itself, or one of
    // the others again, is said to be so, with no figure of its own.
    void contextSaysWhereHexagramsCoincide_data()
    {
        QTest::addColumn<core::LineValues>("lines");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("1: its own nuclear and inverse")
            << core::LineValues{7, 7, 7, 7, 7, 7}
            << QStringList{"Nuclear: the cast hexagram itself|1 乾 Qián, The Creative is its own nuclear hexagram.",
                           "Opposite: 2 坤 Kūn, The Receptive|figure",
                           "Inverse: the cast hexagram itself|1 乾 Qián, The Creative is its own inverse hexagram."};
        QTest::newRow("2: its own nuclear and inverse")
            << core::LineValues{8, 8, 8, 8, 8, 8}
            << QStringList{"Nuclear: the cast hexagram itself|2 坤 Kūn, The Receptive is its own nuclear hexagram.",
                           "Opposite: 1 乾 Qián, The Creative|figure",
                           "Inverse: the cast hexagram itself|2 坤 Kūn, The Receptive is its own inverse hexagram."};
        QTest::newRow("27: its own inverse only")
            << core::LineValues{7, 8, 8, 8, 8, 7}
            << QStringList{"Nuclear: 2 坤 Kūn, The Receptive|figure",
                           "Opposite: 28 大過 Dà Guò, Preponderance of the Great|figure",
                           "Inverse: the cast hexagram itself|27 頤 Yí, The Corners of the Mouth (Providing "
                           "Nourishment) is its own inverse hexagram."};
        QTest::newRow("63: all three are 64")
            << core::LineValues{7, 8, 7, 8, 7, 8}
            << QStringList{"Nuclear: 64 未濟 Wèi Jì, Before Completion|figure",
                           "Opposite: the same as the nuclear|The opposite hexagram is 64 未濟 Wèi Jì, Before "
                           "Completion again, shown above as the nuclear hexagram.",
                           "Inverse: the same as the nuclear|The inverse hexagram is 64 未濟 Wèi Jì, Before "
                           "Completion again, shown above as the nuclear hexagram."};
        QTest::newRow("41: three of their own")
            << core::LineValues{7, 7, 8, 8, 8, 7}
            << QStringList{"Nuclear: 24 復 Fù, Return (The Turning Point)|figure",
                           "Opposite: 31 咸 Xián, Influence (Wooing)|figure", "Inverse: 42 益 Yì, Increase|figure"};
    }

    void contextSaysWhereHexagramsCoincide()
    {
        QFETCH(core::LineValues, lines);
        QFETCH(QStringList, expected);
        const ReadingText text = fullReading(lines);
        const qsizetype at = std::find_if(text.begin(), text.end(),
                                          [](const TextSection &section) {
                                              return section.heading == QStringLiteral("Hexagrams of Context");
                                          }) -
                             text.begin();
        QCOMPARE(at, text.size() - 4);
        QStringList shown;
        for (const TextSection &section : text.mid(at + 1)) {
            // What each is for, whether shown again or not.
            QVERIFY(section.text.endsWith(core::contextHexagramNote(core::kContextKinds.at(shown.size()))));
            if (section.picture.isEmpty()) {
                shown << section.heading + QLatin1Char('|') + section.text.section(QStringLiteral("\n\n"), 0, 0);
            } else {
                // A figure has its words: the number of the hexagram it names.
                QVERIFY(section.pictureText.startsWith(QStringLiteral("Hexagram ") +
                                                       section.heading.section(QLatin1Char(' '), 1, 1) +
                                                       QStringLiteral(", lines from the bottom: ")));
                QCOMPARE(section.text, core::contextHexagramNote(core::kContextKinds.at(shown.size())));
                shown << section.heading + QStringLiteral("|figure");
            }
        }
        QCOMPARE(shown, expected);
    }

    void sectionsInOrder()
    {
        QFETCH(core::LineValues, lines);
        QFETCH(QList<int>, cards);
        QFETCH(QStringList, expected);
        QCOMPARE(outline(fullReading(lines, cards)), expected);
    }

    // Every text of a known cast, word for word, as the window copies it.
    void knownCastAsItsFixture_data()
    {
        QTest::addColumn<core::LineValues>("lines");
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<QString>("name");
        QTest::newRow("I Ching, lines 2 and 5 changing")
            << core::LineValues{7, 9, 8, 8, 6, 7} << QList<int>{} << QStringLiteral("fullreading-41-42.txt");
        QTest::newRow("Tarot, hexagram 1 with all six changing")
            << core::LineValues{9, 9, 9, 9, 9, 9} << QList<int>{15, 59, 67} << QStringLiteral("fullreading-1-2.txt");
    }

    void knownCastAsItsFixture()
    {
        QFETCH(core::LineValues, lines);
        QFETCH(QList<int>, cards);
        QFETCH(QString, name);
        const QString made = textPlain(kTitle, fullReading(lines, cards));
        if (made != fixture(name)) {
            const QString out = QDir::temp().filePath(name);
            QFile file(out);
            if (file.open(QIODevice::WriteOnly))
                file.write(made.toUtf8());
            QFAIL(qPrintable(QStringLiteral("%1 is missing or differs; what was made is in %2").arg(name, out)));
        }
    }

    // Printed on pages of many heights, no heading, and no picture with more
    // of its section after it, ends a page apart from what follows it.
    void printKeepsHeadingsWithWhatFollows()
    {
        Reading reading = journalsamples::iching();
        const ReadingText text = fullReading(core::LineValues{9, 6, 9, 6, 9, 6});
        int endedBefore = 0;
        for (int height = 400; height <= 1200; height += 23) {
            QTextDocument document;
            document.setHtml(toShownHtml(reading, text));
            document.setPageSize(QSizeF(500, height));
            endedBefore += int(endingPages(document).size());
            keepWithNext(document);
            QVERIFY2(endingPages(document).isEmpty(),
                     qPrintable(QStringLiteral("%1 px: %2").arg(height).arg(endingPages(document).join(" | "))));
        }
        // Laid out as it comes, some pages do end with one.
        QVERIFY(endedBefore > 0);
    }

    // The pictures travel inside the HTML (export, print, the windows), each
    // what its words say: a trigram the one its heading names (above is the
    // pattern's upper half), a six-line figure the cast with its changing lines
    // marked, or a hexagram of context.
    void picturesShowWhatTheySay()
    {
        const ReadingText text = fullReading(core::LineValues{7, 9, 8, 8, 6, 7});
        QTextDocument document;
        document.setHtml(textHtml(kTitle, text));
        QStringList trigrams;
        QStringList figures;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat())
                    continue;
                const QTextImageFormat image = format.toImageFormat();
                const QImage picture =
                    document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
                QVERIFY(!picture.isNull());
                // Shown at a third of the pixels it is drawn with, so that it prints sharp.
                QCOMPARE(image.width() * journal::kPictureScale, qreal(picture.width()));
                const QString words = image.property(QTextFormat::ImageAltText).toString();
                if (words.startsWith(QStringLiteral("Above")) || words.startsWith(QStringLiteral("Below"))) {
                    QCOMPARE(image.width(), 60.0);
                    trigrams << trigramShown(picture);
                } else {
                    figures << QString::number(image.width()) + QLatin1Char(' ') + figureShown(picture) +
                                   QLatin1Char(' ') + words;
                }
            }
        }
        // Mountain over lake, then wind over thunder.
        QCOMPARE(trigrams, (QStringList{"100", "011", "110", "001"}));
        QCOMPARE(core::findTrigramName(trigrams.at(0))->english, QStringLiteral("Mountain"));
        const QString lines = QStringLiteral(", lines from the bottom: ");
        QCOMPARE(figures, (QStringList{
                              "120 798867 Hexagram 41" + lines + "yang, yang changing, yin, yin, yin changing, yang",
                              "120 788877 Hexagram 42" + lines + "yang, yin, yin, yin, yang, yang",
                              "72 788888 Hexagram 24" + lines + "yang, yin, yin, yin, yin, yin",
                              "72 887778 Hexagram 31" + lines + "yin, yin, yang, yang, yang, yin",
                              "72 788877 Hexagram 42" + lines + "yang, yin, yin, yin, yang, yang",
                          }));
        // The two figures side by side, each labelled with its number and names.
        QCOMPARE(document.toPlainText().count(QStringLiteral("41 損 Sǔn, Decrease")), 2);
        QVERIFY(document.toPlainText().contains(QStringLiteral("\n42 益 Yì, Increase\n")));
    }
};

QTEST_MAIN(TestFullReadingText)
#include "tst_fullreadingtext.moc"
