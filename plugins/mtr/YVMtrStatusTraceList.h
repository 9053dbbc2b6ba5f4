#ifndef YVMTRSTATUSTRACELIST_H
#define YVMTRSTATUSTRACELIST_H

#include "YVQStatusTraceList.h"

// The warehouse movements of one catalogue material (YVQStatusTraceList).
class YVMtrStatusTraceList : public YVQStatusTraceList
{
    Q_OBJECT
public:
    static YVQStatusTraceList::Spec spec();
    YVMtrStatusTraceList(YVQAppWinBase *owner, QWidget *parent);
};

#endif
