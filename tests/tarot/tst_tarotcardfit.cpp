/*
 * Measures each upright and reversed card text against the size of the viewer's label, in the font
 * the viewer uses. initTestCase() fills the module's tables first, because fits_data() builds its
 * rows from them. fits() then checks a text twice, by its bounding rectangle and by its count of
 * wrapped lines, and raises two maxima that cleanupTestCase() reports.
 */
#include "Fonts.h"
#include "modTarotIChing.h"
#include "Twips.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>
#include <QTextLayout>

using namespace hexaloom::tarot;
namespace mod = hexaloom::tarot::modTarotIChing;

// Every card text must fit, uncut, the card viewer's word-wrapping labels
// (5450 x 1215 twips, Verdana 8.25 pt or the machine's fallback).
class TestTarotCardFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fits_data();
    void fits();
    void cleanupTestCase();

private:
    int m_maxLines = 0;
    int m_maxHeight = 0;
};

namespace {

const QRect kBox(0, 0, hexaloom::px(5450), hexaloom::px(1215));

int wrappedLines(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    // createLine() returns an invalid line once the text is used up. The width has to be set
    // inside the loop, since it decides where the next line starts.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(kBox.width());
        ++lines;
    }
    layout.endLayout();
    return lines;
}

} // namespace

void TestTarotCardFit::initTestCase()
{
    // Pins the conversion from twips at 15 to the pixel: 5450 / 15 gives 363 and 1215 / 15 gives
    // 81.
    QCOMPARE(kBox.size(), QSize(363, 81));
    mod::Load_Tarot_Cards();
    qInfo("viewer font: %s %.2f pt", qPrintable(QFontInfo(hexaloom::verdana(8.25)).family()),
          QFontInfo(hexaloom::verdana(8.25)).pointSizeF());
}

void TestTarotCardFit::fits_data()
{
    QTest::addColumn<QString>("text");
    for (int i = 0; i < kCardCount; ++i) {
        QTest::addRow("%d %s description", i, qPrintable(catalogueName(i))) << mod::CardDesc[i];
        QTest::addRow("%d %s reverse", i, qPrintable(catalogueName(i))) << mod::CardReverseDesc[i];
    }
}

void TestTarotCardFit::fits()
{
    QFETCH(QString, text);
    QVERIFY(!text.isEmpty());

    const QFont font = hexaloom::verdana(8.25);
    // The label lays its text out in its own width with unlimited height; all of it must show.
    const QRect need = QFontMetrics(font).boundingRect(QRect(0, 0, kBox.width(), 100000),
                                                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    // Width is checked as well as height because word wrapping cannot break a single word wider
    // than the box.
    QVERIFY2(need.width() <= kBox.width() && need.height() <= kBox.height(),
             qPrintable(QStringLiteral("needs %1 x %2").arg(need.width()).arg(need.height())));

    const int lines = wrappedLines(text, font);
    QVERIFY2(lines <= 6, qPrintable(QString::number(lines)));
    // Only rows that passed get here, as a failed check returns early.
    m_maxLines = qMax(m_maxLines, lines);
    m_maxHeight = qMax(m_maxHeight, need.height());
}

void TestTarotCardFit::cleanupTestCase()
{
    qInfo("longest text: %d wrapped lines, %d of %d pixels high", m_maxLines, m_maxHeight, kBox.height());
}

// Font metrics need a GUI application, which this macro creates.
QTEST_MAIN(TestTarotCardFit)
#include "tst_tarotcardfit.moc"
