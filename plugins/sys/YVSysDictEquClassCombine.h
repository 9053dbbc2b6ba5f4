#ifndef YVSYSDICTEQUCLASSCOMBINE_H
#define YVSYSDICTEQUCLASSCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The equipment classes node of the settings window: the classes items of equipment belong to (code
// of six characters, name, English name, memo), listed over the selected one's detail, with a
// dialog that adds one or edits the selected one. The equipment dialog preselects "100001". Its description
// is equClassFamily().
class YVSysDictEquClassCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictEquClassCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily equClassFamily();
};

class YVSysDictEquClassList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysDictEquClassList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysDictEquClassCombine::equClassFamily())
    {}
};

class YVSysDictEquClassDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysDictEquClassDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysDictEquClassCombine::equClassFamily())
    {}
};

class YVSysDictEquClassAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysDictEquClassAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictEquClassCombine::equClassFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysDictEquClassAdd::equClassUpdateSignal);
    }

signals:
    void equClassUpdateSignal(QString key, int mode);
};

#endif
