#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QString>
#include <QWidget>

namespace hexaloom::test {

// Presses a button by its control name; false, with the reason, when it is
// missing, hidden or disabled.
bool press(QWidget *window, const QString &name, QString *why);
// Triggers a menu entry by its control name, with the same checks.
bool choose(QWidget *window, const QString &name, QString *why);
// What a control shows as its text: a label's or button's text, a frame's
// title, a text box's contents; "<no text>" for anything else.
QString textOf(const QWidget *widget);

} // namespace hexaloom::test

#define PRESS(window, name)                                                                                            \
    do {                                                                                                               \
        QString why_;                                                                                                  \
        QVERIFY2(hexaloom::test::press((window), (name), &why_), qPrintable(why_));                                    \
    } while (false)

#define CHOOSE(window, name)                                                                                           \
    do {                                                                                                               \
        QString why_;                                                                                                  \
        QVERIFY2(hexaloom::test::choose((window), (name), &why_), qPrintable(why_));                                   \
    } while (false)
