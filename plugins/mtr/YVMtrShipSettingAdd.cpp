/*
 * Adds or edits one material setting of a ship through the shared record dialog, as settingForm()
 * describes it.
 */
#include "YVMtrShipSettingAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVMtrShipStockFamily.h"

// The two material keys match itemNumber and the picker's field in settingForm(), so a rename must
// reach both places. For a new setting the defaults leave both values empty until a material is
// picked.
YVMtrShipSettingAdd::YVMtrShipSettingAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                         const QString &shipNo, const QString &materialInfoNo,
                                         const QString &materialInfoName)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVMtrShipStockFamily::settingForm(),
                      {{QStringLiteral("shipNo"), shipNo},
                       {QStringLiteral("materialInfoNo"), materialInfoNo},
                       {QStringLiteral("materialInfoName"), materialInfoName}})
{
    setObjectName(QStringLiteral("mtrShipSettingAdd"));
    relaySaves(&YVMtrShipSettingAdd::corpInfoUpdatedSignal);
}

namespace {

const YVQFamilyJoin<YVMtrShipSettingAdd> joinSettingForm(&YVMtrShipStockFamily::settingForm);

} // namespace
