/*
 * Puts a ship selector above a record list and lets it decide whose alarms are listed. Both the
 * selector's signal and the constructor's last step go through changeByShip().
 */
#include "YVQStockAlarmList.h"

#include "YVQRecordFamily.h"
#include "YVQShipSelect.h"

#include "YVQLabel.h"

YVQStockAlarmList::YVQStockAlarmList(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                                     const YVQRecordFamily &family)
    : YVQRecordListPane(texts, QStringLiteral("alarms"), owner, parent, family)
{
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
    // The connection only catches later changes, so the ship already selected is applied by hand;
    // if there is none yet, nothing is followed.
    changeByShip(m_shipSelect->getShipNo());
}

void YVQStockAlarmList::changeByShip(QString shipNo)
{
    if (!shipNo.isEmpty())
        follow({{QStringLiteral("shipNo"), shipNo}});
}
