#include "YVQWebLinkPage.h"

namespace {

// The page of a new window that a link asks for: it only catches the address, hands it to the
// page the link was in, and goes.
class LinkCatcher : public QWebEnginePage
{
public:
    explicit LinkCatcher(YVQWebLinkPage *origin)
        : QWebEnginePage(origin->profile(), origin)
        , m_origin(origin)
    {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        emit m_origin->linkClicked(url);
        deleteLater();
        return false;
    }

private:
    YVQWebLinkPage *m_origin;
};

} // namespace

YVQWebLinkPage::YVQWebLinkPage(QObject *parent)
    : QWebEnginePage(parent)
{}

YVQWebLinkPage::YVQWebLinkPage(QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent)
{}

bool YVQWebLinkPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (type != NavigationTypeLinkClicked)
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    emit linkClicked(url);
    return false;
}

QWebEnginePage *YVQWebLinkPage::createWindow(WebWindowType)
{
    return new LinkCatcher(this);
}
