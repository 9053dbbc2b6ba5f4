/*
 * Shows one picture in a fixed frame, taken either from a local file or from a server path. A
 * server path is looked up in the download cache first; on a miss the window downloads it, and the
 * window's requestEnd signal brings the answer back to be recorded in the cache and shown. The
 * wanted path and the path on its way are kept separately, so a change of photo during a download
 * is noticed when the answer comes.
 */
#include "YVPsnPhotoLabel.h"

#include "YVQAppWinBase.h"
#include "YVQDownloadCache.h"
#include "YVQReply.h"

#include "YVQMessageBox.h"

#include <YVQDataEngine.h>

#include <QDir>
#include <QPixmap>

const char *const YVPsnPhotoLabel::DownloadRequest = "YVPsnInfoDetail_FileDownload";

namespace {
const QString kPhotoIndex = QStringLiteral("psn-photos");
} // namespace

YVPsnPhotoLabel::YVPsnPhotoLabel(YVQAppWinBase *window, QWidget *parent, const QSize &size)
    : YVQLabel(parent)
    , m_window(window)
{
    setObjectName(QStringLiteral("photo"));
    setFixedSize(size);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    if (window)
        connect(window, &YVQAppWinBase::requestEnd, this, &YVPsnPhotoLabel::reply);
    showFile(QString());
}

QString YVPsnPhotoLabel::placeholderFile()
{
    return QDir(YVQDataEngine::downloadFolder()).filePath(QStringLiteral("noPicture.png"));
}

QString YVPsnPhotoLabel::photoFile() const
{
    return m_photoFile;
}

void YVPsnPhotoLabel::setWarnsOnFailure(bool warns)
{
    m_warns = warns;
}

void YVPsnPhotoLabel::showFile(const QString &localFile)
{
    m_photoFile = localFile;
    const QPixmap picture(localFile.isEmpty() ? placeholderFile() : localFile);
    if (picture.isNull()) {
        // An installation without its placeholder still says what is missing.
        setPixmap(QPixmap());
        setText(tr("No picture"));
    } else {
        // Shown at its own size, centred: a larger picture is cut at the edges.
        setPixmap(picture);
    }
    if (!localFile.isEmpty())
        emit photoShown(localFile);
}

void YVPsnPhotoLabel::showStored(const QString &serverPath)
{
    m_storedPath = serverPath;
    showFile(QString());
    fetchStored();
}

void YVPsnPhotoLabel::fetchStored()
{
    // A path without a file name fetches nothing; the placeholder that showStored() has just set
    // stays.
    if (YVQDownloadCache::baseName(m_storedPath).isEmpty())
        return;
    const QString local = YVQDownloadCache(YVQDataEngine::downloadFolder(), kPhotoIndex).localFile(m_storedPath);
    if (!local.isEmpty()) {
        showFile(local);
        return;
    }
    // One fetch at a time; the photo asked for meanwhile follows when the one on its way is in.
    if (!m_fetching.isEmpty() || !m_window)
        return;
    const QString request = QLatin1String(DownloadRequest);
    // m_fetching is set only when download() returns true; set regardless, a request that never
    // started would block later fetches.
    if (m_window->download(request, QStringLiteral("psn"), request, YVQDownloadCache::urlSuffix(m_storedPath)))
        m_fetching = m_storedPath;
}

void YVPsnPhotoLabel::reply(const QString &requestId, YVQReply *reply)
{
    if (requestId != QLatin1String(DownloadRequest) || !reply || m_fetching.isEmpty())
        return;
    // Cleared before anything else, because fetchStored() below starts no download while
    // m_fetching is set.
    const QString path = m_fetching;
    m_fetching.clear();
    if (reply->rtnStatus() != YVQReplySuccess) {
        if (path == m_storedPath) {
            showFile(QString());
            if (m_warns) {
                const QString text = tr("Failed to get the employee's photo.");
                YVQMessageBox::show(this, tr("Warning"), text, text, QMessageBox::Warning, QMessageBox::Ok,
                                    QMessageBox::Ok);
            }
        }
        return;
    }
    // Recorded even when the label has moved on: if B was asked for while A was loading, A's file
    // is kept under A and fetchStored() then goes for B.
    YVQDownloadCache(YVQDataEngine::downloadFolder(), kPhotoIndex).remember(path, reply->bodyData().toString());
    if (path != m_storedPath) {
        fetchStored();
        return;
    }
    showFile(reply->bodyData().toString());
}
