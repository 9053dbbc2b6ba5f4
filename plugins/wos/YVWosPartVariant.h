#ifndef YVWOSPARTVARIANT_H
#define YVWOSPARTVARIANT_H

#include "YVQRequestSpec.h"

// The two part panes of a work order differ only in what this table holds: the parts scheduled
// for it (planned, "wpo") and the parts it consumed ("wpu"). One list and one dialog serve both.
struct YVWosPartVariant
{
    enum Kind { Scheduled, Consumed };
    Kind kind;
    QString rightsPane;     // "PARTSCHEDULED" or "PARTCONSUMPTION"
    QString keyProperty;    // "wpoNo" / "wpuNo"
    QString quantity;       // "wpoQty" / "wpuQty"
    QString unit;           // "wpoQtyUnit" / "jprQtyUnit"
    YVQRequestSpec listGet;
    YVQRequestSpec listDelete;
    YVQRequestSpec dialogGet;
    YVQRequestSpec dialogAdd;
    YVQRequestSpec dialogEdit;
    const char *addTitle;
    const char *editTitle;
    const char *edited;
    const char *quantityCaption;
    const char *nameTip;
    const char *unitTip;
    const char *printTitle;

    static const YVWosPartVariant &scheduled();
    static const YVWosPartVariant &consumed();
};

#endif
