#include "YVPrtSdsAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPrtSdsFamily.h"
#include "YVQSendSheets.h"

YVPrtSdsAdd::YVPrtSdsAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                         const QMap<QString, QString> &context)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVPrtSdsFamily::sheetForm(), context)
{
    setObjectName(QStringLiteral("prtSdsAdd"));
    // Callers that connect by name hear of a save as the dialog's own signal: 0 added, 1 edited.
    relaySaves(&YVPrtSdsAdd::refreshSdsListSignal);
}

namespace {

const YVQFamilyJoin<YVPrtSdsAdd> joinSdsForm(&YVPrtSdsFamily::sheetForm);

} // namespace
