#ifndef YVSYSDICTCRTCHECKSTATUSCOMBINE_H
#define YVSYSDICTCRTCHECKSTATUSCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

#include <QVariant>

// The certificate check statuses node of the settings window: the states a certificate check can
// carry (name, remark), listed alone. The server numbers new check statuses (crtChkStatusNo).
class YVSysDictCrtCheckStatusCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictCrtCheckStatusCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily checkStatusFamily();
};

class YVSysDictCrtCheckStatusList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysDictCrtCheckStatusList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent,
                        YVSysDictCrtCheckStatusCombine::checkStatusFamily())
    {}
};

class YVSysDictCrtCheckStatusAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysDictCrtCheckStatusAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictCrtCheckStatusCombine::checkStatusFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysDictCrtCheckStatusAdd::listUpdatedSignal);
    }

signals:
    void listUpdatedSignal(QString key, int mode);

public slots:
    void printWin() {}
};

#endif
