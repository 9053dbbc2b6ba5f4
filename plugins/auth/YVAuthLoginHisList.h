#ifndef YVAUTHLOGINHISLIST_H
#define YVAUTHLOGINHISLIST_H

#include "YVQRecordListPane.h"
#include "auth_names.h"

// The logins of the user the user list announces, newest first and page by page, with the login
// names shown without the company prefix.
class YVAuthLoginHisList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVAuthLoginHisList)
public:
    YVAuthLoginHisList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily historyFamily();
};

#endif
