#ifndef YVTIVADS_H
#define YVTIVADS_H

#include "YVQWidget.h"
#include "yvqweb_global.h"

#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class QVBoxLayout;
class QWebEngineView;

// The strip across the top of the main window's work area that shows the advertisement page:
// the server's page (mapping "sys"/"TopAdsUrl") when it answers, else the page delivered with the
// installation (data/ads/ads1.html). Links open in the desktop browser, only for http and https.
// A page that fails to load is tried again after a pause that grows with each failure.
class YVQWEB_EXPORT YVTIVAds : public YVQWidget
{
    Q_OBJECT
public:
    explicit YVTIVAds(QWidget *parent = nullptr);
    ~YVTIVAds() override;

    void loadPage();

    QWebEngineView *webView() const;
    QString localPage() const;
    QString serverAddress() const;

    // The first and the longest pause before a failed page is tried again (for tests).
    static void setRetryDelays(int firstMs, int longestMs);

signals:
    // A page load ended (url is the page the view was asked for).
    void pageLoaded(const QUrl &url, bool ok);

public slots:
    void linkClickedEvent(const QUrl &url);
    void loadFinished(QNetworkReply *reply);
    void judgeLoadSuccess(bool ok);

private:
    void showPage(const QUrl &url);

    QString m_localPage;
    QString m_serverAddress;
    QWebEngineView *m_webView = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    QTimer *m_retryTimer = nullptr;
    int m_retryDelay = 0;
    QUrl m_requested;
};

#endif
