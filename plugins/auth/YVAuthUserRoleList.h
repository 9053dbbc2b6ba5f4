#ifndef YVAUTHUSERROLELIST_H
#define YVAUTHUSERROLELIST_H

#include "YVQLinksList.h"
#include "auth_names.h"

// The roles of the user the user list announces; Config opens the user's role editor.
class YVAuthUserRoleList : public YVQLinksList
{
    Q_OBJECT
    YV_NAMES(YVAuthUserRoleList)
public:
    YVAuthUserRoleList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();
    static YVQLinksConfig linksConfig();
};

#endif
