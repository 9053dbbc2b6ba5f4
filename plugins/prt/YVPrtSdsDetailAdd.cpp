#include "YVPrtSdsDetailAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPrtSdsFamily.h"

YVPrtSdsDetailAdd::YVPrtSdsDetailAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                     const QString &sdsNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVPrtSdsFamily::lineForm(),
                      {{QStringLiteral("sdsNo"), sdsNo}})
{
    setObjectName(QStringLiteral("prtSdsDetailAdd"));
    // Callers that connect by name hear of a save as the dialog's own signal: 0 added, 1 edited.
    relaySaves(&YVPrtSdsDetailAdd::refreshSdsDetailListSignal);
}

namespace {

const YVQFamilyJoin<YVPrtSdsDetailAdd> joinSdsLineForm(&YVPrtSdsFamily::lineForm);

} // namespace
