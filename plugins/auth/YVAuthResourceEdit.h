#ifndef YVAUTHRESOURCEEDIT_H
#define YVAUTHRESOURCEEDIT_H

#include "YVQLinkEditor.h"

// The actions of one role, as a check tree under the action root.
class YVAuthResourceEdit : public YVQLinkEditor
{
    Q_OBJECT
public:
    YVAuthResourceEdit(YVQAppWinBase *owner, QWidget *parent, const QString &roleNo, const QString &roleName);
    static YVQLinkEditorSpec spec();

signals:
    void authResourceEditSignal();
};

#endif
