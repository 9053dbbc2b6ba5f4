#ifndef YVSYSDUTYCOMBINE_H
#define YVSYSDUTYCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The ship duties node of the settings window: shipboard duties (numbered by the server) with
// their supervising department, listed over the selected one's detail, with a dialog that adds one
// or edits the memo of the selected one. Its description is dutyFamily().
class YVSysDutyCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDutyCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily dutyFamily();
};

class YVSysDutyList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysDutyList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysDutyCombine::dutyFamily())
    {}
};

class YVSysCmnShipDutyDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysCmnShipDutyDetail(YVQAppWinBase *owner, QWidget *parent);
};

// The dialog asks for the department choices first, in both modes, and for the duty being edited
// only once they are in. A duty whose department is not among the choices keeps it: the code
// joins the choices and the department stays open to a proper choice.
class YVSysCmnShipDutyAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysCmnShipDutyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key);

signals:
    void shipDutityUpdatedSignal(QString key, int mode);

public slots:
    void printShipDuty() {}
};

#endif
