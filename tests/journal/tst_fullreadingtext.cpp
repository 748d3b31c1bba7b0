// The full reading of a cast as one document: its sections in order for every
// kind of cast, a known cast word for word against a fixture, and trigram
// pictures that show the right trigram wherever the document is shown or printed.
#include "CastRecord.h"
#include "HexagramNames.h"
#include "JournalSamples.h"
#include "ReadingExport.h"
#include "ReadingKinds.h"
#include "TarotRecord.h"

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
        const QStringList heaven{"0:Cast: 1 乾 Qián, The Creative", "1:Above: 乾 Qián, heaven",
                                 "1:Below: 乾 Qián, heaven", "1:The Judgement", "1:The Image"};
        QTest::newRow("no line changes: no second hexagram")
            << core::LineValues{7, 7, 7, 7, 7, 7} << QList<int>{} << heaven + QStringList{"0:No Changing Lines"};
        QTest::newRow("two changing lines, from the bottom up") << core::LineValues{7, 9, 8, 8, 6, 7} << QList<int>{}
                                                                << QStringList{"0:Cast: 41 損 Sǔn, Decrease",
                                                                               "1:Above: 艮 Gèn, mountain",
                                                                               "1:Below: 兌 Duì, lake",
                                                                               "1:The Judgement",
                                                                               "1:The Image",
                                                                               "0:The Changing Lines",
                                                                               "1:Line 2: yang, changing to yin",
                                                                               "1:Line 5: yin, changing to yang",
                                                                               "0:Becomes: 42 益 Yì, Increase",
                                                                               "1:Above: 巽 Xùn, wind",
                                                                               "1:Below: 震 Zhèn, thunder",
                                                                               "1:The Judgement",
                                                                               "1:The Image"};
        QTest::newRow("all six change in hexagram 2: the statement for all six")
            << core::LineValues{6, 6, 6, 6, 6, 6} << QList<int>{}
            << QStringList{"0:Cast: 2 坤 Kūn, The Receptive",
                           "1:Above: 坤 Kūn, earth",
                           "1:Below: 坤 Kūn, earth",
                           "1:The Judgement",
                           "1:The Image",
                           "0:The Changing Lines",
                           "1:Line 1: yin, changing to yang",
                           "1:Line 2: yin, changing to yang",
                           "1:Line 3: yin, changing to yang",
                           "1:Line 4: yin, changing to yang",
                           "1:Line 5: yin, changing to yang",
                           "1:Line 6: yin, changing to yang",
                           "1:All Six Lines Changing"} +
                   QStringList{"0:Becomes: 1 乾 Qián, The Creative"} + heaven.mid(1);
        QTest::newRow("all six change elsewhere: no statement for all six")
            << core::LineValues{9, 6, 9, 6, 9, 6} << QList<int>{}
            << QStringList{"0:Cast: 63 既濟 Jì Jì, After Completion",
                           "1:Above: 坎 Kǎn, water",
                           "1:Below: 離 Lí, fire",
                           "1:The Judgement",
                           "1:The Image",
                           "0:The Changing Lines",
                           "1:Line 1: yang, changing to yin",
                           "1:Line 2: yin, changing to yang",
                           "1:Line 3: yang, changing to yin",
                           "1:Line 4: yin, changing to yang",
                           "1:Line 5: yang, changing to yin",
                           "1:Line 6: yin, changing to yang",
                           "0:Becomes: 64 未濟 Wèi Jì, Before Completion",
                           "1:Above: 離 Lí, fire",
                           "1:Below: 坎 Kǎn, water",
                           "1:The Judgement",
                           "1:The Image"};
        QTest::newRow("cards follow, unknown ones left out")
            << core::LineValues{7, 7, 7, 7, 7, 7} << QList<int>{15, 99, 59, -1}
            << heaven + QStringList{"0:No Changing Lines", "0:The Cards", "1:The Magician", "1:Ace of Swords"};
        QTest::newRow("an incomplete cast shows no hexagram")
            << core::LineValues{7, 9, 8, 0, 0, 0} << QList<int>{15} << QStringList{"0:The Cards", "1:The Magician"};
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

    // The pictures travel inside the HTML (export, print, the windows), each the
    // trigram its heading names: above is the pattern's upper half.
    void picturesShowTheirTrigrams()
    {
        const ReadingText text = fullReading(core::LineValues{7, 9, 8, 8, 6, 7});
        QTextDocument document;
        document.setHtml(textHtml(kTitle, text));
        QStringList shown;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat())
                    continue;
                const QTextImageFormat image = format.toImageFormat();
                const QImage picture =
                    document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
                QVERIFY(!picture.isNull());
                QCOMPARE(image.width(), 36.0);
                shown << trigramShown(picture);
            }
        }
        // Mountain over lake, then wind over thunder.
        QCOMPARE(shown, (QStringList{"100", "011", "110", "001"}));
        QCOMPARE(core::findTrigramName(shown.at(0))->english, QStringLiteral("mountain"));
    }
};

QTEST_MAIN(TestFullReadingText)
#include "tst_fullreadingtext.moc"
