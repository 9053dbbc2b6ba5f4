/*
 * Adds or edits one line of a send sheet through the shared record dialog, as lineForm() describes
 * it.
 */
#include "YVMtrSendSheetDetailAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVMtrSdsFamily.h"

// The sheet travels as context under "sdsNo", the name lineForm() expects, so both places must use
// the same key.
YVMtrSendSheetDetailAdd::YVMtrSendSheetDetailAdd(YVQAppWinBase *owner, QWidget *parent, int mode,
                                                 const QString &key, const QString &sdsNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVMtrSdsFamily::lineForm(),
                      {{QStringLiteral("sdsNo"), sdsNo}})
{
    setObjectName(QStringLiteral("mtrSendSheetDetailAdd"));
    relaySaves(&YVMtrSendSheetDetailAdd::refreshSdsDetailListSignal);
}

namespace {

const YVQFamilyJoin<YVMtrSendSheetDetailAdd> joinSdsLineForm(&YVMtrSdsFamily::lineForm);

} // namespace
