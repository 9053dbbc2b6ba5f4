/*
 * Hands the shared record dialog the description of a send sheet's header together with the
 * caller's context, and joins the same description to this class for the family registry.
 */
#include "YVMtrSendSheetAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVMtrSdsFamily.h"
#include "YVQSendSheets.h"

YVMtrSendSheetAdd::YVMtrSendSheetAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                     const QMap<QString, QString> &context)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVMtrSdsFamily::sheetForm(), context)
{
    setObjectName(QStringLiteral("mtrSendSheetAdd"));
    relaySaves(&YVMtrSendSheetAdd::refreshSdsListSignal);
}

namespace {

const YVQFamilyJoin<YVMtrSendSheetAdd> joinSdsForm(&YVMtrSdsFamily::sheetForm);

} // namespace
