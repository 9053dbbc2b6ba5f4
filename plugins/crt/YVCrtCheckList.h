#ifndef YVCRTCHECKLIST_H
#define YVCRTCHECKLIST_H

#include "YVQRecordListPane.h"
#include "crt_names.h"

// The check schedules of the certificates of the chosen type (and the types below it), page by
// page: record a check (Check), edit and delete a schedule. A schedule whose check is carried out
// (it has a result) is neither edited nor checked again. Its selection is the schedule with its
// certificate ({crtChkInfoNo, crtNo, ...}); schedules are added in "Certificate Info". No type
// chosen empties it, but it keeps the last type: a refresh shows that one's schedules again.
class YVCrtCheckList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVCrtCheckList)
public:
    YVCrtCheckList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
    using YVQRecordListPane::refreshList;
};

#endif
