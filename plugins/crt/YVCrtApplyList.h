#ifndef YVCRTAPPLYLIST_H
#define YVCRTAPPLYLIST_H

#include "YVQRecordListPane.h"
#include "crt_names.h"

// The applications for the chosen certificate type (and the types below it), page by page: add
// (for a type below the root), edit and delete in the application dialog.
class YVCrtApplyList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVCrtApplyList)
public:
    YVCrtApplyList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
    using YVQRecordListPane::refreshList;

private:
    QString m_rootNo;
};

#endif
