/*
 * Turns page names into web addresses and opens them, runs the update reminder, and shuts the
 * suite down. An address stored in the settings under the page's key wins over the built-in one,
 * and links and forum banners share that lookup. Settings, browser, clock and dialogs are reached
 * through Services, the loaded windows and the ending flag through Forms, so the functions hold no
 * changing state of their own.
 */
#include "modHelp.h"

#include "Forms.h"
#include "frmAbout.h"
#include "Services.h"

#include <exception>
#include <QDialog>
#include <QUrl>

namespace hexaloom::inline shell::modHelp {

namespace {
// Paths beginning with a slash are appended directly to these, so they carry no slash at the end.
const QString kSuiteSite = QStringLiteral("https://www.hexaloom.example");
const QString kMakerSite = QStringLiteral("https://www.tallowin.example");
const QString kForumSite = QStringLiteral("https://www.tallowinforum.example");
const QString kHelpSite = QStringLiteral("https://help.tallowin.example");

QString cannotOpenText(const QString &address)
{
    return QStringLiteral("The web page could not be opened: no web browser could be started for it.\r\r") + address +
           QStringLiteral("\r\rTo visit the page, copy this address into your web browser.");
}
} // namespace

// These names are keys in the stored settings: if one changes here, an address stored under the
// old name is no longer found.
QString pageKey(Page page)
{
    switch (page) {
    case Page::OnlineHelpPage: return QStringLiteral("OnlineHelpPage");
    case Page::HomePage: return QStringLiteral("HomePage");
    case Page::DownloadPage: return QStringLiteral("DownloadPage");
    case Page::CoBrandPage: return QStringLiteral("CoBrandPage");
    case Page::FullBrandPage: return QStringLiteral("FullBrandPage");
    case Page::SoftwareCataloguePage: return QStringLiteral("SoftwareCataloguePage");
    case Page::ReferAFriendPage: return QStringLiteral("ReferAFriendPage");
    case Page::SuiteSitePage: return QStringLiteral("SuiteSitePage");
    }
    return {};
}

QString defaultAddress(Page page)
{
    switch (page) {
    case Page::OnlineHelpPage: return kSuiteSite + QStringLiteral("/tw-free-hexaloom-help.html");
    case Page::HomePage: return kForumSite;
    case Page::DownloadPage: return kSuiteSite + QStringLiteral("/download-tw-free-hexaloom.html");
    case Page::CoBrandPage: return kHelpSite + QStringLiteral("/co-brand.html");
    case Page::FullBrandPage: return kHelpSite + QStringLiteral("/fully-branded.html");
    case Page::SoftwareCataloguePage: return kMakerSite + QStringLiteral("/software.html");
    case Page::ReferAFriendPage: return kMakerSite + QStringLiteral("/refer-a-friend.html");
    case Page::SuiteSitePage: return kSuiteSite;
    }
    return {};
}

// A stored value of nothing but blanks is trimmed to empty and so counts as not set.
QString address(const Services &services, Page page)
{
    const QString stored = services.settings.value(kSettingsApp, kPagesSection, pageKey(page)).trimmed();
    return stored.isEmpty() ? defaultAddress(page) : stored;
}

// The mark is three characters long: after "https" it is found at 5, and the result starts at 8.
// Text without the mark comes back unchanged.
QString withoutScheme(const QString &address)
{
    const qsizetype mark = address.indexOf(QStringLiteral("://"));
    return mark < 0 ? address : address.mid(mark + 3);
}

void OpenWebPage(const Services &services, const QString &address)
{
    if (services.browser.open(address))
        return;
    // Not a word would show otherwise: the page stays in reach by hand.
    services.dialogs.message(cannotOpenText(address), MsgIcon::Information, MsgButtons::Ok, kAppTitle);
}

void OpenWebPage(const Services &services, Page page)
{
    OpenWebPage(services, address(services, page));
}

void RemindUpdate(const Services &services)
{
    static const QString section = QStringLiteral("Settings");
    static const QString key = QStringLiteral("Duration");
    const QString stored = services.settings.value(kSettingsApp, section, key).trimmed();
    const QDate today = services.clock.today();
    const QString todayText = today.toString(Qt::ISODate);
    if (stored.isEmpty()) {
        // With nothing stored yet, the call just starts the count from today and asks nothing.
        services.settings.setValue(kSettingsApp, section, key, todayText);
        return;
    }
    const QDate last = QDate::fromString(stored, Qt::ISODate);
    if (!last.isValid())
        return;
    // Negative when the stored day is past: 14 days ago gives -14 and stays quiet, 15 days ago
    // gives -15 and asks. A stored day more than 14 days ahead, as after the clock was set back,
    // asks too.
    const qint64 days = today.daysTo(last);
    if (days >= -14 && days <= 14)
        return;
    const MsgAnswer answer = services.dialogs.message(
        QStringLiteral("There maybe an update to this software available\rDo you want to check for an update?"),
        MsgIcon::Information, MsgButtons::YesNo, kAppTitle);
    // Stored for either answer, so a No also buys quiet until more than 14 days have passed.
    services.settings.setValue(kSettingsApp, section, key, todayText);
    if (answer == MsgAnswer::Yes)
        OpenWebPage(services, Page::DownloadPage);
}

// The flag must be set first, because the Form_Unload of frmNagScreen2 calls this function
// whenever the suite is not marked as ending. The loop walks a list of its own, which stays the
// same while windows are being unloaded. The process ends last, with exit code 0, after an unload
// has been tried for each window.
void EndProgram(Forms &forms)
{
    forms.setEnding();
    const QList<Form *> windows = forms.loaded();
    for (Form *form : windows) {
        try {
            forms.unload(form, CloseCause::EndProgram);
        } catch (const std::exception &) {
            // one window failing to unload must not keep the others open
        } catch (...) {
        }
    }
    forms.services().environment.endProcess(0);
}

void ShowAbout(Forms &forms)
{
    // A fresh About window each time; it goes when it closes.
    frmAbout about(forms);
    // The window is a local object destroyed on return, so this call has to last until the user
    // has closed it.
    forms.services().dialogs.execModal(about);
}

QString fullBrandCaption()
{
    return QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                          "Get this software fully branded for your website. Click here for more details.");
}

QString coBrandCaption()
{
    return QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your site. "
                          "Put your site's name &&  link here. See \"Help\" for details.    "
                          "Click Here for more info on co-branding.");
}

// Put together on each call, so the banner names the same site that the HomePage link opens.
QString forumBannerCaption(const Services &services)
{
    return QStringLiteral("The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. Visit ") +
           withoutScheme(address(services, Page::HomePage)) + QStringLiteral(" Now");
}

QString discussionBoardBannerCaption(const Services &services)
{
    return QStringLiteral(
               "The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. Visit ") +
           withoutScheme(address(services, Page::HomePage)) + QStringLiteral(" Now");
}

} // namespace hexaloom::inline shell::modHelp
