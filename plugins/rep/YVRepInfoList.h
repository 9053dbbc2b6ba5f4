#ifndef YVREPINFOLIST_H
#define YVREPINFOLIST_H

#include "YVQWorkflowList.h"
#include "rep_names.h"

// The repair orders of the work chosen in "Repair Project Management", page by page: finish,
// confirm, add, copy, edit, delete, refresh and print, each dialog action in the order dialog
// (YVRepInfoAdd) of its kind. A confirmed order may still be copied, no longer edited, finished,
// confirmed or deleted; adding to a completed work asks first.
class YVRepInfoList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVRepInfoList)
public:
    YVRepInfoList(YVQAppWinBase *owner, QWidget *parent);

private:
    void openKind(int kind, const QVariantMap &row);
};

#endif
