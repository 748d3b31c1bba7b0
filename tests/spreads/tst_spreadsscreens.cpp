// The Tarot Spreads window on the small screens the suite is made for: it fills
// the main window's work area, the spread's cards stay at least 120 pixels high
// with the large card beside them (the spread scrolls before they shrink
// further), and The Deck's grid and card fit. The screen comes from
// HEXALOOM_TEST_SCREEN ("1024x768"), given to the offscreen platform before
// the application starts.
#include "CardSpot.h"
#include "frmTarotSpreads.h"
#include "SpreadData.h"
#include "SpreadsProgram.h"
#include "SuiteFixture.h"
#include "Twips.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace hexaloom;
using namespace hexaloom::spreads;
using namespace hexaloom::test;

namespace {

QSize screenSize()
{
    const QList<QByteArray> parts = qgetenv("HEXALOOM_TEST_SCREEN").split('x');
    if (parts.size() != 2)
        return QSize(1024, 768);
    return QSize(parts.at(0).toInt(), parts.at(1).toInt());
}

// Whether the control lies wholly within the part of the work area in view.
bool inView(const QWidget *control, QMdiArea *area)
{
    const QRect where(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
    return area->viewport()->rect().contains(where);
}

} // namespace

class TestSpreadsScreens : public QObject {
    Q_OBJECT

private slots:
    void theScreenIsTheOneAskedFor() { QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), screenSize()); }

    // The fifth button under the first, on a second row of the bar, the bar
    // as wide as for the four and centred, every button whole on the screen.
    void theChooserFitsTheFifth()
    {
        SuiteFixture suite(screenSize().width());
        QWidget *bar = suite.main->findChild<QWidget *>(QStringLiteral("picButtonContainer"));
        QVERIFY(bar);
        QCOMPARE(bar->width(), px(10935));
        const int left = bar->mapTo(suite.main, QPoint(0, 0)).x();
        QVERIFY(qAbs(left - (suite.main->width() - bar->width() - left)) <= 2);
        QWidget *fifth = nullptr;
        for (int index = 0; index < 5; ++index) {
            auto *button = suite.main->findChild<QWidget *>(QStringLiteral("cmdSelectOption_%1").arg(index));
            QVERIFY(button);
            const QRect where(button->mapTo(suite.main, QPoint(0, 0)), button->size());
            QVERIFY2(suite.main->rect().contains(where), qPrintable(button->objectName()));
            QVERIFY(bar->rect().contains(button->geometry()));
            if (index == spreadsProgram().index)
                fifth = button;
            else
                QCOMPARE(button->y(), px(188));
        }
        QVERIFY(fifth);
        QCOMPARE(fifth->y(), px(188 + 660));
        QCOMPARE(fifth->x(), suite.main->findChild<QWidget *>(QStringLiteral("cmdSelectOption_2"))->x());
    }

    void theSpreadFits_data()
    {
        QTest::addColumn<QString>("spread");
        for (const char *id : {"one", "three", "horseshoe", "celtic"})
            QTest::newRow(id) << QString::fromLatin1(id);
    }

    void theSpreadFits()
    {
        QFETCH(QString, spread);
        SuiteFixture suite(screenSize().width());
        auto *w = qobject_cast<frmTarotSpreads *>(suite.open(spreadsProgram().index));
        QVERIFY(w);
        QMdiArea *area = suite.main->mdiArea();
        QCoreApplication::processEvents();
        // The whole window in the work area, nothing to scroll there.
        QVERIFY(inView(w, area));
        QVERIFY(!area->verticalScrollBar()->isVisible() && !area->horizontalScrollBar()->isVisible());

        w->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Ann"));
        w->findChild<QLineEdit *>(QStringLiteral("txtQuestion"))->setText(QStringLiteral("What now?"));
        w->findChild<QRadioButton *>(QStringLiteral("optSpread_") + spread)->setChecked(true);
        QList<LaidCard> cards;
        for (int k = 0; k < spreadById(spread)->positions.size(); ++k)
            cards << LaidCard{k, k % 2 == 1};
        w->laySpread(cards, false);
        QCoreApplication::processEvents();

        QVERIFY2(w->cardHeight() >= 120, qPrintable(QString::number(w->cardHeight())));
        for (CardSpot *spot : w->spreadSpots())
            QVERIFY(qMax(spot->width(), spot->height()) >= 120);
        // The large card and its texts beside the spread, in view.
        for (const char *name : {"lblLargeCard", "lblPositionName", "lblCardName", "cmdNewReading"}) {
            auto *control = w->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(control && inView(control, area), name);
        }
        const auto *large = w->findChild<QLabel *>(QStringLiteral("lblLargeCard"));
        auto *board = w->findChild<QScrollArea *>(QStringLiteral("scrSpread"));
        QVERIFY(large->mapTo(w, QPoint(0, 0)).x() >= board->mapTo(w, QPoint(board->width(), 0)).x());
        // Never across; down only where the cards are at their smallest.
        QVERIFY(!board->horizontalScrollBar()->isVisible());
        if (board->verticalScrollBar()->isVisible())
            QCOMPARE(w->cardHeight(), 120);
        else
            QVERIFY(board->viewport()->rect().contains(board->widget()->geometry()));
    }

    void theDeckFits()
    {
        SuiteFixture suite(screenSize().width());
        auto *w = qobject_cast<frmTarotSpreads *>(suite.open(spreadsProgram().index));
        QVERIFY(w);
        w->mnuDeck_Click();
        QCoreApplication::processEvents();
        QMdiArea *area = suite.main->mdiArea();
        for (const char *name : {"txtDeckSearch", "cmdDeckBack", "lblDeckPicture", "lblDeckName", "scrDeck"}) {
            auto *control = w->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(control && inView(control, area), name);
        }
        auto *grid = w->findChild<QScrollArea *>(QStringLiteral("scrDeck"));
        QVERIFY(grid->widget()->width() <= grid->viewport()->width());
        // At least four cards to a row.
        const QList<CardSpot *> spots = w->deckSpots();
        QCOMPARE(spots.at(3)->y(), spots.at(0)->y());
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    const QSize size = screenSize();
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1, "height": %2,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestSpreadsScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_spreadsscreens.moc"
