/*
 * Builds the fleet dialog from the shared fleet description, with the parent node as its context,
 * and passes the base dialog's update signal straight on as fleetUpdatedSignal, arguments
 * unchanged.
 */
#include "YVPsnFleetDeptAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnOrgFamilies.h"

YVPsnFleetDeptAdd::YVPsnFleetDeptAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                     const QString &parentNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVPsnOrgFamilies::fleetDialog(),
                      YVPsnOrgFamilies::unitContext(parentNo))
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVPsnFleetDeptAdd::fleetUpdatedSignal);
}

namespace {

const YVQFamilyJoin<YVPsnFleetDeptAdd> joinFleetDialog(&YVPsnOrgFamilies::fleetDialog);

} // namespace
