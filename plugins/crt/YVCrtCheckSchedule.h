#ifndef YVCRTCHECKSCHEDULE_H
#define YVCRTCHECKSCHEDULE_H

#include "YVQRecordListPane.h"

// The open check schedules of the certificate it follows ("crtNo", with its status
// "crtStatusNo"), page by page: add (not to an invalid certificate), edit and cancel, in the check
// schedule dialog. A tab of "Certificate Info".
class YVCrtCheckSchedule : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVCrtCheckSchedule(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();

public slots:
    void changeByCrtId(QString crtNo, QString crtStatusNo);
    void modifyCheck();
    void deleteCheck();
    void openAddWin() override;    // The checks of that certificate, whatever its status.
    void changeByCrtType(QString crtNo);
    void openCrtChkEditWin(QString crtChkInfoNo);

};

#endif
