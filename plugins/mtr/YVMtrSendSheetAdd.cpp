#include "YVMtrSendSheetAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrSdsFamily.h"
#include "YVQSendSheets.h"

YVMtrSendSheetAdd::YVMtrSendSheetAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                     const QMap<QString, QString> &context)
    : YVQRecordDialog(owner, parent, mode, key, YVMtrSdsFamily::sheetForm(), Deferred, context)
{
    setObjectName(QStringLiteral("mtrSendSheetAdd"));
    setUp();
}

namespace {

const YVQFamilyJoin<YVMtrSendSheetAdd> joinSdsForm(&YVMtrSdsFamily::sheetForm);

} // namespace
