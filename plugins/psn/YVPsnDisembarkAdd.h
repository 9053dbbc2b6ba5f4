#ifndef YVPSNDISEMBARKADD_H
#define YVPSNDISEMBARKADD_H

#include "YVQRecordDialog.h"

// Signs one crew assignment off: the real sign-off date (today to start with, not before the
// real sign-on), the port (the planned one to start with), the reason (the common dictionary's
// group "13"), a work appraisal and a remark. It reads the reasons, then the assignment, and only
// then takes input.
class YVPsnDisembarkAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVPsnDisembarkAdd(YVQAppWinBase *owner, QWidget *parent, const QString &eosNo,
                      const QString &planDownPort, const QString &planDownPortName,
                      const QString &realUpDate);
    static YVQRecordFamily family();

signals:
    void psnDisembarkUpdateSignal(QString eosNo, int mode);

protected:
    void exchangeData(bool toRecord) override;
};

#endif
