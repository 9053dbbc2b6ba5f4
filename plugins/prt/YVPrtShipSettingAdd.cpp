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
    connect(this, &YVQRecordDialog::updatedSignal, this, [this](const QString &spcNo, int savedMode) {
        emit prtUpdateSignal(spcNo, savedMode == EditMode ? 1 : 0);
    });
}

namespace {

const YVQFamilyJoin<YVPrtShipSettingAdd> joinSettingForm(&YVPrtShipStockFamily::settingForm);

} // namespace
