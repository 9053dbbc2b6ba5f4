#ifndef YVPRTAPPLYSUBMIT_H
#define YVPRTAPPLYSUBMIT_H

#include "YVQRecordDialog.h"

// A sheet's header (applicant, dates, delivery place, reason, remark) shown for submitting it.
// Submitting is the application list's command, so no window opens this one: it stays for those
// who make it by name, and its Save, reset and lookup by key do nothing.
class YVPrtApplySubmit : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVPrtApplySubmit(YVQAppWinBase *owner, QWidget *parent, const QString &apsNo);

signals:
    void applyUpdatedSignal(QString apsNo);

public slots:
    void getApplySubmitByKey(QString apsNo);
    void resetInput() override;
    void saveInfo() override;
};

#endif
