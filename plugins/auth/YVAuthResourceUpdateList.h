#ifndef YVAUTHRESOURCEUPDATELIST_H
#define YVAUTHRESOURCEUPDATELIST_H

#include "YVQLinkEditor.h"

// The resources one authority groups, as a check table.
class YVAuthResourceUpdateList : public YVQLinkEditor
{
    Q_OBJECT
public:
    YVAuthResourceUpdateList(YVQAppWinBase *owner, QWidget *parent, const QString &authNo, const QString &authName);
    static YVQLinkEditorSpec spec();

signals:
    void authResUpdatedSignal();
};

#endif
