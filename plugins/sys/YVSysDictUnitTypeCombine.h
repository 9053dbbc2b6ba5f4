#ifndef YVSYSDICTUNITTYPECOMBINE_H
#define YVSYSDICTUNITTYPECOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The unit types node of the settings window: the groups into which units fall (a unit names its
// type by the six-character code), listed over the selected one's detail, with a dialog that adds
// one or edits the selected one. Its description is unitTypeFamily().
class YVSysDictUnitTypeCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictUnitTypeCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily unitTypeFamily();
};

class YVSysUnitTypeList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysUnitTypeList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysDictUnitTypeCombine::unitTypeFamily())
    {}
};

class YVSysDictCmnUnitTypeDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysDictCmnUnitTypeDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysDictUnitTypeCombine::unitTypeFamily())
    {}
};

class YVSysDictUnitTypeAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysDictUnitTypeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictUnitTypeCombine::unitTypeFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysDictUnitTypeAdd::unitTypeUpdatedSignal);
    }

signals:
    void unitTypeUpdatedSignal(QString key, int mode);

public slots:
    void printUnitType() {}
};

#endif
