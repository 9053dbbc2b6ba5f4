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

signals:
    // Saved: the role's number and the mode (0 add, 1 edit).
    void roleAddUpdateSignal(QString roleNo, int mode);

public slots:
    // Reads the record being edited (nothing to read for an add).
    void initRequest();
};

#endif
