#ifndef YVSYSDICTCETCOMBINE_H
#define YVSYSDICTCETCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The counter entity types node of the settings window: the kinds of thing a counter can be kept
// for, by their six-character code, listed over the selected one's name, English name and remark,
// with a dialog that adds one or edits the selected one. Its description is cetFamily().
class YVSysDictCETCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictCETCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily cetFamily();
};

class YVSysCETCList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysCETCList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysDictCETCombine::cetFamily())
    {}
};

class YVSysDictCETDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysDictCETDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysDictCETCombine::cetFamily())
    {}
};

class YVSysDictCETAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysDictCETAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictCETCombine::cetFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysDictCETAdd::cetUpdatedSignal);
    }

signals:
    void cetUpdatedSignal(QString key, int mode);

public slots:
    void printCet() {}
};

#endif
