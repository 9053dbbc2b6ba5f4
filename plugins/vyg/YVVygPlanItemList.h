#ifndef YVVYGPLANITEMLIST_H
#define YVVYGPLANITEMLIST_H

#include "YVQWorkflowList.h"
#include "vyg_names.h"

// The items planned for the voyage chosen in the voyage list: add, edit and delete in their
// dialog; with `finishing` (the trace window) also "Finished" after a question. A finished item
// ("100040") is neither edited, deleted nor finished again.
class YVVygPlanItemList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVVygPlanItemList)
public:
    static const char *const Done;

    YVVygPlanItemList(YVQAppWinBase *owner, QWidget *parent, bool finishing);
    static YVQRecordFamily family();
    static YVQWorkflow workflow(bool finishing);

signals:
    // The current item's voyage, number and status; three empty texts when there is none.
    void selectedItemChangedSignal(QString voyageNo, QString itemPlanNo, QString itemStatusCd);
};

#endif
