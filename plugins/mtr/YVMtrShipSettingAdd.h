#ifndef YVMTRSHIPSETTINGADD_H
#define YVMTRSHIPSETTINGADD_H

#include "YVQRecordDialog.h"
#include "mtr_names.h"

// One material setting of a ship, added or edited: the material (from the company-material
// picker; a stored setting keeps its material), the amount the ship is to retain, the minimum
// below which its stock is short (both whole numbers above 0, the minimum not above the retained
// amount) and a remark.
class YVMtrShipSettingAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVMtrShipSettingAdd)
public:
    // shipNo: the ship of the setting; materialInfoNo, materialInfoName: a stored setting's material.
    YVMtrShipSettingAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                        const QString &shipNo, const QString &materialInfoNo = QString(),
                        const QString &materialInfoName = QString());

signals:
    // After a save: the setting's number, 0 after an add and 1 after an edit.
    void corpInfoUpdatedSignal(QString smcNo, int typeFlag);
};

#endif
