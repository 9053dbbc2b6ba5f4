#include "YVPrtSdsDetailAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtSdsFamily.h"

YVPrtSdsDetailAdd::YVPrtSdsDetailAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                     const QString &sdsNo)
    : YVQRecordDialog(owner, parent, mode, key, YVPrtSdsFamily::lineForm(), {{QStringLiteral("sdsNo"), sdsNo}})
{
    setObjectName(QStringLiteral("prtSdsDetailAdd"));
}

namespace {

const YVQFamilyJoin<YVPrtSdsDetailAdd> joinSdsLineForm(&YVPrtSdsFamily::lineForm);

} // namespace
