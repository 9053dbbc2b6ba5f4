#ifndef YVSYSDICTPRTSDSSTATUSCOMBINE_H
#define YVSYSDICTPRTSDSSTATUSCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The send-sheet statuses node of the settings window: the statuses a spare-part send sheet can
// carry (code of six characters, name, English name, memo), listed over the selected one's detail,
// with a dialog that adds one or edits the selected one. Its description is sendStatusFamily().
class YVSysDictPrtSdsStatusCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictPrtSdsStatusCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily sendStatusFamily();
};

class YVSysDictPrtSdsStatusList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysDictPrtSdsStatusList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent,
                        YVSysDictPrtSdsStatusCombine::sendStatusFamily())
    {}
};

class YVSysDictPrtSdsStatusDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysDictPrtSdsStatusDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysDictPrtSdsStatusCombine::sendStatusFamily())
    {}
};

class YVSysDictPrtSdsStatusAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysDictPrtSdsStatusAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictPrtSdsStatusCombine::sendStatusFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this,
                &YVSysDictPrtSdsStatusAdd::prtSdsStatusUpdateSignal);
    }

signals:
    void prtSdsStatusUpdateSignal(QString key, int mode);
};

#endif
