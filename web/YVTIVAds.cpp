#include "YVTIVAds.h"

#include "YVQWebLink.h"
#include "YVQWebLinkPage.h"
#include "YVQWorkbench.h"

#include "YVQDataEngine.h"
#include "YVQInstallRoot.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

int &firstRetryMs()
{
    static int ms = 2000;
    return ms;
}

int &longestRetryMs()
{
    static int ms = 300000;
    return ms;
}

} // namespace

YVTIVAds::YVTIVAds(QWidget *parent)
    : YVQWidget(parent)
{
    m_webView = new QWebEngineView(this);
    m_webView->setContextMenuPolicy(Qt::NoContextMenu);
    m_webView->setContentsMargins(0, 0, 0, 0);
    // The page never follows a link itself: a click (also one that asks for a new window) goes to
    // the desktop browser, for web addresses only.
    YVQWebLinkPage *page = new YVQWebLinkPage(m_webView);
    connect(page, &YVQWebLinkPage::linkClicked, this, &YVTIVAds::linkClickedEvent);
    m_webView->setPage(page);
    QWebEngineSettings *settings = m_webView->page()->settings();
    // An advertisement needs no script, plug-ins or access from local to remote pages.
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_webView);
    m_webView->setFixedHeight(50);
    // Only the loads the panel asked for count: a link the page was refused to follow also ends
    // a load, and is no failure of the page.
    connect(m_webView->page(), &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo &info) {
                if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus ||
                    !info.url().matches(m_requested, QUrl::StripTrailingSlash | QUrl::NormalizePathSegments))
                    return;
                judgeLoadSuccess(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
            });

    m_network = new QNetworkAccessManager(this);
    connect(m_network, &QNetworkAccessManager::finished, this, &YVTIVAds::loadFinished);
    m_retryTimer = new QTimer(this);
    m_retryTimer->setSingleShot(true);
    connect(m_retryTimer, &QTimer::timeout, this, &YVTIVAds::loadPage);

    if (const YVQWorkbench *wb = YVQWorkbench::instance())
        m_serverAddress = wb->getRequestUrl(QStringLiteral("sys"), QStringLiteral("TopAdsUrl"));
    m_localPage = YVQInstallRoot::filePath(QStringLiteral("data/ads/ads1.html"));
    loadPage();
}

YVTIVAds::~YVTIVAds() = default;

void YVTIVAds::setRetryDelays(int firstMs, int longestMs)
{
    firstRetryMs() = qMax(0, firstMs);
    longestRetryMs() = qMax(firstRetryMs(), longestMs);
}

QWebEngineView *YVTIVAds::webView() const
{
    return m_webView;
}

QString YVTIVAds::localPage() const
{
    return m_localPage;
}

QString YVTIVAds::serverAddress() const
{
    return m_serverAddress;
}

void YVTIVAds::loadPage()
{
    if (m_serverAddress.isEmpty()) {
        showPage(QUrl::fromLocalFile(m_localPage));
        return;
    }
    // The probe only asks whether the server's page is there; a redirect counts as not there.
    QNetworkRequest request{QUrl(m_serverAddress)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setSslConfiguration(YVQDataEngine::getYVQDataEngine()->sslConfiguration());
    m_network->get(request);
}

void YVTIVAds::loadFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status == 200)
        showPage(QUrl(m_serverAddress));
    else
        showPage(QUrl::fromLocalFile(m_localPage));
}

void YVTIVAds::showPage(const QUrl &url)
{
    m_requested = url;
    m_webView->load(url);
}

void YVTIVAds::judgeLoadSuccess(bool ok)
{
    emit pageLoaded(m_requested, ok);
    if (ok) {
        m_retryDelay = 0;
        return;
    }
    // Neither page may be there for a while (no network, a broken installation): wait longer
    // after each failure instead of probing again at once.
    m_retryDelay = m_retryDelay == 0 ? firstRetryMs() : qMin(m_retryDelay * 2, longestRetryMs());
    qWarning("YVTIVAds: the page %s did not load; trying again in %d ms.",
             qUtf8Printable(m_requested.toString()), m_retryDelay);
    m_retryTimer->start(m_retryDelay);
}

void YVTIVAds::linkClickedEvent(const QUrl &url)
{
    YVQWebLink::openInBrowser(url);
}

// The framework's way in (YVQWebModule), which does not link this library.
extern "C" YVQWEB_EXPORT QWidget *yvqWebCreateAds(QWidget *parent)
{
    return new YVTIVAds(parent);
}
