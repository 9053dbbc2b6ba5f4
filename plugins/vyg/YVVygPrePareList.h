#ifndef YVVYGPREPARELIST_H
#define YVVYGPREPARELIST_H

#include "YVQWorkflowList.h"
#include "vyg_names.h"

// The preparation items of the voyage chosen in the voyage list: add, edit and delete in their
// dialog, and "Finished" after a question; a finished item ("120001") is neither edited, deleted
// nor finished again. Empty, with its toolbar off, while no voyage is chosen.
class YVVygPrePareList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVVygPrePareList)
public:
    static const char *const Done;

    YVVygPrePareList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
    static YVQWorkflow workflow();
};

#endif
