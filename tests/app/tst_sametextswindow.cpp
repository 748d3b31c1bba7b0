// The start-up benchmark's same-texts baseline against the suite's main window
// as it starts: the same texts in the same fonts and colours at the same
// places, and the same menus, so that the baseline follows the chooser when
// the chooser changes.
#include "SameTextsWindow.h"
#include "SuiteFixture.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

// What a window paints of one text: the text, its face as drawn, size, weight,
// underline, colour and where it stands in the window.
QStringList paintedTexts(QWidget *window)
{
    QStringList texts;
    auto add = [&](QWidget *widget, QString shown, QPalette::ColorRole role) {
        const QFont font = widget->font();
        const QRect where(widget->mapTo(window, QPoint(0, 0)), widget->size());
        texts << QStringLiteral("%1 | %2 %3pt bold %4 underline %5 | %6 | %7,%8 %9x%10")
                     .arg(shown, QFontInfo(font).family())
                     .arg(font.pointSizeF())
                     .arg(font.bold())
                     .arg(font.underline())
                     .arg(widget->palette().color(role).name())
                     .arg(where.x())
                     .arg(where.y())
                     .arg(where.width())
                     .arg(where.height());
    };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty())
            add(label, label->text(), QPalette::WindowText);
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (button->isVisible())
            add(button, button->text().remove(QLatin1Char('&')), QPalette::ButtonText);
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

QStringList menus(QMainWindow *window)
{
    QStringList titles;
    for (QAction *action : window->menuBar()->actions()) {
        QStringList entries;
        if (action->menu()) {
            for (QAction *entry : action->menu()->actions())
                entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        }
        titles << QStringLiteral("%1 %2 [%3]").arg(action->text()).arg(action->isVisible()).arg(entries.join(", "));
    }
    return titles;
}

} // namespace

class TestSameTextsWindow : public QObject {
    Q_OBJECT

private slots:
    void paintsTheSuitesStartTexts()
    {
        const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
        SuiteFixture suite(screenWidth);
        QVERIFY(suite.main);

        QMainWindow baseline;
        bench::buildSameTextsWindow(baseline);
        baseline.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&baseline));

        const QStringList shown = paintedTexts(suite.main);
        QVERIFY(shown.size() > 10);
        QCOMPARE(paintedTexts(&baseline), shown);
        QCOMPARE(menus(&baseline), menus(suite.main));
        QCOMPARE(baseline.size(), suite.main->size());
    }
};

QTEST_MAIN(TestSameTextsWindow)
#include "tst_sametextswindow.moc"
