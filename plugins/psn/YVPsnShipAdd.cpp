#include "YVPsnShipAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnOrgFamilies.h"

YVPsnShipAdd::YVPsnShipAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                           const QString &parentNo)
    : YVQRecordDialog(owner, parent, mode, key, YVPsnOrgFamilies::shipDialog(),
                      YVPsnOrgFamilies::unitContext(parentNo))
{}

namespace {

const YVQFamilyJoin<YVPsnShipAdd> joinShipDialog(&YVPsnOrgFamilies::shipDialog);

} // namespace
