#include "StyleIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

namespace hexaloom::inline controls {

namespace {

// Stands for one of the style's own icons until something needs its pictures,
// its sizes or whether it has any; then asks the style for it and answers as
// that icon does, at every pixel ratio.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle *style, QStyle::StandardPixmap which, const QWidget *widget)
        : m_style(const_cast<QStyle *>(style))
        , m_which(which)
        , m_widget(const_cast<QWidget *>(widget))
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The rectangle comes fitted to the icon's size already, so the icon
        // paints into all of it, as it would have itself.
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The size is in device pixels already; the icon picks its picture by it.
        Q_UNUSED(scale);
        return icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // On a screen of more than one device pixel to a pixel the size asked
        // for is in device pixels, which the icon would scale once more.
        if (qApp->devicePixelRatio() > 1.0)
            return icon().pixmap(size, 1.0, mode, state).size();
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("hexaloom-deferred-style-icon"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    QIcon &icon()
    {
        if (!m_made) {
            m_made = true;
            const QStyle *style = m_style ? m_style.data() : QApplication::style();
            m_icon = style->standardIcon(m_which, nullptr, m_widget);
        }
        return m_icon;
    }

    // Watched only, so that a style or a window gone meanwhile is not asked.
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QPointer<QWidget> m_widget;
    QIcon m_icon;
    bool m_made = false;
};

} // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // The overflow arrows, as the bars ask for them when they are made: with no
    // option, so that nothing of the moment of asking is lost by waiting.
    const bool overflowArrow = icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton;
    if (overflowArrow && !option)
        return QIcon(new DeferredIconEngine(baseStyle(), icon, widget));
    return QProxyStyle::standardIcon(icon, option, widget);
}

void deferStyleIcons()
{
    QStyle *current = QApplication::style();
    if (qobject_cast<DeferredIconStyle *>(current))
        return;
    // A style of the same name as the one in use, which the application then
    // gives up for this one.
    QStyle *base = QStyleFactory::create(current->name());
    if (!base)
        return;
    QApplication::setStyle(new DeferredIconStyle(base));
}

} // namespace hexaloom::inline controls
