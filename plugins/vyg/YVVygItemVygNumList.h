#ifndef YVVYGITEMVYGNUMLIST_H
#define YVVYGITEMVYGNUMLIST_H

#include "YVQRecordListPane.h"
#include "vyg_names.h"

// The voyages of the item window's ship (the crew module's list of a ship's voyages); the chosen
// one drives the planned and alarmed items.
class YVVygItemVygNumList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVVygItemVygNumList)
public:
    YVVygItemVygNumList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();

signals:
    // The current voyage and an empty text.
    void selectedItemChangedSignal(QString voyageNo, QString unused);
};

#endif
