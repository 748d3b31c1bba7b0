// A label that shrinks to fit takes, as it shows, the largest size in quarter
// points from 6 up to its design size at which its whole text fits its box:
// the design size when that fits, and never a quarter point less than needed.
#include "Fonts.h"
#include "Label.h"

#include <QFontMetrics>
#include <QTest>

using namespace hexaloom;

namespace {

bool textFits(const QLabel &label, double points)
{
    QFont font = label.font();
    font.setPointSizeF(points);
    const QRect box = label.contentsRect();
    const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect need = QFontMetrics(font).boundingRect(QRect(0, 0, box.width(), 100000), flags, label.text());
    return need.height() <= box.height() && need.width() <= box.width();
}

} // namespace

class TestLabelFit : public QObject {
    Q_OBJECT
private slots:
    void takesTheLargestSizeThatFits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<double>("design");
        const QString banner = QStringLiteral("The Most Popular Online Mystic Forum. Best Resource For Everything "
                                              "Mystic. Visit www.tallowinforum.example Now");
        // The main window's banner: two lines a little too tall at 9.75 points.
        QTest::newRow("banner") << banner << QSize(632, 31) << true << 9.75;
        QTest::newRow("fits as designed") << QStringLiteral("Short") << QSize(200, 40) << true << 9.75;
        QTest::newRow("one line, well below") << QStringLiteral("Knight of Pentacles") << QSize(90, 20) << false << 9.0;
        QTest::newRow("wrapped, well below") << banner << QSize(300, 40) << true << 12.0;
        QTest::newRow("too long at any size") << banner << QSize(40, 10) << true << 9.0;
    }

    void takesTheLargestSizeThatFits()
    {
        QFETCH(QString, text);
        QFETCH(QSize, box);
        QFETCH(bool, wrap);
        QFETCH(double, design);
        QWidget window;
        Label *label = makeLinkLabel(&window, QStringLiteral("label"), text, verdana(design, true), wrap);
        label->setGeometry(QRect(QPoint(0, 0), box));
        label->setShrinkToFit(true);
        QCOMPARE(label->font().pointSizeF(), design); // nothing is measured before it shows
        window.show();

        const double shown = label->font().pointSizeF();
        QVERIFY2(shown >= 6 && shown <= design, qPrintable(QString::number(shown)));
        QCOMPARE(qRound(shown * 4), shown * 4);
        if (shown > 6)
            QVERIFY2(textFits(*label, shown), qPrintable(QString::number(shown)));
        // A quarter point more would not fit.
        if (shown < design)
            QVERIFY2(!textFits(*label, shown + 0.25), qPrintable(QString::number(shown)));
    }
};

QTEST_MAIN(TestLabelFit)
#include "tst_labelfit.moc"
