#ifndef YVQWEBLINKPAGE_H
#define YVQWEBLINKPAGE_H

#include "yvqweb_global.h"

#include <QWebEnginePage>

// A page for web views that show one page and never follow a link themselves: a link the user
// clicks, also one that asks for a new window, is handed on through linkClicked and the view stays
// where it is. Owners usually pass the address to YVQWebLink::openInBrowser, which lets only web
// addresses leave for the desktop's browser.
//
// What the page's own script asks for is held to it: a navigation of the main frame to another
// origin without a click (script, refresh, form) is refused, a new window the user did not ask
// for opens nothing, alert and confirm boxes go through the message box seam, prompts are refused.
// The engine reports a script's move after the page has loaded (location.href = ...) as if it were
// a click, so on a page that runs script a "click" to another origin is handed on only after the
// user has agreed to open that address.
class YVQWEB_EXPORT YVQWebLinkPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit YVQWebLinkPage(QObject *parent = nullptr);
    YVQWebLinkPage(QWebEngineProfile *profile, QObject *parent = nullptr);

signals:
    void linkClicked(const QUrl &url);

public:
    // Hands on a link from this page: at once for the page's own origin, where no script runs, or
    // for what is no web address; else once the user has agreed (asked later, outside the engine's
    // call).
    void handOn(const QUrl &url);
    // For a page that runs script of its own: script on, and nothing else a page might ask for
    // (new windows, the clipboard, plug-ins, local files, remote addresses from local content).
    void allowOwnScriptOnly();

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &msg) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &msg, const QString &defaultValue,
                          QString *result) override;

private:
    void init();

    // Whether the last new-window request came from the user's own action.
    bool m_newWindowByUser = false;
};

#endif
