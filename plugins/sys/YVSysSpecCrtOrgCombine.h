#ifndef YVSYSSPECCRTORGCOMBINE_H
#define YVSYSSPECCRTORGCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

#include <QVariant>

// The certificate organisations node of the settings window: the bodies that warrant, issue or
// check certificates (name, address, telephone, a one-character sign, memo), listed over the
// selected one's detail. The server numbers new organisations (crtOrgNo).
class YVSysSpecCrtOrgCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysSpecCrtOrgCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily crtOrgFamily();
};

class YVSysSpecCrtOrgList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysSpecCrtOrgList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysSpecCrtOrgCombine::crtOrgFamily())
    {}
};

class YVSysSpecCrtOrgDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysSpecCrtOrgDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysSpecCrtOrgCombine::crtOrgFamily())
    {}
};

class YVSysSpecCrtOrgAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysSpecCrtOrgAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysSpecCrtOrgCombine::crtOrgFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysSpecCrtOrgAdd::crtOrgUpdateSignal);
    }

signals:
    void crtOrgUpdateSignal(QString key, int mode);
};

#endif
