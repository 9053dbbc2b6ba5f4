/*
 * Turns a clicked link into a signal or a log line and refuses the navigation itself; loads,
 * redirects and other navigation that is no click are left to the base class, so the page itself
 * can still load.
 */
#include "YVSysMonitorPage.h"

YVSysMonitorPage::YVSysMonitorPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{}

bool YVSysMonitorPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (type != NavigationTypeLinkClicked)
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        emit linkClicked(url);
    else
        qWarning("YVSysMonitorPage: a link with the scheme \"%s\" is not opened.", qPrintable(scheme));
    return false;
}

QWebEnginePage *YVSysMonitorPage::createWindow(WebWindowType)
{
    return nullptr;
}
