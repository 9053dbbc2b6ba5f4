#ifndef YVAUTHDEPTUPDATELIST_H
#define YVAUTHDEPTUPDATELIST_H

#include "YVQLinkEditor.h"

// The departments whose data one user (its full login name) sees, as a check tree; ticking a
// department ticks the departments below it.
class YVAuthDeptUpdateList : public YVQLinkEditor
{
    Q_OBJECT
public:
    YVAuthDeptUpdateList(YVQAppWinBase *owner, QWidget *parent, const QString &loginName);
    static YVQLinkEditorSpec spec();

signals:
    void userRoleUpdatedSignal();
};

#endif
