// A window's geometry and its splitters' panes kept in the settings: what can be
// used comes back, what cannot is left aside for the size a window opens at the
// first time, and nothing opens larger than the screen.
#include "FakeServices.h"

#include "WindowGeometry.h"

#include <QDataStream>
#include <QHBoxLayout>
#include <QScreen>
#include <QSplitter>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

const QString kApp = QStringLiteral("App");
const QString kSection = QStringLiteral("Window");
// Differs from the 620 x 410 and 320 x 210 that the tests keep, so a size compared afterwards
// tells whether it came from the settings or from the first-time default.
const QSize kFirstSize(500, 400);

// A resizable window of two panes side by side.
struct PanedWindow {
    // The panes have no parent when they are made; addWidget() hands them to the splitter, which
    // is a child of the window, so destroying the window frees all three.
    PanedWindow()
    {
        splitter = new QSplitter(Qt::Horizontal, &window);
        // The object name becomes part of the settings key: the tests read and write this
        // splitter's sizes under "splPanes State".
        splitter->setObjectName(QStringLiteral("splPanes"));
        splitter->addWidget(new QTextEdit);
        splitter->addWidget(new QTextEdit);
        (new QHBoxLayout(&window))->addWidget(splitter);
    }
    QWidget window;
    QSplitter *splitter = nullptr;
};

// Builds the full path the store uses: "Geometry" becomes "App/Window/Geometry".
QString key(const QString &name)
{
    return kApp + QLatin1Char('/') + kSection + QLatin1Char('/') + name;
}

QString base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// A geometry as Qt keeps it (its third version), with any rectangle in it, kept
// on a screen as wide as this one or screenWidth.
QByteArray keptGeometry(const QRect &rect, int screenWidth = 0)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    // Zero stands for this screen's width, which needs a running QGuiApplication; the tests call
    // this only from their own functions, never from a static initializer.
    if (screenWidth == 0)
        screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    // The order and integer widths of these fields are the format itself, so a changed type shifts
    // everything after it. The same rectangle goes in three times, so whichever one is read gives
    // the same size.
    stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << rect << rect << qint32(0) << quint8(0) << quint8(0)
           << qint32(screenWidth) << rect;
    return bytes;
}

// A splitter's state as Qt keeps it, with any pane sizes in it.
QByteArray keptPanes(const QList<int> &sizes)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The list is streamed as its count followed by its values, so {100, 100, 100} really claims
    // three panes. The casts fix each field's width in the stream.
    stream << qint32(0xff) << qint32(1) << sizes << qint32(5) << true << qint32(Qt::Horizontal) << true;
    return bytes;
}

} // namespace

// Each test fills a settings store of its own, so no test depends on what another one kept or on
// their order.
class TestWindowGeometry : public QObject {
    Q_OBJECT

private slots:
    void keepsTheSizeTheStateAndThePanes_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("left at a size") << false;
        QTest::newRow("left maximized") << true;
    }

    void keepsTheSizeTheStateAndThePanes()
    {
        QFETCH(bool, maximized);
        FakeSettingsStore settings;
        QList<int> panes;
        {
            // The first window is gone before the second is made, so only the settings can carry
            // the size and panes across.
            PanedWindow left;
            const WindowGeometry geometry(settings, kApp, kSection, {left.splitter});
            geometry.restore(left.window, kFirstSize);
            QCOMPARE(left.window.size(), kFirstSize);
            left.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&left.window));
            left.window.resize(620, 410);
            // A window system may apply a resize later, so the size is awaited before anything is
            // measured from it.
            QTRY_COMPARE(left.window.size(), QSize(620, 410));
            // Carries out any pending layout now, so that the pane sizes summed next belong to the
            // 620 wide window.
            left.window.layout()->activate();
            const int room = left.splitter->sizes().at(0) + left.splitter->sizes().at(1);
            // The second pane takes the remainder, so the division loses no pixel: a room of 601
            // gives 150 and 451.
            left.splitter->setSizes({room / 4, room - room / 4});
            // Read back rather than assumed, because the splitter may adjust the sizes asked for,
            // for instance to a pane's minimum width.
            panes = left.splitter->sizes();
            if (maximized) {
                // Maximized only after the resize, so 620 x 410 is the normal size that has to
                // survive underneath.
                left.window.showMaximized();
                QTRY_VERIFY(left.window.isMaximized());
            }
            geometry.keep(left.window);
        }
        QVERIFY(!settings.values.value(key(QStringLiteral("Geometry"))).isEmpty());
        QVERIFY(!settings.values.value(key(QStringLiteral("splPanes State"))).isEmpty());

        PanedWindow again;
        WindowGeometry(settings, kApp, kSection, {again.splitter}).restore(again.window, kFirstSize);
        // Where it opens is the window's own business.
        QVERIFY(!again.window.testAttribute(Qt::WA_Moved));
        again.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again.window));
        QTRY_COMPARE(again.window.isMaximized(), maximized);
        // In the maximized row this brings out the normal size kept beneath the maximized state.
        // The panes are compared only after it, at the width they were kept at.
        again.window.showNormal();
        QTRY_COMPARE(again.window.size(), QSize(620, 410));
        again.window.layout()->activate();
        QCOMPARE(again.splitter->sizes(), panes);
    }

    // Qt's restoreGeometry() refuses a geometry kept on a screen much wider or
    // narrower; the size kept is still the window's, within this screen.
    void keepsTheSizeFromAScreenOfAnotherWidth()
    {
        FakeSettingsStore settings;
        const int width = QGuiApplication::primaryScreen()->geometry().width();
        settings.values.insert(key(QStringLiteral("Geometry")),
                               base64(keptGeometry(QRect(10, 30, 320, 210), width * 2)));
        QWidget window;
        WindowGeometry(settings, kApp, kSection).restore(window, kFirstSize);
        QCOMPARE(window.size(), QSize(320, 210));
    }

    void keptGeometriesThatCannotBeUsedAreLeftAside_data()
    {
        QTest::addColumn<QString>("geometry");
        QTest::newRow("not base64") << QStringLiteral("a geometry!");
        QTest::newRow("not a geometry") << base64("the window was wide");
        // Sixteen bytes hold the 8 bytes of header numbers and the left and top of the first
        // rectangle, so the data ends in the middle of that rectangle.
        QTest::newRow("cut short") << base64(keptGeometry(QRect(10, 30, 620, 410)).left(16));
        QTest::newRow("no size") << base64(keptGeometry(QRect(10, 30, 0, 0)));
        // From corner to corner the width is 10 - 700 + 1 = -689, while the height, 440 - 30 + 1 =
        // 411, is usable.
        QTest::newRow("a negative width") << base64(keptGeometry(QRect(QPoint(700, 30), QPoint(10, 440))));
        QTest::newRow("no height") << base64(keptGeometry(QRect(10, 30, 620, 0)));
    }

    void keptGeometriesThatCannotBeUsedAreLeftAside()
    {
        QFETCH(QString, geometry);
        FakeSettingsStore settings;
        settings.values.insert(key(QStringLiteral("Geometry")), geometry);
        // Earlier keys are read only while no geometry is kept.
        settings.values.insert(key(QStringLiteral("Size")), QStringLiteral("620x410"));
        QWidget window;
        WindowGeometry(settings, kApp, kSection, {}, EarlierSizeKeys{QStringLiteral("Size"), {}, {}})
            .restore(window, kFirstSize);
        // A result of 620 x 410 would mean that an unusable geometry had let the earlier key be
        // read.
        QCOMPARE(window.size(), kFirstSize);
        QVERIFY(!window.isMaximized());
    }

    void panesThatCannotBeUsedAreLeftAside_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("not base64") << QStringLiteral("splits!");
        QTest::newRow("not a state") << base64("half and half");
        QTest::newRow("three panes for two") << base64(keptPanes({100, 100, 100}));
        QTest::newRow("a negative pane") << base64(keptPanes({-5, 300}));
        QTest::newRow("no panes at all") << base64(keptPanes({0, 0}));
        QTest::newRow("larger than any screen") << base64(keptPanes({200000, 300}));
    }

    void panesThatCannotBeUsedAreLeftAside()
    {
        QFETCH(QString, state);
        FakeSettingsStore settings;
        // The default pane sizes depend on style and layout, so they are measured on a window that
        // finds no state kept, before the unusable one is inserted.
        QList<int> firstTime;
        {
            PanedWindow fresh;
            WindowGeometry(settings, kApp, kSection, {fresh.splitter}).restore(fresh.window, kFirstSize);
            fresh.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fresh.window));
            firstTime = fresh.splitter->sizes();
        }
        settings.values.insert(key(QStringLiteral("splPanes State")), state);
        PanedWindow window;
        WindowGeometry(settings, kApp, kSection, {window.splitter}).restore(window.window, kFirstSize);
        window.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.window));
        QCOMPARE(window.splitter->sizes(), firstTime);
        // A splitter's state carries its orientation as well as its sizes.
        QCOMPARE(window.splitter->orientation(), Qt::Horizontal);
    }

    void neverLargerThanTheScreen_data()
    {
        QTest::addColumn<bool>("earlier");
        QTest::newRow("kept whole") << false;
        QTest::newRow("kept by an earlier version") << true;
    }

    void neverLargerThanTheScreen()
    {
        QFETCH(bool, earlier);
        FakeSettingsStore settings;
        if (earlier)
            settings.values.insert(key(QStringLiteral("Size")), QStringLiteral("30000x20000"));
        else
            settings.values.insert(key(QStringLiteral("Geometry")), base64(keptGeometry(QRect(0, 0, 30000, 20000))));
        QWidget window;
        WindowGeometry(settings, kApp, kSection, {}, EarlierSizeKeys{QStringLiteral("Size"), {}, {}})
            .restore(window, kFirstSize);
        const QSize screen = window.screen()->availableGeometry().size();
        // Both dimensions are cut to the available area, already before the window is shown.
        QCOMPARE(window.size(), screen);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The frame's margins are known only once the window is shown. A client area as large as
        // the available screen leaves no room for a title bar, hence this second fitting before
        // the whole frame is checked.
        WindowGeometry::fitScreen(window);
        QVERIFY2(window.screen()->availableGeometry().contains(window.frameGeometry()), "the window leaves the screen");
    }
};

// Creates the QApplication before any test or data function runs; the widgets and the primary
// screen's width both need it.
QTEST_MAIN(TestWindowGeometry)
#include "tst_windowgeometry.moc"
