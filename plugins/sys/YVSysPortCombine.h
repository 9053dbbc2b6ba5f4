#ifndef YVSYSPORTCOMBINE_H
#define YVSYSPORTCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The ports node of the settings window: ports numbered by the server, each in a city picked from
// the city dictionary; the detail shows the city's names the server joins to the port.
class YVSysPortCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysPortCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily portFamily();
    // The detail reads the port with its city's names.
    static YVQRecordFamily portDetailFamily();
};

class YVSysCmnPortList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysCmnPortList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysPortCombine::portFamily())
    {}
};

class YVSysCmnPortDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysCmnPortDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysPortCombine::portDetailFamily())
    {}
};

class YVSysCmnPortAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysCmnPortAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key, YVSysPortCombine::portFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysCmnPortAdd::portUpdatedSignal);
    }

signals:
    void portUpdatedSignal(QString key, int mode);

public slots:
    void printPort() {}
};

#endif
