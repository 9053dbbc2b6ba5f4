#ifndef YVSYSDICTPRTSTATUSCOMBINE_H
#define YVSYSDICTPRTSTATUSCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The part statuses node of the settings window: the statuses a spare part can have (code of six
// characters, name, English name, memo), listed over the selected one's detail, with a dialog that
// adds one or edits the selected one. Its description is partStatusFamily().
class YVSysDictPrtStatusCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictPrtStatusCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily partStatusFamily();
};

class YVSysDictPrtStatusList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysDictPrtStatusList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysDictPrtStatusCombine::partStatusFamily())
    {}
};

class YVSysDictPrtStatusDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysDictPrtStatusDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysDictPrtStatusCombine::partStatusFamily())
    {}
};

class YVSysDictPrtStatusAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysDictPrtStatusAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictPrtStatusCombine::partStatusFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysDictPrtStatusAdd::prtStatusUpdatedSignal);
    }

signals:
    void prtStatusUpdatedSignal(QString key, int mode);

public slots:
    void printPrtStatus() {}
};

#endif
