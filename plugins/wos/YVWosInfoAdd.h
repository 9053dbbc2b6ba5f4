#ifndef YVWOSINFOADD_H
#define YVWOSINFOADD_H

#include "YVWosOrderDialog.h"

#include <QVariant>

// "Edit Wos": the job name, plan date, department, ship duty, content and memo of an open work
// order. The departments offered are those of the work order's ship.
class YVWosInfoAdd : public YVWosOrderDialog
{
    Q_OBJECT
public:
    // woDept and stdName are what the list shows; the fields are filled from the server's record.
    YVWosInfoAdd(YVQAppWinBase *owner, QWidget *parent, const QVariant &woNo, const QString &woDept,
                 const QString &stdName, bool update, const QString &shipNo = QString());
    static YVQRecordFamily family();

signals:
    // An edit saved: the work order's number and 1.
    void wosEditUpdateSignal(QString woNo, int mode);

public slots:
    void resetInput() override;

protected:
    bool checkMore() override;
};

#endif
