/*
 * Turns access-key captions into plain text and keeps a button's key working while its page is
 * hidden. The key becomes a window shortcut that clicks the button, and an event filter on the
 * button's parent enables it only while that parent is hidden, since two active owners of one key
 * would make it ambiguous.
 */
#include "AccessKeys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcut>
#include <QWidget>

namespace hexaloom::inline controls {

QString captionText(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            // A doubled ampersand yields one and skips its partner, while a lone one vanishes:
            // "&Save && E&xit" becomes "Save & Exit".
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        shown += caption.at(i);
    }
    return shown;
}

namespace {
// Enables a window-wide copy of an access key exactly while its button's page is hidden.
class AccessKeyKeeper : public QObject {
public:
    // Owned by the shortcut, so both go together. The button must already have its parent.
    AccessKeyKeeper(QAbstractButton *button, QShortcut *shortcut)
        : QObject(shortcut)
        , m_page(button->parentWidget())
        , m_shortcut(shortcut)
    {
        m_page->installEventFilter(this);
        update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            update();
        return QObject::eventFilter(watched, event);
    }

private:
    void update() { m_shortcut->setEnabled(m_page->isHidden()); }
    QWidget *m_page;
    QShortcut *m_shortcut;
};
} // namespace

void keepAccessKey(QAbstractButton *button, QWidget *window)
{
    auto *shortcut = new QShortcut(QKeySequence::mnemonic(button->text()), window);
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    new AccessKeyKeeper(button, shortcut);
}

} // namespace hexaloom::inline controls
