#ifndef YVWOSPARTVARIANT_H
#define YVWOSPARTVARIANT_H

#include "YVQJobPart.h"

// The two part panes of a work order differ only in what this table holds: the parts scheduled
// for it (planned, "wpo") and the parts it consumed ("wpu"). One list and one dialog serve both.
struct YVWosPartVariant
{
    enum Kind { Scheduled, Consumed };
    Kind kind;
    YVQJobPart part;

    static const YVWosPartVariant &scheduled();
    static const YVWosPartVariant &consumed();
};

#endif
