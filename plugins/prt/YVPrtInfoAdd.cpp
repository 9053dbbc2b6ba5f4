#include "YVPrtInfoAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtPartFamily.h"

YVPrtInfoAdd::YVPrtInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                           const QString &typeNode)
    : YVQRecordDialog(owner, parent, mode, key, YVPrtPartFamily::dialog(),
                      {{QStringLiteral("typeNode"), typeNode}})
{
    setObjectName(QStringLiteral("prtInfoAdd"));
}

namespace {

const YVQFamilyJoin<YVPrtInfoAdd> joinPartDialog(&YVPrtPartFamily::dialog);

} // namespace
