#include "YVPrtInfoDetail.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtDrawingCache.h"
#include "YVPrtPartFamily.h"

#include "YVQAppWinBase.h"
#include "YVQReply.h"

#include "YVQMessageBox.h"

#include <YVQDataEngine.h>
#include <YVQDtoObject.h>

namespace {
const QString kPrtDrawingRequest = QStringLiteral("YVPrtInfoDetail_DownBlueprint");
} // namespace

YVPrtInfoDetail::YVPrtInfoDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(owner, parent, YVPrtPartFamily::detail())
{
    setObjectName(QStringLiteral("prtInfoDetail"));
}

void YVPrtInfoDetail::fillFields(const YVQDtoObject &record)
{
    YVQRecordDetailPane::fillFields(record);
    m_drawingFile.clear();
    m_shownPath = record.property("blueprintPath").toString();
    fetchShownDrawing();
}

void YVPrtInfoDetail::fetchShownDrawing()
{
    if (YVPrtDrawingCache::baseName(m_shownPath).isEmpty())
        return;
    const QString local = YVPrtDrawingCache(YVQDataEngine::downloadFolder()).localFile(m_shownPath);
    if (!local.isEmpty()) {
        m_drawingFile = local;
        emit drawingReady(local);
        return;
    }
    // One fetch at a time; the shown part's drawing follows when the one on its way is in.
    if (!m_fetching.isEmpty() || !owningWindow())
        return;
    if (owningWindow()->download(kPrtDrawingRequest, QStringLiteral("cmn"),
                                 QStringLiteral("YVCmnFile_FileDownloadBase"), m_shownPath))
        m_fetching = m_shownPath;
}

void YVPrtInfoDetail::reply(QString requestId, YVQReply *reply)
{
    if (requestId != kPrtDrawingRequest) {
        YVQRecordDetailPane::reply(requestId, reply);
        return;
    }
    if (!reply || m_fetching.isEmpty())
        return;
    const QString path = m_fetching;
    m_fetching.clear();
    if (reply->rtnStatus() != YVQReplySuccess) {
        const QString text = tr("Failed to get the part blueprint information.");
        YVQMessageBox::show(this, tr("Warning"), text, text, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    YVPrtDrawingCache(YVQDataEngine::downloadFolder()).remember(path, reply->bodyData().toString());
    if (path != m_shownPath) {
        fetchShownDrawing();
        return;
    }
    m_drawingFile = reply->bodyData().toString();
    emit drawingReady(m_drawingFile);
}

namespace {

const YVQFamilyJoin<YVPrtInfoDetail> joinPartDetail(&YVPrtPartFamily::detail);

} // namespace
