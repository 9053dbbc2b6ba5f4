#ifndef YVAUTHUSERROLELIST_H
#define YVAUTHUSERROLELIST_H

#include "YVQLinksList.h"

// The roles of the user the user list announces; Config opens the user's role editor.
class YVAuthUserRoleList : public YVQLinksList
{
    Q_OBJECT
public:
    YVAuthUserRoleList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();
    static YVQLinksConfig linksConfig();

public slots:
    void changeByKey(QString loginName);
    // The user's role editor, as Config opens it.
    void openRoleEditWin();
};

#endif
