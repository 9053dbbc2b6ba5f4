#ifndef YVAUTHROLEMENULIST_H
#define YVAUTHROLEMENULIST_H

#include "YVQLinksList.h"
#include "auth_names.h"

// The menus granted to the role the role list announces; Config opens the role's editor of them.
class YVAuthRoleMenuList : public YVQLinksList
{
    Q_OBJECT
    YV_NAMES(YVAuthRoleMenuList)
public:
    YVAuthRoleMenuList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();
    static YVQLinksConfig linksConfig();
};

#endif
