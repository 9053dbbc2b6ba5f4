/*
 * Opens the warehouse dialog with the given mode and key, and relays its saves as whsUpdateSignal.
 */
#include "YVWhsInfoAdd.h"

#include "YVQRecordFamily.h"
#include "YVWhsFamilies.h"

#include "YVQFamilyRegistry.h"

// The department goes in as context values, number and name together, so the dialog can show one
// and use the other.
YVWhsInfoAdd::YVWhsInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                           const QString &deptNo, const QString &deptName)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVWhsFamilies::warehouseDialog(),
                      {{QStringLiteral("deptNo"), deptNo}, {QStringLiteral("deptName"), deptName}})
{
    setObjectName(QStringLiteral("YVWhsInfoAdd"));
    relaySaves(&YVWhsInfoAdd::whsUpdateSignal);
}

namespace {

const YVQFamilyJoin<YVWhsInfoAdd> joinWarehouseDialog(&YVWhsFamilies::warehouseDialog);

} // namespace
