#ifndef YVWHSALERTADD_H
#define YVWHSALERTADD_H

#include "YVQRecordDialog.h"

// Adds or edits a stock alarm rule: a warehouse (a new rule's is the one chosen in the list), a
// stock entity of the company, the high and low limits (low never above high) and a remark.
class YVWhsAlertAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVWhsAlertAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                  const QString &whsNo = QString());
signals:
    void whsAlertAddSignal(QString key, int mode);
};

#endif
