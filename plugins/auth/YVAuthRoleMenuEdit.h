#ifndef YVAUTHROLEMENUEDIT_H
#define YVAUTHROLEMENUEDIT_H

#include "YVAuthAssignEditor.h"

// The menus of one role, as a check tree under the menu root.
class YVAuthRoleMenuEdit : public YVAuthAssignEditor
{
    Q_OBJECT
public:
    YVAuthRoleMenuEdit(YVQAppWinBase *owner, QWidget *parent, const QString &roleNo, const QString &roleName);
    static YVAuthAssignSpec spec();

signals:
    void authRoleMenuEditSignal();
};

#endif
