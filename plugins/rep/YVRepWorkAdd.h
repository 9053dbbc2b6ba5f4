#ifndef YVREPWORKADD_H
#define YVREPWORKADD_H

#include "YVQRecordDialog.h"


// A repair work of a project added, copied, edited or completed (complete: the edit that also
// takes the real dates, the real cost and a remark): name, repair shop, type, budget in the money
// field with its currency, code (proposed "WORK-<ship>-<project>-<time>"), person in charge, plan
// dates and what the work holds. The status is the server's: a save sends none.
class YVRepWorkAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    // context: "projectNo", "shipNo" (see YVRepProjectFamily::workForm()).
    YVRepWorkAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, bool complete,
                 const QMap<QString, QString> &context);
signals:
    void workUpdatedSignal(QString key, int mode);
};

#endif
