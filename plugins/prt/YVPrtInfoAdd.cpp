#include "YVPrtInfoAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPrtPartFamily.h"

YVPrtInfoAdd::YVPrtInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                           const QString &typeNode)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVPrtPartFamily::dialog(),
                      {{QStringLiteral("typeNode"), typeNode}})
{
    setObjectName(QStringLiteral("prtInfoAdd"));
    // Callers that connect by name hear of a save as the dialog's own signal: 0 added, 1 edited.
    relaySaves(&YVPrtInfoAdd::prtUpdateSignal);
}

namespace {

const YVQFamilyJoin<YVPrtInfoAdd> joinPartDialog(&YVPrtPartFamily::dialog);

} // namespace
