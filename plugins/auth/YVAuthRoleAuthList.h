#ifndef YVAUTHROLEAUTHLIST_H
#define YVAUTHROLEAUTHLIST_H

#include "YVQLinksList.h"
#include "auth_names.h"

// The authorities of the role the role list announces; Config opens the role's authority editor.
class YVAuthRoleAuthList : public YVQLinksList
{
    Q_OBJECT
    YV_NAMES(YVAuthRoleAuthList)
public:
    YVAuthRoleAuthList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();
    static YVQLinksConfig linksConfig();
};

#endif
