#ifndef YVRPTPAGE_H
#define YVRPTPAGE_H

#include "YVQWebLinkPage.h"

#include <QUrl>

// The page of the report view. It goes anywhere within the report server's origin (the report's
// own links, paging, exports) and nowhere else: a click on a link elsewhere is handed on like any
// link page's, every other move away is refused.
class YVRptPage : public YVQWebLinkPage
{
    Q_OBJECT
public:
    YVRptPage(QWebEngineProfile *profile, QObject *parent = nullptr);

    // The origin (scheme, host, port) of the report shown last.
    void setReportOrigin(const QUrl &url);
    bool isReportOrigin(const QUrl &url) const;

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    QUrl m_origin;
};

#endif
