#ifndef YVCRTALARMOVERDUELIST_H
#define YVCRTALARMOVERDUELIST_H

#include "YVQRecordListPane.h"

// The valid certificates the server reports out of date, in dark red, page by page; "Change Crt"
// renews the chosen one in the certificate dialog (an invalid one cannot be renewed). Loaded when
// the window opens, on Refresh, on paging and after a renewal.
class YVCrtAlarmOverdueList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVCrtAlarmOverdueList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();

public slots:
    void openChangeWin();
};

#endif
