#ifndef YVAUTHRESOURCEEDIT_H
#define YVAUTHRESOURCEEDIT_H

#include "YVAuthAssignEditor.h"

// The actions of one role, as a check tree under the action root.
class YVAuthResourceEdit : public YVAuthAssignEditor
{
    Q_OBJECT
public:
    YVAuthResourceEdit(YVQAppWinBase *owner, QWidget *parent, const QString &roleNo, const QString &roleName);
    static YVAuthAssignSpec spec();

signals:
    void authResourceEditSignal();
};

#endif
