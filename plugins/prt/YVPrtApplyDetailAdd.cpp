#include "YVPrtApplyDetailAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtApplyFamily.h"

YVPrtApplyDetailAdd::YVPrtApplyDetailAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                         const QString &apsNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVPrtApplyFamily::lineForm(),
                      {{QStringLiteral("apsNo"), apsNo}})
{
    setObjectName(QStringLiteral("prtApplyDetailAdd"));
    // Callers that connect by name hear of a save as the dialog's own signal: 0 added, 1 edited.
    relaySaves(&YVPrtApplyDetailAdd::applyDetailUpdateSignal);
}

namespace {

const YVQFamilyJoin<YVPrtApplyDetailAdd> joinLineForm(&YVPrtApplyFamily::lineForm);

} // namespace
