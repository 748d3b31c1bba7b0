#pragma once

#include <QString>

class QWidget;

namespace hexaloom::inline services {
struct Services;
} // namespace hexaloom::inline services

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::inline shell {

// Page addresses, update reminder, web links and the end of the suite, shared by every window.
namespace modHelp {

// The settings that hold the page addresses; each has a built-in default and can be
// overridden in the settings store (application "TWFreeHexaloom", section "Pages").
enum class Page {
    OnlineHelpPage,
    HomePage,
    DownloadPage,
    CoBrandPage,
    FullBrandPage,
    SoftwareCataloguePage,
    ReferAFriendPage,
    SuiteSitePage,
};

inline const QString kSettingsApp = QStringLiteral("TWFreeHexaloom");
inline const QString kPagesSection = QStringLiteral("Pages");

QString pageKey(Page page);
QString defaultAddress(Page page);
// The address in force: the stored one when set, else the default.
QString address(const Services &services, Page page);
// An address without its scheme ("https://www.x.example" -> "www.x.example").
QString withoutScheme(const QString &address);

// Opens an address in the user's browser; the caller goes on at once. When the
// desktop cannot open it, a message box says so and shows the address to copy.
void OpenWebPage(const Services &services, const QString &address);
void OpenWebPage(const Services &services, Page page);

// The fortnightly question whether to look for an update.
void RemindUpdate(const Services &services);

// Unloads every loaded window, ignoring a failure in one, then ends the process.
// Nothing of the caller may run after it: return straight away.
void EndProgram(Forms &forms);

// Shows the About window modal; returns when it has closed.
void ShowAbout(Forms &forms);

// Captions shared by the link labels of every window.
QString fullBrandCaption();
QString coBrandCaption();
QString forumBannerCaption(const Services &services);
QString discussionBoardBannerCaption(const Services &services);

} // namespace modHelp
} // namespace hexaloom::inline shell
