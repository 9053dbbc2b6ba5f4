#include "YVPrtStockAlarmList.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtShipStockFamily.h"

#include "YVQShipSelect.h"

#include "YVQLabel.h"

YVPrtStockAlarmList::YVPrtStockAlarmList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("alarms"), owner, parent, YVPrtShipStockFamily::alarms())
{
    setObjectName(QStringLiteral("prtStockAlarmList"));
    m_shipSelect = new YVQShipSelect(owner, this, QVariant());
    m_shipSelect->setObjectName(QStringLiteral("alarmShipSelect"));
    m_shipSelect->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    putBeforeToolBar(m_shipSelect);
    // A little room before the ship.
    auto *spacer = new YVQLabel(this);
    spacer->setFixedWidth(15);
    putBeforeToolBar(spacer);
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
