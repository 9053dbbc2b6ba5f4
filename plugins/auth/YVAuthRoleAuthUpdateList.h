#ifndef YVAUTHROLEAUTHUPDATELIST_H
#define YVAUTHROLEAUTHUPDATELIST_H

#include "YVAuthAssignEditor.h"

// The authorities of one role, as a check table.
class YVAuthRoleAuthUpdateList : public YVAuthAssignEditor
{
    Q_OBJECT
public:
    YVAuthRoleAuthUpdateList(YVQAppWinBase *owner, QWidget *parent, const QString &roleNo, const QString &roleName);
    static YVAuthAssignSpec spec();

signals:
    void roleAuthUpdatedSignal();
};

#endif
