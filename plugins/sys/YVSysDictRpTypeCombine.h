#ifndef YVSYSDICTRPTYPECOMBINE_H
#define YVSYSDICTRPTYPECOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

#include <QVariant>

// The reward and punishment types node of the settings window: the kinds of reward and punishment
// the crew records use (code of six characters, names, memo), listed over the selected one's detail.
class YVSysDictRpTypeCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictRpTypeCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily rpTypeFamily();
};

class YVSysRpTypeList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysRpTypeList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysDictRpTypeCombine::rpTypeFamily())
    {}
};

class YVSysDictRpTypeDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysDictRpTypeDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysDictRpTypeCombine::rpTypeFamily())
    {}
};

class YVSysDictRpTypeAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysDictRpTypeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictRpTypeCombine::rpTypeFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysDictRpTypeAdd::RpTypeUpdatedSignal);
    }

signals:
    void RpTypeUpdatedSignal(QString key, int mode);

public slots:
    void printRpType() {}
};

#endif
