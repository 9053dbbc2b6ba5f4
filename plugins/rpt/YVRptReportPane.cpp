#include "YVRptReportPane.h"

#include "YVRptPage.h"
#include "YVRptReports.h"

#include "YVQAppMainWin.h"
#include "YVQDataEngine.h"
#include "YVQDialogSeam.h"
#include "YVQMessageBox.h"
#include "YVQSession.h"
#include "YVQWebLink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QSaveFile>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWebEngineCertificateError>
#include <QWebEngineCookieStore>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

YVRptReportPane::YVRptReportPane(YVQAppMainWin *window, QWidget *parent)
    : YVQWidget(parent)
    , m_window(window)
{
    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_stack = new QStackedWidget(this);
    layout->addWidget(m_stack);
    m_note = new QLabel(m_stack);
    m_note->setObjectName(QStringLiteral("reportNote"));
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_note->setWordWrap(true);
    m_note->setMargin(12);
    m_stack->addWidget(m_note);

    // A profile of its own that keeps nothing on disk: the session goes only where this view goes.
    m_profile = new QWebEngineProfile(this);
    m_page = new YVRptPage(m_profile);
    m_view = new QWebEngineView(m_stack);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_view->setContentsMargins(0, 0, 0, 0);
    m_view->setPage(m_page);
    m_stack->addWidget(m_view);
    // Report pages may run their own script (paging, menus); nothing else a page could ask for,
    // and they keep nothing in the browser's storage.
    m_page->allowOwnScriptOnly();
    m_page->settings()->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    m_page->settings()->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    showNote(tr("Choose a report in the tree."));

    connect(m_page, &YVQWebLinkPage::linkClicked, this, &YVRptReportPane::linkClicked);
    connect(m_page, &QWebEnginePage::loadingChanged, this, &YVRptReportPane::loadingChanged);
    connect(m_page, &QWebEnginePage::certificateError, this, [this](const QWebEngineCertificateError &error) {
        // Refused, as every request of the client is on a certificate it cannot trust.
        QWebEngineCertificateError refused = error;
        refused.rejectCertificate();
        qWarning("YVRptReportPane: the certificate of %s was refused: %s", qUtf8Printable(error.url().host()),
                 qUtf8Printable(error.description()));
        showNote(tr("The report server's certificate is not trusted, so the report is not shown."));
    });
    connect(m_profile, &QWebEngineProfile::downloadRequested, this, &YVRptReportPane::downloadRequested);
    if (YVQSession *session = YVQSession::instance())
        connect(session, &YVQSession::loggedIn, this, &YVRptReportPane::sessionRenewed);
}

YVRptReportPane::~YVRptReportPane()
{
    if (m_download)
        m_download->cancel();
    // A page must go before the profile it uses.
    m_view->setPage(nullptr);
    delete m_page;
}

QWebEngineView *YVRptReportPane::view() const
{
    return m_view;
}

QUrl YVRptReportPane::reportAddress() const
{
    return m_address;
}

QString YVRptReportPane::note() const
{
    return m_stack->currentWidget() == m_note ? m_note->text() : QString();
}

void YVRptReportPane::changeByRptID(QString rptId)
{
    m_reportNo = rptId;
    m_shipNo = m_window ? m_window->getShipNo() : QString();
    showReport();
}

void YVRptReportPane::changeByShip(QString shipNo)
{
    m_shipNo = shipNo;
    if (!m_reportNo.isEmpty())
        showReport();
}

void YVRptReportPane::fetchFile(const QUrl &url, const QString &contentType)
{
    if (!contentType.contains(QLatin1String("application"), Qt::CaseInsensitive))
        return;
    // Only a file of the report's server is taken (downloadRequested() judges it).
    copySessionCookies(url);
    m_page->download(url);
}

void YVRptReportPane::showReport()
{
    const YVRptReports::Report *report = YVRptReports::find(m_reportNo);
    if (!report)
        return;
    YVQSession *session = YVQSession::instance();
    m_companyNo = YVQSession::sessionValue(QStringLiteral("COMPANY_NO"));
    if (report->needs == YVRptReports::NeedsShip && m_shipNo.isEmpty()) {
        YVQMessageBox::show(this, tr("Warning"), tr("Please select a ship"), tr("Please select a ship"),
                            QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    const QUrl base(session ? session->getRequestUrl(QStringLiteral("rpt"), QLatin1String(report->service))
                            : QString());
    if (!base.isValid() || !YVQWebLink::isWebAddress(base)) {
        qWarning("YVRptReportPane: report %d has no web address under rpt/%s.", report->number,
                 report->service);
        showNote(tr("This report is not available in this installation."));
        return;
    }
    m_address = YVRptReports::address(base, *report, m_shipNo, m_companyNo);
    loadPage(m_address);
}

// By value: the address may be m_refused itself, which this clears.
void YVRptReportPane::loadPage(QUrl url)
{
    m_refused.clear();
    m_page->setReportOrigin(url);
    copySessionCookies(url);
    // The report server answers in the client's language, as it does the data engine's requests.
    if (YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
        engine && !engine->acceptLanguage().isEmpty())
        m_profile->setHttpAcceptLanguage(QString::fromLatin1(engine->acceptLanguage()));
    m_stack->setCurrentWidget(m_view);
    m_view->load(url);
}

void YVRptReportPane::showNote(const QString &text)
{
    m_note->setText(text);
    m_stack->setCurrentWidget(m_note);
}

void YVRptReportPane::copySessionCookies(const QUrl &url)
{
    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    QNetworkCookieJar *jar = engine ? engine->getNetWorkCookieJar() : nullptr;
    if (!jar)
        return;
    // Only the cookies the data engine itself would send to the report's address.
    QWebEngineCookieStore *store = m_profile->cookieStore();
    for (const QNetworkCookie &cookie : jar->cookiesForUrl(url))
        store->setCookie(cookie, url);
}

void YVRptReportPane::loadingChanged(const QWebEngineLoadingInfo &info)
{
    if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus)
        return;
    // The server no longer knows the session: the user logs in again, then the page comes back.
    if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain && info.errorCode() == 401 &&
        m_page->isReportOrigin(info.url())) {
        m_refused = info.url();
        if (YVQSession *session = YVQSession::instance())
            session->sessionExpired();
    }
}

void YVRptReportPane::sessionRenewed()
{
    if (!m_refused.isEmpty())
        loadPage(m_refused);
    else if (!m_address.isEmpty())
        copySessionCookies(m_address);
}

void YVRptReportPane::linkClicked(const QUrl &url)
{
    // A report's link that asks for a window of its own stays in this one.
    if (m_page->isReportOrigin(url))
        loadPage(url);
    else
        YVQWebLink::openInBrowser(url);
}

void YVRptReportPane::downloadRequested(QWebEngineDownloadRequest *download)
{
    // Only what the report page offers from the report server is saved; nothing is fetched again.
    if (download->page() != m_page || !m_page->isReportOrigin(download->url())) {
        qWarning("YVRptReportPane: a download from %s was refused.",
                 qUtf8Printable(download->url().toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));
        download->cancel();
        return;
    }
    if (m_download) {
        qWarning("YVRptReportPane: an export is still being downloaded; another one was refused.");
        download->cancel();
        // The user asked for it: he is told why nothing comes, and what to do.
        const QString text = tr("A report file is still being downloaded. It is offered for saving when it "
                                "has come; ask for the other one then.");
        YVQMessageBox::show(this, tr("Information"), text, text, QMessageBox::Information, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    QDir().mkpath(YVQDataEngine::downloadFolder());
    auto folder =
        std::make_unique<QTemporaryDir>(YVQDataEngine::downloadFolder() + QStringLiteral("/report-XXXXXX"));
    if (!folder->isValid()) {
        download->cancel();
        YVQMessageBox::show(this, tr("Warning"), tr("The report file could not be downloaded."),
                            folder->errorString(), QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    QString name = YVRptReports::saveName(download->suggestedFileName());
    if (name.isEmpty())
        name = QStringLiteral("report");
    download->setDownloadDirectory(folder->path());
    download->setDownloadFileName(name);
    m_download = download;
    m_downloadDir = std::move(folder);
    // The save dialog opens once the web engine has let go of its signal.
    connect(
        download, &QWebEngineDownloadRequest::isFinishedChanged, this,
        [this, download] { downloadFinished(download); }, Qt::QueuedConnection);
    download->accept();
}

void YVRptReportPane::downloadFinished(QWebEngineDownloadRequest *download)
{
    if (!download || !download->isFinished() || download != m_download)
        return;
    const std::unique_ptr<QTemporaryDir> folder = std::move(m_downloadDir);
    m_download = nullptr;
    download->deleteLater();
    const QString name = download->downloadFileName();
    if (download->state() != QWebEngineDownloadRequest::DownloadCompleted) {
        YVQMessageBox::show(this, tr("Warning"), tr("The report file could not be downloaded."),
                            download->interruptReasonString(), QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    // The filter of the file's kind comes first; the filter changes nothing in the file.
    QStringList filters =
        tr("Excel(*.xls);;PDF(*.pdf);;Word(*.doc);;PowerPoint(*.ppt)").split(QStringLiteral(";;"));
    const QString pattern = QStringLiteral("*.") + QFileInfo(name).suffix().toLower();
    for (int i = 0; i < filters.size(); ++i) {
        if (filters.at(i).contains(pattern))
            filters.move(i, 0);
    }
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(documents).exists())
        documents = QDir::homePath();
    const QString start = QDir(documents).filePath(name);
    const QString target =
        YVQDialogSeam::getSaveFileName(this, tr("Save As"), start, filters.join(QStringLiteral(";;")));
    if (target.isEmpty())
        return;
    QString error;
    if (!copyFile(QDir(folder->path()).filePath(name), target, &error))
        YVQMessageBox::show(this, tr("Warning"), tr("The report file could not be saved as %1.").arg(target),
                            error, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}

bool YVRptReportPane::copyFile(const QString &from, const QString &to, QString *error)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    // Written beside the chosen file and put in its place at the end: a file the user chose to
    // replace is replaced whole, or stays as it was.
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            *error = in.errorString();
            return false;
        }
        if (out.write(chunk) != chunk.size()) {
            *error = out.errorString();
            return false;
        }
    }
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}
