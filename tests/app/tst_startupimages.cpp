// The pictures the main window reads as the suite starts: the programs' icons,
// as drawn, without any of the toolkit's image format plug-ins, which load only
// once a picture that needs one shows; and the menu bar's overflow arrow, read
// only when it is first drawn, shows just as the style draws it.
#include "frmMDI.h"
#include "SuiteFixture.h"

#include "Icons.h"
#include "StyleIcons.h"
#include "Suite.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

// The image format plug-ins loaded into this process, from its memory map.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no memory map to read)")};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at >= 0 && !plugins.contains(QString::fromLocal8Bit(line.mid(at))))
            plugins.append(QString::fromLocal8Bit(line.mid(at)));
    }
    return plugins;
}

QImage argb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The menu bar narrowed until its entries do not fit, so that its arrow shows.
QToolButton *overflowArrow(QMenuBar *bar)
{
    bar->setFixedWidth(40);
    QCoreApplication::processEvents();
    auto *arrow = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    return arrow && arrow->isVisible() ? arrow : nullptr;
}

} // namespace

class TestStartupImages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        deferStyleIcons();
        QVERIFY(qobject_cast<DeferredIconStyle *>(QApplication::style()));
        QCOMPARE(loadedImagePlugins(), QStringList());
    }

    // First, while nothing else has read or written a picture in this process:
    // the whole suite registered, its main window built, shown and painted.
    void theMainWindowLoadsNoImagePlugin()
    {
        FakeSuite fakes;
        registerSuiteForms(*fakes.forms);
        auto *main = fakes.forms->load<frmMDI>(frmMDI::kName);
        QVERIFY(main);
        main->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->grab(); // painted whole, icons and all
        QCOMPARE(loadedImagePlugins(), QStringList());

        // Each program's icon shows as its file holds it.
        const QList<QLabel *> icons = {
            main->findChild<QLabel *>(QStringLiteral("Picture4")),
            main->findChild<QLabel *>(QStringLiteral("Picture2")),
            main->findChild<QLabel *>(QStringLiteral("Picture3")),
            main->findChild<QLabel *>(QStringLiteral("Picture5")),
            main->findChild<QLabel *>(QStringLiteral("picProgramIcon_4")),
        };
        const QList<ProgramDescriptor> programs = fakes.forms->programs().byPlace();
        QCOMPARE(programs.size(), icons.size());
        for (int i = 0; i < icons.size(); ++i) {
            QVERIFY(icons.at(i));
            QCOMPARE(argb(icons.at(i)->pixmap()), QImage(programs.at(i).icon).convertToFormat(QImage::Format_ARGB32));
        }
    }

    void aProgramIconOfAnotherKindIsStillRead()
    {
        QImage drawn(32, 32, QImage::Format_ARGB32);
        drawn.fill(QColor(0x20, 0x80, 0xC0));
        const QString file =
            QDir::temp().filePath(QStringLiteral("hexaloom-icon-%1.bmp").arg(QCoreApplication::applicationPid()));
        QVERIFY(drawn.save(file, "BMP"));
        const QImage shown = argb(programIcon(file, 32));
        QFile::remove(file);
        QCOMPARE(shown, drawn);
    }

    void theOverflowArrowLooksAsTheStyleDrawsIt()
    {
        auto *style = qobject_cast<DeferredIconStyle *>(QApplication::style());
        QVERIFY(style);
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(style->baseStyle()->name()));
        QVERIFY(plain);
        const QIcon deferred = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        const QIcon asDrawn = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QCOMPARE(deferred.availableSizes(), asDrawn.availableSizes());
        for (int size : {8, 12, 16, 24, 32, 128}) {
            QCOMPARE(deferred.actualSize(QSize(size, size)), asDrawn.actualSize(QSize(size, size)));
            QCOMPARE(argb(deferred.pixmap(size)), argb(asDrawn.pixmap(size)));
            QCOMPARE(argb(deferred.pixmap(size, QIcon::Disabled)), argb(asDrawn.pixmap(size, QIcon::Disabled)));
        }

        // The main window's bar, narrowed, against a bar like it whose arrow
        // holds the icon as the plain style gives it.
        SuiteFixture suite;
        QVERIFY(suite.main);
        QMenuBar plainBar;
        for (QAction *menu : suite.main->menuBar()->actions())
            plainBar.addAction(menu);
        plainBar.show();
        QToolButton *arrow = overflowArrow(suite.main->menuBar());
        QToolButton *plainArrow = overflowArrow(&plainBar);
        QVERIFY(arrow);
        QVERIFY(plainArrow);
        QVERIFY(!asDrawn.isNull());
        plainArrow->setIcon(asDrawn);
        QCOMPARE(arrow->size(), plainArrow->size());
        QCOMPARE(arrow->grab().toImage(), plainArrow->grab().toImage());
    }
};

QTEST_MAIN(TestStartupImages)
#include "tst_startupimages.moc"
