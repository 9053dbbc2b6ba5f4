#include "YVSysNavigationMonitorWin.h"

#include "YVQDataEngine.h"
#include "YVQSession.h"
#include "YVQWebLinkPage.h"

#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QVBoxLayout>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>
#include <QWebEngineView>

YVSysNavigationMonitorWin::YVSysNavigationMonitorWin(QWidget *parent)
    : YVQAppMainWin(parent, Qt::WindowFlags())
{
    initUI();
    connect(m_page, &YVQWebLinkPage::linkClicked, this, &YVSysNavigationMonitorWin::linkClickedEvent);

    if (YVQSession *session = YVQSession::instance())
        m_url = QUrl(session->getRequestUrl(QStringLiteral("sys"), QStringLiteral("NavigationMonitor")));
    if (m_url.isEmpty() || !m_url.isValid()) {
        qWarning("YVSysNavigationMonitorWin: no navigation monitor page in the request mapping.");
        m_url = QUrl();
        m_webView->setHtml(
            QStringLiteral("<html><body style='font-family: sans-serif; margin: 2em'><p>%1</p>"
                           "</body></html>")
                .arg(tr("No navigation monitor page is configured for this installation.").toHtmlEscaped()));
        return;
    }
    copySessionCookies(m_url);
    // The page speaks the client's language, as the data engine's answers do.
    if (YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
        engine && !engine->acceptLanguage().isEmpty())
        m_profile->setHttpAcceptLanguage(QString::fromLatin1(engine->acceptLanguage()));
    m_webView->load(m_url);
}

YVSysNavigationMonitorWin::~YVSysNavigationMonitorWin()
{
    // A page must go before the profile it uses.
    m_webView->setPage(nullptr);
    delete m_page;
    m_page = nullptr;
}

void YVSysNavigationMonitorWin::initUI()
{
    m_pane = new YVQWidget(this);
    m_paneLayout = new QVBoxLayout(m_pane);
    m_paneLayout->setContentsMargins(0, 0, 0, 0);
    m_paneLayout->setSpacing(0);

    m_profile = new QWebEngineProfile(this);
    m_page = new YVQWebLinkPage(m_profile, nullptr);
    m_webView = new QWebEngineView(m_pane);
    m_webView->setContextMenuPolicy(Qt::NoContextMenu);
    m_webView->setPage(m_page);

    // The monitor page runs script of its own; nothing else that a page might ask for is allowed.
    m_page->allowOwnScriptOnly();

    m_paneLayout->addWidget(m_webView);
    addAppWidget(tr("Navigation Monitor"), YVQAppMainWinRightTop, m_pane);
}

void YVSysNavigationMonitorWin::copySessionCookies(const QUrl &url)
{
    // The session cookie goes only to a page of the server it was issued by (same scheme, host and
    // port as the log-in): a cookie's domain ignores the port, and a page of another origin with
    // the session could act as the user.
    YVQSession *session = YVQSession::instance();
    const QUrl server =
        session ? QUrl(session->getRequestUrl(QStringLiteral("auth"), QStringLiteral("YVTIVlogin_Login")))
                : QUrl();
    if (!server.isValid() || server.isEmpty() ||
        server.scheme().compare(url.scheme(), Qt::CaseInsensitive) != 0 ||
        server.host().compare(url.host(), Qt::CaseInsensitive) != 0 ||
        server.port(server.scheme() == QLatin1String("https") ? 443 : 80) !=
            url.port(url.scheme() == QLatin1String("https") ? 443 : 80)) {
        qWarning("YVSysNavigationMonitorWin: the monitor page is not on the application server; it gets no "
                 "session.");
        return;
    }
    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    QNetworkCookieJar *jar = engine ? engine->getNetWorkCookieJar() : nullptr;
    if (!jar)
        return;
    QWebEngineCookieStore *store = m_profile->cookieStore();
    for (const QNetworkCookie &cookie : jar->cookiesForUrl(url))
        store->setCookie(cookie, url);
}

QWebEngineView *YVSysNavigationMonitorWin::webView() const
{
    return m_webView;
}

QUrl YVSysNavigationMonitorWin::monitorUrl() const
{
    return m_url;
}
