/*
 * Opens the detail of one project by handing its description, number and title to the base window,
 * together with the ship name under "shipNameCn", the property that projectDetail() gives its ship
 * field.
 */
#include "YVRepProjectDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVRepProjectFamily.h"

#include "YVQRecordDetailPane.h"

YVRepProjectDetail::YVRepProjectDetail(QWidget *parent, const QString &projectNo, const QString &shipName)
    : YVRepDetailWindow(parent, YVRepProjectFamily::projectDetail(), projectNo, tr("Repair Project Detail"),
                        QSize(500, 350), {{QStringLiteral("shipNameCn"), shipName}})
{
    setObjectName(QStringLiteral("repProjectDetail"));
}

namespace {

const YVQFamilyJoin<YVRepProjectDetail, YVQRecordDetailPane>
    joinProjectDetail(&YVRepProjectFamily::projectDetail);

} // namespace
