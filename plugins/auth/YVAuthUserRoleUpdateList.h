#ifndef YVAUTHUSERROLEUPDATELIST_H
#define YVAUTHUSERROLEUPDATELIST_H

#include "YVAuthAssignEditor.h"

// The roles of one user (its full login name), as a check table.
class YVAuthUserRoleUpdateList : public YVAuthAssignEditor
{
    Q_OBJECT
public:
    YVAuthUserRoleUpdateList(YVQAppWinBase *owner, QWidget *parent, const QString &loginName);
    static YVAuthAssignSpec spec();

signals:
    void userRoleUpdatedSignal();
};

#endif
