/*
 * Tests an address by scheme and host before handing it to the desktop.
 */
#include "YVQWebLink.h"

#include <QDesktopServices>

bool YVQWebLink::isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // The host is required too: "http:page" is refused.
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool YVQWebLink::openInBrowser(const QUrl &url)
{
    if (!isWebAddress(url)) {
        // User name and password stay out of the log.
        qWarning("YVQWebLink: %s is no web address; not opened.",
                 qUtf8Printable(url.toDisplayString(QUrl::RemoveUserInfo)));
        return false;
    }
    return QDesktopServices::openUrl(url);
}
