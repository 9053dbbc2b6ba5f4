#ifndef YVAUTHDEPTDATAACCESSLIST_H
#define YVAUTHDEPTDATAACCESSLIST_H

#include "YVQLinksList.h"
#include "auth_names.h"

// The departments whose data the user the user list announces may see; Config opens the
// user's department editor.
class YVAuthDeptDataAccessList : public YVQLinksList
{
    Q_OBJECT
    YV_NAMES(YVAuthDeptDataAccessList)
public:
    YVAuthDeptDataAccessList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();
    static YVQLinksConfig linksConfig();
};

#endif
