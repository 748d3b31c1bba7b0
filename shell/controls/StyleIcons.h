#pragma once

#include <QProxyStyle>

namespace hexaloom::inline controls {

// The style the toolkit would have chosen (the desktop's, or the one asked for
// with -style), with one difference that cannot be seen: the arrow a menu bar
// or a tool bar shows when its entries do not fit is read when it is first
// drawn, not when the bar is made. Reading it at once makes the toolkit load
// every image format plug-in it has while the main window is being built,
// for an arrow the main window's two menus never need.
class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// Makes the application's style a DeferredIconStyle on the style it has; does
// nothing when it is one already.
void deferStyleIcons();

} // namespace hexaloom::inline controls
