#include "YVPrtApplyDetailAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtApplyFamily.h"

YVPrtApplyDetailAdd::YVPrtApplyDetailAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                         const QString &apsNo)
    : YVQRecordDialog(owner, parent, mode, key, YVPrtApplyFamily::lineForm(),
                      {{QStringLiteral("apsNo"), apsNo}})
{
    setObjectName(QStringLiteral("prtApplyDetailAdd"));
}

namespace {

const YVQFamilyJoin<YVPrtApplyDetailAdd> joinLineForm(&YVPrtApplyFamily::lineForm);

} // namespace
