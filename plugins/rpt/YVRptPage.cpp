/*
 * Holds the report view to one origin, which the report pane sets before each load. Moves within
 * it pass, a link clicked in the main frame that leads elsewhere goes to the base page, and the
 * rest is refused and logged.
 */
#include "YVRptPage.h"

YVRptPage::YVRptPage(QWebEngineProfile *profile, QObject *parent)
    : YVQWebLinkPage(profile, parent)
{}

void YVRptPage::setReportOrigin(const QUrl &url)
{
    m_origin =
        url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

bool YVRptPage::isReportOrigin(const QUrl &url) const
{
    const auto port = [](const QUrl &u) {
        // A port left out counts as the default, so https without a port equals https with 443.
        // Any scheme other than https counts as 80.
        return u.port(u.scheme() == QLatin1String("https") ? 443 : 80);
    };
    // Until an origin has been set nothing matches.
    return m_origin.isValid() && !m_origin.isEmpty() &&
           url.scheme().compare(m_origin.scheme(), Qt::CaseInsensitive) == 0 &&
           url.host().compare(m_origin.host(), Qt::CaseInsensitive) == 0 && port(url) == port(m_origin);
}

bool YVRptPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // The window loads reports of this origin only; what stays on the report server goes.
    if (isReportOrigin(url))
        return true;
    // A click inside a subframe does not qualify and falls through to the refusal.
    if (type == NavigationTypeLinkClicked && isMainFrame)
        return YVQWebLinkPage::acceptNavigationRequest(url, type, isMainFrame);
    // Query and user info are left out of the log, since they can carry session values or
    // credentials.
    qWarning("YVRptPage: a move of the report page to %s was refused.",
             qUtf8Printable(url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));
    return false;
}
