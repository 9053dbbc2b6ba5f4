#include "YVPsnInfoDetail.h"
#include "YVQFamilyRegistry.h"

#include "YVPsnEmployeeFamilies.h"

#include "YVQAppWinBase.h"
#include "YVQDownloadCache.h"
#include "YVQReply.h"

#include "YVQLabel.h"
#include "YVQMessageBox.h"

#include <YVQDataEngine.h>
#include <YVQDtoObject.h>

#include <QDir>
#include <QGridLayout>
#include <QPixmap>

namespace {
const QString kPhotoRequest = QStringLiteral("YVPsnInfoDetail_FileDownload");
const QString kPhotoIndex = QStringLiteral("psn-photos");
} // namespace

YVPsnInfoDetail::YVPsnInfoDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(owner, parent, YVPsnEmployeeFamilies::card())
{
    setObjectName(QStringLiteral("psnInfoDetail"));
    m_photo = new YVQLabel(this);
    m_photo->setObjectName(QStringLiteral("photo"));
    m_photo->setFixedSize(150, 150);
    m_photo->setAlignment(Qt::AlignCenter);
    m_photo->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    // The photo stands left of the first six rows of the basic box.
    QWidget *first = field(QStringLiteral("empCd"));
    auto *box = first ? qobject_cast<QGridLayout *>(first->parentWidget()->layout()) : nullptr;
    if (box)
        box->addWidget(m_photo, 0, 0, 6, 2);
    else
        grid()->addWidget(m_photo, 0, 0);
    showPhoto(QString());
}

QString YVPsnInfoDetail::placeholderFile()
{
    return QDir(YVQDataEngine::downloadFolder()).filePath(QStringLiteral("noPicture.png"));
}

QString YVPsnInfoDetail::photoFile() const
{
    return m_photoFile;
}

void YVPsnInfoDetail::showPhoto(const QString &localFile)
{
    m_photoFile = localFile;
    const QPixmap picture(localFile.isEmpty() ? placeholderFile() : localFile);
    if (picture.isNull()) {
        m_photo->setPixmap(QPixmap());
        m_photo->setText(tr("No picture"));
    } else {
        // Shown at its own size, centred: a larger picture is cut at the edges.
        m_photo->setPixmap(picture);
    }
    if (!localFile.isEmpty())
        emit photoShown(localFile);
}

void YVPsnInfoDetail::changeByKey(QString key)
{
    if (key.isEmpty()) {
        m_shownPath.clear();
        showPhoto(QString());
    }
    YVQRecordDetailPane::changeByKey(key);
}

void YVPsnInfoDetail::showFailure()
{
    m_shownPath.clear();
    showPhoto(QString());
    YVQRecordDetailPane::showFailure();
}

void YVPsnInfoDetail::fillFields(const YVQDtoObject &record)
{
    YVQRecordDetailPane::fillFields(record);
    m_shownPath = record.property("photoPath").toString();
    showPhoto(QString());
    fetchShownPhoto();
}

void YVPsnInfoDetail::fetchShownPhoto()
{
    if (YVQDownloadCache::baseName(m_shownPath).isEmpty())
        return;
    const QString local =
        YVQDownloadCache(YVQDataEngine::downloadFolder(), kPhotoIndex).localFile(m_shownPath);
    if (!local.isEmpty()) {
        showPhoto(local);
        return;
    }
    // One fetch at a time; the shown employee's photo follows when the one on its way is in.
    if (!m_fetching.isEmpty() || !owningWindow())
        return;
    if (owningWindow()->download(kPhotoRequest, QStringLiteral("psn"), kPhotoRequest,
                                 YVQDownloadCache::urlSuffix(m_shownPath)))
        m_fetching = m_shownPath;
}

void YVPsnInfoDetail::reply(QString requestId, YVQReply *reply)
{
    if (requestId != kPhotoRequest) {
        YVQRecordDetailPane::reply(requestId, reply);
        return;
    }
    if (!reply || m_fetching.isEmpty())
        return;
    const QString path = m_fetching;
    m_fetching.clear();
    if (reply->rtnStatus() != YVQReplySuccess) {
        if (path == m_shownPath) {
            showPhoto(QString());
            const QString text = tr("Failed to get the employee's photo.");
            YVQMessageBox::show(this, tr("Warning"), text, text, QMessageBox::Warning, QMessageBox::Ok,
                                QMessageBox::Ok);
        }
        return;
    }
    YVQDownloadCache(YVQDataEngine::downloadFolder(), kPhotoIndex)
        .remember(path, reply->bodyData().toString());
    if (path != m_shownPath) {
        fetchShownPhoto();
        return;
    }
    showPhoto(reply->bodyData().toString());
}

namespace {

const YVQFamilyJoin<YVPsnInfoDetail> joinEmployeeCard(&YVPsnEmployeeFamilies::card);

} // namespace
