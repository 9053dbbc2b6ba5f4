#include "YVPrtStockAlarmList.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtShipStockFamily.h"

#include "YVQShipSelect.h"

YVPrtStockAlarmList::YVPrtStockAlarmList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("alarms"), owner, parent, YVPrtShipStockFamily::alarms())
{
    setObjectName(QStringLiteral("prtStockAlarmList"));
    m_shipSelect = new YVQShipSelect(owner, this, QVariant());
    m_shipSelect->setObjectName(QStringLiteral("alarmShipSelect"));
    m_shipSelect->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    putBeforeToolBar(m_shipSelect);
    connect(m_shipSelect, &YVQShipSelect::shipChanged, this,
            [this](const QString &shipNo, const QString &) { changeByShip(shipNo); });
    changeByShip(m_shipSelect->getShipNo());
}

void YVPrtStockAlarmList::changeByShip(QString shipNo)
{
    if (!shipNo.isEmpty())
        follow({{QStringLiteral("shipNo"), shipNo}});
}

void YVPrtStockAlarmList::openSelfPrintDlg()
{
    openPrintWin();
}

namespace {

const YVQFamilyJoin<YVPrtStockAlarmList> joinAlarms(&YVPrtShipStockFamily::alarms);

} // namespace
