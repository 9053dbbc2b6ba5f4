#ifndef YVAUTHREPORTCONFIGLIST_H
#define YVAUTHREPORTCONFIGLIST_H

#include "YVQLinksList.h"
#include "auth_names.h"

// The reports granted to the role the role list announces; Config opens the role's editor of them.
class YVAuthReportConfigList : public YVQLinksList
{
    Q_OBJECT
    YV_NAMES(YVAuthReportConfigList)
public:
    YVAuthReportConfigList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();
    static YVQLinksConfig linksConfig();
};

#endif
