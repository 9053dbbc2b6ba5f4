#ifndef YVQSTOCKALARMLIST_H
#define YVQSTOCKALARMLIST_H

#include "YVQRecordListPane.h"
#include "yvqshared_global.h"

class YVQShipSelect;

// The items of one ship whose stock on board the server finds below their minimum setting, with
// the retained amount, the minimum and the stock side by side, page by page, under the list's own
// ship selector (which starts with the workbench's ship). The list shows what the server answers
// and compares nothing itself.
class YVQSHARED_EXPORT YVQStockAlarmList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVQStockAlarmList(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                      const YVQRecordFamily &family);

    YVQShipSelect *shipSelect() const { return m_shipSelect; }

public slots:
    // An empty ship leaves the list as it is.
    void changeByShip(QString shipNo);

private:
    YVQShipSelect *m_shipSelect = nullptr;
};

#endif
