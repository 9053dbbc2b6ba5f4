#ifndef YVRPTREPORTPANE_H
#define YVRPTREPORTPANE_H

#include "YVQWidget.h"

#include <QPointer>
#include <QUrl>

#include <memory>

class QLabel;
class QStackedWidget;
class QTemporaryDir;
class QWebEngineDownloadRequest;
class QWebEngineLoadingInfo;
class QWebEngineProfile;
class QWebEngineView;
class YVQAppMainWin;
class YVRptPage;

// The report pane of "Report system": the report server's page of the picked report, for the
// window's ship or the session's company, in a web view that carries the user's session. A file
// the page offers for download (its export links) is saved where the user chooses.
//
// The view's profile is its own and keeps nothing on disk; the data engine's session cookies are
// copied into it before each load and again after a log-in. A page the server refuses for an
// ended session asks the user to log in again, and is loaded again once that is done.
class YVRptReportPane : public YVQWidget
{
    Q_OBJECT
public:
    YVRptReportPane(YVQAppMainWin *window, QWidget *parent);
    ~YVRptReportPane() override;

    QWebEngineView *view() const;
    // The address of the report asked for last; empty before the first.
    QUrl reportAddress() const;
    // The note shown instead of a page (empty while a page is shown).
    QString note() const;

public slots:
    // Shows the report of that tree node; a node that is no report changes nothing.
    void changeByRptID(QString rptId);
    // The window's ship changed: the report shown follows it.
    void changeByShip(QString shipNo);
    // A resource of the page that is a file (its content type names an application) is fetched
    // again as a download with the session and offered for saving, as an export link's is.
    void fetchFile(const QUrl &url, const QString &contentType);

private slots:
    void loadingChanged(const QWebEngineLoadingInfo &info);
    void linkClicked(const QUrl &url);
    void sessionRenewed();
    void downloadRequested(QWebEngineDownloadRequest *download);
    void downloadFinished(QWebEngineDownloadRequest *download);

private:
    void showReport();
    void loadPage(QUrl url);
    void showNote(const QString &text);
    void copySessionCookies(const QUrl &url);
    // Copies the downloaded file over the chosen one in one step; false with the reason.
    static bool copyFile(const QString &from, const QString &to, QString *error);

    QPointer<YVQAppMainWin> m_window;
    QString m_reportNo;
    QString m_shipNo;
    QString m_companyNo;
    QUrl m_address;
    // The page the server refused for an ended session, loaded again after the log-in.
    QUrl m_refused;
    QStackedWidget *m_stack = nullptr;
    QLabel *m_note = nullptr;
    QWebEngineProfile *m_profile = nullptr;
    YVRptPage *m_page = nullptr;
    QWebEngineView *m_view = nullptr;
    QPointer<QWebEngineDownloadRequest> m_download;
    std::unique_ptr<QTemporaryDir> m_downloadDir;
};

#endif
