#include "YVMtrCorpInfoDetail.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrCorpFamily.h"

#include "YVQDrawingFetch.h"

#include <YVQDtoObject.h>

YVMtrCorpInfoDetail::YVMtrCorpInfoDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(owner, parent, YVMtrCorpFamily::detail())
{
    setObjectName(QStringLiteral("mtrCorpInfoDetail"));
    m_drawing = new YVQDrawingFetch(
        this, owner,
        YVQRequestSpec(QStringLiteral("YVMtrCorpInfoDetail_DownBlueprint"))
            .inModule(QStringLiteral("cmn"))
            .mappedTo(QStringLiteral("YVCmnFile_FileDownloadBase")),
        QT_TRANSLATE_NOOP("YVMtrCorpInfoDetail", "Failed to get the material blueprint information."));
}

QString YVMtrCorpInfoDetail::drawingFile() const
{
    return m_drawing->localFile();
}

void YVMtrCorpInfoDetail::fillFields(const YVQDtoObject &record)
{
    YVQRecordDetailPane::fillFields(record);
    m_drawing->show(record.property("blueprintPath").toString());
}

namespace {

const YVQFamilyJoin<YVMtrCorpInfoDetail> joinMaterialDetail(&YVMtrCorpFamily::detail);

} // namespace
