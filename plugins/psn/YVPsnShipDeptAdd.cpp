/*
 * Opens the ship department dialog from the shared organisation families, with the parent node as
 * its context, and passes the base dialog's save signal on, arguments unchanged, as
 * psnShipDeptUpdateSignal.
 */
#include "YVPsnShipDeptAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnOrgFamilies.h"

YVPsnShipDeptAdd::YVPsnShipDeptAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                   const QString &parentNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVPsnOrgFamilies::shipDeptDialog(),
                      YVPsnOrgFamilies::unitContext(parentNo))
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVPsnShipDeptAdd::psnShipDeptUpdateSignal);
}

namespace {

const YVQFamilyJoin<YVPsnShipDeptAdd> joinShipDeptDialog(&YVPsnOrgFamilies::shipDeptDialog);

} // namespace
