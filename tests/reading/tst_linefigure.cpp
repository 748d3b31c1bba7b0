// The hexagram lines as drawn, and the reading boxes' whole lines.
#include "Controls.h"
#include "LineFigureLabel.h"
#include "LineModel.h"

#include <QScrollBar>
#include <QTest>

using namespace hexaloom;
using namespace hexaloom::reading;
using Shape = LineFigureLabel::Shape;

class TestLineFigure : public QObject {
    Q_OBJECT

private slots:
    void glyphsAreDrawnAsBars_data()
    {
        QTest::addColumn<QString>("glyph");
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("bars");
        QTest::newRow("yang: one solid bar") << core::strYang << int(Shape::Yang) << 1;
        QTest::newRow("yin: two bars") << core::strYin << int(Shape::Yin) << 2;
        QTest::newRow("changing yang: two bars and a circle") << core::strChangingYang << int(Shape::ChangingYang) << 2;
        QTest::newRow("changing yin: two bars and a cross") << core::strChangingYin << int(Shape::ChangingYin) << 2;
        QTest::newRow("nothing cast: nothing drawn") << QString() << int(Shape::None) << 0;
        QTest::newRow("other text: nothing drawn") << QStringLiteral("-----") << int(Shape::None) << 0;
    }

    void glyphsAreDrawnAsBars()
    {
        QFETCH(QString, glyph);
        QFETCH(int, shape);
        QFETCH(int, bars);
        QCOMPARE(int(LineFigureLabel::shapeOf(glyph)), shape);
        const QSizeF label(120, 19); // a line label: 1800 by 285 twips
        const QList<QRectF> drawn = LineFigureLabel::barsFor(Shape(shape), label);
        QCOMPARE(drawn.size(), bars);
        if (bars == 0)
            return;
        // Every figure spans the same width, centred, whatever the fonts.
        const QRectF whole = LineFigureLabel::barsFor(Shape::Yang, label).first();
        QCOMPARE(drawn.first().left(), whole.left());
        QCOMPARE(drawn.last().right(), whole.right());
        QVERIFY(whole.height() >= 2);
        if (bars == 2) {
            QCOMPARE(drawn.at(0).width(), drawn.at(1).width());
            QVERIFY(drawn.at(1).left() - drawn.at(0).right() >= whole.width() / 10); // a gap the eye sees
        }
    }

    void readingBoxesShowWholeLines()
    {
        // A judgement box: 795 twips high, four whole lines, no part of a fifth.
        MultiLineTextBox box;
        box.resize(677, 53);
        box.setWholeLines(4);
        box.setText(QStringLiteral("one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const int margin = qRound(box.document()->documentMargin());
        QCOMPARE(box.viewport()->height(), 2 * margin + 4 * box.lineHeight());
        QVERIFY(box.lineHeight() >= 12);
        // More than four lines: the scroll bar shows, and steps a line at a time.
        QVERIFY(box.verticalScrollBar()->isVisible());
        QCOMPARE(box.verticalScrollBar()->singleStep(), box.lineHeight());
        box.setText(QStringLiteral("one\r\ntwo"));
        QTRY_VERIFY(!box.verticalScrollBar()->isVisible());
    }
};

QTEST_MAIN(TestLineFigure)
#include "tst_linefigure.moc"
