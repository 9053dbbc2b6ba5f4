#include "YVPsnCrtInfoPreview.h"

#include "YVPsnPhotoLabel.h"

#include "YVQDownloadCache.h"
#include "YVQReply.h"

#include "YVQGraphPreview.h"
#include "YVQMessageBox.h"

#include <QPixmap>

const char *const YVPsnCrtInfoPreview::DownloadRequest = "YVCmnFile_FileDownloadBase";

YVPsnCrtInfoPreview::YVPsnCrtInfoPreview(YVQAppWinBase *owner, const QString &imagePath)
    : YVQFilePreview(owner)
{
    setObjectName(QStringLiteral("psnCrtInfoPreview"));
    setName(tr("Blueprint Preview"));
    resize(630, 450);
    connect(this, &YVQFilePreview::failed, this, &YVPsnCrtInfoPreview::showFailure);
    // The stored path goes into the address encoded, so no part of it can change the address.
    const bool named = !YVQDownloadCache::baseName(imagePath).isEmpty();
    if (!named || !fetch(QLatin1String(DownloadRequest), YVQDownloadCache::urlSuffix(imagePath)))
        showFailure();
}

void YVPsnCrtInfoPreview::showFailure()
{
    // The placeholder is shown as a picture, so the viewer never removes it from the folder.
    QPixmap placeholder(YVPsnPhotoLabel::placeholderFile());
    if (!placeholder.isNull())
        graph()->setGraph(placeholder);
    const QString text = tr("Failed to get the cert blueprint information.");
    YVQMessageBox::show(this, tr("Warning"), text, text, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}
