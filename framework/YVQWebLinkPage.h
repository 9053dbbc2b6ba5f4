#ifndef YVQWEBLINKPAGE_H
#define YVQWEBLINKPAGE_H

#include "yvqtcore_global.h"

#include <QWebEnginePage>

// A page for web views that show one page and never follow a link themselves: a clicked link,
// also one that asks for a new window, is handed on through linkClicked and the view stays where
// it is. Owners usually pass the address to YVQWebLink::openInBrowser, which lets only web
// addresses leave for the desktop's browser.
class YVQTCORE_EXPORT YVQWebLinkPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit YVQWebLinkPage(QObject *parent = nullptr);
    YVQWebLinkPage(QWebEngineProfile *profile, QObject *parent = nullptr);

signals:
    void linkClicked(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
};

#endif
