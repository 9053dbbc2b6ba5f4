#ifndef YVAUTHAPPROVERLIST_H
#define YVAUTHAPPROVERLIST_H

#include "YVQRecordListPane.h"

// For the unit the tree has chosen, one row for each kind of record whose submission looks for its
// approver from its unit up: the user named there, and who decides as things stand and where he is
// named. Edit names an approver there (YVAuthApproverAdd), Delete takes him away, so that what is
// submitted from there goes to the approver above.
class YVAuthApproverList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVAuthApproverList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();
};

#endif
