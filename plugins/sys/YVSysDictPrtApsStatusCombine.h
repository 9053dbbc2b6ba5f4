#ifndef YVSYSDICTPRTAPSSTATUSCOMBINE_H
#define YVSYSDICTPRTAPSSTATUSCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The application statuses node of the settings window: the statuses a spare-part application can
// carry (code of six characters, name, English name, memo), listed over the selected one's detail
// (which shows no code), with a dialog that adds one or edits the selected one. Its description is
// applicationStatusFamily().
class YVSysDictPrtApsStatusCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictPrtApsStatusCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily applicationStatusFamily();
};

class YVSysPrtApsStatusList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysPrtApsStatusList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent,
                        YVSysDictPrtApsStatusCombine::applicationStatusFamily())
    {}
};

class YVSysDictPrtApsStatusDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysDictPrtApsStatusDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent,
                          YVSysDictPrtApsStatusCombine::applicationStatusFamily())
    {}
};

class YVSysDictPrtApsStatusAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysDictPrtApsStatusAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictPrtApsStatusCombine::applicationStatusFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this,
                &YVSysDictPrtApsStatusAdd::prtApsStatusUpdatedSignal);
    }

signals:
    void prtApsStatusUpdatedSignal(QString key, int mode);

public slots:
    void printApsStatus() {}
};

#endif
