#ifndef YVMTRSTATUSTRACELIST_H
#define YVMTRSTATUSTRACELIST_H

#include "YVQRecordListPane.h"

// The warehouse movements of one catalogue material (stock-in and stock-out in every warehouse),
// page by page; read-only, with refresh and print.
class YVMtrStatusTraceList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVMtrStatusTraceList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    // The material whose movements are shown; an empty number removes the rows and asks nothing.
    void changeByKey(QString mtrID);
};

#endif
