#ifndef YVAUTHROLEMENUEDIT_H
#define YVAUTHROLEMENUEDIT_H

#include "YVQLinkEditor.h"

// The menus of one role, as a check tree under the menu root.
class YVAuthRoleMenuEdit : public YVQLinkEditor
{
    Q_OBJECT
public:
    YVAuthRoleMenuEdit(YVQAppWinBase *owner, QWidget *parent, const QString &roleNo, const QString &roleName);
    static YVQLinkEditorSpec spec();

signals:
    void authRoleMenuEditSignal();
};

#endif
