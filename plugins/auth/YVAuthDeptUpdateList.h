#ifndef YVAUTHDEPTUPDATELIST_H
#define YVAUTHDEPTUPDATELIST_H

#include "YVAuthAssignEditor.h"

// The departments whose data one user (its full login name) sees, as a check tree; ticking a
// department ticks the departments below it.
class YVAuthDeptUpdateList : public YVAuthAssignEditor
{
    Q_OBJECT
public:
    YVAuthDeptUpdateList(YVQAppWinBase *owner, QWidget *parent, const QString &loginName);
    static YVAuthAssignSpec spec();

signals:
    void userRoleUpdatedSignal();
};

#endif
