#ifndef YVAUTHRESOURCELIST_H
#define YVAUTHRESOURCELIST_H

#include "YVQLinksList.h"
#include "auth_names.h"

// The actions granted to the role the role list announces; Config opens the role's editor of them.
class YVAuthResourceList : public YVQLinksList
{
    Q_OBJECT
    YV_NAMES(YVAuthResourceList)
public:
    YVAuthResourceList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();
    static YVQLinksConfig linksConfig();
};

#endif
