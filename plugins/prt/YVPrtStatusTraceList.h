#ifndef YVPRTSTATUSTRACELIST_H
#define YVPRTSTATUSTRACELIST_H

#include "YVQStatusTraceList.h"

// The warehouse movements of one catalogue part (YVQStatusTraceList).
class YVPrtStatusTraceList : public YVQStatusTraceList
{
    Q_OBJECT
public:
    static YVQStatusTraceList::Spec spec();
    YVPrtStatusTraceList(YVQAppWinBase *owner, QWidget *parent);
};

#endif
