/*
 * Opens the setting form with ship and part as context values. The part's number and name are
 * empty strings when the caller leaves them out.
 */
#include "YVPrtShipSettingAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPrtShipStockFamily.h"

YVPrtShipSettingAdd::YVPrtShipSettingAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                         const QString &shipNo, const QString &prtNo, const QString &prtName)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVPrtShipStockFamily::settingForm(),
                      {{QStringLiteral("shipNo"), shipNo},
                       {QStringLiteral("prtNo"), prtNo},
                       {QStringLiteral("prtName"), prtName}})
{
    setObjectName(QStringLiteral("prtShipSettingAdd"));
    // Nothing else in this class emits prtUpdateSignal, so without the relay its listeners would
    // not hear of a save.
    relaySaves(&YVPrtShipSettingAdd::prtUpdateSignal);
}

namespace {

const YVQFamilyJoin<YVPrtShipSettingAdd> joinSettingForm(&YVPrtShipStockFamily::settingForm);

} // namespace
