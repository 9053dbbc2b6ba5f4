/*
 * Gets a local copy of the drawing on show, from the download cache when it is there, otherwise
 * through the owner window. show() sets the wanted path and fetchShown() looks it up or starts a
 * download, whose end comes back to reply(). The wanted path and the path being fetched are kept
 * apart, because the user may move to another record while a download runs.
 */
#include "YVQDrawingFetch.h"

#include "YVQAppWinBase.h"
#include "YVQDownloadCache.h"
#include "YVQRecordFamily.h"
#include "YVQReply.h"

#include "YVQMessageBox.h"

#include <YVQDataEngine.h>

#include <QCoreApplication>
#include <QWidget>

YVQDrawingFetch::YVQDrawingFetch(QWidget *pane, YVQAppWinBase *owner, const YVQRequestSpec &download,
                                 const QString &failure)
    : QObject(pane)
    , m_pane(pane)
    , m_owner(owner)
    , m_download(download)
    , m_failure(failure)
{
    if (owner)
        connect(owner, &YVQAppWinBase::requestEnd, this, &YVQDrawingFetch::reply);
}

void YVQDrawingFetch::show(const QString &serverPath)
{
    // Cleared first, so localFile() never gives the previous record's drawing while the new one is
    // awaited.
    m_localFile.clear();
    m_shownPath = serverPath;
    fetchShown();
}

void YVQDrawingFetch::fetchShown()
{
    // A path without a file name counts as no drawing: nothing is fetched and ready() is not
    // emitted.
    if (YVQDownloadCache::baseName(m_shownPath).isEmpty())
        return;
    const QString local = YVQDownloadCache(YVQDataEngine::downloadFolder(), QStringLiteral("drawings")).localFile(m_shownPath);
    if (!local.isEmpty()) {
        m_localFile = local;
        emit ready(local);
        return;
    }
    // While a download runs, a new path only waits in m_shownPath; reply() picks it up.
    if (!m_fetching.isEmpty() || !m_owner)
        return;
    const QString service = m_download.service.isEmpty() ? m_download.id : m_download.service;
    // Set only when the download was started, so a refused start does not block later ones.
    if (m_owner->download(m_download.id, m_download.module, service, m_shownPath))
        m_fetching = m_shownPath;
}

void YVQDrawingFetch::reply(QString requestId, YVQReply *reply)
{
    // requestEnd also reports the owner's other requests, hence the test on the id.
    if (requestId != m_download.id || !reply || m_fetching.isEmpty())
        return;
    const QString path = m_fetching;
    // Released before anything else, as fetchShown() below starts no download while this is set.
    m_fetching.clear();
    if (reply->rtnStatus() != YVQReplySuccess) {
        const QByteArray context = m_pane ? QByteArray(m_pane->metaObject()->className()) : QByteArray();
        const QString text = QCoreApplication::translate(context.constData(), m_failure.toUtf8().constData());
        YVQMessageBox::show(m_pane, QCoreApplication::translate("YVQRecordDetailPane", "Warning"), text, text,
                            QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    YVQDownloadCache(YVQDataEngine::downloadFolder(), QStringLiteral("drawings")).remember(path, reply->bodyData().toString());
    // If A arrives while B is on show, A is remembered for later, ready() is not emitted for it,
    // and B is looked up next.
    if (path != m_shownPath) {
        fetchShown();
        return;
    }
    m_localFile = reply->bodyData().toString();
    emit ready(m_localFile);
}
