#ifndef YVPSNAPPLYLIST_H
#define YVPSNAPPLYLIST_H

#include "YVQWorkflowList.h"
#include "psn_names.h"

// The crew applications of the unit chosen in the organisation tree (with those of the units below
// it when the tree's box is ticked), page by page: submit (with the chosen unit), add, edit,
// delete, refresh and print. A submitted or approved application is neither edited, deleted nor
// submitted again (the family's locks, the workflow's refusals); the server refuses the same.
class YVPsnApplyList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVPsnApplyList)
public:
    YVPsnApplyList(YVQAppWinBase *owner, QWidget *parent);
};

#endif
