#ifndef YVCRTALARMCHECKLIST_H
#define YVCRTALARMCHECKLIST_H

#include "YVQRecordListPane.h"

// The checks the server reports due, in dark red, page by page, keyed by their schedule; Check
// records the chosen one (not one carried out already). Loaded when the window opens, on Refresh,
// on paging and after a recording.
class YVCrtAlarmCheckList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVCrtAlarmCheckList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();

public slots:
    void openCheckWin();
};

#endif
