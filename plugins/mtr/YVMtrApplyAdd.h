#ifndef YVMTRAPPLYADD_H
#define YVMTRAPPLYADD_H

#include "YVQRecordDialog.h"

// The header of a material application sheet, added or edited: code (proposed "M-APS-<department>-<time>"),
// applicant (the logged-in user), department, dates, wanted place, reason and remark. Editing a
// sheet that is no longer new (or whose status the opener does not know, as in the approval
// window) keeps its code, applicant, date and department as they are.
class YVMtrApplyAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    // context: "stdNo", "employeeName", "apsStatCd" (see YVMtrApplyFamily::sheetForm()).
    YVMtrApplyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                  const QMap<QString, QString> &context);

protected:
};

#endif
