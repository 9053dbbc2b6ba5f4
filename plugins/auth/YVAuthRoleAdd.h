#ifndef YVAUTHROLEADD_H
#define YVAUTHROLEADD_H

#include "YVQRecordDialog.h"

// Adds a role (the server numbers it) or edits one: name, English name, remark.
class YVAuthRoleAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVAuthRoleAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key);
    static YVQRecordFamily dialogFamily();
};

#endif
