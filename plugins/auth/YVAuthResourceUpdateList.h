#ifndef YVAUTHRESOURCEUPDATELIST_H
#define YVAUTHRESOURCEUPDATELIST_H

#include "YVAuthAssignEditor.h"

// The resources one authority groups, as a check table.
class YVAuthResourceUpdateList : public YVAuthAssignEditor
{
    Q_OBJECT
public:
    YVAuthResourceUpdateList(YVQAppWinBase *owner, QWidget *parent, const QString &authNo, const QString &authName);
    static YVAuthAssignSpec spec();

signals:
    void authResUpdatedSignal();
};

#endif
