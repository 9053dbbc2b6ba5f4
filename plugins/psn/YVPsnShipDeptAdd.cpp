#include "YVPsnShipDeptAdd.h"

#include "YVPsnOrgFamilies.h"

YVPsnShipDeptAdd::YVPsnShipDeptAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                   const QString &parentNo)
    : YVQRecordDialog(owner, parent, mode, key, YVPsnOrgFamilies::shipDeptDialog(),
                      YVPsnOrgFamilies::unitContext(parentNo))
{}
