#include "TestHelpers.h"

#include "Controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace hexaloom::test {

bool press(QWidget *window, const QString &name, QString *why)
{
    if (!window) {
        *why = QStringLiteral("no window to press %1 in").arg(name);
        return false;
    }
    auto *button = window->findChild<QAbstractButton *>(name);
    if (!button) {
        *why = QStringLiteral("%1 has no button %2").arg(window->objectName(), name);
        return false;
    }
    if (!button->isVisibleTo(window)) {
        *why = QStringLiteral("%1 is hidden").arg(name);
        return false;
    }
    if (!button->isEnabled()) {
        *why = QStringLiteral("%1 is disabled").arg(name);
        return false;
    }
    button->click();
    return true;
}

bool choose(QWidget *window, const QString &name, QString *why)
{
    if (!window) {
        *why = QStringLiteral("no window to choose %1 in").arg(name);
        return false;
    }
    auto *action = window->findChild<QAction *>(name);
    if (!action) {
        *why = QStringLiteral("%1 has no menu entry %2").arg(window->objectName(), name);
        return false;
    }
    if (!action->isEnabled()) {
        *why = QStringLiteral("%1 is unavailable").arg(name);
        return false;
    }
    action->trigger();
    return true;
}

QString textOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    if (auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->text();
    if (auto *box = qobject_cast<const MultiLineTextBox *>(widget))
        return box->text();
    return QStringLiteral("<no text>");
}

} // namespace hexaloom::test
