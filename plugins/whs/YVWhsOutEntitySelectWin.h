#ifndef YVWHSOUTENTITYSELECTWIN_H
#define YVWHSOUTENTITYSELECTWIN_H

#include "YVQPickerWin.h"

class YVWhsOutEntitySelectList;

// Picks what a warehouse holds of one entity type, with its quantity on hand: a stock-out line
// takes only such an entity. A pick hands back {entityNo, entityName, unitNo}.
class YVWhsOutEntitySelectWin : public YVQPickerWin
{
    Q_OBJECT
public:
    YVWhsOutEntitySelectWin(YVQAppWinBase *owner, QWidget *parent, const QString &entityType, const QString &whsNo);
    static YVQPickerSpec pickerSpec(const QString &entityType, const QString &whsNo);
    // The list of what the warehouse holds; it announces each pick.
    YVWhsOutEntitySelectList *getSelectList() const;
};

#endif
