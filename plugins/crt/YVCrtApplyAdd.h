#ifndef YVCRTAPPLYADD_H
#define YVCRTAPPLYADD_H

#include "YVQRecordDialog.h"
#include "crt_names.h"

// The certificate application dialog: adds an application for a certificate type (Add; the type
// comes in the context as "stdNo") or edits one (Edit; the key is the application's number): the
// type, the applicant, the date (not after today) and a remark. The server numbers it, gives it its
// status and records who entered it and when.
class YVCrtApplyAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVCrtApplyAdd)
public:
    YVCrtApplyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key, const QString &stdNo);
    static YVQRecordFamily family();
signals:
    void crtApplyUpdatedSignal(QString key, int mode);
    void refreshParentSignal();
};

#endif
