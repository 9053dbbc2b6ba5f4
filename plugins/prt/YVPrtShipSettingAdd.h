#ifndef YVPRTSHIPSETTINGADD_H
#define YVPRTSHIPSETTINGADD_H

#include "YVQRecordDialog.h"
#include "prt_names.h"

// One setting of a ship, added or edited: the part (from the part picker; a stored setting keeps
// its part), the amount the ship is to retain, the minimum below which its stock is short (both
// whole numbers above 0, the minimum not above the retained amount) and a remark.
class YVPrtShipSettingAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVPrtShipSettingAdd)
public:
    // shipNo: the ship of the setting; prtNo, prtName: the part of a stored setting.
    YVPrtShipSettingAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                        const QString &shipNo, const QString &prtNo = QString(),
                        const QString &prtName = QString());

signals:
    // After a save: the setting's number, 0 after an add and 1 after an edit.
    void prtUpdateSignal(QString spcNo, int typeFlag);
};

#endif
