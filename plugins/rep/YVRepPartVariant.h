#ifndef YVREPPARTVARIANT_H
#define YVREPPARTVARIANT_H

#include "YVQJobPart.h"

// The two part panes of a repair order differ only in what this table holds: the parts scheduled
// for it and the parts it consumed. One list (YVRepPartList) and one dialog (YVRepPartDialog)
// serve both.
struct YVRepPartVariant
{
    enum Kind { Scheduled, Consumed };
    Kind kind;
    QString listName; // object names of the list and of its dialog
    QString dialogName;
    YVQJobPart part;

    static const YVRepPartVariant &scheduled();
    static const YVRepPartVariant &consumed();
};

#endif
