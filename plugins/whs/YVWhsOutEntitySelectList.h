#ifndef YVWHSOUTENTITYSELECTLIST_H
#define YVWHSOUTENTITYSELECTLIST_H

#include "YVQRecordListPane.h"

class QModelIndex;

// What a warehouse holds of one entity type, with the quantity on hand: the list of the stock-out
// entity picker (YVWhsOutEntitySelectWin), which gives it the type and the warehouse.
class YVWhsOutEntitySelectList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVWhsOutEntitySelectList(YVQAppWinBase *owner, QWidget *parent);

signals:
    // The entity picked: its number, name and unit.
    void selectedItemChangedSignal(QString entityNo, QString entityName, QString unitNo);

public slots:
    // Picks the row, as OK does.
    void itemDoubleClicked(const QModelIndex &index);
    // OK of the picker: picks the current row, or says what is missing.
    void selectItem();
};

#endif
