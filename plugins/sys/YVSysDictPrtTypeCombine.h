#ifndef YVSYSDICTPRTTYPECOMBINE_H
#define YVSYSDICTPRTTYPECOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The part types node of the settings window: the codes by which spare parts are classified
// (code of six characters, name, English name, memo), listed over the selected one's detail, with
// a dialog that adds one or edits the selected one. Its description is partTypeFamily().
class YVSysDictPrtTypeCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictPrtTypeCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily partTypeFamily();
};

class YVSysDictPrtTypeList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysDictPrtTypeList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysDictPrtTypeCombine::partTypeFamily())
    {}
};

class YVSysDictPrtTypeDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysDictPrtTypeDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysDictPrtTypeCombine::partTypeFamily())
    {}
};

class YVSysDictPrtTypeAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysDictPrtTypeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictPrtTypeCombine::partTypeFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysDictPrtTypeAdd::prtTypeUpdatedSignal);
    }

signals:
    void prtTypeUpdatedSignal(QString key, int mode);
};

#endif
