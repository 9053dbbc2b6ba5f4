/*
 * Gives the base dialog a shared family and the parent unit as context, and passes its saves on.
 */
#include "YVPsnCorpDeptAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnOrgFamilies.h"

YVPsnCorpDeptAdd::YVPsnCorpDeptAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                   const QString &parentNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVPsnOrgFamilies::corpDeptDialog(),
                      YVPsnOrgFamilies::unitContext(parentNo))
{
    // Connected signal to signal, so number and mode go out unchanged.
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVPsnCorpDeptAdd::psnCorpDeptUpdateSignal);
}

namespace {

const YVQFamilyJoin<YVPsnCorpDeptAdd> joinCorpDeptDialog(&YVPsnOrgFamilies::corpDeptDialog);

} // namespace
