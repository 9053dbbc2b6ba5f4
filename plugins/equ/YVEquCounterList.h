#ifndef YVEQUCOUNTERLIST_H
#define YVEQUCOUNTERLIST_H

#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "equ_names.h"

// The running-hour counter bound to the chosen equipment, with its total and average: bind one
// (an equipment has at most one), unbind it, and open its time sums.
class YVEquCounterList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVEquCounterList)
public:
    YVEquCounterList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily counterFamily();

public slots:
    void openAddWin() override;
    void deleteBaseList() override;

private:
    QString m_equipmentId;
};

// The dialog that binds one of the ship's counter groups to an equipment.
class YVEquCounterAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVEquCounterAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &equipmentId);
    static YVQRecordFamily bindFamily();

signals:
    void counterUpdatedSignal();
};

#endif
