#ifndef YVPSNABOARDADD_H
#define YVPSNABOARDADD_H

#include "YVQRecordDialog.h"

// Signs one crew assignment on: the real sign-on date (today to start with), the port (the
// planned one to start with) and a remark.
class YVPsnAboardAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVPsnAboardAdd(YVQAppWinBase *owner, QWidget *parent, const QString &eosNo, const QString &planUpPort,
                   const QString &planUpPortName);
    static YVQRecordFamily family();

signals:
    void psnAboardUpdateSignal();

public slots:
    void resetInput() override;

private:
    void showPlannedPort();
};

#endif
