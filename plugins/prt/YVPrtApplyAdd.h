#ifndef YVPRTAPPLYADD_H
#define YVPRTAPPLYADD_H

#include "YVQRecordDialog.h"

// The header of an application sheet, added or edited: code (proposed "P-APS-<department>-<time>"),
// applicant (the logged-in user), department, dates, wanted place, reason and remark. Editing a
// sheet that is no longer new (or whose status the opener does not know, as in the approval
// window) keeps its code, applicant, date and department as they are.
class YVPrtApplyAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    // context: "stdNo", "employeeName", "apsStatCd" (see YVPrtApplyFamily::sheetForm()).
    YVPrtApplyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                  const QMap<QString, QString> &context);

signals:
    void prtApplyUpdateSignal(QString apsNo, int typeFlag);

public slots:
    // The form has no expense to show, so an expense handed here changes nothing.
    void changeByDisburseExpense(QString expense);

protected:
};

#endif
