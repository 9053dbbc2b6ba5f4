/*
 * Shows a part's fields and has its drawing fetched alongside. Each fillFields() call passes the
 * record's drawing path to the fetcher, whose ready signal is relayed as drawingReady;
 * drawingFile() asks the fetcher for the local file.
 */
#include "YVPrtInfoDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPrtPartFamily.h"

#include "YVQDrawingFetch.h"

#include <YVQDtoObject.h>

YVPrtInfoDetail::YVPrtInfoDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVPrtPartFamily::detail())
{
    setObjectName(QStringLiteral("prtInfoDetail"));
    m_drawing = new YVQDrawingFetch(
        this, owner,
        YVQRequestSpec(QStringLiteral("YVPrtInfoDetail_DownBlueprint"))
            .inModule(QStringLiteral("cmn"))
            .mappedTo(QStringLiteral("YVCmnFile_FileDownloadBase")),
        QT_TRANSLATE_NOOP("YVPrtInfoDetail", "Failed to get the part blueprint information."));
    connect(m_drawing, &YVQDrawingFetch::ready, this, &YVPrtInfoDetail::drawingReady);
}

QString YVPrtInfoDetail::drawingFile() const
{
    return m_drawing->localFile();
}

void YVPrtInfoDetail::fillFields(const YVQDtoObject &record)
{
    // The base fills the visible fields first; the override only adds the drawing.
    YVQRecordDetailPane::fillFields(record);
    // A record without this property yields an empty path, which is passed on as well.
    m_drawing->show(record.property("blueprintPath").toString());
}

namespace {

const YVQFamilyJoin<YVPrtInfoDetail> joinPartDetail(&YVPrtPartFamily::detail);

} // namespace
