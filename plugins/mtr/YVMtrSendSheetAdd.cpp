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
    connect(this, &YVQRecordDialog::updatedSignal, this, [this](const QString &key, int mode) {
        emit refreshSdsListSignal(key, mode == EditMode ? 1 : 0);
    });
}

namespace {

const YVQFamilyJoin<YVMtrSendSheetAdd> joinSdsForm(&YVMtrSdsFamily::sheetForm);

} // namespace
