#include "YVMtrSendSheetDetailAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVMtrSdsFamily.h"

YVMtrSendSheetDetailAdd::YVMtrSendSheetDetailAdd(YVQAppWinBase *owner, QWidget *parent, int mode,
                                                 const QString &key, const QString &sdsNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVMtrSdsFamily::lineForm(),
                      {{QStringLiteral("sdsNo"), sdsNo}})
{
    setObjectName(QStringLiteral("mtrSendSheetDetailAdd"));
    connect(this, &YVQRecordDialog::updatedSignal, this, [this](const QString &key, int mode) {
        emit refreshSdsDetailListSignal(key, mode == EditMode ? 1 : 0);
    });
}

namespace {

const YVQFamilyJoin<YVMtrSendSheetDetailAdd> joinSdsLineForm(&YVMtrSdsFamily::lineForm);

} // namespace
