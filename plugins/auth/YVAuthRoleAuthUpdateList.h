#ifndef YVAUTHROLEAUTHUPDATELIST_H
#define YVAUTHROLEAUTHUPDATELIST_H

#include "YVQLinkEditor.h"

// The authorities of one role, as a check table.
class YVAuthRoleAuthUpdateList : public YVQLinkEditor
{
    Q_OBJECT
public:
    YVAuthRoleAuthUpdateList(YVQAppWinBase *owner, QWidget *parent, const QString &roleNo, const QString &roleName);
    static YVQLinkEditorSpec spec();

signals:
    void roleAuthUpdatedSignal();
};

#endif
