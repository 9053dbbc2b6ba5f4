#ifndef YVSYSNAVIGATIONMONITORWIN_H
#define YVSYSNAVIGATIONMONITORWIN_H

#include "YVQAppMainWin.h"
#include "sys_names.h"

#include <QUrl>

class QVBoxLayout;
class QWebEngineProfile;
class QWebEngineView;
class YVQWebLinkPage;

// Shows the navigation monitor page that the server delivers under "sys" / "NavigationMonitor"
// in the request mapping, loaded once when the window is built and with the login session's
// cookies. Clicked http and https links open in the desktop's browser; other links go nowhere.
class YVSysNavigationMonitorWin : public YVQAppMainWin
{
    Q_OBJECT
    YV_NAMES(YVSysNavigationMonitorWin)
public:
    explicit YVSysNavigationMonitorWin(QWidget *parent = nullptr);
    ~YVSysNavigationMonitorWin() override;

    QWebEngineView *webView() const;
    // The page's URL from the request mapping; empty when the mapping has none.
    QUrl monitorUrl() const;

private:
    void initUI();
    void copySessionCookies(const QUrl &url);

    QWebEngineView *m_webView = nullptr;
    YVQWidget *m_pane = nullptr;
    QVBoxLayout *m_paneLayout = nullptr;
    // The view's own off-the-record profile, so the session's cookies never reach the disk.
    QWebEngineProfile *m_profile = nullptr;
    YVQWebLinkPage *m_page = nullptr;
    QUrl m_url;
};

#endif
