// The hexagram lines as drawn, and the reading boxes' whole lines.
#include "LineFigureLabel.h"
#include "LineModel.h"
#include "MultiLineTextBox.h"

#include <QImage>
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
        QTest::newRow("changing yang: the solid bar") << core::strChangingYang << int(Shape::ChangingYang) << 1;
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

    // As painted: a changing yang line is the solid bar with a ring over its
    // middle, never a gap the eye would read as yin; a changing yin line keeps
    // its gap with the cross inside it.
    void changingLinesAsPainted_data()
    {
        QTest::addColumn<QString>("glyph");
        QTest::addColumn<bool>("solid");
        QTest::newRow("changing yang") << core::strChangingYang << true;
        QTest::newRow("changing yin") << core::strChangingYin << false;
    }

    void changingLinesAsPainted()
    {
        QFETCH(QString, glyph);
        QFETCH(bool, solid);
        LineFigureLabel label;
        label.resize(120, 19);
        QPalette pal = label.palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        label.setPalette(pal);
        label.setText(glyph);
        QImage image(label.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        label.render(&image);
        const auto dark = [&image](qreal x, qreal y) { return qGray(image.pixel(int(x), int(y))) < 100; };

        const Shape shape = LineFigureLabel::shapeOf(glyph);
        const QRectF mark = LineFigureLabel::markFor(shape, label.size());
        const QList<QRectF> yin = LineFigureLabel::barsFor(Shape::Yin, label.size());
        const qreal middle = yin.first().center().y();
        QVERIFY(!mark.isEmpty());
        QCOMPARE(mark.center().y(), middle);
        // Where a yin line has its gap, outside the mark: ink for the solid bar only.
        const qreal leftOfMark = (yin.at(0).right() + mark.left()) / 2;
        const qreal rightOfMark = (mark.right() + yin.at(1).left()) / 2;
        QVERIFY(mark.left() - yin.at(0).right() >= 2);
        QCOMPARE(dark(leftOfMark, middle), solid);
        QCOMPARE(dark(rightOfMark, middle), solid);
        if (solid) {
            // The ring: its inside clear, its rim above the bar in ink.
            QVERIFY(!dark(mark.center().x(), middle));
            QVERIFY(mark.top() < yin.first().top());
            QVERIFY(dark(mark.center().x(), mark.top() + 1));
        } else {
            QVERIFY(dark(mark.center().x(), middle)); // where the strokes of the cross meet
        }
        // The ends of the figure are ink in both.
        QVERIFY(dark(yin.at(0).left() + 1, middle));
        QVERIFY(dark(yin.at(1).right() - 1, middle));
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
