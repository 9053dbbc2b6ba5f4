#ifndef YVAUTHRESOURCELIST_H
#define YVAUTHRESOURCELIST_H

#include "YVQLinksList.h"

// The actions granted to the role the role list announces; Config opens the role's editor of them.
class YVAuthResourceList : public YVQLinksList
{
    Q_OBJECT
public:
    YVAuthResourceList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();
    static YVQLinksConfig linksConfig();

public slots:
    void changeByKey(QString roleNo, QString roleName);
};

#endif
