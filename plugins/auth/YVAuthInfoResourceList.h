#ifndef YVAUTHINFORESOURCELIST_H
#define YVAUTHINFORESOURCELIST_H

#include "YVQLinksList.h"
#include "auth_names.h"

// The resources the authority the authority list announces groups; Config opens its editor.
class YVAuthInfoResourceList : public YVQLinksList
{
    Q_OBJECT
    YV_NAMES(YVAuthInfoResourceList)
public:
    YVAuthInfoResourceList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();
    static YVQLinksConfig linksConfig();
};

#endif
