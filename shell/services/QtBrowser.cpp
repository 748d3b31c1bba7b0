#include "QtBrowser.h"

#include <QDesktopServices>
#include <QThread>
#include <QUrl>

namespace hexaloom::inline services {

namespace {
// While a page opens, what the toolkit prints about it is withheld: its
// warnings name the whole address ("Launch failed (xdg-open <address>)"), and
// the address of a referral carries names and e-mail addresses.
QtMessageHandler g_passOn = nullptr;
Qt::HANDLE g_opening = nullptr;

void withholdAddress(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (QThread::currentThreadId() != g_opening)
        return g_passOn(type, context, message);
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    g_passOn(type, context,
             QStringLiteral("A web page could not be opened in the browser (its address is not shown)."));
}
} // namespace

bool QtBrowser::open(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    g_opening = QThread::currentThreadId();
    g_passOn = qInstallMessageHandler(withholdAddress);
    const bool opened = QDesktopServices::openUrl(url);
    qInstallMessageHandler(g_passOn);
    g_opening = nullptr;
    return opened;
}

} // namespace hexaloom::inline services
