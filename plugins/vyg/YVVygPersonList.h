#ifndef YVVYGPERSONLIST_H
#define YVVYGPERSONLIST_H

#include "YVQRecordListPane.h"
#include "vyg_names.h"

// The crew of the voyage chosen in the voyage list: in the plan window those assigned to go on
// board (edit and delete in the assignment dialog), in the trace window those on board, read only
// (with their real boarding date and port).
class YVVygPersonList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVVygPersonList)
public:
    YVVygPersonList(YVQAppWinBase *owner, QWidget *parent, bool onBoard);
    static YVQRecordFamily family(bool onBoard);
};

#endif
