#ifndef YVWHSTYPEADD_H
#define YVWHSTYPEADD_H

#include "YVQRecordDialog.h"

// Adds or edits a warehouse type of the user's company: its name and a remark.
class YVWhsTypeAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVWhsTypeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key);
signals:
    void whsUpdatedSignal(QString key, int mode);
};

#endif
