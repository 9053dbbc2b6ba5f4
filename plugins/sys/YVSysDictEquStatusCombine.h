#ifndef YVSYSDICTEQUSTATUSCOMBINE_H
#define YVSYSDICTEQUSTATUSCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The equipment statuses node of the settings window: the statuses an item of equipment can be in
// (code of six characters, name, English name, memo), listed over the selected one's detail, with a
// dialog that adds one or edits the selected one. The equipment dialog preselects "100001". Its description
// is equStatusFamily().
class YVSysDictEquStatusCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictEquStatusCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily equStatusFamily();
};

class YVSysDictEquStatusList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysDictEquStatusList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysDictEquStatusCombine::equStatusFamily())
    {}
};

class YVSysDictEquStatusDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysDictEquStatusDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysDictEquStatusCombine::equStatusFamily())
    {}
};

class YVSysDictEquStatusAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysDictEquStatusAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictEquStatusCombine::equStatusFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysDictEquStatusAdd::equStatuseUpdatedSignal);
    }

signals:
    void equStatuseUpdatedSignal(QString key, int mode);

public slots:
    void printEquStatus() {}
};

#endif
