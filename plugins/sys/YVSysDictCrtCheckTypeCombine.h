#ifndef YVSYSDICTCRTCHECKTYPECOMBINE_H
#define YVSYSDICTCRTCHECKTYPECOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

#include <QVariant>

// The certificate check types node of the settings window: the kinds of survey a certificate
// undergoes (a name), listed alone. The server numbers new check types (crtChkTypeNo).
class YVSysDictCrtCheckTypeCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictCrtCheckTypeCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily checkTypeFamily();
};

class YVSysDictCrtCheckTypeList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysDictCrtCheckTypeList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent,
                        YVSysDictCrtCheckTypeCombine::checkTypeFamily())
    {}
};

class YVSysDictCrtCheckTypeAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysDictCrtCheckTypeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictCrtCheckTypeCombine::checkTypeFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysDictCrtCheckTypeAdd::listUpdatedSignal);
    }

signals:
    void listUpdatedSignal(QString key, int mode);

public slots:
    void printWin() {}
};

#endif
