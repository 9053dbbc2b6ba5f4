#ifndef YVFINSHIPBUDGETUPDATELIST_H
#define YVFINSHIPBUDGETUPDATELIST_H

#include "YVQLinkEditor.h"

// The budget items one ship is given, ticked in the item tree (a tick passes to the items below):
// the kit's link editor over the ship's items, under the name its callers know and with the signal
// they connect.
class YVFinShipBudgetUpdateList : public YVQLinkEditor
{
    Q_OBJECT
public:
    YVFinShipBudgetUpdateList(YVQAppWinBase *owner, QWidget *parent, const QString &shipNo,
                              const QString &shipName);

    static YVQLinkEditorSpec spec();

signals:
    // The server has taken the ship's items.
    void shipBudgetUpdatedSignal();
};

#endif
