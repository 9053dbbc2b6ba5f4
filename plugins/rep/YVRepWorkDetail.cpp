/*
 * Shows one repair work, named by its number, through the shared detail window. The window and the
 * join below use the same workDetail() description, so a change there reaches both.
 */
#include "YVRepWorkDetail.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVRepProjectFamily.h"

#include "YVQRecordDetailPane.h"

YVRepWorkDetail::YVRepWorkDetail(QWidget *parent, const QString &workNo)
    : YVRepDetailWindow(parent, YVRepProjectFamily::workDetail(), workNo, tr("Repair Work Detail Info"),
                        QSize(560, 400))
{
    setObjectName(QStringLiteral("repWorkDetail"));
}

namespace {

const YVQFamilyJoin<YVRepWorkDetail, YVQRecordDetailPane> joinWorkDetail(&YVRepProjectFamily::workDetail);

} // namespace
