#ifndef YVAUTHDEPTDATAACCESSLIST_H
#define YVAUTHDEPTDATAACCESSLIST_H

#include "YVQLinksList.h"

// The departments whose data the user the user list announces may see; Config opens the
// user's department editor.
class YVAuthDeptDataAccessList : public YVQLinksList
{
    Q_OBJECT
public:
    YVAuthDeptDataAccessList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();
    static YVQLinksConfig linksConfig();

public slots:
    void changeByKey(QString loginName);
};

#endif
