#ifndef YVAUTHINFORESOURCELIST_H
#define YVAUTHINFORESOURCELIST_H

#include "YVQLinksList.h"

// The resources the authority the authority list announces groups; Config opens its editor.
class YVAuthInfoResourceList : public YVQLinksList
{
    Q_OBJECT
public:
    YVAuthInfoResourceList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();
    static YVQLinksConfig linksConfig();

public slots:
    void changeByKey(QString authNo, QString authName);
};

#endif
