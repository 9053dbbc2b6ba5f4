#ifndef YVSYSDICTBPTYPECOMBINE_H
#define YVSYSDICTBPTYPECOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The blueprint types node of the settings window: the codes by which drawings are classified
// (code of six characters, name, English name, memo), listed over the selected one's detail,
// with a dialog that adds one or edits the selected one. Its description is blueprintTypeFamily().
class YVSysDictBpTypeCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictBpTypeCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily blueprintTypeFamily();
};

class YVSysDictCmnBpTypeList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysDictCmnBpTypeList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysDictBpTypeCombine::blueprintTypeFamily())
    {}
};

class YVSysDictCmnBpTypeDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysDictCmnBpTypeDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysDictBpTypeCombine::blueprintTypeFamily())
    {}
};

class YVSysDictCmnBpTypeAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysDictCmnBpTypeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictBpTypeCombine::blueprintTypeFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this,
                &YVSysDictCmnBpTypeAdd::blueprintTypeUpdatedSignal);
    }

signals:
    void blueprintTypeUpdatedSignal(QString key, int mode);

public slots:
    void printBlueprintType() {}
};

#endif
