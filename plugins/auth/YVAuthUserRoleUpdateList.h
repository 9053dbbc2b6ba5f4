#ifndef YVAUTHUSERROLEUPDATELIST_H
#define YVAUTHUSERROLEUPDATELIST_H

#include "YVQLinkEditor.h"

// The roles of one user (its full login name), as a check table.
class YVAuthUserRoleUpdateList : public YVQLinkEditor
{
    Q_OBJECT
public:
    YVAuthUserRoleUpdateList(YVQAppWinBase *owner, QWidget *parent, const QString &loginName);
    static YVQLinkEditorSpec spec();

signals:
    void userRoleUpdatedSignal();
};

#endif
