#include "YVPsnApplyAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnApplyFamily.h"

YVPsnApplyAdd::YVPsnApplyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVPsnApplyFamily::applyForm())
{
    setObjectName(QStringLiteral("psnApplyAdd"));
    // The types arrive after the form is laid out: room for the longest of them from the start.
    if (QWidget *type = input(QStringLiteral("applyTypeCd")))
        type->setMinimumWidth(160);
    relaySaves(&YVPsnApplyAdd::psnApplyUpdateSignal);
}

namespace {

const YVQFamilyJoin<YVPsnApplyAdd> joinApplyForm(&YVPsnApplyFamily::applyForm);

} // namespace
